// Windows on a screen too small for them are drawn smaller, whole: the zoom a window takes, and
// every window of the three programs on a 1280 × 800 screen at a scale factor of 2 (the test is
// run so), where each one, its menu bar and a title bar fit and every control stays inside.

#include "core/editor/editor_design.hpp"
#include "core/shell/title_design.hpp"
#include "kinds/free_answer/editor_design.hpp"
#include "kinds/free_answer/player_design.hpp"
#include "kinds/multiple_choice/editor_design.hpp"
#include "kinds/multiple_choice/player_design.hpp"
#include "kinds/true_false/editor_design.hpp"
#include "kinds/true_false/player_design.hpp"
#include "platform/application.hpp"
#include "platform/rendered_window.hpp"
#include "platform/screen_fit.hpp"
#include "qt_test_support.hpp"

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

using namespace quiz;
using namespace quiz::qt;

class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(*qApp); }
    void zoomFitsTheRoomLeft();
    void everyWindowFitsTheScreen();
};

namespace {

int noMenu(int) {
    return 0;
}

} // namespace

void ScreenFitTest::zoomFitsTheRoomLeft() {
    const QSize screen(640, 400);
    const QMargins titleBar(0, 30, 0, 0);
    // Fits as designed: drawn as designed.
    QCOMPARE(fittingZoom(QSize(450, 370), noMenu, titleBar, screen), 1.0);
    QCOMPARE(fittingZoom(QSize(640, 370), noMenu, titleBar, screen), 1.0);
    // One pixel too tall, or too wide.
    QVERIFY(fittingZoom(QSize(450, 371), noMenu, titleBar, screen) < 1.0);
    QVERIFY(fittingZoom(QSize(641, 300), noMenu, titleBar, screen) < 1.0);
    // Too tall: the height left below the title bar decides.
    const double tall = fittingZoom(QSize(453, 445), noMenu, titleBar, screen);
    QVERIFY(tall <= 370.0 / 445 && tall > 370.0 / 445 - 0.002);
    // The menu bar keeps its height; a narrower window whose menu wraps onto two rows has less
    // room still.
    const double oneRow = fittingZoom(
        QSize(453, 445), [](int) { return 20; }, titleBar, screen);
    QVERIFY(oneRow <= 350.0 / 445 && oneRow > 350.0 / 445 - 0.002);
    const double twoRows = fittingZoom(
        QSize(453, 445), [](int width) { return width < 400 ? 40 : 20; }, titleBar, screen);
    QVERIFY(twoRows <= 330.0 / 445 && twoRows > 330.0 / 445 - 0.002);
    // No screen to speak of: drawn as designed.
    QCOMPARE(fittingZoom(QSize(453, 445), noMenu, titleBar, QSize()), 1.0);
}

void ScreenFitTest::everyWindowFitsTheScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    const QRect available = screen->availableGeometry();
    // A 1280 × 800 screen at a scale factor of 2 leaves 640 × 400 for the windows.
    QCOMPARE(available.size(), QSize(640, 400));
    struct Window {
        const char* what;
        ui::WindowDesign design;
        std::vector<ui::ControlId> reachable; // buttons that must be inside the window
    };
    const std::vector<Window> windows = {
        {"torema's editor", freeAnswerEditorDesign(), {editor::make, editor::finish}},
        {"sorena's editor", trueFalseEditorDesign(), {editor::make, editor::finish}},
        {"nobuta's editor", multipleChoiceEditorDesign(), {editor::make, editor::finish}},
        {"torema's player", freeAnswerPlayerDesign(), {player::ask}},
        {"sorena's player", trueFalsePlayerDesign(), {player::ask}},
        {"nobuta's player", multipleChoicePlayerDesign(), {player::ask}},
        {"torema's title", titleDesign(ProgramId::Torema), {title::make, title::start}},
        {"sorena's title", titleDesign(ProgramId::Sorena), {title::make, title::start}},
    };
    for (const Window& w : windows) {
        test::RecordingController controller(w.design);
        RenderedWindow window(controller);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The window with its frame fits the screen's area for windows.
        const QSize outer = window.frameGeometry().size();
        QVERIFY2(outer.width() <= available.width() && outer.height() <= available.height(),
                 w.what);
        // The buttons are inside the client area, whole.
        const QRect client = window.clientArea()->rect();
        for (ui::ControlId id : w.reachable) {
            QWidget* button = window.control(std::string(id));
            QVERIFY2(button && button->isVisible(), w.what);
            QVERIFY2(client.contains(button->geometry()), w.what);
        }
        // Too tall for this screen as designed: drawn smaller, its fonts too.
        QVERIFY2(window.scale().zoom() < 1.0, w.what);
        const double points = window.clientArea()->font().pointSizeF();
        QVERIFY2(points < w.design.font.points, w.what);
        window.close();
    }
}

// The offscreen platform reads its screens from a file named in QT_QPA_PLATFORM, and Qt reads
// that variable as Latin-1: the file is written under the temporary folder, not beside the
// test, whose path may hold any character.
int main(int argc, char** argv) {
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    const QString config = folder.filePath(QStringLiteral("small-screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write("{ \"screens\": [ { \"name\": \"small\", \"width\": 1280, "
                   "\"height\": 800 } ] }\n") < 0)
        return 1;
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    ScreenFitTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "screen_fit_test.moc"
