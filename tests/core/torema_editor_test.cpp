// torema's question editor, headless.

#include "support/torema_fixture.hpp"

#include <gtest/gtest.h>

namespace quiz::testing {
namespace {

struct Editor : Torema {
    Editor() { startEditor(); }
    void click(const std::string& name) { editor.onClick(name); }
    void fillQuestion(const std::string& q, const std::string& a1) {
        box("Text1") = q;
        box("Text2") = a1;
    }
};

TEST(ToremaEditor, OpensWithTheHeaderAndLeavesAnEmptyHeaderFile) {
    Editor t;
    EXPECT_TRUE(t.platform.isOpen(t.editor));
    EXPECT_FALSE(t.platform.isOpen(t.program.title()));
    EXPECT_EQ(t.box("Text7"), "0");
    EXPECT_EQ(t.box("Text4"), "");
    EXPECT_EQ(t.box("Text6"), "");
    EXPECT_EQ(t.file("qcount2.txt"), "");
    EXPECT_EQ(t.e().focusRequest(), "Text6");
}

TEST(ToremaEditor, NameBoxShowsTheNameWithItsBlanks) {
    Torema base;
    base.setHeader(3, "地理");
    base.program.start();
    base.program.title().onClick("Command1");
    EXPECT_EQ(base.editor.state()["Text4"].text, "地理" + std::string(26, ' '));
    EXPECT_EQ(base.editor.state()["Text7"].text, "3");
}

TEST(ToremaEditor, CreateWritesBothRecordsWithABeepEach) {
    Editor t;
    t.box("Text6") = "3";
    t.fillQuestion("日本の首都は？", "東京");
    t.box("Text9") = "とうきょう";
    t.box("Text8") = "一行目\r\n二行目";
    t.box("Text3") = "pics/tokyo.jpg";
    t.click("Command1");
    EXPECT_EQ(t.platform.beeps, 2);
    EXPECT_TRUE(t.platform.questions.empty()); // nothing stood at 3
    ASSERT_EQ(t.file("mondai2.txt").size(), 900u);
    ASSERT_EQ(t.file("mdkai.txt").size(), 600u);
    const std::string q = t.file("mondai2.txt").substr(600);
    EXPECT_EQ(q.substr(0, 14), "\x93\xFA\x96\x7B\x82\xCC\x8E\xF1\x93\x73\x82\xCD\x81\x48");
    EXPECT_EQ(q.substr(14, 136), std::string(136, ' '));
    EXPECT_EQ(q.substr(200, 14), "pics/tokyo.jpg");
    const std::string x = t.file("mdkai.txt").substr(400);
    EXPECT_EQ(x.substr(0, 14), "\x88\xEA\x8D\x73\x96\xDA\r\n\x93\xF1\x8D\x73\x96\xDA");
    EXPECT_EQ(x.substr(150, 50), std::string(50, ' ')); // an empty third answer is blank
    EXPECT_EQ(t.file("mondai2.txt").substr(0, 600), std::string(600, '\0'));
}

TEST(ToremaEditor, ShowFillsTrimmedBoxesAndBeepsOnlyForShow) {
    Editor t;
    t.addQuestion(1, "問一", "答一", "二", "三", "説明", "p.jpg");
    t.addQuestion(2, "問二", "答二");
    t.box("Text6") = "1";
    t.click("Command2");
    EXPECT_EQ(t.platform.beeps, 1);
    EXPECT_EQ(t.box("Text1"), "問一");
    EXPECT_EQ(t.box("Text2"), "答一");
    EXPECT_EQ(t.box("Text9"), "二");
    EXPECT_EQ(t.box("Text10"), "三");
    EXPECT_EQ(t.box("Text8"), "説明");
    EXPECT_EQ(t.box("Text3"), "p.jpg");
    t.click("Command8"); // 次の問題
    EXPECT_EQ(t.box("Text6"), "2");
    EXPECT_EQ(t.box("Text1"), "問二");
    EXPECT_EQ(t.box("Text9"), "");
    t.click("Command8"); // past the last: empty boxes
    EXPECT_EQ(t.box("Text6"), "3");
    EXPECT_EQ(t.box("Text1"), "");
    t.click("Command9"); // 前の問題
    EXPECT_EQ(t.box("Text6"), "2");
    EXPECT_EQ(t.box("Text1"), "問二");
    EXPECT_EQ(t.platform.beeps, 1);
}

TEST(ToremaEditor, NavigationAtTheStart) {
    Editor t;
    t.addQuestion(1, "問一", "答一");
    t.click("Command9"); // empty box: nothing happens
    EXPECT_EQ(t.box("Text6"), "");
    t.click("Command8");
    EXPECT_EQ(t.box("Text6"), "1");
    EXPECT_EQ(t.box("Text1"), "問一");
    t.click("Command9"); // at 1: nothing happens
    EXPECT_EQ(t.box("Text6"), "1");
    t.box("Text6") = "2.5";
    t.click("Command8"); // 3.5 shows question 4
    EXPECT_EQ(t.box("Text6"), "3.5");
}

TEST(ToremaEditor, ShowBelowOneRefillsTheLastRecordRead) {
    Editor t;
    t.addQuestion(1, "問一", "答一");
    t.box("Text6") = "1";
    t.click("Command2");
    t.click("Command3"); // クリア
    EXPECT_EQ(t.box("Text1"), "");
    EXPECT_EQ(t.box("Text6"), "1");
    t.box("Text6") = "";
    t.click("Command2");
    EXPECT_EQ(t.box("Text1"), "問一");
}

TEST(ToremaEditor, OverwriteAsksFirstAndNoWritesNothing) {
    Editor t;
    t.addQuestion(4, "古い問題", "古い", "", "昔の三");
    const std::string before = t.file("mondai2.txt") + t.file("mdkai.txt");
    t.box("Text6") = "4";
    t.fillQuestion("新しい問題", "新しい");
    t.platform.answers = {false};
    t.click("Command1");
    ASSERT_EQ(t.platform.questions.size(), 1u);
    EXPECT_EQ(t.platform.questions[0].text, "問題を上書しますか？");
    EXPECT_EQ(t.platform.questions[0].caption, "問題の作成");
    EXPECT_EQ(t.box("Text5"), "古い問題" + std::string(142, ' '));
    EXPECT_EQ(t.file("mondai2.txt") + t.file("mdkai.txt"), before);
    t.click("Command1"); // Yes: overwritten, the old third answer is blank now
    EXPECT_EQ(t.platform.beeps, 2);
    FreeAnswerExtraRecord x;
    readRecord(t.fs, kFreeAnswerExtraFile, 4, x);
    EXPECT_EQ(x.answer3(), std::string(50, ' '));
}

TEST(ToremaEditor, ProbeComesBeforeTheChecks) {
    Editor t;
    t.addQuestion(12, "ある", "a");
    const std::string before = t.file("mondai2.txt");
    t.box("Text6") = "12abc";
    t.fillQuestion("q", "a");
    t.click("Command1");
    EXPECT_EQ(t.platform.questions.size(), 1u);
    EXPECT_EQ(t.messages(), std::vector<std::string>{"問題番号が不正です。"});
    t.box("Text6") = "12";
    t.fillQuestion(std::string(76, 'x'), "a");
    t.click("Command1");
    EXPECT_EQ(t.platform.questions.size(), 2u);
    EXPECT_EQ(t.messages().back(), "問題は７５文字までです。");
    EXPECT_EQ(t.file("mondai2.txt"), before);
    EXPECT_EQ(t.platform.beeps, 0);
}

struct CheckCase {
    const char* box;
    std::string text;
    const char* message; // nullptr: passes
};

TEST(ToremaEditor, LengthChecksCountCharactersAndLineBreaksAsTwo) {
    const std::string kanji = "字";
    auto rep = [](const std::string& u, int n) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += u;
        return s;
    };
    for (const CheckCase& c :
         {CheckCase{"Text1", rep(kanji, 75), nullptr},
          CheckCase{"Text1", rep(kanji, 76), "問題は７５文字までです。"},
          CheckCase{"Text1", rep("a", 74) + "\r\n", "問題は７５文字までです。"},
          CheckCase{"Text2", rep(kanji, 25), nullptr},
          CheckCase{"Text2", rep("b", 26), "正解は２５文字までです。"},
          CheckCase{"Text3", rep("c", 51), "ヒントは５０文字までです。"},
          // The further answers and the explanation are refused when their field would cut
          // them, never stored cut.
          CheckCase{"Text9", rep(kanji, 25), nullptr}, CheckCase{"Text9", rep("d", 50), nullptr},
          CheckCase{"Text9", rep(kanji, 26), "正解２は全角２５文字（半角５０文字）までです。"},
          CheckCase{"Text10", rep(kanji, 24) + "ef", nullptr},
          CheckCase{"Text10", rep(kanji, 25) + "e",
                    "正解３は全角２５文字（半角５０文字）までです。"},
          CheckCase{"Text8", rep(kanji, 50), nullptr},
          CheckCase{"Text8", rep(kanji, 49) + "\r\n", nullptr},
          CheckCase{"Text8", rep(kanji, 80), "解説は全角５０文字（半角１００文字）までです。"},
          CheckCase{"Text8", rep(kanji, 50) + "\r\n",
                    "解説は全角５０文字（半角１００文字）までです。"},
          // An answer the pupil could never type right is refused.
          CheckCase{"Text2", "", "正解を入力してください。"},
          CheckCase{"Text2", "  ", "正解を入力してください。"}}) {
        Editor t;
        t.box("Text6") = "1";
        t.fillQuestion("q", "a");
        t.box(c.box) = c.text;
        t.click("Command1");
        if (c.message) {
            EXPECT_EQ(t.messages(), std::vector<std::string>{c.message}) << c.box;
            EXPECT_FALSE(t.fs.exists("mdkai.txt"));
        } else {
            EXPECT_TRUE(t.messages().empty()) << c.box;
            EXPECT_EQ(t.platform.beeps, 2);
        }
    }
}

TEST(ToremaEditor, ExplanationOfEightyCharactersIsRefusedNotCut) {
    Editor t;
    std::string text;
    for (int i = 0; i < 80; ++i)
        text += "説";
    t.box("Text6") = "1";
    t.fillQuestion("q", "a");
    t.box("Text8") = text;
    t.click("Command1");
    EXPECT_EQ(t.messages(),
              std::vector<std::string>{"解説は全角５０文字（半角１００文字）までです。"});
    EXPECT_FALSE(t.fs.exists(kFreeAnswerExtraFile));
}

TEST(ToremaEditor, AnEmptyQuestionMayBeStoredWithoutAnAnswer) {
    // Storing blank boxes empties a question; only a question without an answer is refused.
    Editor t;
    t.box("Text6") = "1";
    t.fillQuestion("", "");
    t.click("Command1");
    EXPECT_TRUE(t.messages().empty());
    EXPECT_EQ(t.platform.beeps, 2);
}

TEST(ToremaEditor, LimitOfAThousandShownOnce) {
    Editor t;
    t.box("Text6") = "1001";
    t.fillQuestion("q", "a");
    t.click("Command1");
    EXPECT_EQ(t.messages(), std::vector<std::string>{"作成できる問題は１０００問までです。"});
    EXPECT_EQ(t.file("mondai2.txt"), ""); // only the probe touched it
    EXPECT_FALSE(t.fs.exists("mdkai.txt"));
}

TEST(ToremaEditor, NumberBelowOneIsRefusedAndNothingIsWritten) {
    for (const char* number : {"0", "-2", "", "abc", "0.4"}) {
        Editor t;
        t.box("Text6") = number;
        t.fillQuestion("q", "a");
        t.click("Command1");
        EXPECT_EQ(t.messages(), std::vector<std::string>{"問題番号が不正です。"}) << number;
        EXPECT_TRUE(t.platform.questions.empty());
        EXPECT_FALSE(t.fs.exists("mondai2.txt")) << number;
        EXPECT_EQ(t.platform.beeps, 0);
    }
}

TEST(ToremaEditor, FailingWriteIsToldAndNotBeeped) {
    Editor t;
    t.box("Text6") = "1";
    t.fillQuestion("q", "a");
    t.fs.readOnlyFolder = true;
    t.click("Command1");
    EXPECT_EQ(t.messages(),
              std::vector<std::string>{"書き込みに失敗しました。問題は保存されていません。"});
    EXPECT_EQ(t.platform.beeps, 0);
    t.fs.readOnlyFolder = false;
    t.fs.failOn(MemoryFileSystem::Op::WriteAt, "mdkai.txt");
    t.click("Command1");
    EXPECT_EQ(t.platform.beeps, 0);
    EXPECT_EQ(t.messages().size(), 2u);
    // The question file got back what it held, its size included (the probe had made it
    // empty): the question is stored whole or not at all.
    EXPECT_EQ(t.file("mondai2.txt"), "");
}

TEST(ToremaEditor, RegisterHeader) {
    struct Case {
        const char* total;
        const char* name;
        const char* message;
        std::string bytes;
    };
    for (const Case& c :
         {Case{"1000", "", nullptr, std::string("\xE8\x03", 2) + std::string(30, ' ')},
          Case{"1001", "", "作成できる問題は１０００問までです。", ""},
          Case{"", "x", nullptr, std::string("\0\0", 2) + "x" + std::string(29, ' ')},
          Case{"2.5", "", nullptr, std::string("\x02\0", 2) + std::string(30, ' ')},
          Case{"-3", "", nullptr, std::string("\xFD\xFF", 2) + std::string(30, ' ')},
          // Blanks alone count as empty; a number after blanks is read.
          Case{"   ", "", nullptr, std::string("\0\0", 2) + std::string(30, ' ')},
          Case{" 7", "", nullptr, std::string("\x07\0", 2) + std::string(30, ' ')},
          // A count not in half-width digits would be read as 0.
          Case{"１０", "", "総問題数は半角数字で入力してください。", ""},
          Case{"十", "", "総問題数は半角数字で入力してください。", ""},
          Case{"x10", "", "総問題数は半角数字で入力してください。", ""},
          // A name code page 932 cannot hold would be stored with "?".
          Case{"5", "吉野家\xF0\xA0\xAE\xB7", "「\xF0\xA0\xAE\xB7」は保存できない文字です。",
               ""}}) {
        Editor t;
        t.box("Text7") = c.total;
        t.box("Text4") = c.name;
        t.click("Command5");
        if (c.message) {
            EXPECT_EQ(t.messages(), std::vector<std::string>{c.message}) << c.total;
            EXPECT_EQ(t.file("qcount2.txt"), "") << c.total;
            EXPECT_EQ(t.platform.beeps, 0);
        } else {
            EXPECT_EQ(t.file("qcount2.txt"), c.bytes) << c.total;
            EXPECT_EQ(t.platform.beeps, 1);
        }
    }
}

// Code page 932 would store "?" in place of these characters: "問題作成" refuses them in any
// question box, naming each once, and writes nothing.
TEST(ToremaEditor, CharactersCodePage932CannotHoldAreRefusedInEveryBox) {
    const std::string tsuchiyoshi = "\xF0\xA0\xAE\xB7"; // 𠮷
    const std::string smile = "\xF0\x9F\x98\x80";       // 😀
    for (const char* b : {"Text1", "Text2", "Text3", "Text8", "Text9", "Text10"}) {
        Editor t;
        t.box("Text6") = "1";
        t.fillQuestion("問", "答");
        t.box(b) = t.box(b) + tsuchiyoshi + "と" + smile + tsuchiyoshi;
        t.click("Command1");
        EXPECT_EQ(t.messages(), std::vector<std::string>{"「" + tsuchiyoshi + "」「" + smile +
                                                         "」は保存できない文字です。"})
            << b;
        EXPECT_EQ(t.file("mondai2.txt"), "") << b;
        EXPECT_FALSE(t.fs.exists("mdkai.txt")) << b;
        EXPECT_EQ(t.platform.beeps, 0) << b;
    }
    Editor t; // the characters of the number and name boxes are not stored by "問題作成"
    t.box("Text6") = "1";
    t.box("Text4") = tsuchiyoshi;
    t.fillQuestion("問", "答");
    t.click("Command1");
    EXPECT_TRUE(t.messages().empty());
    EXPECT_EQ(t.platform.beeps, 2);
}

TEST(ToremaEditor, FailingHeaderWriteIsTold) {
    Editor t;
    t.box("Text7") = "5";
    t.fs.readOnly.insert("qcount2.txt");
    t.click("Command5");
    EXPECT_EQ(t.messages(),
              std::vector<std::string>{"書き込みに失敗しました。問題数は登録されていません。"});
    EXPECT_EQ(t.platform.beeps, 0);
}

TEST(ToremaEditor, ClearKeepsNumberNameAndTotal) {
    Editor t;
    for (const char* b : {"Text1", "Text2", "Text3", "Text8", "Text9", "Text10"})
        t.box(b) = "x";
    t.box("Text6") = "4";
    t.box("Text4") = "名";
    t.box("Text7") = "9";
    t.click("Command3");
    for (const char* b : {"Text1", "Text2", "Text3", "Text8", "Text9", "Text10"})
        EXPECT_EQ(t.box(b), "") << b;
    EXPECT_EQ(t.box("Text6"), "4");
    EXPECT_EQ(t.box("Text4"), "名");
    EXPECT_EQ(t.box("Text7"), "9");
}

TEST(ToremaEditor, EnterInTheQuestionBoxSaysOk) {
    Editor t;
    EXPECT_TRUE(t.editor.onKeyPress("Text1", 13));
    EXPECT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].text, "ok");
    EXPECT_EQ(t.platform.messages[0].caption, "hamon");
    EXPECT_FALSE(t.editor.onKeyPress("Text8", 13));
    EXPECT_FALSE(t.editor.onKeyPress("Text1", 'a'));
}

TEST(ToremaEditor, InputModeButtonsSwitchTheirOwnBox) {
    Editor t;
    t.click("Command11");
    EXPECT_EQ(t.box("Command11"), "英数");
    EXPECT_FALSE(t.e()["Text10"].imeOn);
    EXPECT_TRUE(t.e()["Text9"].imeOn);
    EXPECT_EQ(t.box("Command10"), "全角");
    t.click("Command11");
    EXPECT_EQ(t.box("Command11"), "全角");
    EXPECT_TRUE(t.e()["Text10"].imeOn);
    t.click("Command6");
    EXPECT_FALSE(t.e()["Text1"].imeOn);
    t.click("Command3"); // clearing keeps the modes
    EXPECT_FALSE(t.e()["Text1"].imeOn);
    EXPECT_EQ(t.box("Command6"), "英数");
}

TEST(ToremaEditor, FinishOpensThePlayerWithTheHeaderJustRegistered) {
    Editor t;
    t.box("Text7") = "2";
    t.box("Text4") = "新しいクイズ";
    t.click("Command5");
    t.click("Command4");
    EXPECT_FALSE(t.platform.isOpen(t.editor));
    EXPECT_TRUE(t.platform.isOpen(t.player()));
    EXPECT_EQ(t.player().engine().questionLimit, 2);
    EXPECT_EQ(t.w().caption.substr(0, 18), "新しいクイズ");
}

TEST(ToremaEditor, PlayerMenuLeadsBackToTheEditor) {
    Editor t;
    t.click("Command4");
    t.player().onMenu("mnumake");
    EXPECT_TRUE(t.platform.isOpen(t.editor));
    EXPECT_FALSE(t.platform.isOpen(t.player()));
    EXPECT_FALSE(t.platform.quitCalled);
    t.platform.userCloses(t.editor);
    EXPECT_TRUE(t.platform.quitCalled);
}

} // namespace
} // namespace quiz::testing
