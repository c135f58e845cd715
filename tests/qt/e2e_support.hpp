#pragma once
// Shared by the end-to-end tests: the real programs in a fresh folder on disk, driven through
// their real widgets as a person would: clicks land on whatever widget is really on top at
// that point, keys go to the widget that has the focus, and Japanese text arrives the way an
// input method delivers it.

#include "core/editor/editor_design.hpp"
#include "core/records/file_system.hpp"
#include "core/records/quiz_header.hpp"
#include "core/run/player_design.hpp"
#include "core/shell/program_assembly.hpp"
#include "core/shell/title_design.hpp"
#include "core/window/control_id.hpp"
#include "platform/application.hpp"
#include "platform/convert.hpp"
#include "platform/qt_platform.hpp"
#include "platform/rendered_window.hpp"

#include "../support/menu_items.hpp"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QtDebug>

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace quiz::qt::e2e {

using quiz::testing::timeItem;

// The Qt platform with its boxes answered from a script instead of waiting for a person.
// Every box is recorded as "caption|text" (a message) or "caption?text" (a yes/no question).
// The random numbers keep the seeded sequence: re-seeding from the clock, which each ask
// does, would make the order of the questions depend on the time.
class ScriptedPlatform : public QtPlatform {
public:
    QStringList boxes;
    std::deque<bool> answers; // for the yes/no questions, in order; No when none is left
    int beeps = 0;
    int quits = 0;

    void message(std::string_view text, std::string_view caption) override {
        boxes << toQString(caption) + QLatin1Char('|') + toQString(text);
    }
    bool askYesNo(std::string_view text, std::string_view caption) override {
        boxes << toQString(caption) + QLatin1Char('?') + toQString(text);
        if (answers.empty())
            return false;
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }
    void beep() override { ++beeps; }
    void reseedFromClock() override {}
    void quit() override {
        ++quits;
        QtPlatform::quit();
    }
};

// What every end-to-end test class does around its tests: the application set up as the
// programs set it up, and the windows a test closed let go after it.
class EndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(*qApp); }
    void cleanup();
};

// A fresh empty folder as the current folder for as long as it lives.
class WorkFolder {
public:
    WorkFolder() : previous_(QDir::currentPath()) {
        ok_ = dir_.isValid() && QDir::setCurrent(dir_.path());
    }
    ~WorkFolder() { QDir::setCurrent(previous_); }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    bool ok() const { return ok_; }

private:
    QString previous_;
    QTemporaryDir dir_;
    bool ok_ = false;
};

// The pictures that judge an answer and rate a finished run.
inline constexpr ui::ControlId kResultPictures[] = {player::rightPicture, player::wrongPicture,
                                                    player::perfectPicture, player::goodPicture,
                                                    player::endPicture};

// The widget name of a control: its control name.
inline QString nameOf(ui::ControlId control) {
    return toQString(control.name());
}

// Stores `questions` in the current folder as a quiz tool would: question n is the n-th,
// written by `write(fs, n, question)`, then the header of program `id` with their count and
// `name`.
template <typename Question, typename Write>
bool storeQuiz(ProgramId id, const std::vector<Question>& questions, const std::string& name,
               Write write) {
    FileSystem& fs = diskFileSystem();
    long long n = 0;
    bool ok = true;
    for (const Question& q : questions)
        ok = write(fs, ++n, q) && ok;
    QuizHeader header;
    return writeHeader(fs, programFiles(id).header, header,
                       static_cast<std::int16_t>(questions.size()), name) &&
           ok;
}

bool click(QWidget* target, QPoint at);

// A program over the real disk in the current folder, as the programs start.
template <typename Assembly> struct Session {
    ScriptedPlatform platform;
    Assembly assembly{platform, diskFileSystem()};
    Program& program = assembly.program;
    QuestionEditor& editor = assembly.editor;

    explicit Session(std::uint64_t seed = 1) { platform.seed(seed); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The open window of a controller, or nullptr.
    RenderedWindow* window(const ui::WindowController& c) const { return platform.windowFor(c); }
    // A control of an open window, found by its name as any widget is.
    template <typename T = QWidget>
    T* find(const ui::WindowController& c, ui::ControlId control) const {
        QWidget* w = platform.widgetFor(c);
        return w ? w->findChild<T*>(nameOf(control)) : nullptr;
    }
    // A control of the player window, and of the editor.
    template <typename T = QWidget> T* control(ui::ControlId id) const {
        return find<T>(program.player(), id);
    }
    template <typename T = QWidget> T* box(ui::ControlId id) const { return find<T>(editor, id); }
    // The player window's counters as shown: questions asked, answered right, and the rate.
    QStringList counters() const;

    // Presses スタート in the open title window: the player window once it is shown and
    // active, or nullptr.
    RenderedWindow* openPlayer() { return press(title::start, program.player()); }
    // Presses 問題作成 in the open title window: the editor once it is shown and active, or
    // nullptr.
    RenderedWindow* openEditor() { return press(title::make, editor); }
    // Starts the program and opens the player window, or the editor, from its title window.
    RenderedWindow* startPlaying() {
        program.start();
        return openPlayer();
    }
    RenderedWindow* startEditing() {
        program.start();
        return openEditor();
    }

private:
    RenderedWindow* press(ui::ControlId button, const ui::WindowController& opened) {
        if (!click(find<QPushButton>(program.title(), button), QPoint(-1, -1)))
            return nullptr;
        RenderedWindow* w = window(opened);
        return w && w->isVisible() && QTest::qWaitForWindowActive(w) ? w : nullptr;
    }
};

// The text a label, box or button shows.
inline QString text(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* line = qobject_cast<const QLineEdit*>(w))
        return line->text();
    if (auto* edit = qobject_cast<const QPlainTextEdit*>(w))
        return edit->toPlainText();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    return QStringLiteral("<no text>");
}

template <typename Assembly> QStringList Session<Assembly>::counters() const {
    return {text(control(player::askedCount)), text(control(player::correctCount)),
            text(control(player::rate))};
}

// Lets the windows closed so far go.
inline void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline void EndToEndTest::cleanup() {
    flushDeletes();
}

inline QByteArray fileBytes(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Bytes of a fixed-width text field: `text` filled with blanks to `width`.
inline QByteArray field(const QByteArray& text, int width) {
    return text + QByteArray(width - text.size(), ' ');
}

// Bytes of a 16-bit little-endian number.
inline QByteArray int16le(int value) {
    const auto v = static_cast<std::uint16_t>(value);
    QByteArray b(2, '\0');
    b[0] = static_cast<char>(v & 0xFF);
    b[1] = static_cast<char>(v >> 8);
    return b;
}

// Clicks `target` at `at` (its centre by default) with the mouse: the click goes to the
// window, which hands it to whatever is really on top at that point. False, with the reason
// logged, when `target` is not shown or another control covers that point.
inline bool click(QWidget* target, QPoint at = QPoint(-1, -1)) {
    if (!target || !target->isVisible()) {
        qWarning() << "click: not shown:" << (target ? target->objectName() : QString("null"));
        return false;
    }
    if (at == QPoint(-1, -1))
        at = target->rect().center();
    QWidget* window = target->window();
    const QPoint inWindow = target->mapTo(window, at);
    QWidget* hit = window->childAt(inWindow);
    if (!hit || (hit != target && !target->isAncestorOf(hit))) {
        qWarning() << "click:" << target->objectName() << "is covered at" << at << "by"
                   << (hit ? hit->objectName() + "/" + hit->metaObject()->className()
                           : QString("nothing"));
        return false;
    }
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow);
    return true;
}

// Clicks row `row` of a list box at the row's centre.
inline bool clickRow(QListWidget* list, int row) {
    if (!list || row < 0 || row >= list->count())
        return false;
    const QRect r = list->visualItemRect(list->item(row));
    return click(list->viewport(), r.center());
}

// Whether `box` has the keyboard focus in the active window.
inline bool hasFocus(QWidget* box) {
    if (QApplication::focusWidget() == box)
        return true;
    qWarning() << "focus is on"
               << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                               : QString("nothing"))
               << "not on" << (box ? box->objectName() : QString("null"));
    return false;
}

// Types `text` into the box that has the focus: half-width characters as key presses,
// everything else committed by the input method, which must be on in that box.
inline bool typeIntoFocus(const QString& text) {
    QWidget* box = QApplication::focusWidget();
    if (!box)
        return false;
    qsizetype i = 0;
    while (i < text.size()) {
        const bool ascii = text.at(i).unicode() < 0x80;
        qsizetype j = i;
        while (j < text.size() && (text.at(j).unicode() < 0x80) == ascii)
            ++j;
        const QString run = text.mid(i, j - i);
        if (ascii) {
            QTest::keyClicks(box, run);
        } else {
            if (!box->testAttribute(Qt::WA_InputMethodEnabled)) {
                qWarning() << "typing" << run << "into" << box->objectName()
                           << "with its input method off";
                return false;
            }
            QInputMethodEvent commit;
            commit.setCommitString(run);
            QApplication::sendEvent(box, &commit);
        }
        i = j;
    }
    return true;
}

// Clicks into `box` and types `text` after what it holds.
inline bool typeInto(QWidget* box, const QString& text) {
    return click(box) && hasFocus(box) && typeIntoFocus(text);
}

// Clicks into `box`, selects all it holds and types `text` over it.
inline bool retype(QWidget* box, const QString& text) {
    if (!click(box) || !hasFocus(box))
        return false;
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    return typeIntoFocus(text);
}

// 問題数登録 in the open editor, with the count and the quiz name typed into their boxes.
template <typename Assembly>
bool registerQuiz(Session<Assembly>& t, const QString& count, const QString& name) {
    return retype(t.box(editor::totalBox), count) &&
           typeInto(t.box(t.assembly.editorKind.controls().nameBox), name) &&
           click(t.box(editor::registerHeader));
}

// 作成終了 in the open editor: the player window once the editor is closed and the player
// window shown and active, or nullptr.
template <typename Assembly> RenderedWindow* finishEditing(Session<Assembly>& t) {
    if (!click(t.box(editor::finish)) || t.platform.widgetFor(t.editor))
        return nullptr;
    RenderedWindow* w = t.window(t.program.player());
    return w && w->isVisible() && QTest::qWaitForWindowActive(w) ? w : nullptr;
}

// Presses a key in whatever has the focus; false when nothing has it.
inline bool pressKey(Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return false;
    QTest::keyClick(focus, key);
    return true;
}

// Chooses a menu item of an open window.
inline bool choose(RenderedWindow* window, ui::ControlId item) {
    QAction* action = window ? window->menuAction(item) : nullptr;
    if (!action || !action->isEnabled())
        return false;
    action->trigger();
    return true;
}

// The controls of `window` in stacking order, bottom to top, among `names`.
inline QStringList stacking(QWidget* clientArea, const QStringList& names) {
    QStringList order;
    for (QObject* child : clientArea->children())
        if (names.contains(child->objectName()))
            order << child->objectName();
    return order;
}

} // namespace quiz::qt::e2e
