// nobuta headless: the multiple-choice kind in the engine, and its editor.

#include "kinds/multiple_choice/multiple_choice_program.hpp"
#include "support/program_fixture.hpp"
#include "support/review_case.hpp"

#include <gtest/gtest.h>

#include <set>

namespace quiz::testing {
namespace {

struct Nobuta : ProgramFixture<MultipleChoiceProgram> {
    void addQuestion(int n, const std::string& question, int correct, const std::string& c1,
                     const std::string& c2, const std::string& c3,
                     const std::string& explanation = "", const std::string& picture = "") {
        MultipleChoiceQuestionRecord q;
        q.setQuestion(question);
        q.setCorrect(static_cast<std::int16_t>(correct));
        q.setChoice(1, c1);
        q.setChoice(2, c2);
        q.setChoice(3, c3);
        q.setPicture(picture);
        MultipleChoiceExplanationRecord e;
        e.setExplanation(explanation);
        writeRecord(fs, kMultipleChoiceQuestionFile, n, q);
        writeRecord(fs, kMultipleChoiceExplanationFile, n, e);
    }
    // `count` questions whose correct choice is "正" among "誤a" and "誤b".
    void quiz(int count) {
        for (int n = 1; n <= count; ++n)
            addQuestion(n, "問" + std::to_string(n), 1 + n % 3, n % 3 == 0 ? "正" : "誤a",
                        n % 3 == 1 ? "正" : "誤a", n % 3 == 2 ? "正" : "誤b", "解説");
        setHeader(count, "三択");
    }
    std::vector<std::string> rows() { return c(multiple_choice_player::choiceList).items; }
    void clickRow(int row) { player().onListClick(multiple_choice_player::choiceList, row); }
    int rowOf(const std::string& text) {
        const auto items = rows();
        for (std::size_t k = 0; k < items.size(); ++k)
            if (trimBlanks(items[k]) == text)
                return static_cast<int>(k);
        return -1;
    }
    void answer(bool correct) { clickRow(correct ? rowOf("正") : rowOf("誤a")); }
};

TEST(NobutaPlay, ShuffleTableRows) {
    const int expected[6][3] = {{1, 2, 3}, {1, 3, 2}, {2, 1, 3}, {2, 3, 1}, {3, 1, 2}, {3, 2, 1}};
    for (int s = 1; s <= 6; ++s) {
        Nobuta t;
        t.addQuestion(1, "問", 1, "一", "二", "三");
        t.setHeader(1, "q");
        t.start();
        // The first number draws the question, the second the order.
        t.platform.randoms = {0.0, (s - 1) / 6.0 + 0.01};
        t.ask();
        const char* names[] = {"", "一", "二", "三"};
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(trimBlanks(t.rows()[static_cast<std::size_t>(row)]),
                      names[expected[s - 1][row]])
                << "s=" << s;
        EXPECT_EQ(t.rows()[0].size(), 3u + 28u); // as read: one kanji and 28 fill blanks
    }
}

TEST(NobutaPlay, EverySixOrdersOccur) {
    Nobuta t;
    t.addQuestion(1, "問", 1, "一", "二", "三");
    t.setHeader(1, "q");
    t.start();
    std::set<std::vector<std::string>> orders;
    for (int i = 0; i < 200; ++i) {
        t.player().onMenu(menu::restart);
        t.ask();
        orders.insert(t.rows());
    }
    EXPECT_EQ(orders.size(), 6u);
}

TEST(NobutaPlay, CorrectChoiceThreeInOrderFiveIsRowOne) {
    Nobuta t;
    t.addQuestion(1, "問", 3, "一", "二", "三", "説明");
    t.setHeader(1, "q");
    t.start();
    t.player().onMenu(menu::showAnswerOn);
    t.platform.randoms = {0.0, 4.5 / 6};
    t.ask();
    EXPECT_EQ(trimBlanks(t.rows()[0]), "三");
    EXPECT_EQ(t.c(multiple_choice_player::correctAnswer).text, "1");
    EXPECT_EQ(t.c(multiple_choice_player::correctChoice).text, "三");
    EXPECT_FALSE(t.c(multiple_choice_player::correctAnswer).visible);
    t.clickRow(0);
    EXPECT_TRUE(t.c(player::rightPicture).visible);
    EXPECT_TRUE(t.c(multiple_choice_player::correctAnswer).visible);
    EXPECT_TRUE(t.c(multiple_choice_player::explanation).visible);
    EXPECT_FALSE(t.c(multiple_choice_player::choiceList).enabled);
    t.clickRow(1); // later clicks record nothing
    EXPECT_EQ(t.run().askedCount, 1);
}

TEST(NobutaPlay, DuplicateChoicesNameTheUpperRowAndBothAreCorrect) {
    Nobuta t;
    t.addQuestion(1, "問", 2, "同じ", "同じ", "別");
    t.setHeader(1, "q");
    t.start();
    t.platform.randoms = {0.0, 5.5 / 6}; // order 6: 三, 二, 一 -> 別, 同じ, 同じ
    t.ask();
    EXPECT_EQ(t.c(multiple_choice_player::correctAnswer).text, "2");
    t.clickRow(2);
    EXPECT_TRUE(t.c(player::rightPicture).visible);
}

TEST(NobutaPlay, ChoicesTypedWithEitherFormOfACharacterAreStoredAlike) {
    // 〜 and ～ are stored as the same bytes: two choices written with either read back as
    // one text, and either is the correct one, as duplicate choices are.
    Nobuta t;
    t.addQuestion(1, "問", 2, "1〜3", "1～3", "4−6");
    t.setHeader(1, "q");
    t.start();
    t.platform.randoms = {0.0, 0.5 / 6}; // order 1: 一, 二, 三
    t.ask();
    EXPECT_EQ(trimBlanks(t.rows()[0]), "1～3");
    EXPECT_EQ(trimBlanks(t.rows()[2]), "4－6");
    t.clickRow(0);
    EXPECT_TRUE(t.c(player::rightPicture).visible);
}

TEST(NobutaPlay, UnreadableRecordKeepsThePreviousCorrectText) {
    Nobuta t;
    t.addQuestion(1, "問", 2, "a", "b", "c");
    t.setHeader(2, "q"); // question 2 was never written: all zero
    t.start();
    t.platform.randoms = {0.0, 0.0, 0.9, 0.0};
    t.ask();
    EXPECT_EQ(t.c(multiple_choice_player::correctChoice).text, "b");
    t.clickRow(0);
    t.ask();
    EXPECT_EQ(t.run().currentNumber, 2);
    EXPECT_EQ(t.c(multiple_choice_player::correctChoice).text, "b");
    EXPECT_EQ(t.c(multiple_choice_player::correctAnswer).text, "0"); // no row matches
    t.clickRow(0);
    EXPECT_TRUE(t.c(player::wrongPicture).visible);
}

TEST(NobutaPlay, TimeOutLocksTheListAndRevealsOnlyThePosition) {
    Nobuta t;
    t.quiz(3);
    t.start();
    t.player().onMenu(menu::showAnswerOn);
    t.player().onMenu(timeItem(5));
    t.ask();
    t.ticks(5);
    EXPECT_FALSE(t.c(multiple_choice_player::choiceList).enabled);
    EXPECT_TRUE(t.c(multiple_choice_player::correctAnswer).visible);
    EXPECT_FALSE(t.c(multiple_choice_player::explanation).visible);
    EXPECT_EQ(t.run().askedCount, 1);
    t.clickRow(0);
    EXPECT_EQ(t.run().askedCount, 1);
    EXPECT_FALSE(t.c(player::rightPicture).visible || t.c(player::wrongPicture).visible);
}

TEST(NobutaPlay, UnlimitedTimeStillWritesThePosition) {
    Nobuta t;
    t.addQuestion(1, "問", 2, "a", "b", "c");
    t.setHeader(1, "q");
    t.start();
    t.player().onMenu(timeItem(0));
    t.platform.randoms = {0.0, 0.0};
    t.ask();
    EXPECT_FALSE(t.c(player::countdownTimer).enabled);
    EXPECT_EQ(t.c(multiple_choice_player::correctAnswer).text, "2");
}

TEST(NobutaPlay, AnswerHidesTheCountdownAndEndsWithEighty) {
    Nobuta t;
    t.quiz(10);
    t.start();
    for (int i = 0; i < 10; ++i) {
        t.ask();
        t.ticks(2);
        t.answer(i < 8);
        EXPECT_FALSE(t.c(player::countdown).visible);
    }
    EXPECT_TRUE(t.c(player::goodPicture).visible);
}

TEST(NobutaPlay, ExplanationToTheFrontSendsThePictureBehind) {
    Nobuta t;
    t.quiz(1);
    t.start();
    t.player().onClick(multiple_choice_player::explanation);
    EXPECT_EQ(t.w().zOrder().back(), multiple_choice_player::explanation);
    EXPECT_EQ(t.w().zOrder().front(), player::picture);
    t.player().onClick(player::picture);
    EXPECT_EQ(t.w().zOrder().back(), player::picture);
}

TEST(NobutaPlay, RestartEmptiesTheList) {
    Nobuta t;
    t.quiz(2);
    t.start();
    t.ask();
    t.player().onMenu(menu::restart);
    EXPECT_TRUE(t.rows().empty());
    EXPECT_EQ(t.c(multiple_choice_player::correctAnswer).text, "");
}

TEST(NobutaPlay, WallpaperRecoloursTheChoiceNumbers) {
    Nobuta t;
    t.start();
    t.player().onMenu(menu::wallpaper);
    for (ui::ControlId l : multiple_choice_player::choiceNumbers)
        EXPECT_EQ(t.c(l).back, ui::Colour::rgb(68, 170, 136)) << l.name();
    EXPECT_EQ(t.c(multiple_choice_player::correctCaption).back, ui::Colour::rgb(255, 136, 136));
    t.fs.files["bg.txt"] = "\"wall\"";
    t.program.openPlayer();
    t.player().onTimer(multiple_choice_player::startupTimer);
    EXPECT_EQ(t.c(player::countdown).back, ui::Colour::hex(0xFFFFFF));
}

// --- editor ----------------------------------------------------------------------------------

struct NobutaEditor : Nobuta {
    NobutaEditor() { startEditor(); }
    void click(ui::ControlId control) { editor.onClick(control); }
    void fill(const std::string& correct) {
        box(editor::numberBox) = "1";
        box(multiple_choice_editor::questionBox) = "問";
        box(multiple_choice_editor::correctBox) = correct;
        box(multiple_choice_editor::choice1Box) = "a";
        box(multiple_choice_editor::choice2Box) = "b";
        box(multiple_choice_editor::choice3Box) = "c";
    }
};

TEST(NobutaEditorTest, CorrectNumberCheck) {
    struct Case {
        const char* text;
        int stored; // 0: refused
    };
    for (const Case& c :
         {Case{"2", 2}, Case{" 2 ", 2}, Case{"2.0", 2}, Case{"3", 3}, Case{"", 0}, Case{"0", 0},
          Case{"4", 0}, Case{"1.5", 0}, Case{"x", 0}, Case{"２", 0}}) {
        NobutaEditor t;
        t.fill(c.text);
        t.click(editor::make);
        if (c.stored == 0) {
            EXPECT_EQ(t.messages(), std::vector<std::string>{"正解が不正です。"}) << c.text;
            EXPECT_FALSE(t.fs.exists("nbkai.txt"));
        } else {
            EXPECT_TRUE(t.messages().empty()) << c.text;
            EXPECT_EQ(t.file("mondai.txt").substr(100, 2),
                      std::string(1, static_cast<char>(c.stored)) + '\0');
            EXPECT_EQ(t.platform.beeps, 2);
        }
    }
}

TEST(NobutaEditorTest, CharactersCodePage932CannotHoldAreRefused) {
    NobutaEditor t;
    t.fill("1");
    t.box(multiple_choice_editor::choice2Box) = "\xF0\xA0\xAE\xB7"; // 𠮷
    t.click(editor::make);
    EXPECT_EQ(t.messages(),
              std::vector<std::string>{"「\xF0\xA0\xAE\xB7」は保存できない文字です。"});
    EXPECT_FALSE(t.fs.exists("mondai.txt"));
    EXPECT_FALSE(t.fs.exists("nbkai.txt"));
}

TEST(NobutaEditorTest, ChoiceLengthsAndTheirOrder) {
    std::string fifteen, sixteen;
    for (int i = 0; i < 15; ++i)
        fifteen += "選";
    sixteen = fifteen + "x";
    for (ui::ControlId b : {multiple_choice_editor::choice1Box, multiple_choice_editor::choice2Box,
                            multiple_choice_editor::choice3Box}) {
        NobutaEditor t;
        t.fill("1");
        t.box(multiple_choice_editor::choice1Box) = t.box(multiple_choice_editor::choice2Box) =
            t.box(multiple_choice_editor::choice3Box) = fifteen;
        t.box(b) = sixteen;
        t.click(editor::make);
        EXPECT_EQ(t.messages(), std::vector<std::string>{"選択肢は１５文字までです。"}) << b.name();
    }
    NobutaEditor t;
    t.fill("9");
    // The explanation is checked before the choices.
    t.box(multiple_choice_editor::explanationBox) = std::string(51, 'e');
    t.box(multiple_choice_editor::choice1Box) = sixteen;
    t.click(editor::make);
    EXPECT_EQ(t.messages(), std::vector<std::string>{"解説は５０文字までです。"});
}

TEST(NobutaEditorTest, NeverWrittenShowsZeroInTheCorrectBox) {
    NobutaEditor t;
    t.box(editor::numberBox) = "5";
    t.click(editor::show);
    EXPECT_EQ(t.box(multiple_choice_editor::correctBox), "0");
    EXPECT_EQ(t.box(multiple_choice_editor::questionBox), "");
    EXPECT_EQ(t.platform.beeps, 0);
}

TEST(NobutaEditorTest, LimitShownOnceAndNeitherRecordWritten) {
    NobutaEditor t;
    t.fill("1");
    t.box(editor::numberBox) = "1001";
    t.click(editor::make);
    EXPECT_EQ(t.messages(), std::vector<std::string>{"作成できる問題は１０００問までです。"});
    EXPECT_FALSE(t.fs.exists("nbkai.txt"));
    EXPECT_EQ(t.file("mondai.txt"), "");
}

TEST(NobutaEditorTest, WriteAQuizAndPlayIt) {
    NobutaEditor t;
    t.fill("3");
    t.click(editor::make);
    t.box(editor::numberBox) = "2";
    t.box(multiple_choice_editor::correctBox) = "1";
    t.click(editor::make);
    t.box(editor::totalBox) = "2";
    t.click(editor::registerHeader);
    t.click(editor::finish);
    for (int i = 0; i < 2; ++i) {
        t.ask();
        t.clickRow(t.rowOf(*t.run().currentNumber == 1 ? "c" : "a"));
    }
    EXPECT_TRUE(t.c(player::perfectPicture).visible);
}

TEST(NobutaPlay, ReviewsTheQuestionsMissed) {
    Nobuta t;
    expectReviewOfTheQuestionsMissed(t);
}

} // namespace
} // namespace quiz::testing
