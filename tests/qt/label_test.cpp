// Labels in a rendered window: a click on a label tied to an option button selects the option
// (sorena's editor shows big ○ and × labels beside its small answer buttons).

#include "kinds/true_false/editor_design.hpp"
#include "platform/application.hpp"
#include "platform/rendered_window.hpp"
#include "qt_test_support.hpp"

#include <QApplication>
#include <QRadioButton>
#include <QTest>

#include <string>
#include <vector>

using namespace quiz;
using namespace quiz::qt;
using quiz::qt::test::RecordingController;

class LabelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(*qApp); }
    void clickOnAnOptionsLabelSelectsIt();
};

namespace {

// Clicks the centre of `target` through its window, as the mouse does.
void clickThroughWindow(QWidget* target) {
    QWidget* window = target->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      target->mapTo(window, target->rect().center()));
}

} // namespace

void LabelTest::clickOnAnOptionsLabelSelectsIt() {
    using namespace true_false_editor;
    const ui::WindowDesign& design = trueFalseEditorDesign();
    RecordingController controller(design);
    RenderedWindow window(controller);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const auto& [chosen, other] :
         {std::pair{rightOption, wrongOption}, std::pair{wrongOption, rightOption}}) {
        QWidget* label = window.control(design.find(std::string(chosen))->labelledBy);
        QVERIFY(label);
        clickThroughWindow(label);
        QVERIFY(qobject_cast<QRadioButton*>(window.control(chosen))->isChecked());
        QVERIFY(!qobject_cast<QRadioButton*>(window.control(other))->isChecked());
        QCOMPARE(controller.calls.back(), "click:" + std::string(chosen));
    }
}

QTEST_MAIN(LabelTest)
#include "label_test.moc"
