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

struct NamedDesign {
    const char* title;
    const ui::WindowDesign& (*design)();
};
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
            if (!box || !c.visible)
                continue;
            ASSERT_FALSE(c.labelledBy.empty()) << nd.title << ": " << c.name << " has no label";
            const ui::ControlDesign* label = w.find(c.labelledBy);
            ASSERT_NE(label, nullptr) << nd.title << ": " << c.name;
            EXPECT_EQ(label->kind, ControlKind::Label) << nd.title << ": " << c.name;
            EXPECT_FALSE(label->caption.empty()) << nd.title << ": " << c.name;
        }
    }
}

TEST(ScreenReaderNames, LabelsNameTheirBoxes) {
    struct Case {
        const ui::WindowDesign& (*design)();
        const char* control;
        const char* caption;
    };
    const Case cases[] = {
        {freeAnswerEditorDesign, "Text6", "問題番号"},
        {freeAnswerEditorDesign, "Text1", "問題"},
        {freeAnswerEditorDesign, "Text2", "正解１"},
        {freeAnswerEditorDesign, "Text10", "正解３"},
        {freeAnswerPlayerDesign, "Text1", "解答"},
        {freeAnswerPlayerDesign, "Label11", "正解率"},
        {trueFalseEditorDesign, "Option1(0)", "○"},
        {trueFalseEditorDesign, "Option1(1)", "×"},
        {trueFalseEditorDesign, "Text10", "解説"},
        {trueFalsePlayerDesign, "Label4", "問中"},
        {trueFalsePlayerDesign, "Label7", "問正解"},
        {multipleChoiceEditorDesign, "Text5", "選択肢３"},
        {multipleChoiceEditorDesign, "Text7", "総問題数"},
        {multipleChoicePlayerDesign, "List1", "選択肢"},
        {multipleChoicePlayerDesign, "Label17", "解説"},
    };
    for (const Case& k : cases) {
        const ui::WindowDesign& w = k.design();
        const ui::ControlDesign* c = w.find(k.control);
        ASSERT_NE(c, nullptr) << k.control;
        const ui::ControlDesign* label = w.find(c->labelledBy);
        ASSERT_NE(label, nullptr) << k.control;
        EXPECT_EQ(label->caption, k.caption) << w.name << " " << k.control;
    }
}

// The judgement and end pictures say their text and are announced; so is the countdown.
TEST(ScreenReaderNames, VerdictsEndPicturesAndCountdownAreAnnounced) {
    const std::pair<const char*, const char*> pictures[] = {
        {"seikai", "正解！！"},         {"fusei", "不正解･･･"},
        {"perfect", "PERFECT！！！"},   {"taihen", "大変良くできました！！"},
        {"syuryo", "全問終了しました"},
    };
    for (const NamedDesign& nd : kDesigns) {
        const ui::WindowDesign& w = nd.design();
        if (w.name != "Form2")
            continue;
        for (const auto& [name, text] : pictures) {
            const ui::ControlDesign* c = w.find(name);
            ASSERT_NE(c, nullptr) << nd.title << " " << name;
            EXPECT_EQ(c->spoken, text) << nd.title << " " << name;
            EXPECT_TRUE(c->announced) << nd.title << " " << name;
        }
        EXPECT_TRUE(w.find("jikan")->announced) << nd.title;
        // The question picture and the wallpaper tile say nothing.
        EXPECT_TRUE(w.find("Image1")->spoken.empty()) << nd.title;
        EXPECT_TRUE(w.find("Image2")->spoken.empty()) << nd.title;
    }
}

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
    bool key(const char* control, int code) { return pressKey(player(), control, code); }
    bool rightIsCorrect() { return c("Label2").text == "○"; }
};

TEST(SorenaKeyboard, FocusGoesToRightWhileAQuestionIsOpenAndBackToAsk) {
    Sorena t;
    t.quiz(3);
    t.start();
    t.ask();
    EXPECT_EQ(t.w().focusRequest(), "Command2");
    const auto serial = t.w().focusSerial();
    t.player().onClick("Command3");
    EXPECT_EQ(t.w().focusRequest(), "Command1");
    EXPECT_GT(t.w().focusSerial(), serial);
    t.ask();
    EXPECT_EQ(t.w().focusRequest(), "Command2");
    t.player().onMenu("mnurestart");
    EXPECT_EQ(t.w().focusRequest(), "Command1");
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
        const bool expectCorrect = t.rightIsCorrect() == k.right;
        EXPECT_TRUE(t.key("Command2", k.key)) << char(k.key);
        EXPECT_EQ(t.run().askedCount, 1) << char(k.key);
        EXPECT_EQ(t.run().correctCount, expectCorrect ? 1 : 0) << char(k.key);
        // Answered: the marks are disabled and a second key records nothing.
        EXPECT_FALSE(t.key("Command1", k.key)) << char(k.key);
        EXPECT_EQ(t.run().askedCount, 1) << char(k.key);
    }
}

TEST(SorenaKeyboard, KeysDoNothingBeforeAQuestionOrAfterATimeOut) {
    Sorena t;
    t.quiz(2);
    t.start();
    EXPECT_FALSE(t.key("Command1", 'o'));
    t.player().onMenu("mnu5s");
    t.ask();
    t.ticks(5);
    EXPECT_FALSE(t.key("Command1", 'x'));
    EXPECT_EQ(t.run().askedCount, 1);
    EXPECT_EQ(t.run().correctCount, 0);
    EXPECT_FALSE(t.c("seikai").visible || t.c("fusei").visible);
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
    int correctRow() {
        const auto& items = c("List1").items;
        for (std::size_t k = 0; k < items.size(); ++k)
            if (trimBlanks(items[k]) == "正")
                return static_cast<int>(k);
        return -1;
    }
    bool key(const char* control, int code) { return pressKey(player(), control, code); }
};

TEST(NobutaKeyboard, FocusGoesToTheListWhileAQuestionIsOpenAndBackToAsk) {
    Nobuta t;
    t.quiz(3);
    t.start();
    t.ask();
    EXPECT_EQ(t.w().focusRequest(), "List1");
    EXPECT_EQ(t.c("List1").row, -1); // nothing highlighted yet
    t.player().onListClick("List1", 0);
    EXPECT_EQ(t.w().focusRequest(), "Command1");
}

TEST(NobutaKeyboard, EnterAndSpaceAnswerWithTheHighlightedRow) {
    for (int code : {13, 32}) {
        Nobuta t;
        t.quiz(3);
        t.start();
        t.ask();
        // Nothing highlighted: the key is left to the list.
        EXPECT_FALSE(t.key("List1", code));
        EXPECT_EQ(t.run().askedCount, 0);
        t.c("List1").row = t.correctRow();
        EXPECT_TRUE(t.key("List1", code));
        EXPECT_EQ(t.run().askedCount, 1);
        EXPECT_EQ(t.run().correctCount, 1);
        // The next question starts with nothing highlighted; a wrong row is judged wrong.
        t.ask();
        EXPECT_EQ(t.c("List1").row, -1);
        t.c("List1").row = (t.correctRow() + 1) % 3;
        EXPECT_TRUE(t.key("List1", code));
        EXPECT_EQ(t.run().askedCount, 2);
        EXPECT_EQ(t.run().correctCount, 1);
        // Enter on the ask button asks; it does not answer.
        EXPECT_FALSE(t.key("Command1", code));
    }
}

TEST(NobutaKeyboard, DigitsAnswerWithTheirRow) {
    for (int row = 0; row < 3; ++row) {
        Nobuta t;
        t.quiz(2);
        t.start();
        t.ask();
        const bool correct = row == t.correctRow();
        EXPECT_TRUE(t.key("List1", '1' + row));
        EXPECT_EQ(t.run().correctCount, correct ? 1 : 0) << row;
        // The list is locked: another digit records nothing.
        EXPECT_FALSE(t.key("Command1", '1'));
        EXPECT_EQ(t.run().askedCount, 1);
    }
    Nobuta t;
    t.quiz(1);
    t.start();
    t.ask();
    EXPECT_FALSE(t.key("List1", '4'));
    EXPECT_FALSE(t.key("List1", '0'));
    // A text box keeps its digits.
    EXPECT_FALSE(t.key("Text1", '1'));
    EXPECT_EQ(t.run().askedCount, 0);
}

} // namespace
} // namespace quiz::testing
