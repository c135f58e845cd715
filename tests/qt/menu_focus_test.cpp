// After a menu command that leaves a question to ask (やり直し, 間違えた問題), the keyboard
// focus is on 出題, so that Enter asks at once: in each program, after a run that ended with a
// question missed, with the menu bar worked by the mouse and by the keyboard.

#include "core/records/memory_file_system.hpp"
#include "core/records/program_files.hpp"
#include "core/records/quiz_header.hpp"
#include "core/run/menu_design.hpp"
#include "core/run/player_design.hpp"
#include "core/shell/title_design.hpp"
#include "kinds/free_answer/free_answer_program.hpp"
#include "kinds/multiple_choice/multiple_choice_program.hpp"
#include "kinds/true_false/true_false_program.hpp"
#include "platform/application.hpp"
#include "platform/qt_platform.hpp"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenuBar>
#include <QTest>

#include <functional>
#include <string>
#include <string_view>

using namespace quiz;
using namespace quiz::qt;

class MenuFocusTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(*qApp); }
    void askButtonHasTheFocusAfterTheMenu_data();
    void askButtonHasTheFocusAfterTheMenu();
};

namespace {

// The Qt platform without boxes that wait for a person.
class QuietPlatform : public QtPlatform {
public:
    void message(std::string_view, std::string_view) override {}
    bool askYesNo(std::string_view, std::string_view) override { return false; }
    void beep() override {}
};

// Clicks the centre of `target` (or `at` in it) through its window, as the mouse does.
void clickThroughWindow(QWidget* target, QPoint at = QPoint(-1, -1)) {
    if (at == QPoint(-1, -1))
        at = target->rect().center();
    QWidget* window = target->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, target->mapTo(window, at));
}

// A quiz of one question, whose right answer is never the one given below.
void storeOneQuestion(FileSystem& fs, ProgramId id) {
    switch (id) {
    case ProgramId::Torema: {
        FreeAnswerQuestionRecord q;
        q.setQuestion("日本の首都は？");
        q.setAnswer1("東京");
        writeRecord(fs, kFreeAnswerQuestionFile, 1, q);
        writeRecord(fs, kFreeAnswerExtraFile, 1, FreeAnswerExtraRecord());
        break;
    }
    case ProgramId::Sorena: {
        TrueFalseRecord r;
        r.setQuestion("富士山は日本一高い");
        r.setAnswer(true);
        writeRecord(fs, kTrueFalseFile, 1, r);
        break;
    }
    case ProgramId::Nobuta: {
        MultipleChoiceQuestionRecord q;
        q.setQuestion("日本一長い川は？");
        q.setCorrect(1);
        q.setChoice(1, "信濃川");
        q.setChoice(2, "利根川");
        q.setChoice(3, "石狩川");
        writeRecord(fs, kMultipleChoiceQuestionFile, 1, q);
        writeRecord(fs, kMultipleChoiceExplanationFile, 1, MultipleChoiceExplanationRecord());
        break;
    }
    }
    QuizHeader header;
    writeHeader(fs, programFiles(id).header, header, 1, "フォーカス");
}

// Answers the open question wrongly in the player window.
void answerWrongly(ProgramId id, RenderedWindow& player) {
    switch (id) {
    case ProgramId::Torema:
        QTest::keyClicks(player.control(std::string(free_answer_player::answerBox)), "x");
        clickThroughWindow(player.control(std::string(player::ask))); // 確定
        break;
    case ProgramId::Sorena:
        clickThroughWindow(player.control(std::string(true_false_player::wrongButton)));
        break;
    case ProgramId::Nobuta: {
        auto* list = qobject_cast<QListWidget*>(
            player.control(std::string(multiple_choice_player::choiceList)));
        for (int row = 0; row < list->count(); ++row)
            if (!list->item(row)->text().startsWith(QStringLiteral("信濃川"))) {
                clickThroughWindow(list->viewport(),
                                   list->visualItemRect(list->item(row)).center());
                break;
            }
        break;
    }
    }
}

// Chooses a top-level item of the window's menu bar with the mouse, or with the keyboard: F10,
// then the arrows, then Enter.
void chooseInMenuBar(RenderedWindow& window, QAction* item, bool byKeyboard) {
    QMenuBar* bar = window.menuBar();
    if (!byKeyboard) {
        clickThroughWindow(bar, bar->actionGeometry(item).center());
        return;
    }
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window,
                    Qt::Key_F10);
    for (int step = 0; step < bar->actions().size() && bar->activeAction() != item; ++step)
        QTest::keyClick(bar, Qt::Key_Right);
    QTest::keyClick(bar, Qt::Key_Return);
}

template <typename Assembly> void check(ProgramId id, ui::ControlId item, bool byKeyboard) {
    MemoryFileSystem fs;
    storeOneQuestion(fs, id);
    QuietPlatform platform;
    Assembly assembly(platform, fs);
    Program& program = assembly.program;
    program.start();
    RenderedWindow* title = platform.windowFor(program.title());
    QVERIFY(title && QTest::qWaitForWindowActive(title));
    clickThroughWindow(title->control(std::string(title::start)));
    RenderedWindow* player = platform.windowFor(program.player());
    QVERIFY(player && QTest::qWaitForWindowActive(player));
    QWidget* ask = player->control(std::string(player::ask));
    clickThroughWindow(ask); // 出題
    answerWrongly(id, *player);
    QVERIFY(!ask->isEnabled()); // the run of one question is over

    QAction* action = player->menuAction(std::string(item));
    QVERIFY(action && action->isEnabled());
    chooseInMenuBar(*player, action, byKeyboard);
    QVERIFY(ask->isEnabled());
    QTRY_COMPARE(QApplication::focusWidget(), ask);
    // Enter asks the question at once.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(program.player().engine().run.currentNumber.has_value());
    platform.quit();
}

} // namespace

void MenuFocusTest::askButtonHasTheFocusAfterTheMenu_data() {
    QTest::addColumn<int>("program");
    QTest::addColumn<bool>("missed"); // 間違えた問題, else やり直し
    QTest::addColumn<bool>("byKeyboard");
    for (const auto& [name, id] :
         {std::pair{"torema", ProgramId::Torema}, std::pair{"sorena", ProgramId::Sorena},
          std::pair{"nobuta", ProgramId::Nobuta}})
        for (const bool missed : {false, true})
            for (const bool byKeyboard : {false, true})
                QTest::addRow("%s %s %s", name, missed ? "間違えた問題" : "やり直し",
                              byKeyboard ? "keyboard" : "mouse")
                    << int(id) << missed << byKeyboard;
}

void MenuFocusTest::askButtonHasTheFocusAfterTheMenu() {
    QFETCH(int, program);
    QFETCH(bool, missed);
    QFETCH(bool, byKeyboard);
    const ui::ControlId item = missed ? menu::reviewMissed : menu::restart;
    switch (static_cast<ProgramId>(program)) {
    case ProgramId::Torema:
        check<FreeAnswerProgram>(ProgramId::Torema, item, byKeyboard);
        break;
    case ProgramId::Sorena:
        check<TrueFalseProgram>(ProgramId::Sorena, item, byKeyboard);
        break;
    case ProgramId::Nobuta:
        check<MultipleChoiceProgram>(ProgramId::Nobuta, item, byKeyboard);
        break;
    }
}

QTEST_MAIN(MenuFocusTest)
#include "menu_focus_test.moc"
