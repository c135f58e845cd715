// The keyboard rules of the player windows (which key answers what, where the focus goes) and
// the names a screen reader gives the controls, headless through the designs and handlers.

#include "core/window/key_bindings.hpp"
#include "kinds/free_answer/editor_design.hpp"
#include "kinds/free_answer/player_design.hpp"
#include "kinds/multiple_choice/editor_design.hpp"
#include "kinds/multiple_choice/multiple_choice_program.hpp"
#include "kinds/multiple_choice/player_design.hpp"
#include "kinds/true_false/editor_design.hpp"
#include "kinds/true_false/player_design.hpp"
#include "kinds/true_false/true_false_program.hpp"
#include "support/program_fixture.hpp"

#include <gtest/gtest.h>

namespace quiz::testing {
namespace {

using ui::ControlKind;
using ui::pressKey;

// Pairs a title for failure messages with the function that returns a design, so each design is
// fetched only when a test loops over it.
struct NamedDesign {
    const char* title;
    const ui::WindowDesign& (*design)();
};
// An editor design and a player design for each of the three programs.
const NamedDesign kDesigns[] = {
    {"torema editor", freeAnswerEditorDesign},     {"torema player", freeAnswerPlayerDesign},
    {"sorena editor", trueFalseEditorDesign},      {"sorena player", trueFalsePlayerDesign},
    {"nobuta editor", multipleChoiceEditorDesign}, {"nobuta player", multipleChoicePlayerDesign},
};

// Every box, list and option button the user can reach is named by a label of its window.
TEST(ScreenReaderNames, EveryVisibleBoxIsLabelledByALabel) {
    for (const NamedDesign& nd : kDesigns) {
        const ui::WindowDesign& w = nd.design();
        for (const ui::ControlDesign& c : w.controls) {
            const bool box = c.kind == ControlKind::TextBox || c.kind == ControlKind::ListBox ||
                             c.kind == ControlKind::OptionButton;
            // Only visible text boxes, list boxes and option buttons need a label; other kinds and
            // hidden controls are skipped.
            if (!box || !c.visible)
                continue;
            // labelledBy names a control in the same design that is a Label with a caption; ASSERT
            // ends the test at the first box without one.
            ASSERT_FALSE(c.labelledBy.empty()) << nd.title << ": " << c.name << " has no label";
            const ui::ControlDesign* label = w.find(c.labelledBy);
            ASSERT_NE(label, nullptr) << nd.title << ": " << c.name;
            EXPECT_EQ(label->kind, ControlKind::Label) << nd.title << ": " << c.name;
            EXPECT_FALSE(label->caption.empty()) << nd.title << ": " << c.name;
        }
    }
}

// Each listed box points at the label with the expected caption, for example the player's answer
// box at 解答. A link to the wrong label would pass the previous test but fails here.
TEST(ScreenReaderNames, LabelsNameTheirBoxes) {
    struct Case {
        const ui::WindowDesign& (*design)();
        ui::ControlId control;
        const char* caption;
    };
    const Case cases[] = {
        {freeAnswerEditorDesign, editor::numberBox, "問題番号"},
        {freeAnswerEditorDesign, free_answer_editor::questionBox, "問題"},
        {freeAnswerEditorDesign, free_answer_editor::answer1Box, "正解１"},
        {freeAnswerEditorDesign, free_answer_editor::answer3Box, "正解３"},
        {freeAnswerPlayerDesign, free_answer_player::answerBox, "解答"},
        {freeAnswerPlayerDesign, player::rate, "正解率"},
        {trueFalseEditorDesign, true_false_editor::rightOption, "○"},
        {trueFalseEditorDesign, true_false_editor::wrongOption, "×"},
        {trueFalseEditorDesign, true_false_editor::explanationBox, "解説"},
        {trueFalsePlayerDesign, player::askedCount, "問中"},
        {trueFalsePlayerDesign, player::correctCount, "問正解"},
        {multipleChoiceEditorDesign, multiple_choice_editor::choice3Box, "選択肢３"},
        {multipleChoiceEditorDesign, editor::totalBox, "総問題数"},
        {multipleChoicePlayerDesign, multiple_choice_player::choiceList, "選択肢"},
        {multipleChoicePlayerDesign, multiple_choice_player::explanation, "解説"},
    };
    for (const Case& k : cases) {
        const ui::WindowDesign& w = k.design();
        const ui::ControlDesign* c = w.find(k.control);
        ASSERT_NE(c, nullptr) << k.control.name();
        const ui::ControlDesign* label = w.find(c->labelledBy);
        ASSERT_NE(label, nullptr) << k.control.name();
        EXPECT_EQ(label->caption, k.caption) << w.name << " " << k.control.name();
    }
}

// The judgement and end pictures say their text and are announced; so is the countdown.
TEST(ScreenReaderNames, VerdictsEndPicturesAndCountdownAreAnnounced) {
    const std::pair<ui::ControlId, const char*> pictures[] = {
        {player::rightPicture, "正解！！"},        {player::wrongPicture, "不正解･･･"},
        {player::perfectPicture, "PERFECT！！！"}, {player::goodPicture, "大変良くできました！！"},
        {player::endPicture, "全問終了しました"},
    };
    for (const NamedDesign& nd : kDesigns) {
        const ui::WindowDesign& w = nd.design();
        // Designs not named Form2 are skipped, so only those designs are checked for these
        // pictures and the countdown.
        if (w.name != "Form2")
            continue;
        for (const auto& [name, text] : pictures) {
            const ui::ControlDesign* c = w.find(name);
            ASSERT_NE(c, nullptr) << nd.title << " " << name.name();
            EXPECT_EQ(c->spoken, text) << nd.title << " " << name.name();
            EXPECT_TRUE(c->announced) << nd.title << " " << name.name();
        }
        EXPECT_TRUE(w.find(player::countdown)->announced) << nd.title;
        // The question picture and the wallpaper tile say nothing.
        EXPECT_TRUE(w.find(player::picture)->spoken.empty()) << nd.title;
        EXPECT_TRUE(w.find(player::wallpaperTile)->spoken.empty()) << nd.title;
    }
}

// quiz writes count true/false records numbered from 1, with questions 文1, 文2 and so on, and ○ as
// the answer of odd ones. It then calls setHeader with that count.
struct Sorena : ProgramFixture<TrueFalseProgram> {
    void quiz(int count) {
        for (int n = 1; n <= count; ++n) {
            TrueFalseRecord r;
            r.setQuestion("文" + std::to_string(n));
            r.setAnswer(n % 2 == 1); // odd: ○, even: ×
            writeRecord(fs, kTrueFalseFile, n, r);
        }
        setHeader(count, "○×");
    }
    // Returns whether the player handled the key press, which the tests use to tell answering keys
    // from ignored ones.
    bool key(ui::ControlId control, int code) { return pressKey(player(), control, code); }
    // Reads the hidden correct-answer label, so a test can work out the verdict whatever question
    // is drawn.
    bool rightIsCorrect() { return c(true_false_player::correctAnswer).text == "○"; }
};

// Asking moves focus to the ○ button. Answering, here with ×, sends it back to ask with a higher
// serial, and restart also sends it to ask.
TEST(SorenaKeyboard, FocusGoesToRightWhileAQuestionIsOpenAndBackToAsk) {
    Sorena t;
    t.quiz(3);
    t.start();
    t.ask();
    EXPECT_EQ(t.w().focusRequest(), true_false_player::rightButton);
    const auto serial = t.w().focusSerial();
    t.player().onClick(true_false_player::wrongButton);
    EXPECT_EQ(t.w().focusRequest(), player::ask);
    EXPECT_GT(t.w().focusSerial(), serial);
    t.ask();
    EXPECT_EQ(t.w().focusRequest(), true_false_player::rightButton);
    t.player().onMenu(menu::restart);
    EXPECT_EQ(t.w().focusRequest(), player::ask);
}

TEST(SorenaKeyboard, LettersAndDigitsAnswerRightAndWrong) {
    struct Case {
        int key;
        bool right; // the key answers ○
    };
    const Case cases[] = {{'o', true},  {'O', true},  {'1', true},
                          {'x', false}, {'X', false}, {'2', false}};
    for (const Case& k : cases) {
        Sorena t;
        t.quiz(2);
        t.start();
        t.ask();
        // The expected verdict is worked out from the drawn question. If the correct label is ○
        // and the key is x, then right is false and rightIsCorrect is true, so no point is
        // counted.
        const bool expectCorrect = t.rightIsCorrect() == k.right;
        // The key is sent with focus on the ○ button, yet x, X and 2 still answer ×, so letters
        // and digits answer by their own meaning and not by the focused button.
        EXPECT_TRUE(t.key(true_false_player::rightButton, k.key)) << char(k.key);
        EXPECT_EQ(t.run().askedCount, 1) << char(k.key);
        EXPECT_EQ(t.run().correctCount, expectCorrect ? 1 : 0) << char(k.key);
        // Answered: the marks are disabled and a second key records nothing.
        EXPECT_FALSE(t.key(player::ask, k.key)) << char(k.key);
        EXPECT_EQ(t.run().askedCount, 1) << char(k.key);
    }
}

TEST(SorenaKeyboard, KeysDoNothingBeforeAQuestionOrAfterATimeOut) {
    Sorena t;
    t.quiz(2);
    t.start();
    // Before any question the key is unhandled.
    EXPECT_FALSE(t.key(player::ask, 'o'));
    t.player().onMenu(timeItem(5));
    // timeItem(5) is picked from the menu and five ticks pass. After that the question counts as
    // asked but not right, no verdict picture shows, and the key is ignored.
    t.ask();
    t.ticks(5);
    EXPECT_FALSE(t.key(player::ask, 'x'));
    EXPECT_EQ(t.run().askedCount, 1);
    EXPECT_EQ(t.run().correctCount, 0);
    EXPECT_FALSE(t.c(player::rightPicture).visible || t.c(player::wrongPicture).visible);
}

struct Nobuta : ProgramFixture<MultipleChoiceProgram> {
    // One question whose correct choice is "正".
    void quiz(int count) {
        for (int n = 1; n <= count; ++n) {
            MultipleChoiceQuestionRecord q;
            q.setQuestion("問" + std::to_string(n));
            q.setCorrect(2);
            q.setChoice(1, "誤a");
            q.setChoice(2, "正");
            q.setChoice(3, "誤b");
            writeRecord(fs, kMultipleChoiceQuestionFile, n, q);
        }
        setHeader(count, "三択");
    }
    // The row is looked up by its trimmed text rather than assumed to be stored choice 2; -1 means
    // no row reads 正.
    int correctRow() {
        const auto& items = c(multiple_choice_player::choiceList).items;
        for (std::size_t k = 0; k < items.size(); ++k)
            if (trimBlanks(items[k]) == "正")
                return static_cast<int>(k);
        return -1;
    }
    bool key(ui::ControlId control, int code) { return pressKey(player(), control, code); }
};

// Asking focuses the list with no row highlighted; clicking a row answers, and focus goes back to
// ask.
TEST(NobutaKeyboard, FocusGoesToTheListWhileAQuestionIsOpenAndBackToAsk) {
    Nobuta t;
    t.quiz(3);
    t.start();
    t.ask();
    EXPECT_EQ(t.w().focusRequest(), multiple_choice_player::choiceList);
    EXPECT_EQ(t.c(multiple_choice_player::choiceList).row, -1); // nothing highlighted yet
    t.player().onListClick(multiple_choice_player::choiceList, 0);
    EXPECT_EQ(t.w().focusRequest(), player::ask);
}

TEST(NobutaKeyboard, EnterAndSpaceAnswerWithTheHighlightedRow) {
    // Both 13 (Enter) and 32 (space) are tried. With row -1 the key is unhandled and nothing is
    // asked; once a row is set, the key answers with that row.
    for (int code : {13, 32}) {
        Nobuta t;
        t.quiz(3);
        t.start();
        t.ask();
        // Nothing highlighted: the key is left to the list.
        EXPECT_FALSE(t.key(multiple_choice_player::choiceList, code));
        EXPECT_EQ(t.run().askedCount, 0);
        t.c(multiple_choice_player::choiceList).row = t.correctRow();
        EXPECT_TRUE(t.key(multiple_choice_player::choiceList, code));
        EXPECT_EQ(t.run().askedCount, 1);
        EXPECT_EQ(t.run().correctCount, 1);
        // The next question starts with nothing highlighted; a wrong row is judged wrong.
        t.ask();
        EXPECT_EQ(t.c(multiple_choice_player::choiceList).row, -1);
        // (correctRow + 1) % 3 is always one of the other two rows; for example, a correct row of
        // 2 gives row 0.
        t.c(multiple_choice_player::choiceList).row = (t.correctRow() + 1) % 3;
        EXPECT_TRUE(t.key(multiple_choice_player::choiceList, code));
        EXPECT_EQ(t.run().askedCount, 2);
        EXPECT_EQ(t.run().correctCount, 1);
        // Enter on the ask button asks; it does not answer.
        EXPECT_FALSE(t.key(player::ask, code));
    }
}

TEST(NobutaKeyboard, DigitsAnswerWithTheirRow) {
    // Digits 1 to 3 answer rows 0 to 2 with nothing highlighted; only the row reading 正 scores a
    // point.
    for (int row = 0; row < 3; ++row) {
        Nobuta t;
        t.quiz(2);
        t.start();
        t.ask();
        const bool correct = row == t.correctRow();
        EXPECT_TRUE(t.key(multiple_choice_player::choiceList, '1' + row));
        EXPECT_EQ(t.run().correctCount, correct ? 1 : 0) << row;
        // The list is locked: another digit records nothing.
        EXPECT_FALSE(t.key(player::ask, '1'));
        EXPECT_EQ(t.run().askedCount, 1);
    }
    Nobuta t;
    t.quiz(1);
    t.start();
    t.ask();
    // 4 and 0 fall outside the three rows, so they are left unhandled and nothing is asked.
    EXPECT_FALSE(t.key(multiple_choice_player::choiceList, '4'));
    EXPECT_FALSE(t.key(multiple_choice_player::choiceList, '0'));
    // A text box (the window's one, which holds the colour) keeps its digits.
    EXPECT_FALSE(t.key(multiple_choice_player::colourBox, '1'));
    EXPECT_EQ(t.run().askedCount, 0);
}

} // namespace
} // namespace quiz::testing
