// Where windows go where the window system places them itself (Wayland): torema's picture window
// is made a transient child of the player window, so that the compositor places it near; the
// platform does so only on such a window system, and elsewhere the design's position holds.

#include "kinds/free_answer/player_design.hpp"
#include "platform/application.hpp"
#include "platform/rendered_window.hpp"
#include "platform/window_placement.hpp"
#include "qt_test_support.hpp"

#include <QApplication>
#include <QTest>
#include <QWindow>

using namespace quiz;
using namespace quiz::qt;

class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(*qApp); }
    void pictureWindowIsPlacedNearThePlayerWindow();
    void onlyWaylandPlacesWindowsItself();
};

void WindowPlacementTest::pictureWindowIsPlacedNearThePlayerWindow() {
    // The picture window's design names the player window as the one it goes beside.
    QCOMPARE(pictureWindowDesign().beside, freeAnswerPlayerDesign().name);
    test::RecordingController playerController(freeAnswerPlayerDesign());
    test::RecordingController pictureController(pictureWindowDesign());
    RenderedWindow player(playerController);
    player.show();
    QVERIFY(QTest::qWaitForWindowExposed(&player));
    RenderedWindow picture(pictureController);
    placeNear(picture, player);
    picture.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picture));
    QVERIFY(picture.windowHandle());
    QCOMPARE(picture.windowHandle()->transientParent(), player.windowHandle());
    // Still a window of its own, at the position of its design where positions are taken.
    QVERIFY(picture.isWindow());
    QVERIFY(!picture.parentWidget());
}

void WindowPlacementTest::onlyWaylandPlacesWindowsItself() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    QVERIFY(!windowSystemPlacesWindows());
}

QTEST_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
