// The renderer: widgets built from a design and kept in step with the window state.

#include "kinds/free_answer/editor_design.hpp"
#include "kinds/multiple_choice/editor_design.hpp"
#include "kinds/true_false/editor_design.hpp"
#include "platform/application.hpp"
#include "platform/convert.hpp"
#include "platform/font_families.hpp"
#include "platform/pictures.hpp"
#include "platform/rendered_window.hpp"
#include "platform/text_boxes.hpp"
#include "qt_test_support.hpp"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace quiz;
using namespace quiz::qt;
using quiz::qt::test::makeControl;
using quiz::qt::test::makeWindow;
using quiz::qt::test::RecordingController;
using ui::Colour;
using ui::ControlKind;

namespace {

// One window under test: its design, its controller and the window built from them.
struct Harness {
    // The members are declared design, controller, window, so they are built in that order: the
    // controller takes the design already moved into this harness, and the window takes the
    // finished controller. Reordering the declarations would hand one of them an object not yet
    // constructed.
    explicit Harness(ui::WindowDesign d)
        : design(std::move(d)), controller(design), window(controller) {}

    // Returns false when the window is not exposed within QTest's timeout, so callers wrap it in
    // QVERIFY and stop the test rather than grab an unpainted image.
    bool show() {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
    // qobject_cast yields null when the control's widget is not a T, so a test that names the
    // wrong widget class fails on a null pointer rather than on a wrong cast.
    template <class T> T* widget(const std::string& name) const {
        return qobject_cast<T*>(window.control(name));
    }
    // The state lives in the controller. Tests write to it directly, and the widgets change only
    // after window.sync() or after the window has passed an event to the controller.
    ui::WindowState& state() { return controller.state(); }
    // grab() renders the client area together with its child controls, so the image shows what the
    // user sees. On a scaled screen it holds more pixels than logical points, which is why the
    // at() helpers exist.
    QImage groundImage() const { return window.clientArea()->grab().toImage(); }
    // A click routed through the window, as the desktop delivers it.
    void clickAt(QWidget* on, QPoint local) {
        // The point is mapped into window coordinates and sent to the QWindow, so Qt picks the
        // receiving widget itself. A widget that is transparent for mouse events is skipped, which
        // a click sent straight to a widget would not test.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, on->mapTo(&window, local));
    }

    // The declaration order here is what fixes the construction order used by the constructor
    // above.
    ui::WindowDesign design;
    RecordingController controller;
    RenderedWindow window;
};

// A design with one control of every kind.
ui::WindowDesign everyKind() {
    // Every test that uses this design relies on the control order: index 1 is Text1, 2 is Memo
    // and 8 is the timer. Coordinates are in twips, so at 96 dpi 1500 becomes 100 pixels.
    ui::WindowDesign d = makeWindow();
    d.controls = {
        makeControl("Label3(0)", ControlKind::Label, 150, 150, 1500, 300),
        makeControl("Text1", ControlKind::TextBox, 150, 600, 1500, 300),
        makeControl("Memo", ControlKind::TextBox, 150, 1050, 1500, 600),
        makeControl("Command1", ControlKind::Button, 1800, 150, 1200, 450),
        makeControl("Option1", ControlKind::OptionButton, 1800, 750, 1200, 300),
        makeControl("List1", ControlKind::ListBox, 1800, 1200, 1200, 900),
        makeControl("Image1", ControlKind::Image, 3150, 150, 900, 900),
        makeControl("Shape1", ControlKind::Shape, 3150, 1200, 900, 900),
        makeControl("jikan", ControlKind::Timer, 0, 0, 0, 0),
    };
    // The flag makes Memo a multi-line box, rendered as a TextArea instead of a TextLine.
    d.controls[2].multiLine = true;
    // A one-second interval keeps the timer from ticking during the short tests. Tests that need
    // ticks set a shorter interval on the same index.
    d.controls[8].interval = 1000;
    // Only three controls take part in the tab order. The others are left out.
    d.focusOrder = {"Text1", "Memo", "Command1"};
    return d;
}

// QColor::fromRgb(QRgb) ignores the alpha byte, so 0x336699 gives an opaque colour even though its
// top byte is zero. That lets it compare equal to grabbed pixels.
QColor qcolour(std::uint32_t rrggbb) {
    return QColor::fromRgb(QRgb(rrggbb));
}

// The colour at a point in logical pixels of a grabbed image (which may have more pixels than
// that on a high-resolution screen).
QColor at(const QImage& image, int x, int y) {
    // Logical coordinates are scaled and then truncated. With a ratio of 2, the point (10, 10)
    // reads pixel (20, 20); with a ratio of 1 the call is a plain pixelColor.
    const qreal r = image.devicePixelRatio();
    return image.pixelColor(int(x * r), int(y * r));
}
QColor at(const QImage& image, QPoint p) {
    return at(image, p.x(), p.y());
}

// Types text key by key, as a keyboard without an input method does (QTest::keyClicks only
// knows Latin-1).
void typeText(QWidget* w, const QString& text) {
    // Each UTF-16 unit is sent as one press and release carrying the character as text and
    // Key_unknown as the key. The box therefore inserts the text, and a controller that reads key
    // codes gets no Latin key for it.
    for (QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// What a box tells an input method when asked: whether it takes one, and its hints.
struct ImAnswers {
    // Defaults to false so that a box which does not answer the query counts as taking no input
    // method.
    bool enabled = false;
    // Hints such as ImhPreferLatin, ImhDigitsOnly and ImhMultiLine, as the box reported them.
    Qt::InputMethodHints hints;
};
ImAnswers askInputMethodQueries(QWidget* box) {
    // One query event asks for both properties at once. sendEvent delivers it synchronously, so
    // the values are filled in by the time it returns.
    QInputMethodQueryEvent query(Qt::ImEnabled | Qt::ImHints);
    QCoreApplication::sendEvent(box, &query);
    // The answers come from the widget's own reply to the query, not from its
    // WA_InputMethodEnabled attribute. The tests check both because the two can differ.
    return {query.value(Qt::ImEnabled).toBool(),
            Qt::InputMethodHints(query.value(Qt::ImHints).toInt())};
}

// Pre-edit text as an input method shows it while converting.
void compose(QWidget* box, const QString& preedit) {
    // An event with a pre-edit string and no commit string puts the box into an open conversion.
    // Nothing reaches the box's text until a later commit.
    QInputMethodEvent event(preedit, {});
    QCoreApplication::sendEvent(box, &event);
}

} // namespace

// Each private slot is a test case run by QTest in declaration order. A slot ending in _data
// supplies the rows for the slot of the same name without the suffix.
class RendererTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void objectNamesAndWidgetKinds_data();
    void objectNamesAndWidgetKinds();
    void controlGeometryInPixels_data();
    void controlGeometryInPixels();
    void scaleFollowsLogicalDpi();
    void clientAreaBelowMenuBarAndFixed();
    void sizableWindowResizes();
    void labelGroundBorderAndColours();
    void labelTextAlignmentAndAutoSize();
    void buttonShowsExactColour_data();
    void buttonShowsExactColour();
    void fontsAreSubstituted_data();
    void fontsAreSubstituted();
    void visibleAndEnabledFollowState();
    void zOrderFollowsState();
    void shapeLetsClicksThrough();
    void menuTreeAndCheckMarks();
    void clickReachesControllerAndShows();
    void typedTextFlowsIntoState();
    void enterDiscardedWhenHandlerSaysSo();
    void inputMethodFollowsState();
    void editorBoxesAnswerTheInputMethod_data();
    void editorBoxesAnswerTheInputMethod();
    void countdownRunningOutDropsAConversion();
    void optionButtonsWithNoneChecked();
    void listClickOnlyWhenEnabled();
    void timerFiresOnlyWhileEnabled();
    void imageTakesPictureSize();
    void assetPicturesAndIcon();
    void shippedPicturesMatchTheScreen_data();
    void shippedPicturesMatchTheScreen();
    void wallpaperTileKeepsItsLogicalSize();
    void userPictureNamedLikeADoubleKeepsItsPixels();
    void paintedTilesAreAnded_data();
    void paintedTilesAreAnded();
    void paintLayerFollowsStateChanges();
    void shapeHatchDirection_data();
    void shapeHatchDirection();
    void focusOrderAndRequests();
    void captionAndCloseBox();

private:
    // Holds the pictures the tests write. QTemporaryDir removes the directory and its files when
    // the test object is destroyed.
    QTemporaryDir dir_;
    // Returns an empty string when writing fails, so each caller checks isEmpty() before building
    // a window that points at the file.
    QString solidPicture(const QString& name, int w, int h, std::uint32_t rrggbb) {
        const QString path = dir_.filePath(name);
        if (!test::writeSolidPicture(path, w, h, qcolour(rrggbb)))
            return {};
        return path;
    }
};

// Runs once before every other slot. The QVERIFY stops the whole run if the temporary directory
// could not be made, since the picture tests depend on it.
void RendererTest::initTestCase() {
    setUpApplication(*qApp);
    QVERIFY(dir_.isValid());
    // The pixel figures below are for 96 dpi, which the offscreen platform reports.
    QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 96.0);
}

// Maps each control of everyKind() to the class the window must build for it. Labels and images
// share ClickLabel, and the timer is a QTimer rather than a widget.
void RendererTest::objectNamesAndWidgetKinds_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::newRow("label") << "Label3(0)"
                           << "quiz::qt::ClickLabel";
    QTest::newRow("text box") << "Text1"
                              << "quiz::qt::TextLine";
    QTest::newRow("multi-line text box") << "Memo"
                                         << "quiz::qt::TextArea";
    QTest::newRow("button") << "Command1"
                            << "QPushButton";
    QTest::newRow("option button") << "Option1"
                                   << "QRadioButton";
    QTest::newRow("list box") << "List1"
                              << "QListWidget";
    QTest::newRow("image") << "Image1"
                           << "quiz::qt::ClickLabel";
    QTest::newRow("shape") << "Shape1"
                           << "quiz::qt::ShapeWidget";
    QTest::newRow("timer") << "jikan"
                           << "QTimer";
}

// findChild searches the whole object tree by objectName. The class name comes from the
// meta-object, so namespaced classes are compared with their full names.
void RendererTest::objectNamesAndWidgetKinds() {
    QFETCH(QString, name);
    QFETCH(QString, className);
    Harness h(everyKind());
    QObject* found = h.window.findChild<QObject*>(name);
    QVERIFY2(found, qPrintable(name));
    QCOMPARE(found->objectName(), name);
    QCOMPARE(QString::fromLatin1(found->metaObject()->className()), className);
    // The timer is not a widget, so the test checks it through timer() instead of control().
    if (className != "QTimer")
        QCOMPARE(found, static_cast<QObject*>(h.window.control(name.toStdString())));
    else
        QCOMPARE(found, static_cast<QObject*>(h.window.timer(name.toStdString())));
}

// At 96 dpi one pixel is 15 twips, and every field is rounded to the nearest pixel on its own. For
// example, 1215/15 = 81 exactly; 1000/15 = 66.67 rounds to 67; 7/15 = 0.47 becomes 0; and in the
// last row 52/15 = 3.47 becomes 3.
void RendererTest::controlGeometryInPixels_data() {
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QRect>("pixels");
    QTest::newRow("whole pixels") << QRect(1215, 600, 1500, 375) << QRect(81, 40, 100, 25);
    QTest::newRow("rounded") << QRect(1000, 7, 1010, 22) << QRect(67, 0, 67, 1);
    QTest::newRow("under half rounds down") << QRect(52, 37, 22, 7) << QRect(3, 2, 1, 0);
}

// The same rectangle is given to six widget kinds, named C0 to C5 from the list size before each
// push. The rounding must therefore not depend on the kind of control.
void RendererTest::controlGeometryInPixels() {
    QFETCH(QRect, twips);
    QFETCH(QRect, pixels);
    ui::WindowDesign d = makeWindow();
    for (ControlKind kind : {ControlKind::Label, ControlKind::Button, ControlKind::TextBox,
                             ControlKind::ListBox, ControlKind::Shape, ControlKind::Image}) {
        d.controls.push_back(makeControl("C" + std::to_string(d.controls.size()), kind, twips.x(),
                                         twips.y(), twips.width(), twips.height()));
    }
    Harness h(d);
    for (const ui::ControlDesign& c : h.design.controls)
        QCOMPARE(h.window.control(c.name)->geometry(), pixels);
}

// Pixels are twips × dpi / 1440, rounded: 1500 at 120 dpi is 125, and 10 at 144 dpi is 1. twips()
// is the inverse: 150 pixels at 144 dpi is 1500, and 321 pixels at 96 dpi is 321 × 15 = 4815.
void RendererTest::scaleFollowsLogicalDpi() {
    QCOMPARE(Scale(96).pixels(1500), 100);
    QCOMPARE(Scale(120).pixels(1500), 125);
    QCOMPARE(Scale(144).pixels(1500), 150);
    QCOMPARE(Scale(144).pixels(10), 1);
    QCOMPARE(Scale(144).twips(150), 1500);
    QCOMPARE(Scale(96).twips(321), 4815);
}

// A 4800 × 3600 twip client area is 320 × 240 pixels. The left and top of 1500 and 750 twips place
// the window at (100, 50) pixels.
void RendererTest::clientAreaBelowMenuBarAndFixed() {
    ui::WindowDesign d = makeWindow(4800, 3600);
    d.menu = {{"mnuFile", "ファイル(&F)", false, {{"mnuEnd", "終了", false, {}}}}};
    d.left = 1500;
    d.top = 750;
    Harness h(d);
    QVERIFY(h.show());
    const int bar = h.window.menuBar()->height();
    QVERIFY(bar > 0);
    // bottom() is top + height − 1, so this equality means the menu bar starts at y = 0 and the
    // client area begins right under it.
    QCOMPARE(h.window.menuBar()->geometry().bottom() + 1, bar);
    QCOMPARE(h.window.clientArea()->geometry(), QRect(0, bar, 320, 240));
    QCOMPARE(h.window.size(), QSize(320, 240 + bar));
    // Equal minimum and maximum sizes make the window fixed. Together with the missing maximize
    // hint, this keeps the design's geometry.
    QCOMPARE(h.window.minimumSize(), h.window.maximumSize());
    QVERIFY(!(h.window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(h.window.windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(h.window.pos(), QPoint(100, 50));

    // Without a menu there is no bar, so the client area starts at the window's top-left corner.
    Harness plain(makeWindow(3000, 1500));
    QVERIFY(plain.show());
    QCOMPARE(plain.window.clientArea()->geometry(), QRect(0, 0, 200, 100));
}

// With sizable set, the client area follows the window. QTRY_COMPARE waits because the new size
// reaches the client area through the event loop.
void RendererTest::sizableWindowResizes() {
    ui::WindowDesign d = makeWindow(3000, 1500);
    d.sizable = true;
    Harness h(d);
    QVERIFY(h.show());
    QCOMPARE(h.window.clientArea()->size(), QSize(200, 100));
    QVERIFY(h.window.windowFlags() & Qt::WindowMaximizeButtonHint);
    h.window.resize(300, 180);
    QTRY_COMPARE(h.window.clientArea()->size(), QSize(300, 180));
}

// Each label is 900 × 450 twips, which is 60 × 30 pixels, placed at x = 10, 80 and 150. Boxed
// therefore spans 10..69 by 10..39, and its one-pixel border sits on those edges.
void RendererTest::labelGroundBorderAndColours() {
    ui::WindowDesign d = makeWindow();
    d.back = Colour::hex(0x336699);
    d.controls = {makeControl("Boxed", ControlKind::Label, 150, 150, 900, 450),
                  makeControl("Plain", ControlKind::Label, 1200, 150, 900, 450),
                  makeControl("Clear", ControlKind::Label, 2250, 150, 900, 450)};
    d.controls[0].border = true;
    d.controls[0].back = Colour::hex(0xFFEE99);
    d.controls[0].fore = Colour::hex(0x0000C0);
    d.controls[1].back = Colour::hex(0x99FF99);
    d.controls[2].transparent = true;
    // A transparent label paints no ground, so its red colour must not appear at all.
    d.controls[2].back = Colour::hex(0xFF0000); // ignored: no ground of its own
    Harness h(d);
    QVERIFY(h.show());

    QImage g = h.groundImage();
    QCOMPARE(at(g, 10, 10), qcolour(0x000000)); // border, top left corner
    QCOMPARE(at(g, 69, 39), qcolour(0x000000)); // border, bottom right corner
    QCOMPARE(at(g, 11, 38), qcolour(0xFFEE99)); // ground just inside the border
    QCOMPARE(at(g, 80, 10), qcolour(0x99FF99)); // no border: ground to the edge
    QCOMPARE(at(g, 80, 39), qcolour(0x99FF99));
    QCOMPARE(at(g, 160, 20), qcolour(0x336699)); // transparent: the window shows
    QCOMPARE(at(g, 5, 5), qcolour(0x336699));

    auto* boxed = h.widget<QLabel>("Boxed");
    QCOMPARE(boxed->palette().color(QPalette::WindowText), qcolour(0x0000C0));

    // Changing Plain's colour and hiding Clear in the state reaches the screen only after sync().
    h.state()["Plain"].back = Colour::hex(0x102030);
    h.state()["Clear"].visible = false;
    h.window.sync();
    g = h.groundImage();
    QCOMPARE(at(g, 80, 10), qcolour(0x102030));
}

// Each of the first three labels is 100 × 40 pixels. Auto is set at 10 × 10 pixels in the design
// but sizes itself to its text.
void RendererTest::labelTextAlignmentAndAutoSize() {
    ui::WindowDesign d = makeWindow();
    d.controls = {makeControl("Left", ControlKind::Label, 0, 0, 1500, 600),
                  makeControl("Centre", ControlKind::Label, 0, 600, 1500, 600),
                  makeControl("Right", ControlKind::Label, 0, 1200, 1500, 600),
                  makeControl("Auto", ControlKind::Label, 0, 1800, 150, 150),
                  makeControl("Answer", ControlKind::TextBox, 1500, 0, 1500, 300)};
    d.controls[4].align = ui::Align::Centre;
    // The design's CRLF line break must reach the label as a single "\n".
    d.controls[0].caption = "一行目\r\n二行目";
    d.controls[1].align = ui::Align::Centre;
    d.controls[2].align = ui::Align::Right;
    d.controls[3].autoSize = true;
    d.controls[3].caption = "ab";
    Harness h(d);
    QVERIFY(h.show());
    auto* left = h.widget<QLabel>("Left");
    QCOMPARE(left->text(), QStringLiteral("一行目\n二行目"));
    QCOMPARE(left->textFormat(), Qt::PlainText);
    QVERIFY(left->wordWrap());
    QCOMPARE(left->alignment(), Qt::AlignLeft | Qt::AlignTop);
    QCOMPARE(h.widget<QLabel>("Centre")->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    QCOMPARE(h.widget<QLabel>("Right")->alignment(), Qt::AlignRight | Qt::AlignTop);
    // A text box with centred alignment is also centred vertically, unlike the labels, which sit
    // at the top.
    QCOMPARE(h.widget<QLineEdit>("Answer")->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);

    auto* autoSized = h.widget<QLabel>("Auto");
    // With autoSize the label takes its sizeHint but keeps its design position: 1800 twips is y =
    // 120.
    QCOMPARE(autoSized->size(), autoSized->sizeHint());
    QCOMPARE(autoSized->pos(), QPoint(0, 120));
    const int shortWidth = autoSized->width();
    // The markup stays literal because the label uses plain-text format. The longer text makes the
    // label grow after sync().
    h.state()["Auto"].text = "a much longer text <b>not bold</b>";
    h.window.sync();
    QVERIFY(autoSized->width() > shortWidth);
    QCOMPARE(autoSized->size(), autoSized->sizeHint());
    QCOMPARE(autoSized->text(), QStringLiteral("a much longer text <b>not bold</b>"));
}

// Colours chosen to differ from any style default. 0x123456 in particular cannot come from a
// palette by accident.
void RendererTest::buttonShowsExactColour_data() {
    QTest::addColumn<quint32>("rrggbb");
    QTest::newRow("grey") << quint32(0xC0C0C0);
    QTest::newRow("pink") << quint32(0xFF8080);
    QTest::newRow("odd blue") << quint32(0x123456);
    QTest::newRow("white") << quint32(0xFFFFFF);
}

void RendererTest::buttonShowsExactColour() {
    QFETCH(quint32, rrggbb);
    ui::WindowDesign d = makeWindow();
    d.controls = {makeControl("Command1", ControlKind::Button, 150, 150, 1500, 600),
                  makeControl("Command2", ControlKind::Button, 150, 900, 1500, 600)};
    d.controls[0].back = Colour::hex(rrggbb);
    Harness h(d);
    QVERIFY(h.show());
    auto* button = h.widget<QPushButton>("Command1");
    // Samples the middle column at y = 20, inside the 100 × 40 button, where no caption or frame
    // lies.
    auto centre = [](QWidget* w) { return w->grab().toImage().pixelColor(w->width() / 2, 20); };
    QCOMPARE(centre(button), qcolour(rrggbb));
    // No colour in the design: the kind's grey.
    QCOMPARE(centre(h.widget<QPushButton>("Command2")), qcolour(0xC0C0C0));

    // The button stays in its own colour while disabled, so a disabled button is not drawn in a
    // greyed style.
    h.state()["Command1"].back = Colour::hex(0x00FF00);
    h.state()["Command1"].enabled = false;
    h.window.sync();
    QVERIFY(!button->isEnabled());
    QCOMPARE(centre(button), qcolour(0x00FF00));
}

// Each row gives a design font and the family and pixel size the widget must resolve to. The pixel
// size is points × 96 / 72: 9 pt is 12, 15.75 pt is 21 and 26.25 pt is 35.
void RendererTest::fontsAreSubstituted_data() {
    QTest::addColumn<QString>("designFamily");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    const int label = int(ControlKind::Label), button = int(ControlKind::Button),
              text = int(ControlKind::TextBox);
    // Both gothic rows resolve to IPAPGothic, while the round and pop design families both resolve
    // to MotoyaLMaru.
    QTest::newRow("gothic label") << ui::kGothic << 9.0 << true << label << "IPAPGothic" << 12;
    QTest::newRow("gothic button") << ui::kGothic << 12.0 << false << button << "IPAPGothic" << 16;
    QTest::newRow("round text box")
        << ui::kRoundGothic << 15.75 << false << text << "MotoyaLMaru" << 21;
    QTest::newRow("round button") << ui::kRoundGothic << 9.0 << true << button << "MotoyaLMaru"
                                  << 12;
    QTest::newRow("pop label") << ui::kPop << 26.25 << true << label << "MotoyaLMaru" << 35;
}

// Compares QFontInfo, which describes the font actually matched, against the requested family.
// Asking the QFont for its family would only return the name the code asked for.
void RendererTest::fontsAreSubstituted() {
    QFETCH(QString, designFamily);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(int, kind);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    // Without both substitute families installed, every row would fall back to some other face and
    // the family comparisons would say nothing, so the test stops here.
    QVERIFY2(familyInstalled("IPAPGothic") && familyInstalled("MotoyaLMaru"),
             "the IPA and Motoya fonts must be installed");
    // The name the font database gives an installed family: under a Japanese locale that is
    // its Japanese name ("IPA Pゴシック" for IPAPGothic).
    auto installedAs = [](const QString& name) { return QFontInfo(QFont(name)).family(); };

    ui::WindowDesign d = makeWindow();
    d.font = ui::Font{ui::kRoundGothic, 11, false};
    d.controls = {makeControl("Styled", ControlKind(kind), 0, 0, 3000, 900),
                  makeControl("Unstyled", ControlKind(kind), 0, 900, 3000, 900)};
    d.controls[0].font = ui::Font{designFamily.toStdString(), points, bold};
    Harness h(d);
    QVERIFY(h.show());

    const QFontInfo styled(h.window.control("Styled")->font());
    QCOMPARE(styled.family(), installedAs(family));
    QCOMPARE(styled.pixelSize(), pixelSize);
    QCOMPARE(styled.bold(), bold);
    // The widget keeps the design's point size exactly, with no rounding to whole pixels.
    QCOMPARE(h.window.control("Styled")->font().pointSizeF(), points);

    // Without a font of its own a control takes the window's.
    const QFontInfo unstyled(h.window.control("Unstyled")->font());
    QCOMPARE(unstyled.family(), installedAs(QStringLiteral("MotoyaLMaru")));
    QCOMPARE(h.window.control("Unstyled")->font().pointSizeF(), 11.0);
    // The window's 11 pt becomes 11 × 96 / 72 = 14.67 pixels, which QFontInfo reports as 15.
    QCOMPARE(unstyled.pixelSize(), 15);
    QVERIFY(!unstyled.bold());

    // Elsewhere in the program the design names resolve the same way.
    QCOMPARE(QFont::substitute(designFamily).toLower(), family.toLower());
}

// Every control except the timer is checked. Visibility and enabling are set separately, and the
// second round shows that making a control visible again leaves it disabled.
void RendererTest::visibleAndEnabledFollowState() {
    Harness h(everyKind());
    QVERIFY(h.show());
    std::vector<std::string> names;
    for (const ui::ControlDesign& c : h.design.controls)
        if (c.kind != ControlKind::Timer)
            names.push_back(c.name);
    for (const std::string& name : names) {
        QVERIFY2(h.window.control(name)->isVisible(), name.c_str());
        QVERIFY2(h.window.control(name)->isEnabled(), name.c_str());
        h.state()[name].visible = false;
        h.state()[name].enabled = false;
    }
    h.window.sync();
    for (const std::string& name : names) {
        QVERIFY2(!h.window.control(name)->isVisible(), name.c_str());
        QVERIFY2(!h.window.control(name)->isEnabled(), name.c_str());
        h.state()[name].visible = true;
    }
    h.window.sync();
    for (const std::string& name : names) {
        QVERIFY2(h.window.control(name)->isVisible(), name.c_str());
        QVERIFY2(!h.window.control(name)->isEnabled(), name.c_str());
    }

    // Hidden in the design: hidden when the window opens.
    ui::WindowDesign d = makeWindow();
    d.controls = {makeControl("Hidden", ControlKind::Button, 0, 0, 900, 300)};
    d.controls[0].visible = false;
    d.controls[0].enabled = false;
    Harness hidden(d);
    QVERIFY(hidden.show());
    QVERIFY(!hidden.window.control("Hidden")->isVisible());
    QVERIFY(!hidden.window.control("Hidden")->isEnabled());
}

// Bottom spans 0..99 pixels and Top spans 50..149, so (75, 75) lies in both. The control listed
// later starts on top.
void RendererTest::zOrderFollowsState() {
    ui::WindowDesign d = makeWindow();
    d.controls = {makeControl("Bottom", ControlKind::Label, 0, 0, 1500, 1500),
                  makeControl("Top", ControlKind::Label, 750, 750, 1500, 1500)};
    d.controls[0].back = Colour::hex(0xFF0000);
    d.controls[1].back = Colour::hex(0x0000FF);
    Harness h(d);
    QVERIFY(h.show());
    QWidget* client = h.window.clientArea();
    const QPoint overlap(75, 75);
    QCOMPARE(client->childAt(overlap), h.window.control("Top"));
    QCOMPARE(at(h.groundImage(), overlap), qcolour(0x0000FF));

    // bringToFront and sendToBack change the stacking only through the state. sync() then reorders
    // both the painted result and childAt().
    h.state().bringToFront("Bottom");
    h.window.sync();
    QCOMPARE(client->childAt(overlap), h.window.control("Bottom"));
    QCOMPARE(at(h.groundImage(), overlap), qcolour(0xFF0000));

    h.state().sendToBack("Bottom");
    h.window.sync();
    QCOMPARE(client->childAt(overlap), h.window.control("Top"));
}

// Shape1 covers Image1 exactly and is listed later, so it sits on top. The click goes to the image
// only because the shape ignores mouse events.
void RendererTest::shapeLetsClicksThrough() {
    ui::WindowDesign d = makeWindow();
    d.controls = {makeControl("Image1", ControlKind::Image, 0, 0, 1500, 1500),
                  makeControl("Shape1", ControlKind::Shape, 0, 0, 1500, 1500),
                  makeControl("Over", ControlKind::Shape, 4500, 3300, 1500, 1500)};
    d.controls[1].hatch = ui::Hatch::DiagonalCross;
    Harness h(d);
    QVERIFY(h.show());
    QVERIFY(h.window.control("Shape1")->testAttribute(Qt::WA_TransparentForMouseEvents));
    h.clickAt(h.window.clientArea(), QPoint(50, 50));
    QCOMPARE(h.controller.calls, std::vector<std::string>{"click:Image1"});
    // A shape may reach beyond the client area; the part outside is cut off.
    QCOMPARE(h.window.control("Over")->geometry(), QRect(300, 220, 100, 100));
}

// Each menu entry is a name, a caption, a checked flag and its sub-items. mnured starts checked.
void RendererTest::menuTreeAndCheckMarks() {
    ui::WindowDesign d = makeWindow();
    d.menu = {
        {"mnuFile",
         "ファイル(&F)",
         false,
         {{"mnuOpen", "開く", false, {}},
          {"mnuColour", "色", false, {{"mnured", "赤", true, {}}, {"mnublue", "青", false, {}}}}}},
        {"mnuHelp", "ヘルプ", false, {}},
    };
    Harness h(d);
    QVERIFY(h.show());
    const QList<QAction*> top = h.window.menuBar()->actions();
    QCOMPARE(top.size(), 2);
    QCOMPARE(top[0]->text(), QStringLiteral("ファイル(&F)"));
    QCOMPARE(top[1]->text(), QStringLiteral("ヘルプ"));
    QVERIFY(top[0]->menu());
    const QList<QAction*> file = top[0]->menu()->actions();
    QCOMPARE(file.size(), 2);
    QCOMPARE(file[0]->text(), QStringLiteral("開く"));
    QCOMPARE(file[1]->text(), QStringLiteral("色"));
    const QList<QAction*> colour = file[1]->menu()->actions();
    QCOMPARE(colour.size(), 2);
    QCOMPARE(colour[0], h.window.menuAction("mnured"));
    QCOMPARE(colour[0]->objectName(), QStringLiteral("mnured"));
    QCOMPARE(colour[1]->text(), QStringLiteral("青"));

    QAction* red = h.window.menuAction("mnured");
    QAction* blue = h.window.menuAction("mnublue");
    QVERIFY(red->isChecked());
    QVERIFY(!blue->isChecked());
    // Only checked items are made checkable, so an unchecked item shows no box beside it.
    QVERIFY(!blue->isCheckable()); // no empty box beside an unchecked item

    h.state().setMenuChecked("mnured", false);
    h.state().setMenuChecked("mnublue", true);
    h.window.sync();
    QVERIFY(!red->isChecked());
    QVERIFY(blue->isChecked());

    // Choosing an item tells the controller; the check mark stays as the state has it.
    blue->trigger();
    red->trigger();
    QCOMPARE(h.controller.calls, (std::vector<std::string>{"menu:mnublue", "menu:mnured"}));
    QVERIFY(blue->isChecked());
    QVERIFY(!red->isChecked());

    // This handler moves the check in the state. Since the window syncs after the menu call, red
    // shows checked at once with no explicit sync().
    h.controller.whenMenu = [&](const std::string& item) {
        h.state().setMenuChecked("mnured", item == "mnured");
        h.state().setMenuChecked("mnublue", item == "mnublue");
    };
    red->trigger();
    QVERIFY(red->isChecked());
    QVERIFY(!blue->isChecked());
    // Top-level entries can also be found by name and send the same menu call.
    h.window.menuAction("mnuHelp")->trigger();
    QCOMPARE(h.controller.calls.back(), std::string("menu:mnuHelp"));
}

// The handler changes a label, a visibility and the caption. All three must show right after the
// click with no sync() in the test, so the window syncs after the controller call itself.
void RendererTest::clickReachesControllerAndShows() {
    Harness h(everyKind());
    QVERIFY(h.show());
    h.controller.whenClicked = [&](const std::string& name) {
        if (name == "Command1") {
            h.state()["Label3(0)"].text = "押した";
            h.state()["Option1"].visible = false;
            h.state().caption = "変更";
        }
    };
    QTest::mouseClick(h.widget<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(h.controller.calls, std::vector<std::string>{"click:Command1"});
    QCOMPARE(h.widget<QLabel>("Label3(0)")->text(), QStringLiteral("押した"));
    QVERIFY(!h.window.control("Option1")->isVisible());
    QCOMPARE(h.window.windowTitle(), QStringLiteral("変更"));
    // The count of at least 2 is one refresh when the window is built and one after the click
    // handler.
    QVERIFY(h.controller.refreshes >= 2); // once when built, once after the handler

    // Clicks sent through the window, so the label and the image are reached as the desktop would
    // reach them.
    h.clickAt(h.window.control("Label3(0)"), QPoint(5, 5));
    h.clickAt(h.window.control("Image1"), QPoint(5, 5));
    QCOMPARE(h.controller.calls,
             (std::vector<std::string>{"click:Command1", "click:Label3(0)", "click:Image1"}));
    // No click on a disabled button.
    h.state()["Command1"].enabled = false;
    h.window.sync();
    QTest::mouseClick(h.widget<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(h.controller.calls.size(), std::size_t(3));
}

// Each key is recorded as "key:name:code" and its text goes into the state. 'a' and 'b' are codes
// 97 and 98.
void RendererTest::typedTextFlowsIntoState() {
    Harness h(everyKind());
    QVERIFY(h.show());
    auto* line = h.widget<QLineEdit>("Text1");
    QTest::keyClicks(line, "ab");
    QCOMPARE(h.state()["Text1"].text, std::string("ab"));
    QCOMPARE(h.controller.calls, (std::vector<std::string>{"key:Text1:97", "key:Text1:98"}));

    auto* memo = h.widget<QPlainTextEdit>("Memo");
    QTest::keyClicks(memo, "x");
    // Return is reported as code 13, and the state stores the line break as CRLF. That makes "x",
    // Return, "y" become "x\r\ny", with 121 as the code for 'y'.
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, "y");
    QCOMPARE(h.state()["Memo"].text, std::string("x\r\ny"));
    QCOMPARE(h.controller.calls.back(), std::string("key:Memo:121"));
    QCOMPARE(h.controller.count("key:Memo:13"), 1);

    // The program's text shows with its line breaks, and is not written back changed.
    h.state()["Memo"].text = "一\r\n二";
    h.state()["Text1"].text = "問題";
    h.window.sync();
    QCOMPARE(memo->toPlainText(), QStringLiteral("一\n二"));
    QCOMPARE(line->text(), QStringLiteral("問題"));
    QCOMPARE(h.state()["Memo"].text, std::string("一\r\n二"));

    // Typing goes on from what the program put there.
    memo->moveCursor(QTextCursor::End);
    typeText(memo, QStringLiteral("三"));
    QCOMPARE(h.state()["Memo"].text, std::string("一\r\n二三"));
    // Backspace is reported as code 8.
    QTest::keyClick(line, Qt::Key_Backspace);
    QCOMPARE(h.controller.calls.back(), std::string("key:Text1:8"));
}

// When keyAnswer returns true the key is dropped. Both Return and Enter arrive as 13, yet neither
// inserts a line break, so the box reads "abc".
void RendererTest::enterDiscardedWhenHandlerSaysSo() {
    Harness h(everyKind());
    QVERIFY(h.show());
    h.controller.keyAnswer = [&](const std::string& name, int key) {
        if (key != 13)
            return false;
        // Reads the box's text from the state while the key is being handled. At both Enter
        // presses it is "ab", so the label shows "確定:ab".
        h.state()["Label3(0)"].text = "確定:" + h.state()[name].text;
        return true;
    };
    auto* memo = h.widget<QPlainTextEdit>("Memo");
    QTest::keyClicks(memo, "ab");
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClick(memo, Qt::Key_Enter);
    QTest::keyClicks(memo, "c");
    QCOMPARE(memo->toPlainText(), QStringLiteral("abc"));
    QCOMPARE(h.state()["Memo"].text, std::string("abc"));
    QCOMPARE(h.controller.count("key:Memo:13"), 2);
    QCOMPARE(h.widget<QLabel>("Label3(0)")->text(), QStringLiteral("確定:ab"));

    // A handler may also empty the box it was typed into.
    h.controller.keyAnswer = [&](const std::string& name, int key) {
        if (key == 13)
            h.state()[name].text.clear();
        return key == 13;
    };
    auto* line = h.widget<QLineEdit>("Text1");
    typeText(line, QStringLiteral("答え"));
    QTest::keyClick(line, Qt::Key_Return);
    QCOMPARE(line->text(), QString());
    QCOMPARE(h.state()["Text1"].text, std::string());
}

void RendererTest::inputMethodFollowsState() {
    ui::WindowDesign d = everyKind();
    // Index 1 of everyKind() is Text1, and imeOn sets its starting input mode.
    d.controls[1].imeOn = true; // Text1
    Harness h(d);
    QVERIFY(h.show());
    QWidget* text = h.window.control("Text1");
    QWidget* memo = h.window.control("Memo");
    QVERIFY(text->testAttribute(Qt::WA_InputMethodEnabled));
    // Memo has imeOn unset, so it has no input-method attribute.
    QVERIFY(!memo->testAttribute(Qt::WA_InputMethodEnabled));
    // Input methods decide by the queries, not by the attribute: a box with Japanese input
    // off says it takes none and asks for Latin input.
    QVERIFY(askInputMethodQueries(text).enabled);
    QVERIFY(!askInputMethodQueries(text).hints.testFlag(Qt::ImhPreferLatin));
    QVERIFY(!askInputMethodQueries(memo).enabled);
    QVERIFY(askInputMethodQueries(memo).hints.testFlag(Qt::ImhPreferLatin));
    QVERIFY(askInputMethodQueries(memo).hints.testFlag(Qt::ImhMultiLine));
    // inputMethodQuery called directly must agree with the answer to the query event.
    QVERIFY(!memo->inputMethodQuery(Qt::ImEnabled).toBool());

    // Switched while the box has the focus: the answers change at once.
    text->setFocus();
    QTRY_VERIFY(text->hasFocus());
    h.state()["Text1"].imeOn = false;
    h.state()["Memo"].imeOn = true;
    h.window.sync();
    QVERIFY(!text->testAttribute(Qt::WA_InputMethodEnabled));
    QVERIFY(memo->testAttribute(Qt::WA_InputMethodEnabled));
    QVERIFY(!askInputMethodQueries(text).enabled);
    // The application's input method, asking the focused object, must see the change without the
    // focus moving.
    QVERIFY(!QGuiApplication::inputMethod()->queryFocusObject(Qt::ImEnabled, {}).toBool());
    QVERIFY(askInputMethodQueries(memo).enabled);

    // Enabling the box again leaves the input method as the state says.
    h.state()["Text1"].enabled = false;
    h.window.sync();
    h.state()["Text1"].enabled = true;
    h.window.sync();
    QVERIFY(!text->testAttribute(Qt::WA_InputMethodEnabled));
    QVERIFY(!askInputMethodQueries(text).enabled);
    // A read-only box takes no input method even with Japanese input on.
    qobject_cast<QPlainTextEdit*>(memo)->setReadOnly(true);
    QVERIFY(!askInputMethodQueries(memo).enabled);
}

// Every box of the three editors tells the input method the mode it starts with: Japanese
// input on (the input method takes the keys) or off (direct, half-width Latin input).
void RendererTest::editorBoxesAnswerTheInputMethod_data() {
    // 0, 1 and 2 select the free-answer, true-false and multiple-choice editor designs in the test
    // below.
    QTest::addColumn<int>("program");
    // The boxes that take a number and ask for half-width digits.
    QTest::addColumn<QStringList>("digits");
    // The number and total boxes appear in all three editors. The multiple-choice editor adds its
    // correct-answer box.
    const QStringList numberAndTotal{toQString(editor::numberBox.name()),
                                     toQString(editor::totalBox.name())};
    QTest::newRow("torema") << 0 << numberAndTotal;
    QTest::newRow("sorena") << 1 << numberAndTotal;
    QTest::newRow("nobuta") << 2
                            << numberAndTotal + QStringList{toQString(
                                                    multiple_choice_editor::correctBox.name())};
}

// Each visible text box is focused in turn and asked both directly and through the application's
// input method. A box with imeOn must take input; one without must refuse it and ask for Latin
// input.
void RendererTest::editorBoxesAnswerTheInputMethod() {
    QFETCH(int, program);
    QFETCH(QStringList, digits);
    const ui::WindowDesign* design = program == 0   ? &freeAnswerEditorDesign()
                                     : program == 1 ? &trueFalseEditorDesign()
                                                    : &multipleChoiceEditorDesign();
    Harness h(*design);
    QVERIFY(h.show());
    int on = 0, off = 0;
    for (const ui::ControlDesign& c : design->controls) {
        // Hidden boxes and other kinds are skipped, so only boxes the user can reach are counted.
        if (c.kind != ControlKind::TextBox || !c.visible)
            continue;
        QWidget* box = h.window.control(c.name);
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        const ImAnswers answers = askInputMethodQueries(box);
        QVERIFY2(answers.enabled == c.imeOn, c.name.c_str());
        QVERIFY2(answers.hints.testFlag(Qt::ImhPreferLatin) == !c.imeOn, c.name.c_str());
        QCOMPARE(QGuiApplication::inputMethod()->queryFocusObject(Qt::ImEnabled, {}).toBool(),
                 c.imeOn);
        const bool number = digits.contains(QString::fromStdString(c.name));
        QVERIFY2(answers.hints.testFlag(Qt::ImhDigitsOnly) == number, c.name.c_str());
        const Qt::InputMethodHints asked(
            QGuiApplication::inputMethod()->queryFocusObject(Qt::ImHints, {}).toInt());
        QVERIFY2(asked.testFlag(Qt::ImhDigitsOnly) == number, c.name.c_str());
        // A box that asks for digits must also have Japanese input off and ask for Latin input.
        if (number)
            QVERIFY2(!c.imeOn && asked.testFlag(Qt::ImhPreferLatin), c.name.c_str());
        // The conditional yields a reference to one of the two counters, so exactly one is
        // incremented per box.
        ++(c.imeOn ? on : off);
        // Removing each box as it is seen lets the check after the loop show that no listed number
        // box was hidden or absent.
        digits.removeAll(QString::fromStdString(c.name));
    }
    QVERIFY2(digits.isEmpty(), qPrintable(digits.join(' '))); // every number box was asked
    QVERIFY(on >= 3);
    QVERIFY(off >= 3); // the number, total and picture boxes at least
    // Asked again after the loop, when another box has the focus, the number and total boxes still
    // refuse the input method.
    QVERIFY(!askInputMethodQueries(h.window.control(editor::numberBox)).enabled);
    QVERIFY(!askInputMethodQueries(h.window.control(editor::totalBox)).enabled);
}

// A countdown that runs out while a conversion is open drops the conversion: the box keeps
// the text entered before, and nothing of the pre-edit text reaches it afterwards.
void RendererTest::countdownRunningOutDropsAConversion() {
    // Both boxes take Japanese input. The timer ticks every 20 ms but starts disabled, so it runs
    // only when the loop enables it.
    ui::WindowDesign d = everyKind();
    d.controls[1].imeOn = true; // Text1
    d.controls[2].imeOn = true; // Memo
    d.controls[8].interval = 20;
    d.controls[8].enabled = false;
    Harness h(d);
    QVERIFY(h.show());
    auto* line = h.widget<QLineEdit>("Text1");
    auto* memo = h.widget<QPlainTextEdit>("Memo");
    int ticksLeft = 3;
    // Counts down on each tick and disables the timer in the state on the third. The window then
    // stops the QTimer after that controller call.
    h.controller.whenTimer = [&](const std::string& name) {
        if (--ticksLeft == 0)
            h.state()[name].enabled = false;
    };
    for (QWidget* box : {static_cast<QWidget*>(line), static_cast<QWidget*>(memo)}) {
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        // A commit with no pre-edit puts "とう" into the box as ordinary text, before the conversion
        // opens.
        QInputMethodEvent committed;
        committed.setCommitString(QStringLiteral("とう"));
        QCoreApplication::sendEvent(box, &committed);
        compose(box, QStringLiteral("きょう"));
        QVERIFY(isComposing(box));
        ticksLeft = 3;
        // ticksLeft is reset before each box, so each box sees exactly three ticks. The conversion
        // has to survive the first two.
        h.state()["jikan"].enabled = true;
        h.window.sync();
        // Waits until the third tick has stopped the timer. By then the conversion must be closed
        // and the box must hold only the committed text.
        QTRY_VERIFY(!h.window.timer("jikan")->isActive());
        QVERIFY(!isComposing(box));
        QCOMPARE(box->inputMethodQuery(Qt::ImSurroundingText).toString(), QStringLiteral("とう"));
    }
    QCOMPARE(h.state()["Text1"].text, std::string("とう"));
    QCOMPARE(h.state()["Memo"].text, std::string("とう"));
    // The ticks before the last leave a conversion alone.
    compose(memo, QStringLiteral("か"));
    // With 1000 ticks left the timer never disables itself here. More than seven ticks pass while
    // the conversion stays open.
    ticksLeft = 1000;
    h.state()["jikan"].enabled = true;
    h.window.sync();
    QTRY_VERIFY(h.controller.count("timer:jikan") > 7);
    QVERIFY(isComposing(memo));
}

// Each option button is 100 × 20 pixels, stacked at y = 0, 20 and 40.
void RendererTest::optionButtonsWithNoneChecked() {
    ui::WindowDesign d = makeWindow();
    d.controls = {makeControl("Option1(0)", ControlKind::OptionButton, 0, 0, 1500, 300),
                  makeControl("Option1(1)", ControlKind::OptionButton, 0, 300, 1500, 300),
                  makeControl("Option1(2)", ControlKind::OptionButton, 0, 600, 1500, 300)};
    d.controls[0].back = Colour::hex(0xFFC0A0);
    Harness h(d);
    QVERIFY(h.show());
    auto option = [&](int i) {
        return h.widget<QRadioButton>("Option1(" + std::to_string(i) + ")");
    };
    for (int i = 0; i < 3; ++i) {
        QVERIFY(!option(i)->isChecked());
        // Auto-exclusion is off, so Qt never moves the mark by itself. The state alone decides
        // which button is checked, including none.
        QVERIFY(!option(i)->autoExclusive());
    }
    // Their own ground: the design's colour, or the kind's grey.
    const QImage g = h.groundImage();
    // (98, 2) lies inside Option1(0) near its right edge, and (98, 22) inside Option1(1), away
    // from the mark and the caption.
    QCOMPARE(at(g, 98, 2), qcolour(0xFFC0A0));
    QCOMPARE(at(g, 98, 22), qcolour(0xC0C0C0));
    h.state()["Option1(0)"].checked = true;
    h.window.sync();
    QVERIFY(option(0)->isChecked());

    bool seenInHandler = false;
    // Checks what the handler sees. The state must already have the clicked button checked and the
    // previous one cleared before the controller is called.
    h.controller.whenClicked = [&](const std::string& name) {
        seenInHandler = h.state()[name].checked && !h.state()["Option1(0)"].checked;
    };
    // On the round mark: an option button without caption takes clicks there only.
    const QPoint mark(7, option(2)->height() / 2);
    QTest::mouseClick(option(2), Qt::LeftButton, {}, mark);
    QVERIFY(seenInHandler);
    QCOMPARE(h.controller.calls, std::vector<std::string>{"click:Option1(2)"});
    QVERIFY(!option(0)->isChecked());
    QVERIFY(option(2)->isChecked());
    QVERIFY(!h.state()["Option1(0)"].checked);

    // A click on the marked one keeps it marked.
    QTest::mouseClick(option(2), Qt::LeftButton, {}, mark);
    QVERIFY(option(2)->isChecked());
    QCOMPARE(h.controller.count("click:Option1(2)"), 2);

    // The program may leave all unmarked.
    h.state()["Option1(2)"].checked = false;
    h.window.sync();
    for (int i = 0; i < 3; ++i)
        QVERIFY(!option(i)->isChecked());
}

// The items are put into the state and synced before the window is shown, so the list is filled
// before the first paint.
void RendererTest::listClickOnlyWhenEnabled() {
    ui::WindowDesign d = makeWindow();
    d.controls = {makeControl("List1", ControlKind::ListBox, 0, 0, 3000, 2400)};
    Harness h(d);
    h.state()["List1"].items = {"一", "二", "三"};
    h.window.sync();
    QVERIFY(h.show());
    auto* list = h.widget<QListWidget>("List1");
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->item(2)->text(), QStringLiteral("三"));

    // Clicks the middle item in the viewport. The controller gets its zero-based index, 1.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    QCOMPARE(h.controller.calls, std::vector<std::string>{"list:List1:1"});

    h.state()["List1"].enabled = false;
    h.window.sync();
    // A disabled list reports nothing, so the call list stays at one entry.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(2)).center());
    QCOMPARE(h.controller.calls.size(), std::size_t(1));

    h.state()["List1"].enabled = true;
    // Replacing the items in the state replaces them all. The single remaining item is index 0.
    h.state()["List1"].items = {"四"};
    h.window.sync();
    QCOMPARE(list->count(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    QCOMPARE(h.controller.calls.back(), std::string("list:List1:0"));
}

// A 15 ms timer starts disabled. The 80 ms wait is long enough for several ticks, and none may
// arrive.
void RendererTest::timerFiresOnlyWhileEnabled() {
    ui::WindowDesign d = makeWindow();
    d.controls = {makeControl("Timer1", ControlKind::Timer, 0, 0, 0, 0)};
    d.controls[0].interval = 15;
    d.controls[0].enabled = false;
    Harness h(d);
    QVERIFY(h.show());
    QTimer* timer = h.window.timer("Timer1");
    QCOMPARE(timer->interval(), 15);
    QVERIFY(!timer->isActive());
    QTest::qWait(80);
    QCOMPARE(h.controller.count("timer:Timer1"), 0);

    // The handler disables the timer in the state on the third tick. isActive() going false right
    // after the count reaches 3 shows the window stopped the QTimer after the call.
    h.controller.whenTimer = [&](const std::string& name) {
        if (h.controller.count("timer:" + name) == 3)
            h.state()[name].enabled = false;
    };
    h.state()["Timer1"].enabled = true;
    h.window.sync();
    QVERIFY(timer->isActive());
    QTRY_COMPARE(h.controller.count("timer:Timer1"), 3);
    QVERIFY(!timer->isActive());
    QTest::qWait(80);
    QCOMPARE(h.controller.count("timer:Timer1"), 3);

    // Disabled in the state but not yet shown: no tick reaches the controller.
    h.state()["Timer1"].enabled = true;
    h.window.sync();
    h.state()["Timer1"].enabled = false;
    QTest::qWait(80);
    QCOMPARE(h.controller.count("timer:Timer1"), 3);
}

// The control is 1500 twips square at (300, 150), which is 100 × 100 pixels at (20, 10).
void RendererTest::imageTakesPictureSize() {
    const QString path = solidPicture("image.png", 37, 23, 0x20A040);
    QVERIFY(!path.isEmpty());
    ui::WindowDesign d = makeWindow();
    d.controls = {makeControl("Image1", ControlKind::Image, 300, 150, 1500, 1500)};
    Harness h(d);
    QVERIFY(h.show());
    auto* image = h.widget<QLabel>("Image1");
    QCOMPARE(image->geometry(), QRect(20, 10, 100, 100));

    // With a picture the control takes the picture's 37 × 23 pixels. Its last pixel, at (56, 32)
    // in the client area, shows the picture's colour.
    h.state()["Image1"].picture = ui::Picture{path.toStdString(), 37, 23};
    h.window.sync();
    QCOMPARE(image->geometry(), QRect(20, 10, 37, 23));
    QCOMPARE(image->pixmap().size(), QSize(37, 23));
    QCOMPARE(at(h.groundImage(), 20 + 36, 10 + 22), qcolour(0x20A040));

    // An empty picture restores the design's size and leaves no pixmap.
    h.state()["Image1"].picture = {};
    h.window.sync();
    QCOMPARE(image->geometry(), QRect(20, 10, 100, 100));
    QVERIFY(image->pixmap().isNull());
}

void RendererTest::assetPicturesAndIcon() {
    // A name starting with ':' maps to a PNG under ":/assets/". Any other path is returned
    // unchanged, and an empty name gives an empty string.
    QCOMPARE(picturePath(":seikai"), QStringLiteral(":/assets/seikai.png"));
    QCOMPARE(picturePath("pictures/q1.bmp"), QStringLiteral("pictures/q1.bmp"));
    QCOMPARE(picturePath(""), QString());
    const QStringList assets = QDir(QStringLiteral(":/assets")).entryList({"*.png"});
    // Skips rather than fails when no pictures are compiled in. The first PNG found stands for
    // them all, and chopped(4) removes ".png".
    if (assets.isEmpty())
        QSKIP("no pictures compiled in");
    const QString name = assets.front().chopped(4);
    const QImage original(":/assets/" + assets.front());
    QVERIFY(!original.isNull());

    ui::WindowDesign d = makeWindow();
    d.controls = {makeControl("Image1", ControlKind::Image, 150, 150, 300, 300),
                  makeControl("Missing", ControlKind::Image, 1500, 150, 600, 600)};
    d.controls[0].picture = ":" + name.toStdString();
    d.controls[1].picture = ":no_such_picture";
    d.icon = ":icon_torema_32";
    Harness h(d);
    QVERIFY(h.show());
    auto* image = h.widget<QLabel>("Image1");
    // The picture is placed at the design's (10, 10) pixels and takes the file's size, not the 20
    // × 20 of the design.
    QCOMPARE(image->geometry(), QRect(QPoint(10, 10), original.size()));
    QCOMPARE(image->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
             original.convertToFormat(QImage::Format_RGB32));
    // A picture that cannot be found leaves the box empty at the size the state gives.
    QCOMPARE(h.window.control("Missing")->geometry(), QRect(100, 10, 40, 40));
    QVERIFY(h.widget<QLabel>("Missing")->pixmap().isNull());

    if (!QFile::exists(":/assets/icon_torema_32.png"))
        QSKIP("no window icons compiled in");
    QVERIFY(!h.window.windowIcon().isNull());
    QVERIFY(h.window.windowIcon().availableSizes().contains(QSize(32, 32)));
    // The 16-pixel size is checked only when its file is compiled in.
    if (QFile::exists(":/assets/icon_torema_16.png"))
        QVERIFY(h.window.windowIcon().availableSizes().contains(QSize(16, 16)));
}

// The shipped pictures are read from their "@2x" files on a screen scaled to 200 % (this test
// runs at both scales): twice as many pixels, the same logical size, so the windows keep their
// geometry and the pictures stay sharp.
void RendererTest::shippedPicturesMatchTheScreen_data() {
    // Each row gives a shipped picture and its size in logical pixels, which stays the same at
    // both scales.
    QTest::addColumn<QString>("source");
    QTest::addColumn<QSize>("logical");
    QTest::newRow("result") << ":seikai" << QSize(129, 47);
    QTest::newRow("end") << ":taihen" << QSize(305, 62);
    QTest::newRow("title") << ":title" << QSize(256, 256);
    QTest::newRow("tile") << ":wall_nobuta" << QSize(121, 50);
}

// On a screen with a device pixel ratio of at least 1.5 the "@2x" file is used. The pixmap then
// has twice the pixels in each direction, a ratio of 2, and the same logical size.
void RendererTest::shippedPicturesMatchTheScreen() {
    QFETCH(QString, source);
    QFETCH(QSize, logical);
    if (!QFile::exists(picturePath(source.toStdString())))
        QSKIP("no pictures compiled in");
    const bool sharp = QGuiApplication::primaryScreen()->devicePixelRatio() >= 1.5;
    QCOMPARE(sharpScreens(), sharp);
    QCOMPARE(picturePath(source.toStdString()).contains(QStringLiteral("@2x.")), sharp);
    // The ratio is 2 on a sharp screen and 1 otherwise. It multiplies the expected pixmap size and
    // is the expected device pixel ratio.
    const int ratio = sharp ? 2 : 1;

    ui::WindowDesign d = makeWindow();
    d.controls = {makeControl("Image1", ControlKind::Image, 150, 150, 300, 300)};
    d.controls[0].picture = source.toStdString();
    Harness h(d);
    QVERIFY(h.show());
    auto* image = h.widget<QLabel>("Image1");
    QCOMPARE(image->geometry(), QRect(QPoint(10, 10), logical));
    const QPixmap shown = image->pixmap();
    QCOMPARE(shown.size(), logical * ratio);
    QCOMPARE(shown.devicePixelRatio(), qreal(ratio));
    // deviceIndependentSize is the pixel size divided by the ratio, so it must equal the logical
    // size at either scale.
    QCOMPARE(shown.deviceIndependentSize().toSize(), logical);
}

void RendererTest::wallpaperTileKeepsItsLogicalSize() {
    if (!QFile::exists(picturePath(":wall_torema")))
        QSKIP("no pictures compiled in");
    // The store's image keeps its device pixel ratio. On a sharp screen it holds 280 × 96 pixels
    // for a logical 140 × 48.
    const QImage tile = PictureStore::instance().image(":wall_torema");
    QCOMPARE(tile.deviceIndependentSize().toSize(), QSize(140, 48));
    QCOMPARE(tile.size(), QSize(140, 48) * (sharpScreens() ? 2 : 1));

    ui::WindowDesign d = makeWindow();
    Harness h(d);
    h.state().setBackground(Colour::hex(0xFFFFFF));
    // paintTile positions are in twips. The second tile at 140 × 15 = 2100 twips lands at x = 140
    // pixels, right next to the first.
    h.state().paintTile(ui::Picture{":wall_torema", 140, 48}, 0, 0);
    h.state().paintTile(ui::Picture{":wall_torema", 140, 48}, 140 * 15, 0);
    h.window.sync();
    // The tiles are painted into the state before the window is shown, so the first paint already
    // includes them.
    QVERIFY(h.show());
    // ANDed onto white, each tile shows its own ground at its corners, side by side at its
    // logical size, and nothing below it.
    const QImage g = h.groundImage();
    const QColor blue = qcolour(0x0080FF);
    // Checks both corners of each tile. Tiles drawn at the image's pixel size on a sharp screen
    // would reach past x = 279 and fail the white check to the right.
    for (const QPoint corner : {QPoint(0, 0), QPoint(139, 47), QPoint(140, 0), QPoint(279, 47)})
        QCOMPARE(at(g, corner), blue);
    QCOMPARE(at(g, 10, 48), qcolour(0xFFFFFF));
    QCOMPARE(at(g, 280, 10), qcolour(0xFFFFFF));
}

// Qt's reader takes a file named "name@2x" for a picture drawn twice as large; a question's
// picture is shown pixel for pixel whatever its name, at the size its state gives.
void RendererTest::userPictureNamedLikeADoubleKeepsItsPixels() {
    // The "@2x" name would make Qt's reader treat the file as double density.
    const QString path = solidPicture("map@2x.png", 30, 20, 0x4060A0);
    QVERIFY(!path.isEmpty());
    ui::WindowDesign d = makeWindow();
    d.controls = {makeControl("Image1", ControlKind::Image, 300, 150, 1500, 1500)};
    Harness h(d);
    QVERIFY(h.show());
    h.state()["Image1"].picture = ui::Picture{path.toStdString(), 30, 20};
    h.window.sync();
    QCOMPARE(h.widget<QLabel>("Image1")->geometry(), QRect(20, 10, 30, 20));
    // The store loads it with a ratio of 1, so it keeps all 30 × 20 pixels at the state's size.
    QCOMPARE(PictureStore::instance().image(path.toStdString()).devicePixelRatio(), 1.0);
}

// Each row gives a ground and a tile colour; the painted result must be their bitwise AND. Grey
// and sky give 0x40C0C0, white leaves 0x123456, disjoint bits give 0 and mixed gives 0x248314.
void RendererTest::paintedTilesAreAnded_data() {
    QTest::addColumn<quint32>("ground");
    QTest::addColumn<quint32>("tile");
    QTest::newRow("grey and sky") << quint32(0xC0C0C0) << quint32(0x5AC3FF);
    QTest::newRow("white keeps the tile") << quint32(0xFFFFFF) << quint32(0x123456);
    QTest::newRow("disjoint bits") << quint32(0x0F0F0F) << quint32(0xF0F0F0);
    QTest::newRow("mixed") << quint32(0xA5C33C) << quint32(0x6E9BD7);
}

void RendererTest::paintedTilesAreAnded() {
    QFETCH(quint32, ground);
    QFETCH(quint32, tile);
    // The file name carries the tile colour as six zero-padded hex digits, so each row writes its
    // own file.
    const QString path =
        solidPicture(QString("tile%1.png").arg(tile, 6, 16, QChar('0')), 10, 10, tile);
    QVERIFY(!path.isEmpty());
    ui::WindowDesign d = makeWindow();
    d.controls = {makeControl("Label1", ControlKind::Label, 1500, 1500, 300, 300)};
    Harness h(d);
    h.state().setBackground(Colour::hex(ground));
    // A 10 × 10 tile at 150 and 300 twips covers pixels 10..19 by 20..29. The checks below sample
    // its corners and the pixels just outside it.
    h.state().paintTile(ui::Picture{path.toStdString(), 10, 10}, 150, 300);
    h.window.sync();
    QVERIFY(h.show());

    const QImage g = h.groundImage();
    QCOMPARE(at(g, 12, 22), qcolour(ground & tile));
    QCOMPARE(at(g, 10, 20), qcolour(ground & tile));
    QCOMPARE(at(g, 19, 29), qcolour(ground & tile));
    QCOMPARE(at(g, 9, 20), qcolour(ground));
    QCOMPARE(at(g, 20, 29), qcolour(ground));
    // Controls lie above the ground.
    QCOMPARE(at(g, 105, 105), qcolour(0xC0C0C0));
}

void RendererTest::paintLayerFollowsStateChanges() {
    const QString red = solidPicture("red.png", 10, 10, 0xFF3030);
    const QString cyan = solidPicture("cyan.png", 10, 10, 0x30FFFF);
    const QString big = solidPicture("window.png", 45, 40, 0x8080F0);
    QVERIFY(!red.isEmpty() && !cyan.isEmpty() && !big.isEmpty());
    Harness h(makeWindow());
    h.state().setBackground(Colour::hex(0xFFFFFF));
    QVERIFY(h.show());

    // Tiles added one after another combine with everything beneath.
    h.state().paintTile(ui::Picture{red.toStdString(), 10, 10}, 0, 0);
    h.window.sync();
    QCOMPARE(at(h.groundImage(), 5, 5), qcolour(0xFF3030));
    h.state().paintTile(ui::Picture{cyan.toStdString(), 10, 10}, 75, 75);
    h.window.sync();
    QImage g = h.groundImage();
    QCOMPARE(at(g, 2, 2), qcolour(0xFF3030));
    QCOMPARE(at(g, 7, 7), qcolour(0xFF3030 & 0x30FFFF));
    QCOMPARE(at(g, 12, 12), qcolour(0x30FFFF));

    // A new background colour wipes the painted layer.
    h.state().setBackground(Colour::hex(0x40C040));
    h.window.sync();
    g = h.groundImage();
    QCOMPARE(at(g, 7, 7), qcolour(0x40C040));
    QCOMPARE(at(g, 12, 12), qcolour(0x40C040));

    // The window picture lies at the top left at its own size; tiles AND over it.
    h.state().windowPicture = ui::Picture{big.toStdString(), 50, 40};
    h.state().paintTile(ui::Picture{cyan.toStdString(), 10, 10}, 600, 0);
    h.window.sync();
    g = h.groundImage();
    QCOMPARE(at(g, 0, 0), qcolour(0x8080F0));
    QCOMPARE(at(g, 44, 39), qcolour(0x8080F0));
    QCOMPARE(at(g, 45, 39), qcolour(0x40C040));
    QCOMPARE(at(g, 42, 5), qcolour(0x8080F0 & 0x30FFFF));
    QCOMPARE(at(g, 47, 5), qcolour(0x40C040 & 0x30FFFF));

    // The window is drawn again from the state, not from what lay on the screen.
    h.window.hide();
    h.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.window));
    QCOMPARE(at(h.groundImage(), 42, 5), qcolour(0x8080F0 & 0x30FFFF));
    // Removing the window picture keeps the tile, which now lies on the background. (5, 5) shows
    // plain background where the picture was.
    h.state().windowPicture = {};
    h.window.sync();
    QCOMPARE(at(h.groundImage(), 42, 5), qcolour(0x40C040 & 0x30FFFF));
    QCOMPARE(at(h.groundImage(), 5, 5), qcolour(0x40C040));
}

void RendererTest::shapeHatchDirection_data() {
    QTest::addColumn<int>("hatch");
    QTest::addColumn<bool>("falling"); // lines from top left to bottom right
    QTest::addColumn<bool>("rising");  // lines from bottom left to top right
    // Each row gives the hatch and which diagonal directions its lines must run in.
    QTest::newRow("falling") << int(ui::Hatch::FallingRight) << true << false;
    QTest::newRow("rising") << int(ui::Hatch::RisingRight) << false << true;
    QTest::newRow("cross") << int(ui::Hatch::DiagonalCross) << true << true;
}

// Two 60-pixel shapes at x = 10 and 80 with a red border. The first has a white ground, and the
// second has none, so the green window shows through.
void RendererTest::shapeHatchDirection() {
    QFETCH(int, hatch);
    QFETCH(bool, falling);
    QFETCH(bool, rising);
    ui::WindowDesign d = makeWindow();
    d.back = Colour::hex(0x00FF00);
    d.controls = {makeControl("Shape1", ControlKind::Shape, 150, 150, 900, 900),
                  makeControl("Shape2", ControlKind::Shape, 1200, 150, 900, 900)};
    for (ui::ControlDesign& c : d.controls) {
        c.hatch = ui::Hatch(hatch);
        c.hatchColour = Colour::hex(0x000000);
        c.borderColour = Colour::hex(0xFF0000);
    }
    d.controls[0].shapeGround = Colour::hex(0xFFFFFF);
    Harness h(d);
    QVERIFY(h.show());
    const QImage g = h.groundImage();
    const QColor black = qcolour(0x000000), white = qcolour(0xFFFFFF), green = qcolour(0x00FF00),
                 ink = qcolour(0xFF0000);
    QCOMPARE(at(g, 10, 10), ink);
    QCOMPARE(at(g, 69, 69), ink);
    QCOMPARE(at(g, 80, 10), ink);

    // Shape1 (10..69) has a white ground, Shape2 (80..139) lets the window show.
    int lines = 0, fallingPairs = 0, risingPairs = 0, alone = 0, whites = 0, greens = 0,
        otherLines = 0;
    // The scan covers 54 × 54 pixels, 13..66, inside the border and its neighbours. For each black
    // pixel it looks at the down-right and up-right neighbours, which still lie inside the shape
    // at the edges of the scan.
    for (int y = 13; y < 67; ++y)
        for (int x = 13; x < 67; ++x) {
            const QColor c = at(g, x, y);
            whites += c == white ? 1 : 0;
            // The same offset of 70 pixels samples the matching point of Shape2.
            greens += at(g, x + 70, y) == green ? 1 : 0;
            otherLines += at(g, x + 70, y) == black ? 1 : 0;
            if (c != black)
                continue;
            ++lines;
            const bool f = at(g, x + 1, y + 1) == black;
            const bool r = at(g, x + 1, y - 1) == black;
            fallingPairs += f ? 1 : 0;
            risingPairs += r ? 1 : 0;
            alone += f || r ? 0 : 1;
        }
    QVERIFY(lines > 100);
    // No black pixel may stand alone: each one continues along at least one diagonal.
    QCOMPARE(alone, 0);
    QCOMPARE(fallingPairs > 0, falling);
    QCOMPARE(risingPairs > 0, rising);
    if (falling != rising) // one direction only: every line pixel continues that way
        QCOMPARE(falling ? fallingPairs : risingPairs, lines);
    // Every scanned pixel of Shape1 is white ground or black line, and every pixel of Shape2 is
    // green or black, so neither ground nor line is blended.
    QCOMPARE(whites + lines, 54 * 54);
    QCOMPARE(greens + otherLines, 54 * 54);
}

// The focus order deliberately runs against the layout: Text2, Command1, Text1. When the window
// becomes active the first in the order takes the focus.
void RendererTest::focusOrderAndRequests() {
    ui::WindowDesign d = makeWindow();
    d.controls = {makeControl("Text1", ControlKind::TextBox, 0, 0, 1500, 300),
                  makeControl("Command1", ControlKind::Button, 0, 450, 1500, 450),
                  makeControl("Text2", ControlKind::TextBox, 0, 1050, 1500, 300)};
    d.focusOrder = {"Text2", "Command1", "Text1"};
    Harness h(d);
    QVERIFY(h.show());
    h.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&h.window));
    QTRY_COMPARE(QApplication::focusWidget(), h.window.control("Text2"));

    // Tab follows the design's order, not the positions of the controls.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), h.window.control("Command1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), h.window.control("Text1"));

    // Enter presses the focused button; the window hears the key first, and may keep it.
    h.state().setFocus("Command1");
    h.window.sync();
    QCOMPARE(QApplication::focusWidget(), h.window.control("Command1"));
    QTest::keyClick(h.window.control("Command1"), Qt::Key_Return);
    // The Return key is reported before the button is pressed, as "key:Command1:13" and then
    // "click:Command1".
    QCOMPARE(h.controller.calls, (std::vector<std::string>{"key:Command1:13", "click:Command1"}));
    h.controller.calls.clear();
    // A handler that keeps every key stops the button from being pressed, so only the key call is
    // recorded.
    h.controller.keyAnswer = [](const std::string&, int) { return true; };
    QTest::keyClick(h.window.control("Command1"), Qt::Key_Return);
    QCOMPARE(h.controller.calls, std::vector<std::string>{"key:Command1:13"});
    h.controller.keyAnswer = nullptr;

    // The same request again, after the user moved on, brings the focus back.
    h.window.control("Text1")->setFocus();
    QCOMPARE(QApplication::focusWidget(), h.window.control("Text1"));
    h.state().setFocus("Command1");
    h.window.sync();
    QCOMPARE(QApplication::focusWidget(), h.window.control("Command1"));
    // Nothing new requested: sync leaves the focus alone.
    h.window.control("Text1")->setFocus();
    h.window.sync();
    QCOMPARE(QApplication::focusWidget(), h.window.control("Text1"));
}

void RendererTest::captionAndCloseBox() {
    ui::WindowDesign d = everyKind();
    d.caption = "最初";
    // A 10 ms interval means the 50 ms wait below would bring several ticks if the timer were
    // still running.
    d.controls[8].interval = 10;
    Harness h(d);
    QVERIFY(h.show());
    QCOMPARE(h.window.windowTitle(), QStringLiteral("最初"));
    h.state().caption = "次";
    h.window.sync();
    QCOMPARE(h.window.windowTitle(), QStringLiteral("次"));

    // Closing reports "closed" exactly once, stops the timer and marks the window closed. No tick
    // reaches the controller afterwards.
    QVERIFY(h.window.close());
    QCOMPARE(h.controller.calls, std::vector<std::string>{"closed"});
    QVERIFY(h.window.isClosed());
    QVERIFY(!h.window.timer("jikan")->isActive());
    QTest::qWait(50);
    QCOMPARE(h.controller.calls, std::vector<std::string>{"closed"});
}

// QTEST_MAIN builds the application and runs every slot of RendererTest. The .moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(RendererTest)
#include "renderer_test.moc"
