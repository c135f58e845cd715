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
    std::vector<std::string> rows() { return c("List1").items; }
    void clickRow(int row) { player().onListClick("List1", row); }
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
        t.player().onMenu("mnurestart");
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
    t.player().onMenu("mnuon");
    t.platform.randoms = {0.0, 4.5 / 6};
    t.ask();
    EXPECT_EQ(trimBlanks(t.rows()[0]), "三");
    EXPECT_EQ(t.c("Label2").text, "1");
    EXPECT_EQ(t.c("atari").text, "三");
    EXPECT_FALSE(t.c("Label2").visible);
    t.clickRow(0);
    EXPECT_TRUE(t.c("seikai").visible);
    EXPECT_TRUE(t.c("Label2").visible);
    EXPECT_TRUE(t.c("Label17").visible);
    EXPECT_FALSE(t.c("List1").enabled);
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
    EXPECT_EQ(t.c("Label2").text, "2");
    t.clickRow(2);
    EXPECT_TRUE(t.c("seikai").visible);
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
    EXPECT_TRUE(t.c("seikai").visible);
}

TEST(NobutaPlay, UnreadableRecordKeepsThePreviousCorrectText) {
    Nobuta t;
    t.addQuestion(1, "問", 2, "a", "b", "c");
    t.setHeader(2, "q"); // question 2 was never written: all zero
    t.start();
    t.platform.randoms = {0.0, 0.0, 0.9, 0.0};
    t.ask();
    EXPECT_EQ(t.c("atari").text, "b");
    t.clickRow(0);
    t.ask();
    EXPECT_EQ(t.run().currentNumber, 2);
    EXPECT_EQ(t.c("atari").text, "b");
    EXPECT_EQ(t.c("Label2").text, "0"); // no row matches
    t.clickRow(0);
    EXPECT_TRUE(t.c("fusei").visible);
}

TEST(NobutaPlay, TimeOutLocksTheListAndRevealsOnlyThePosition) {
    Nobuta t;
    t.quiz(3);
    t.start();
    t.player().onMenu("mnuon");
    t.player().onMenu("mnu5s");
    t.ask();
    t.ticks(5);
    EXPECT_FALSE(t.c("List1").enabled);
    EXPECT_TRUE(t.c("Label2").visible);
    EXPECT_FALSE(t.c("Label17").visible);
    EXPECT_EQ(t.run().askedCount, 1);
    t.clickRow(0);
    EXPECT_EQ(t.run().askedCount, 1);
    EXPECT_FALSE(t.c("seikai").visible || t.c("fusei").visible);
}

TEST(NobutaPlay, UnlimitedTimeStillWritesThePosition) {
    Nobuta t;
    t.addQuestion(1, "問", 2, "a", "b", "c");
    t.setHeader(1, "q");
    t.start();
    t.player().onMenu("mnunl");
    t.platform.randoms = {0.0, 0.0};
    t.ask();
    EXPECT_FALSE(t.c("Timer1").enabled);
    EXPECT_EQ(t.c("Label2").text, "2");
}

TEST(NobutaPlay, AnswerHidesTheCountdownAndEndsWithEighty) {
    Nobuta t;
    t.quiz(10);
    t.start();
    for (int i = 0; i < 10; ++i) {
        t.ask();
        t.ticks(2);
        t.answer(i < 8);
        EXPECT_FALSE(t.c("jikan").visible);
    }
    EXPECT_TRUE(t.c("taihen").visible);
}

TEST(NobutaPlay, ExplanationToTheFrontSendsThePictureBehind) {
    Nobuta t;
    t.quiz(1);
    t.start();
    t.player().onClick("Label17");
    EXPECT_EQ(t.w().zOrder().back(), "Label17");
    EXPECT_EQ(t.w().zOrder().front(), "Image1");
    t.player().onClick("Image1");
    EXPECT_EQ(t.w().zOrder().back(), "Image1");
}

TEST(NobutaPlay, RestartEmptiesTheList) {
    Nobuta t;
    t.quiz(2);
    t.start();
    t.ask();
    t.player().onMenu("mnurestart");
    EXPECT_TRUE(t.rows().empty());
    EXPECT_EQ(t.c("Label2").text, "");
}

TEST(NobutaPlay, WallpaperRecoloursTheChoiceNumbers) {
    Nobuta t;
    t.start();
    t.player().onMenu("mnuwall");
    for (const char* l : {"Label3(0)", "Label3(1)", "Label3(2)"})
        EXPECT_EQ(t.c(l).back, ui::Colour::rgb(68, 170, 136)) << l;
    EXPECT_EQ(t.c("Label15").back, ui::Colour::rgb(255, 136, 136));
    t.fs.files["bg.txt"] = "\"wall\"";
    t.program.openPlayer();
    t.player().onTimer("Time3");
    EXPECT_EQ(t.c("jikan").back, ui::Colour::hex(0xFFFFFF));
}

// --- editor ----------------------------------------------------------------------------------

struct NobutaEditor : Nobuta {
    NobutaEditor() { startEditor(); }
    void click(const std::string& name) { editor.onClick(name); }
    void fill(const std::string& correct) {
        box("Text6") = "1";
        box("Text1") = "問";
        box("Text2") = correct;
        box("Text3") = "a";
        box("Text4") = "b";
        box("Text5") = "c";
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
        t.click("Command1");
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
    t.box("Text4") = "\xF0\xA0\xAE\xB7"; // 𠮷
    t.click("Command1");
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
    for (const char* b : {"Text3", "Text4", "Text5"}) {
        NobutaEditor t;
        t.fill("1");
        t.box("Text3") = t.box("Text4") = t.box("Text5") = fifteen;
        t.box(b) = sixteen;
        t.click("Command1");
        EXPECT_EQ(t.messages(), std::vector<std::string>{"選択肢は１５文字までです。"}) << b;
    }
    NobutaEditor t;
    t.fill("9");
    t.box("Text10") = std::string(51, 'e'); // the explanation is checked before the choices
    t.box("Text3") = sixteen;
    t.click("Command1");
    EXPECT_EQ(t.messages(), std::vector<std::string>{"解説は５０文字までです。"});
}

TEST(NobutaEditorTest, NeverWrittenShowsZeroInTheCorrectBox) {
    NobutaEditor t;
    t.box("Text6") = "5";
    t.click("Command2");
    EXPECT_EQ(t.box("Text2"), "0");
    EXPECT_EQ(t.box("Text1"), "");
    EXPECT_EQ(t.platform.beeps, 0);
}

TEST(NobutaEditorTest, LimitShownOnceAndNeitherRecordWritten) {
    NobutaEditor t;
    t.fill("1");
    t.box("Text6") = "1001";
    t.click("Command1");
    EXPECT_EQ(t.messages(), std::vector<std::string>{"作成できる問題は１０００問までです。"});
    EXPECT_FALSE(t.fs.exists("nbkai.txt"));
    EXPECT_EQ(t.file("mondai.txt"), "");
}

TEST(NobutaEditorTest, WriteAQuizAndPlayIt) {
    NobutaEditor t;
    t.fill("3");
    t.click("Command1");
    t.box("Text6") = "2";
    t.box("Text2") = "1";
    t.click("Command1");
    t.box("Text7") = "2";
    t.click("Command5");
    t.click("Command4");
    for (int i = 0; i < 2; ++i) {
        t.ask();
        t.clickRow(t.rowOf(*t.run().currentNumber == 1 ? "c" : "a"));
    }
    EXPECT_TRUE(t.c("perfect").visible);
}

TEST(NobutaPlay, ReviewsTheQuestionsMissed) {
    Nobuta t;
    expectReviewOfTheQuestionsMissed(t);
}

} // namespace
} // namespace quiz::testing
