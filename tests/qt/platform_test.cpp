// The Qt platform: pictures from files, message boxes, random numbers and the open windows.

#include "platform/application.hpp"
#include "platform/pictures.hpp"
#include "platform/qt_platform.hpp"
#include "qt_test_support.hpp"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <thread>

using namespace quiz;
using namespace quiz::qt;
using quiz::qt::test::makeControl;
using quiz::qt::test::makeWindow;
using quiz::qt::test::RecordingController;
using ui::ControlKind;

namespace {

// A platform whose boxes answer from a script instead of waiting for the user.
class ScriptedPlatform : public QtPlatform {
public:
    // Each box adds one entry to `shown`: the caption, then "|" for message or "?" for askYesNo,
    // then the text. One vector therefore shows both the order and the kind of the boxes asked
    // for.
    std::vector<std::string> shown;
    // Returned by every askYesNo of this platform in place of a user's choice.
    bool answer = true;
    void message(std::string_view text, std::string_view caption) override {
        shown.push_back(std::string(caption) + "|" + std::string(text));
    }
    bool askYesNo(std::string_view text, std::string_view caption) override {
        shown.push_back(std::string(caption) + "?" + std::string(text));
        return answer;
    }
};

// A 3000 by 1500 window with a label, a button, a timer that starts disabled and a File menu
// holding mnuEnd. Tests build two of these under different names so that each window has its own
// controller.
ui::WindowDesign labelAndButton(const std::string& name) {
    ui::WindowDesign d = makeWindow(3000, 1500);
    d.name = name;
    d.controls = {makeControl("Label1", ControlKind::Label, 0, 0, 1500, 300),
                  makeControl("Command1", ControlKind::Button, 0, 450, 1500, 450),
                  makeControl("Timer1", ControlKind::Timer, 0, 0, 0, 0)};
    // A 10 ms interval lets the QTRY waits see ticks soon after a test enables the timer.
    d.controls[2].interval = 10;
    d.controls[2].enabled = false;
    d.menu = {{"mnuFile", "ファイル", false, {{"mnuEnd", "終了", false, {}}}}};
    return d;
}

// Runs the deletions queued with deleteLater now rather than on a later event-loop pass. QPointer
// checks made after a close can then see the window gone.
void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A small JPEG whose frame header claims `size`: the file is a few hundred bytes, the
// decoded picture as large as claimed (grey past the little data there is).
QByteArray jpegClaiming(QSize size) {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "JPEG"))
        return {};
    // The claimed height and width are two-byte big-endian fields 5 and 7 bytes past this marker.
    // Overwriting them changes the claimed size without adding pixel data. An encode failure or a
    // missing marker gives an empty array, which callers check with isEmpty. Sizes above 65535
    // would not fit the 16-bit fields.
    const qsizetype sof = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    if (sof < 0)
        return {};
    qToBigEndian(quint16(size.height()), bytes.data() + sof + 5);
    qToBigEndian(quint16(size.width()), bytes.data() + sof + 7);
    return bytes;
}

} // namespace

// A data-driven QtTest case: each X_data slot adds rows, and X then runs once for each row with
// QFETCH reading that row's columns.
class PlatformTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void loadsPictures_data();
    void loadsPictures();
    void refusesPictures_data();
    void refusesPictures();
    void refusesFifoWithoutBlocking();
    void sizeLimitsOnRealPictures_data();
    void sizeLimitsOnRealPictures();
    void relativePathsAndReloading();
    void aPictureIsDecodedOncePerLoad_data();
    void aPictureIsDecodedOncePerLoad();
    void randomNumbers();
    void handlerInOneWindowShowsInAnother();
    void processPendingEventsShowsState();
    void userCloseForgetsThenTellsController();
    void programCloseIsQuiet();
    void outerSizeIncludesFrameAndMenu();
    void messageBoxes();

private:
    // Lives for the whole run, so files written by the data slots are still there when their test
    // slots run.
    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }
};

void PlatformTest::initTestCase() {
    // Prepares the application before any platform or window is made by the later slots.
    setUpApplication(*qApp);
    QVERIFY(dir_.isValid());
}

void PlatformTest::loadsPictures_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    // The files are written once in the data slot. Each row only names a file and its expected
    // pixel size.
    QVERIFY(test::writeSolidPicture(path("a.png"), 31, 17, Qt::red, "PNG"));
    QVERIFY(test::writeSolidPicture(path("b.bmp"), 8, 40, Qt::blue, "BMP"));
    QVERIFY(test::writeSolidPicture(path("c.jpg"), 64, 48, Qt::green, "JPEG"));
    QVERIFY(test::writeFile(path("d.gif"), test::tinyGif()));
    // Told by content, not by name.
    QVERIFY(test::writeSolidPicture(path("png-named.bmp"), 5, 6, Qt::white, "PNG"));
    QTest::newRow("png") << "a.png" << QSize(31, 17);
    QTest::newRow("bmp") << "b.bmp" << QSize(8, 40);
    QTest::newRow("jpeg") << "c.jpg" << QSize(64, 48);
    QTest::newRow("gif") << "d.gif" << QSize(1, 1);
    QTest::newRow("misnamed") << "png-named.bmp" << QSize(5, 6);
}

void PlatformTest::loadsPictures() {
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QtPlatform platform;
    const std::string p = path(file).toStdString();
    const auto picture = platform.loadPicture(p);
    QVERIFY(picture);
    // A loaded picture keeps the path exactly as it was given, together with its width and height.
    // This comparison checks all three.
    QCOMPARE(*picture, (ui::Picture{p, size.width(), size.height()}));
}

void PlatformTest::refusesPictures_data() {
    QTest::addColumn<QString>("file");
    // A directory named like a picture, and the symlink to it made at the end, must both be
    // refused rather than read as files.
    QVERIFY(QDir(dir_.path()).mkpath("folder.png"));
    QVERIFY(test::writeFile(path("text.png"), "not a picture at all\r\n"));
    QVERIFY(test::writeFile(path("empty.png"), QByteArray()));
    QImage noise(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            noise.setPixel(x, y, qRgb(x * 4, y * 4, (x * y) & 0xFF));
    // Varied pixels make a PNG with real image data to cut in half below.
    QVERIFY(noise.save(path("whole.png"), "PNG"));
    QFile whole(path("whole.png"));
    QVERIFY(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    // Keeps only the first half of a valid PNG. The file starts correctly but stops early, and its
    // final IEND chunk is gone.
    QVERIFY(test::writeFile(path("cut.png"), bytes.left(bytes.size() / 2)));
    // These header-only files claim sizes but hold no pixels. 100000 square is 10 billion pixels,
    // and the GIF's 65535 square is about 4.29 billion. tall.png has just 9000 pixels but one side
    // over 8192. many.png, 8192 by 4883, is 40,001,536 pixels: just over 40 million with both
    // sides allowed.
    QVERIFY(test::writeFile(path("huge.png"), test::pngHeader(100000, 100000)));
    QVERIFY(test::writeFile(path("huge.bmp"), test::bmpHeader(100000, 100000)));
    QVERIFY(test::writeFile(path("huge.gif"), test::gifHeader(65535, 65535)));
    QVERIFY(test::writeFile(path("tall.png"), test::pngHeader(1, 9000)));
    QVERIFY(test::writeFile(path("many.png"), test::pngHeader(8192, 4883)));
    QVERIFY(QFile::link(path("folder.png"), path("link-to-folder.png")));

    QTest::newRow("folder") << "folder.png";
    QTest::newRow("link to a folder") << "link-to-folder.png";
    QTest::newRow("missing") << "missing.png";
    QTest::newRow("text") << "text.png";
    QTest::newRow("empty") << "empty.png";
    QTest::newRow("cut short") << "cut.png";
    QTest::newRow("png 100000 square") << "huge.png";
    QTest::newRow("bmp 100000 square") << "huge.bmp";
    QTest::newRow("gif 65535 square") << "huge.gif";
    QTest::newRow("side over 8192") << "tall.png";
    QTest::newRow("over 40 million pixels") << "many.png";
}

void PlatformTest::refusesPictures() {
    QFETCH(QString, file);
    QtPlatform platform;
    QElapsedTimer clock;
    clock.start();
    // Each row must be refused within 2000 ms. Huge claims therefore have to be turned down from
    // the size in the header, not after a decode.
    QVERIFY(!platform.loadPicture(path(file).toStdString()));
    QVERIFY2(clock.elapsed() < 2000, "refused from the header, without decoding");
}

void PlatformTest::refusesFifoWithoutBlocking() {
    const QByteArray fifo = path("pipe.png").toLocal8Bit();
    // Opening a FIFO for reading waits for a writer. The load therefore runs on its own thread,
    // and the test gives it at most 5 seconds.
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    auto result = std::async(std::launch::async, [&] {
        QtPlatform platform;
        return platform.loadPicture(fifo.toStdString()).has_value();
    });
    const bool finished = result.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    if (!finished) {
        // Let a reader stuck in open() go, so the test reports instead of hanging.
        const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }
    QVERIFY2(finished, "loadPicture blocked on a FIFO");
    // Finishing quickly is not enough: the FIFO must also be refused.
    QVERIFY(!result.get());
}

void PlatformTest::sizeLimitsOnRealPictures_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("loads");
    // The rows sit on both sides of each limit. A side may be 8192 but not 8193. 8000 by 5000 is
    // exactly 40,000,000 pixels and loads, while 8000 by 5001 is 40,008,000 and is refused.
    QTest::newRow("widest allowed") << QSize(8192, 2) << true;
    QTest::newRow("one too wide") << QSize(8193, 2) << false;
    QTest::newRow("tallest allowed") << QSize(3, 8192) << true;
    QTest::newRow("one too tall") << QSize(3, 8193) << false;
    QTest::newRow("40 million pixels") << QSize(8000, 5000) << true;
    QTest::newRow("just over 40 million") << QSize(8000, 5001) << false;
}

void PlatformTest::sizeLimitsOnRealPictures() {
    QFETCH(QSize, size);
    QFETCH(bool, loads);
    // One bit a pixel keeps even the largest of these small in memory.
    QImage image(size, QImage::Format_Mono);
    image.fill(0);
    // The size is part of the name, so each row writes its own file.
    const QString file = path(QString("real-%1x%2.png").arg(size.width()).arg(size.height()));
    QVERIFY(image.save(file, "PNG"));
    QtPlatform platform;
    const auto picture = platform.loadPicture(file.toStdString());
    QCOMPARE(picture.has_value(), loads);
    // Width and height are read only when a load was expected; otherwise the optional is empty.
    if (loads)
        QCOMPARE(QSize(picture->width, picture->height), size);
}

void PlatformTest::relativePathsAndReloading() {
    // Saved so the working directory can be put back at the end. The picture is loaded by the
    // relative name "back.png".
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir_.path()));
    QVERIFY(test::writeSolidPicture("back.png", 20, 10, QColor(0xFF, 0x00, 0x00)));

    ui::WindowDesign d = makeWindow(1500, 750);
    d.controls = {makeControl("Image1", ControlKind::Image, 750, 0, 300, 300)};
    RecordingController controller(d);
    QtPlatform platform;
    const auto picture = platform.loadPicture("back.png");
    QVERIFY(picture);
    QCOMPARE(*picture, (ui::Picture{"back.png", 20, 10}));
    // The same picture is both the window's own picture and Image1's, so both places on screen
    // must show it.
    controller.state().windowPicture = *picture;
    controller.state()["Image1"].picture = *picture;
    platform.openWindow(controller);
    RenderedWindow* window = platform.windowFor(controller);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Grabs the client area afresh on each call, so reads made after syncAll see the new painting.
    auto pixel = [&](int x, int y) {
        return window->clientArea()->grab().toImage().pixelColor(x, y);
    };
    QCOMPARE(pixel(5, 5), QColor(0xFF, 0, 0));
    QCOMPARE(pixel(55, 5), QColor(0xFF, 0, 0));

    // Loading the same file again after it changed shows the new picture everywhere, though
    // the state holds the same picture as before.
    QVERIFY(test::writeSolidPicture("back.png", 20, 10, QColor(0x00, 0x00, 0xFF)));
    const auto again = platform.loadPicture("back.png");
    // The reloaded picture compares equal (same path and size), so the state does not change.
    // syncAll must still show blue at both points, so the new colour can come only from the new
    // load.
    QCOMPARE(again, picture);
    platform.syncAll();
    QCOMPARE(pixel(5, 5), QColor(0, 0, 0xFF));
    QCOMPARE(pixel(55, 5), QColor(0, 0, 0xFF));
    QVERIFY(QDir::setCurrent(before));
}

// An ask loads the question's picture once and shows it in a picture box and as a window's
// picture; nothing after the load decodes it again, however large it is (a picture larger
// than the picture cache was read again by every window that showed it).
void PlatformTest::aPictureIsDecodedOncePerLoad_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QVERIFY(test::writeSolidPicture(path("small.jpg"), 64, 48, Qt::green, "JPEG"));
    const QByteArray large = jpegClaiming(QSize(8000, 5000));
    QVERIFY(!large.isEmpty());
    QVERIFY(test::writeFile(path("large.jpg"), large));
    QTest::newRow("small") << "small.jpg" << QSize(64, 48);
    QTest::newRow("40 million pixels") << "large.jpg" << QSize(8000, 5000);
}

void PlatformTest::aPictureIsDecodedOncePerLoad() {
    QFETCH(QString, file);
    QFETCH(QSize, size);
    ui::WindowDesign d = makeWindow(1500, 750);
    d.controls = {makeControl("Image1", ControlKind::Image, 750, 0, 300, 300)};
    RecordingController controller(d);
    QtPlatform platform;
    const std::string p = path(file).toStdString();
    // Two asks with the same file. On the second, openWindow meets an already open window, and the
    // load must still decode exactly once.
    for (int ask = 1; ask <= 2; ++ask) {
        // pictureDecodes is a running count; the difference over one ask is what is checked.
        const std::uint64_t before = pictureDecodes();
        const auto picture = platform.loadPicture(p);
        QVERIFY(picture);
        QCOMPARE(QSize(picture->width, picture->height), size);
        controller.state()["Image1"].picture = *picture;
        controller.state().windowPicture = *picture;
        platform.openWindow(controller);
        RenderedWindow* window = platform.windowFor(controller);
        QVERIFY(window && QTest::qWaitForWindowExposed(window));
        // The sync, the explicit repaints and processEvents make every place showing the picture
        // paint now. Any decode done while painting would then add to the count.
        platform.syncAll();
        window->clientArea()->repaint();
        window->control("Image1")->repaint();
        QCoreApplication::processEvents();
        // The picture box takes the picture's own size, here up to 8000 by 5000.
        QCOMPARE(window->control("Image1")->size(), size);
        QCOMPARE(pictureDecodes() - before, std::uint64_t(1));
    }
    // The window is closed and deleted before the test returns.
    platform.closeWindow(controller);
    flushDeletes();
}

void PlatformTest::randomNumbers() {
    // Two platforms seeded alike must give the same 1000 values, each in [0, 1).
    QtPlatform a, b;
    a.seed(42);
    b.seed(42);
    std::vector<double> first, second;
    for (int i = 0; i < 1000; ++i) {
        first.push_back(a.random());
        second.push_back(b.random());
        QVERIFY(first.back() >= 0.0 && first.back() < 1.0);
    }
    QCOMPARE(first, second);
    const auto [low, high] = std::minmax_element(first.begin(), first.end());
    // For a uniform source, missing every value below 0.01 in 1000 draws has chance 0.99^1000,
    // about 0.00004; the same holds above 0.99. The seed is fixed, so the outcome is the same on
    // every run.
    QVERIFY(*low < 0.01 && *high > 0.99);

    // b restarts the sequence of seed 42, while a and c take seeds from the clock. The 2 ms sleep
    // lets the clock move on between their reseeds.
    b.seed(42);
    a.reseedFromClock();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    QtPlatform c;
    c.reseedFromClock();
    bool differs = false;
    for (int i = 0; i < 8; ++i) {
        const double x = a.random(), y = b.random(), z = c.random();
        // Passes once any of the 8 steps gives a value from a that differs from both b's and c's
        // at that step.
        differs = differs || (x != y && x != z);
    }
    QVERIFY(differs);
}

void PlatformTest::handlerInOneWindowShowsInAnother() {
    const ui::WindowDesign da = labelAndButton("FormA"), db = labelAndButton("FormB");
    RecordingController a(da), b(db);
    QtPlatform platform;
    platform.openWindow(a);
    platform.openWindow(b);
    platform.openWindow(a); // already open: the same window
    RenderedWindow* wa = platform.windowFor(a);
    RenderedWindow* wb = platform.windowFor(b);
    QVERIFY(wa && wb && wa != wb);
    // widgetFor gives the same object as windowFor. Each window is top-level, shown and not modal,
    // so both stay usable at once.
    QCOMPARE(platform.widgetFor(a), static_cast<QWidget*>(wa));
    QCOMPARE(wa->parentWidget(), nullptr);
    QVERIFY(wa->isVisible() && !wa->isModal());

    // A handler in window A writes B's state. The platform must carry it to B's widgets after the
    // handler returns.
    a.whenClicked = [&](const std::string&) {
        b.state()["Label1"].text = "Aから";
        b.state()["Timer1"].enabled = true;
    };
    const int refreshesBefore = b.refreshes;
    QTest::mouseClick(qobject_cast<QPushButton*>(wa->control("Command1")), Qt::LeftButton);
    QCOMPARE(a.calls, std::vector<std::string>{"click:Command1"});
    QCOMPARE(qobject_cast<QLabel*>(wb->control("Label1"))->text(), QStringLiteral("Aから"));
    // B's refreshViews ran at least once while the change was shown.
    QVERIFY(b.refreshes > refreshesBefore);
    // Enabling Timer1 in the state starts its Qt timer. QTRY polls until a tick has been recorded.
    QTRY_VERIFY(b.count("timer:Timer1") > 0);

    // A timer in B that changes A shows in A.
    b.whenTimer = [&](const std::string&) {
        a.state()["Label1"].text = "Bから";
        b.state()["Timer1"].enabled = false;
    };
    // B's timer handler changes A and then disables its own timer, so after the sync the Qt timer
    // must stop.
    QTRY_COMPARE(qobject_cast<QLabel*>(wa->control("Label1"))->text(), QStringLiteral("Bから"));
    QTRY_VERIFY(!wb->timer("Timer1")->isActive());
}

void PlatformTest::processPendingEventsShowsState() {
    const ui::WindowDesign d = labelAndButton("FormA");
    RecordingController controller(d);
    QtPlatform platform;
    platform.openWindow(controller);
    auto* label = qobject_cast<QLabel*>(platform.windowFor(controller)->control("Label1"));
    controller.state()["Label1"].text = "途中";
    // processPendingEvents shows the current state in the widgets without returning to the event
    // loop.
    platform.processPendingEvents();
    QCOMPARE(label->text(), QStringLiteral("途中"));

    // Pending clicks run inside it.
    QTimer::singleShot(0, [&] { platform.windowFor(controller)->menuAction("mnuEnd")->trigger(); });
    platform.processPendingEvents();
    QCOMPARE(controller.calls, std::vector<std::string>{"menu:mnuEnd"});
}

void PlatformTest::userCloseForgetsThenTellsController() {
    const ui::WindowDesign da = labelAndButton("FormA"), db = labelAndButton("FormB");
    RecordingController a(da), b(db);
    QtPlatform platform;
    platform.openWindow(a);
    platform.openWindow(b);
    QPointer<RenderedWindow> wa = platform.windowFor(a);
    bool forgottenFirst = false;
    // whenClosed runs inside onClosed. It records whether the platform had already forgotten A,
    // and changes B to show that changes made during onClosed still reach other windows.
    a.whenClosed = [&] {
        forgottenFirst = platform.widgetFor(a) == nullptr;
        b.state()["Label1"].text = "閉じた";
    };
    // Closed the way the user closes it, through QWidget::close.
    QVERIFY(wa->close());
    QCOMPARE(a.calls, std::vector<std::string>{"closed"});
    QVERIFY(forgottenFirst);
    QCOMPARE(qobject_cast<QLabel*>(platform.windowFor(b)->control("Label1"))->text(),
             QStringLiteral("閉じた"));
    // The closed window is deleted later, not inside close.
    flushDeletes();
    QVERIFY(wa.isNull());

    // Opening again builds a new window.
    platform.openWindow(a);
    QVERIFY(platform.windowFor(a));
    QVERIFY(platform.windowFor(a)->isVisible());
}

void PlatformTest::programCloseIsQuiet() {
    const ui::WindowDesign d = labelAndButton("FormA");
    RecordingController controller(d);
    QtPlatform platform;
    platform.openWindow(controller);
    QPointer<RenderedWindow> window = platform.windowFor(controller);
    // The timer is enabled and seen ticking first, so the close below has a running timer to stop.
    controller.state()["Timer1"].enabled = true;
    platform.syncAll();
    QVERIFY(window->timer("Timer1")->isActive());
    QTRY_VERIFY(controller.count("timer:Timer1") > 0);

    // closeWindow forgets and hides the window at once, but its deletion waits for the deferred
    // deletes.
    platform.closeWindow(controller);
    const auto calls = controller.calls;
    QVERIFY(!platform.widgetFor(controller));
    QVERIFY(!window.isNull());
    QVERIFY(!window->isVisible());
    // 50 ms is five intervals of the 10 ms timer, time enough for a tick to be recorded if the
    // timer still ran.
    QTest::qWait(50);
    QCOMPARE(controller.calls, calls); // no "closed", no more ticks
    flushDeletes();
    QVERIFY(window.isNull());
    platform.closeWindow(controller); // closing a closed window does nothing
}

void PlatformTest::outerSizeIncludesFrameAndMenu() {
    const ui::WindowDesign d = labelAndButton("FormA");
    RecordingController controller(d);
    QtPlatform platform;
    // Not open: just the client area.
    QCOMPARE(platform.outerSize(controller), std::make_pair(3000, 1500));
    platform.openWindow(controller);
    RenderedWindow* window = platform.windowFor(controller);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const auto [w, h] = platform.outerSize(controller);
    // The menu bar's pixel height on the same scale as outerSize.
    const int bar = window->menuBar()->height() * 15;
    QVERIFY(w >= 3000);
    QVERIFY(h >= 1500 + bar);
    // Once open, outerSize is the frame geometry, frame included, times 15. It must cover the
    // client area plus the menu bar.
    QCOMPARE(w, window->frameGeometry().width() * 15);
    QCOMPARE(h, window->frameGeometry().height() * 15);
}

void PlatformTest::messageBoxes() {
    QtPlatform platform;
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::Warning;
    QMessageBox::StandardButtons buttons;
    QAbstractButton* defaultButton = nullptr;
    QAbstractButton* yes = nullptr;
    // Queues a zero-delay call that runs inside the box's own modal loop once it is shown. The
    // call records the box's properties, then clicks `press` to end it. `press` is captured by
    // value because the timer fires after inspectThen returns. A queue with no modal box clicks
    // nothing.
    auto inspectThen = [&](QMessageBox::StandardButton press) {
        QTimer::singleShot(0, [&, press] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            caption = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = box->standardButtons();
            defaultButton = box->defaultButton();
            yes = box->button(QMessageBox::Yes);
            box->button(press)->click();
        });
    };
    // Each inspectThen has to be queued before the blocking call it inspects.
    inspectThen(QMessageBox::Ok);
    platform.message("正解です", "結果");
    QCOMPARE(caption, QStringLiteral("結果"));
    QCOMPARE(text, QStringLiteral("正解です"));
    // Both kinds of box show no icon, and a message offers only OK.
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

    inspectThen(QMessageBox::No);
    QVERIFY(!platform.askYesNo("終了しますか", "確認"));
    QCOMPARE(caption, QStringLiteral("確認"));
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No);
    QVERIFY(yes);
    // askYesNo offers Yes and No with Yes as the default. Pressing No gives false, and the next
    // ask, answered Yes, gives true.
    QCOMPARE(defaultButton, yes);
    inspectThen(QMessageBox::Yes);
    QVERIFY(platform.askYesNo("終了しますか", "確認"));

    // The two boxes can be answered by a subclass, for tests of the programs.
    ScriptedPlatform scripted;
    scripted.answer = false;
    // Calling through ui::Platform checks that the subclass's overrides are the ones reached from
    // the base.
    ui::Platform& asPlatform = scripted;
    asPlatform.message("a", "b");
    QVERIFY(!asPlatform.askYesNo("c", "d"));
    QCOMPARE(scripted.shown, (std::vector<std::string>{"b|a", "d?c"}));
}

// QTEST_MAIN makes the application and runs the private slots in the order they are declared.
QTEST_MAIN(PlatformTest)
#include "platform_test.moc"
