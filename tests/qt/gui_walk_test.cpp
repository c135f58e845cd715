// A random walk through each program's real windows: clicks, keys, menu choices, close boxes,
// timer ticks and pastes with every kind of clipboard content, on every control of every open
// window, in a scratch folder that holds a small quiz. The walk passes when the program
// survives it (the sanitizer run makes it catch memory faults and undefined behaviour too).
//
// QUIZKIT_WALK_STEPS sets the number of steps per program (default 300) and
// QUIZKIT_WALK_SEED the seed (default 1), to explore other walks; a failing walk is replayed
// with the same two values. QUIZKIT_WALK_LOG=1 logs every step.

#include "e2e_support.hpp"

#include "core/records/quiz_header.hpp"
#include "kinds/free_answer/free_answer_program.hpp"
#include "kinds/multiple_choice/multiple_choice_program.hpp"
#include "kinds/true_false/true_false_program.hpp"
#include "platform/application.hpp"

#include <QAbstractButton>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QTimerEvent>

#include <memory>
#include <random>

using namespace quiz;
using namespace quiz::qt;
using namespace quiz::qt::e2e;

namespace {

// Reads an unsigned number from the environment variable `name`. When the variable is unset, empty
// or not a number, `ok` stays false and `fallback` is returned, so "abc" gives the fallback, while
// "0" is a valid value and gives 0.
std::uint64_t fromEnvironment(const char* name, std::uint64_t fallback) {
    bool ok = false;
    const std::uint64_t value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

// A picture that the questions name, so that the picture boxes and torema's picture window
// show something.
bool writePicture() {
    // The picture is saved in the current folder, which during a walk is the scratch folder, so
    // the "pic.png" that the questions name resolves there.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    return image.save(QStringLiteral("pic.png"), "PNG");
}

// Writes a fresh default header to `file`, giving `count` questions and the quiz name "walk".
bool writeHeader(const char* file, int count) {
    QuizHeader header;
    return static_cast<bool>(quiz::writeHeader(diskFileSystem(), file, header,
                                               static_cast<std::int16_t>(count), "walk"));
}

// Of torema's three questions, the first names a picture that exists, the second names none and
// the third names a file that is not on disk, so the picture window meets all three cases. `ok`
// sits on the right of each `&&`, so one failed write still lets the later writes happen, but the
// seed as a whole fails.
bool seedTorema() {
    bool ok = writePicture();
    for (long long n = 1; n <= 3; ++n) {
        FreeAnswerQuestionRecord q;
        q.setQuestion("問" + std::to_string(n));
        q.setAnswer1("a");
        q.setPicture(n == 2 ? "" : n == 3 ? "missing.png" : "pic.png");
        FreeAnswerExtraRecord e;
        e.setExplanation("解説\r\n二行目");
        e.setAnswer2("b");
        ok = writeRecord(diskFileSystem(), kFreeAnswerQuestionFile, n, q) &&
             writeRecord(diskFileSystem(), kFreeAnswerExtraFile, n, e) && ok;
    }
    return writeHeader("qcount2.txt", 3) && ok;
}

// sorena's answers run true, false, true (n != 2), and only question 1 has a picture.
bool seedSorena() {
    bool ok = writePicture();
    for (long long n = 1; n <= 3; ++n) {
        TrueFalseRecord r;
        r.setQuestion("問" + std::to_string(n));
        r.setAnswer(n != 2);
        r.setExplanation("解説");
        r.setPicture(n == 1 ? "pic.png" : "");
        ok = writeRecord(diskFileSystem(), kTrueFalseFile, n, r) && ok;
    }
    return writeHeader("qcount.txt", 3) && ok;
}

// nobuta's correct choice is the question number, so questions 1, 2 and 3 are answered by choices
// 一, 二 and 三 in turn.
bool seedNobuta() {
    bool ok = writePicture();
    for (long long n = 1; n <= 3; ++n) {
        MultipleChoiceQuestionRecord q;
        q.setQuestion("問" + std::to_string(n));
        q.setCorrect(static_cast<std::int16_t>(n));
        q.setChoice(1, "一");
        q.setChoice(2, "二");
        q.setChoice(3, "三");
        q.setPicture(n == 1 ? "pic.png" : "");
        MultipleChoiceExplanationRecord e;
        e.setExplanation("解説");
        ok = writeRecord(diskFileSystem(), kMultipleChoiceQuestionFile, n, q) &&
             writeRecord(diskFileSystem(), kMultipleChoiceExplanationFile, n, e) && ok;
    }
    return writeHeader("qcount.txt", 3) && ok;
}

// The windows of the program that are open now.
QList<RenderedWindow*> openWindows() {
    // A window that is closed but not yet deleted is skipped, so a step never lands on a window
    // that is going away.
    QList<RenderedWindow*> open;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<RenderedWindow*>(w))
            if (window->isVisible() && !window->isClosed())
                open << window;
    return open;
}

class Walker {
public:
    // The seed fixes every later choice, so the same seed replays the same walk on the same
    // windows.
    explicit Walker(std::uint64_t seed) : random_(seed) {}

    // `from` must not be empty: callers check for that before they pick.
    template <typename T> T pick(const QList<T>& from) {
        return from.at(int(below(std::uint64_t(from.size()))));
    }
    // Returns a number drawn uniformly from 0 to n-1, so `n` must be at least 1.
    std::uint64_t below(std::uint64_t n) {
        return std::uniform_int_distribution<std::uint64_t>(0, n - 1)(random_);
    }
    // Draws from 0 to 99, so chance(30) is true for 30 of the 100 values.
    bool chance(int percent) { return int(below(100)) < percent; }

    // One step on `window`; returns what it did, for the log.
    QString step(RenderedWindow* window) {
        // Of ten draws, three click, two press keys, and one each fills the clipboard, pastes,
        // chooses a menu item or ticks a timer. The tenth closes the window only 3% of the time
        // and otherwise clicks, so a close box comes up on about 0.3% of steps.
        switch (below(10)) {
        case 0:
        case 1:
        case 2:
            return clickSomething(window);
        case 3:
        case 4:
            return keys(window);
        case 5:
            return fillClipboard();
        case 6:
            return paste(window);
        case 7:
            return menu(window);
        case 8:
            return tick(window);
        default:
            return chance(3) ? closeBox(window) : clickSomething(window);
        }
    }

private:
    // The controls of a window a person could reach: shown and enabled.
    QList<QWidget*> reachable(RenderedWindow* window) {
        QList<QWidget*> out;
        // Only the client area's direct children that have a name are counted, so unnamed inner
        // widgets are never chosen as targets.
        for (QWidget* w : window->clientArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible() && w->isEnabled() && !w->objectName().isEmpty())
                out << w;
        return out;
    }

    QList<QWidget*> textBoxes(RenderedWindow* window) {
        QList<QWidget*> out;
        for (QWidget* w : reachable(window))
            if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
                out << w;
        return out;
    }

    QString clickSomething(RenderedWindow* window) {
        const QList<QWidget*> controls = reachable(window);
        if (controls.isEmpty())
            return QStringLiteral("nothing to click");
        QWidget* target = pick(controls);
        // A list box that has rows gets a click on a random row. The result of clickRow is
        // ignored: a covered row only logs a warning.
        if (auto* list = qobject_cast<QListWidget*>(target); list && list->count() > 0) {
            const int row = int(below(std::uint64_t(list->count())));
            const QString did = QStringLiteral("row %1 of %2").arg(row).arg(target->objectName());
            clickRow(list, row);
            return did;
        }
        // Anywhere inside, as a hurried hand would; the window decides what is hit.
        const QPoint at(int(below(std::uint64_t(std::max(1, target->width())))),
                        int(below(std::uint64_t(std::max(1, target->height())))));
        // The name is taken before the click, because the click may close the window.
        const QString did = QStringLiteral("click %1").arg(target->objectName());
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          target->mapTo(window, at));
        return did;
    }

    QString keys(RenderedWindow* window) {
        QWidget* focus = QApplication::focusWidget();
        // When the focus is outside this window, it moves to a random text box 70% of the time.
        // Otherwise the keys go to whatever holds the focus, if anything does.
        if (!focus || focus->window() != window) {
            const QList<QWidget*> boxes = textBoxes(window);
            if (!boxes.isEmpty() && chance(70))
                pick(boxes)->setFocus();
            focus = QApplication::focusWidget();
        }
        if (!focus)
            return QStringLiteral("no focus");
        // Named before the key: a key may close the window it goes to.
        const QString name = focus->objectName();
        static const QList<Qt::Key> special = {
            Qt::Key_Return,  Qt::Key_Enter,  Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Tab,
            Qt::Key_Backtab, Qt::Key_Escape, Qt::Key_Space,     Qt::Key_Left,   Qt::Key_Home};
        // Typing is chosen most often: cases 3 and 4 reach the default, and so does case 2 when
        // the focused widget takes no input method.
        switch (below(5)) {
        case 0:
            QTest::keyClick(focus, pick(special));
            return QStringLiteral("special key in %1").arg(name);
        case 1:
            QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
            return QStringLiteral("ctrl+a in %1").arg(name);
        case 2:
            if (focus->testAttribute(Qt::WA_InputMethodEnabled)) {
                QInputMethodEvent commit;
                commit.setCommitString(QStringLiteral("日本語"));
                QApplication::sendEvent(focus, &commit);
                return QStringLiteral("input method in %1").arg(name);
            }
            [[fallthrough]];
        default: {
            static const QString typed = QStringLiteral("a1 ,.-xZ9");
            // Start 0–4 and length 1–4 always fall inside the nine characters. For example, start
            // 2 and length 2 type " ,".
            QTest::keyClicks(focus, typed.mid(int(below(5)), int(below(4)) + 1));
            return QStringLiteral("typing in %1").arg(name);
        }
        }
    }

    QString fillClipboard() {
        QClipboard* clipboard = QGuiApplication::clipboard();
        // The selection clipboard is used only where the system supports one, and then half the
        // time.
        const QClipboard::Mode mode = clipboard->supportsSelection() && chance(50)
                                          ? QClipboard::Selection
                                          : QClipboard::Clipboard;
        // Once setMimeData runs, the clipboard owns `data`, so only case 0, which never hands it
        // over, deletes it.
        auto* data = new QMimeData;
        QString what;
        switch (below(6)) {
        case 0:
            delete data;
            clipboard->clear(mode);
            return QStringLiteral("clipboard cleared");
        case 1:
            // Mime data that carries no format at all.
            what = QStringLiteral("empty");
            break;
        case 2:
            // Line breaks, a tab and a number from 0 to 999 make each pasted text different.
            data->setText(QStringLiteral("貼り付け\r\n2行目\t%1").arg(below(1000)));
            what = QStringLiteral("text");
            break;
        case 3:
            data->setHtml(QStringLiteral("<b>太字</b><img src=\"pic.png\">"));
            if (chance(50))
                data->setText(QStringLiteral("太字"));
            what = QStringLiteral("rich text");
            break;
        case 4: {
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(Qt::blue);
            data->setImageData(image);
            what = QStringLiteral("picture");
            break;
        }
        default:
            // Between 1 and 40,000 copies of one wide character, to test boxes with more text than
            // they usually hold.
            data->setText(QString(int(below(40'000)) + 1, QChar(u'長')));
            what = QStringLiteral("huge text");
            break;
        }
        clipboard->setMimeData(data, mode);
        return QStringLiteral("clipboard: %1").arg(what);
    }

    QString paste(RenderedWindow* window) {
        const QList<QWidget*> boxes = textBoxes(window);
        if (boxes.isEmpty())
            return QStringLiteral("no box to paste into");
        QWidget* box = pick(boxes);
        const QString name = box->objectName();
        // The box gets the focus first, so the key presses below act as a paste in that box.
        box->setFocus();
        switch (below(3)) {
        case 0:
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            return QStringLiteral("ctrl+v in %1").arg(name);
        case 1:
            QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
            return QStringLiteral("shift+insert in %1").arg(name);
        default: {
            // A middle click 4 pixels inside the box's corner, which pastes the selection on
            // systems that have one.
            const QPoint at = box->mapTo(window, QPoint(4, 4));
            QTest::mouseClick(window->windowHandle(), Qt::MiddleButton, Qt::NoModifier, at);
            return QStringLiteral("middle click in %1").arg(name);
        }
        }
    }

    QString menu(RenderedWindow* window) {
        QList<QAction*> actions;
        // Only enabled items that have a name and no submenu are kept, and only when the window's
        // own lookup by that name returns the same action.
        for (QAction* a : window->findChildren<QAction*>())
            if (a->isEnabled() && !a->isSeparator() && !a->menu() && !a->objectName().isEmpty() &&
                window->menuAction(a->objectName().toStdString()) == a)
                actions << a;
        // With no menu item to choose, the step clicks instead, so every step acts on the window.
        if (actions.isEmpty())
            return clickSomething(window);
        QAction* action = pick(actions);
        // Ending the program is rare, so that the walk sees more than the title window.
        if (action->objectName() == nameOf(menu::end) && !chance(10))
            return QStringLiteral("kept from ending");
        const QString did = QStringLiteral("menu %1").arg(action->objectName());
        action->trigger();
        return did;
    }

    QString tick(RenderedWindow* window) {
        // Only the first active timer that has a name is ticked in each step.
        for (QTimer* timer : window->findChildren<QTimer*>())
            if (timer->isActive() && !timer->objectName().isEmpty()) {
                const QString did = QStringLiteral("tick %1").arg(timer->objectName());
                // The timer gets an event carrying its own id, so it handles the event now, as if
                // its interval had run out, without the walk having to wait.
                QTimerEvent event(timer->timerId());
                QCoreApplication::sendEvent(timer, &event);
                return did;
            }
        return clickSomething(window);
    }

    QString closeBox(RenderedWindow* window) {
        // The name is read before close, which may delete the window.
        const QString name = window->objectName();
        window->close();
        return QStringLiteral("close box of %1").arg(name);
    }

    std::mt19937_64 random_;
};

} // namespace

class GuiWalkTest : public EndToEndTest {
    Q_OBJECT

private slots:
    // Each program gets its own salt, so with the same walk seed the three programs still take
    // different walks.
    void torema() { walk<FreeAnswerProgram>(seedTorema, 1); }
    void sorena() { walk<TrueFalseProgram>(seedSorena, 2); }
    void nobuta() { walk<MultipleChoiceProgram>(seedNobuta, 3); }

private:
    template <typename Assembly> void walk(bool (*seed)(), std::uint64_t salt) {
        // The folder is declared before the session, so it stays the current folder until the
        // session and its windows are gone.
        WorkFolder folder;
        QVERIFY(folder.ok());
        QVERIFY(seed());
        const std::uint64_t steps = fromEnvironment("QUIZKIT_WALK_STEPS", 300);
        const std::uint64_t walkSeed = fromEnvironment("QUIZKIT_WALK_SEED", 1);
        const bool log = qEnvironmentVariableIntValue("QUIZKIT_WALK_LOG") != 0;
        qInfo("walk of %llu steps, seed %llu", static_cast<unsigned long long>(steps),
              static_cast<unsigned long long>(walkSeed));
        // For example, walk seed 1 gives sorena 1*1000+2 = 1002, and seed 2 gives it 2002.
        Walker walker(walkSeed * 1000 + salt);
        QSet<QString> seen;
        int starts = 0;
        // The program's own random numbers start from the walk seed. A restart at step i seeds
        // from walkSeed + i, so with seed 1 a restart at step 57 uses 58.
        auto session = std::make_unique<Session<Assembly>>(walkSeed);
        session->assembly.program.start();
        ++starts;
        for (std::uint64_t i = 0; i < steps; ++i) {
            QList<RenderedWindow*> open = openWindows();
            if (open.isEmpty()) {
                // The program ended: start it again, as a person would.
                session.reset();
                flushDeletes();
                session = std::make_unique<Session<Assembly>>(walkSeed + i);
                session->assembly.program.start();
                ++starts;
                open = openWindows();
                QVERIFY(!open.isEmpty());
            }
            RenderedWindow* window = walker.pick(open);
            const QString name = window->objectName();
            seen << name;
            const QString did = walker.step(window);
            // One random yes/no answer is queued after each step. A question takes the oldest
            // unused answer, so a question asked during the first step, with the queue still
            // empty, is answered No.
            session->platform.answers.push_back(walker.chance(50));
            // Queued events run first, and then the windows closed in this step are deleted,
            // before the next step lists the open windows.
            QCoreApplication::processEvents();
            flushDeletes();
            if (log)
                qInfo("%llu %s: %s", static_cast<unsigned long long>(i), qPrintable(name),
                      qPrintable(did));
        }
        // Sorted so that the log line reads the same from run to run.
        QStringList windows(seen.begin(), seen.end());
        windows.sort();
        qInfo("windows seen: %s; program started %d times", qPrintable(windows.join(' ')), starts);
        // The session goes first, and its windows are deleted while the scratch folder is still
        // the current folder.
        session.reset();
        flushDeletes();
    }
};

// Creates the application and runs the three walks as test slots.
QTEST_MAIN(GuiWalkTest)
#include "gui_walk_test.moc"
