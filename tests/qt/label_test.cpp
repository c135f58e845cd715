// Labels in a rendered window: a click on a label tied to an option button selects the option
// (sorena's editor shows big ○ and × labels beside its small answer buttons), and a text that
// needs more room than its label has is offered whole, as the label's tooltip and as its
// description for screen readers.

#include "kinds/free_answer/player_design.hpp"
#include "kinds/true_false/editor_design.hpp"
#include "platform/application.hpp"
#include "platform/rendered_window.hpp"
#include "qt_test_support.hpp"

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <string>
#include <vector>

using namespace quiz;
using namespace quiz::qt;
using quiz::qt::test::makeControl;
using quiz::qt::test::makeWindow;
using quiz::qt::test::RecordingController;

class LabelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(*qApp); }
    void clickOnAnOptionsLabelSelectsIt();
    void textTooLongForItsLabelIsOfferedWhole();
    void longAcceptedAnswersAreOfferedWhole();
};

namespace {

// Clicks the centre of `target` through its window, as the mouse does.
void clickThroughWindow(QWidget* target) {
    QWidget* window = target->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      target->mapTo(window, target->rect().center()));
}

// What a label offers beyond its text: its tooltip and its description.
QStringList offered(const QLabel* label) {
    return {label->toolTip(), label->accessibleDescription()};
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

void LabelTest::textTooLongForItsLabelIsOfferedWhole() {
    ui::WindowDesign design = makeWindow();
    design.controls = {makeControl("Label1", ui::ControlKind::Label, 150, 150, 1500, 300),
                       makeControl("Label2", ui::ControlKind::Label, 150, 900, 1500, 300)};
    design.controls[1].autoSize = true; // grows to its text: always fits
    RecordingController controller(design);
    RenderedWindow window(controller);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* fixed = qobject_cast<QLabel*>(window.control("Label1"));
    auto* growing = qobject_cast<QLabel*>(window.control("Label2"));
    QVERIFY(fixed && growing);
    const QString none;
    struct Case {
        const char* what;
        std::string text;
        QString whole; // offered by the fixed label; "" when it fits
    };
    const QString longText = QStringLiteral("答えはとても長い名前の都市でした、二行には入りません");
    const std::vector<Case> cases = {
        {"a short text", "東京", none},
        {"a text of several lines", longText.toStdString(), longText},
        {"a second line below the label", "一行目\r\n二行目", QStringLiteral("一行目\n二行目")},
        {"a short text again", "京都", none},
        {"no text", "", none},
    };
    for (const Case& c : cases) {
        controller.state()["Label1"].text = c.text;
        controller.state()["Label2"].text = c.text;
        window.sync();
        QCOMPARE(offered(fixed), (QStringList{c.whole, c.whole}));
        QCOMPARE(offered(growing), (QStringList{none, none}));
    }
}

void LabelTest::longAcceptedAnswersAreOfferedWhole() {
    using namespace free_answer_player;
    RecordingController controller(freeAnswerPlayerDesign());
    RenderedWindow window(controller);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* shown = qobject_cast<QLabel*>(window.control(correctAnswer));
    QVERIFY(shown);
    controller.state()[correctAnswer].visible = true;
    // torema's 正解 display: the accepted answers joined by " または ".
    const std::string answers = "ニューヨーク・シティ または ニューアムステルダム または "
                                "ニューヨーク市 または ビッグ・アップル";
    controller.state()[correctAnswer].text = answers;
    window.sync();
    const QString whole = QString::fromStdString(answers);
    QCOMPARE(offered(shown), (QStringList{whole, whole}));
    controller.state()[correctAnswer].text = "東京";
    window.sync();
    QCOMPARE(offered(shown), (QStringList{QString(), QString()}));
}

QTEST_MAIN(LabelTest)
#include "label_test.moc"
