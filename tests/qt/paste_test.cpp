// Pasting into the text boxes of a rendered window: every kind of clipboard payload, through
// the keys and the mouse button that paste, arrives as plain text under the box's rules or
// not at all, and never ends the program.

#include "platform/application.hpp"
#include "platform/rendered_window.hpp"
#include "platform/text_boxes.hpp"
#include "qt_test_support.hpp"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

#include <functional>

using namespace quiz;
using namespace quiz::qt;
using quiz::qt::test::makeControl;
using quiz::qt::test::makeWindow;
using quiz::qt::test::RecordingController;
using ui::ControlKind;

namespace {

ui::WindowDesign twoBoxes() {
    ui::WindowDesign d = makeWindow();
    d.controls = {makeControl("Text1", ControlKind::TextBox, 150, 150, 3000, 300),
                  makeControl("Text8", ControlKind::TextBox, 150, 600, 3000, 1200)};
    d.controls[1].multiLine = true;
    d.focusOrder = {"Text1", "Text8"};
    return d;
}

struct Harness {
    Harness() : design(twoBoxes()), controller(design), window(controller) {}
    bool show() {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
    ui::WindowDesign design;
    RecordingController controller;
    RenderedWindow window;
};

// What the clipboard holds before a paste; the clipboard takes ownership of the data.
using Payload = std::function<void(QClipboard::Mode)>;

Payload mime(std::function<void(QMimeData&)> fill) {
    return [fill](QClipboard::Mode mode) {
        auto* data = new QMimeData;
        fill(*data);
        QGuiApplication::clipboard()->setMimeData(data, mode);
    };
}

QString huge() {
    return QString(100'000, QLatin1Char('x'));
}

// The ways a person pastes: the two key combinations into the clipboard, the middle button
// from the selection.
enum class Gesture { CtrlV, ShiftInsert, MiddleButton };

void paste(QWidget* box, Gesture how) {
    box->setFocus();
    switch (how) {
    case Gesture::CtrlV:
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Gesture::ShiftInsert:
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Gesture::MiddleButton: {
        QWidget* target = box;
        if (auto* area = qobject_cast<QPlainTextEdit*>(box))
            target = area->viewport();
        QTest::mouseClick(target, Qt::MiddleButton, {}, QPoint(5, 5));
        break;
    }
    }
}

QClipboard::Mode modeOf(Gesture how) {
    return how == Gesture::MiddleButton ? QClipboard::Selection : QClipboard::Clipboard;
}

} // namespace

Q_DECLARE_METATYPE(Payload)
Q_DECLARE_METATYPE(Gesture)

class PasteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(*qApp); }
    void payloads_data();
    void payloads();
    void insertableText_data();
    void insertableText();
    void areaRefusesWhatHoldsNoText();
    void lineCleansOnlyWhatWasInserted();
};

// Each payload, pasted each way into a one-line and a multi-line box that hold "ab" with the
// cursor between the two letters: what each box then holds, in the widget and in the state.
void PasteTest::payloads_data() {
    QTest::addColumn<Payload>("payload");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("area");

    const Payload cleared = [](QClipboard::Mode mode) {
        QGuiApplication::clipboard()->clear(mode);
    };
    const auto text = [](QString t) { return mime([t](QMimeData& m) { m.setText(t); }); };
    QTest::newRow("no data") << cleared << "ab"
                             << "ab";
    QTest::newRow("empty data") << mime([](QMimeData&) {}) << "ab"
                                << "ab";
    QTest::newRow("empty text") << text(QString()) << "ab"
                                << "ab";
    QTest::newRow("plain text") << text(QStringLiteral("問題")) << "a問題b"
                                << "a問題b";
    QTest::newRow("rich text") << mime([](QMimeData& m) {
        m.setHtml(QStringLiteral("<b>太字</b><img src=\"x.png\">"));
        m.setText(QStringLiteral("太字"));
    }) << "a太字b"
                               << "a太字b";
    QTest::newRow("rich text alone")
        << mime([](QMimeData& m) { m.setHtml(QStringLiteral("<b>太字</b>")); }) << "ab"
        << "ab";
    QTest::newRow("qt rich text alone") << mime([](QMimeData& m) {
        m.setData(QStringLiteral("application/x-qrichtext"), "<b>x</b>");
    }) << "ab"
                                        << "ab";
    QTest::newRow("markdown first")
        << mime([](QMimeData& m) { m.setData(QStringLiteral("text/markdown"), "**x**"); }) << "ab"
        << "ab";
    QTest::newRow("picture") << mime([](QMimeData& m) {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        m.setImageData(image);
    }) << "ab"
                             << "ab";
    QTest::newRow("line breaks") << text(QStringLiteral("1\r\n2\r3\n4")) << "a1b"
                                 << "a1\n2\n3\n4b";
    QTest::newRow("controls") << text(QStringLiteral("x\ty\x01z")) << "ax yzb"
                              << "ax yzb";
    QTest::newRow("huge text") << text(huge()) << "a" + huge().left(kMaxBoxText - 2) + "b"
                               << "a" + huge().left(kMaxBoxText - 2) + "b";
}

void PasteTest::payloads() {
    QFETCH(Payload, payload);
    QFETCH(QString, line);
    QFETCH(QString, area);
    for (Gesture how : {Gesture::CtrlV, Gesture::ShiftInsert, Gesture::MiddleButton}) {
        if (how == Gesture::MiddleButton && !QGuiApplication::clipboard()->supportsSelection())
            continue;
        Harness h;
        QVERIFY(h.show());
        h.controller.state()["Text1"].text = "ab";
        h.controller.state()["Text8"].text = "ab";
        h.window.sync();
        auto* one = qobject_cast<QLineEdit*>(h.window.control("Text1"));
        auto* many = qobject_cast<QPlainTextEdit*>(h.window.control("Text8"));
        QVERIFY(one && many);
        one->setCursorPosition(1);
        QTextCursor cursor = many->textCursor();
        cursor.setPosition(1);
        many->setTextCursor(cursor);

        payload(modeOf(how));
        paste(one, how);
        payload(modeOf(how));
        paste(many, how);

        const auto stored = [](const QString& s) {
            QString crlf = s;
            return crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toStdString();
        };
        QCOMPARE(one->text(), line);
        QCOMPARE(many->toPlainText(), area);
        QCOMPARE(h.controller.state()["Text1"].text, stored(line));
        QCOMPARE(h.controller.state()["Text8"].text, stored(area));
    }
}

void PasteTest::insertableText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("oneLine");
    QTest::addColumn<QString>("multiLine");
    QTest::newRow("plain") << "問題 1"
                           << "問題 1"
                           << "問題 1";
    QTest::newRow("CR LF, CR, LF") << "a\r\nb\rc\nd"
                                   << "a"
                                   << "a\nb\nc\nd";
    QTest::newRow("CR at the end") << "a\r"
                                   << "a"
                                   << "a\n";
    QTest::newRow("unicode separators") << QStringLiteral("a\u2028b\u2029c") << "a"
                                        << "a\nb\nc";
    QTest::newRow("tab, zero, escape, delete")
        << QStringLiteral("a\tb") + QChar(0) + QStringLiteral("c\x1b\x7f") << "a bc"
        << "a bc";
    QTest::newRow("first line empty") << "\nx"
                                      << ""
                                      << "\nx";
    QTest::newRow("emoji") << QStringLiteral("😀") << QStringLiteral("😀") << QStringLiteral("😀");
}

void PasteTest::insertableText() {
    QFETCH(QString, text);
    QFETCH(QString, oneLine);
    QFETCH(QString, multiLine);
    QCOMPARE(qt::insertableText(text, false), oneLine);
    QCOMPARE(qt::insertableText(text, true), multiLine);
}

namespace {
// Opens the two hooks of the multi-line box that Qt calls with a payload.
struct OpenArea : TextArea {
    using TextArea::canInsertFromMimeData;
    using TextArea::insertFromMimeData;
};
} // namespace

// A missing payload or one without text is refused before Qt looks into it, and a read-only
// box takes nothing.
void PasteTest::areaRefusesWhatHoldsNoText() {
    OpenArea area;
    area.setPlainText(QStringLiteral("ab"));
    QMimeData empty;
    QMimeData text;
    text.setText(QStringLiteral("x"));
    QVERIFY(!area.canInsertFromMimeData(nullptr));
    QVERIFY(!area.canInsertFromMimeData(&empty));
    QVERIFY(area.canInsertFromMimeData(&text));
    area.insertFromMimeData(nullptr);
    area.insertFromMimeData(&empty);
    QCOMPARE(area.toPlainText(), QStringLiteral("ab"));
    area.setReadOnly(true);
    QVERIFY(!area.canInsertFromMimeData(&text));
    area.insertFromMimeData(&text);
    QCOMPARE(area.toPlainText(), QStringLiteral("ab"));
}

// The one-line box cleans the inserted part only: a line break the program put into the box
// (from a foreign file) stays when the user types beside it, and a paste over a selection
// keeps what lies around it.
void PasteTest::lineCleansOnlyWhatWasInserted() {
    Harness h;
    QVERIFY(h.show());
    h.controller.state()["Text1"].text = "a\r\nb";
    h.window.sync();
    auto* one = qobject_cast<QLineEdit*>(h.window.control("Text1"));
    one->setFocus();
    one->setCursorPosition(4);
    QTest::keyClicks(one, "c");
    QCOMPARE(h.controller.state()["Text1"].text, std::string("a\r\nbc"));

    one->setSelection(0, 1);
    QGuiApplication::clipboard()->setText(QStringLiteral("x\ty\nz"));
    QTest::keyClick(one, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(one->text(), QStringLiteral("x y\r\nbc"));
    QCOMPARE(one->cursorPosition(), 3);
    QCOMPARE(h.controller.state()["Text1"].text, std::string("x y\r\nbc"));
}

QTEST_MAIN(PasteTest)
#include "paste_test.moc"
