// torema's question editor, headless.

#include "support/torema_fixture.hpp"

#include <gtest/gtest.h>

namespace quiz::testing {
namespace {

// The boxes of one question, which "問題作成" stores and "クリア" empties.
constexpr ui::ControlId kQuestionBoxes[] = {
    free_answer_editor::questionBox, free_answer_editor::answer1Box,
    free_answer_editor::pictureBox,  free_answer_editor::explanationBox,
    free_answer_editor::answer2Box,  free_answer_editor::answer3Box};

// Fixture that opens the torema editor at once, leaving the title window closed.
struct Editor : Torema {
    Editor() { startEditor(); }
    void click(ui::ControlId control) { editor.onClick(control); }
    // Fills only the question and first answer, the least a stored question needs.
    void fillQuestion(const std::string& q, const std::string& a1) {
        box(free_answer_editor::questionBox) = q;
        box(free_answer_editor::answer1Box) = a1;
    }
};

// Opening the editor leaves qcount2.txt empty, so the total box reads "0" and the name box is
// empty.
TEST(ToremaEditor, OpensWithTheHeaderAndLeavesAnEmptyHeaderFile) {
    Editor t;
    EXPECT_TRUE(t.platform.isOpen(t.editor));
    EXPECT_FALSE(t.platform.isOpen(t.program.title()));
    EXPECT_EQ(t.box(editor::totalBox), "0");
    EXPECT_EQ(t.box(free_answer_editor::nameBox), "");
    EXPECT_EQ(t.box(editor::numberBox), "");
    EXPECT_EQ(t.file("qcount2.txt"), "");
    EXPECT_EQ(t.e().focusRequest(), editor::numberBox);
}

// "地理" takes 4 bytes of the 30-byte name field in code page 932, so the box shows it followed by
// 26 blanks.
TEST(ToremaEditor, NameBoxShowsTheNameWithItsBlanks) {
    Torema base;
    base.setHeader(3, "地理");
    base.program.start();
    base.program.title().onClick(title::make);
    EXPECT_EQ(base.editor.state()[free_answer_editor::nameBox].text, "地理" + std::string(26, ' '));
    EXPECT_EQ(base.editor.state()[editor::totalBox].text, "3");
}

// Question 3 goes to offset 600 of 300-byte records (900 bytes in all) and its extra record to
// offset 400 of 200-byte records (600 bytes); the 14-byte question is blank-filled to 150 bytes,
// the picture starts at byte 200, records 1 and 2 stay zero bytes, and there is one beep per
// record.
TEST(ToremaEditor, CreateWritesBothRecordsWithABeepEach) {
    Editor t;
    t.box(editor::numberBox) = "3";
    t.fillQuestion("日本の首都は？", "東京");
    t.box(free_answer_editor::answer2Box) = "とうきょう";
    t.box(free_answer_editor::explanationBox) = "一行目\r\n二行目";
    t.box(free_answer_editor::pictureBox) = "pics/tokyo.jpg";
    t.click(editor::make);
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

// Only show beeps; moving with next and previous fills the boxes silently, and past the last
// record every box comes back empty.
TEST(ToremaEditor, ShowFillsTrimmedBoxesAndBeepsOnlyForShow) {
    Editor t;
    t.addQuestion(1, "問一", "答一", "二", "三", "説明", "p.jpg");
    t.addQuestion(2, "問二", "答二");
    t.box(editor::numberBox) = "1";
    t.click(editor::show);
    EXPECT_EQ(t.platform.beeps, 1);
    EXPECT_EQ(t.box(free_answer_editor::questionBox), "問一");
    EXPECT_EQ(t.box(free_answer_editor::answer1Box), "答一");
    EXPECT_EQ(t.box(free_answer_editor::answer2Box), "二");
    EXPECT_EQ(t.box(free_answer_editor::answer3Box), "三");
    EXPECT_EQ(t.box(free_answer_editor::explanationBox), "説明");
    EXPECT_EQ(t.box(free_answer_editor::pictureBox), "p.jpg");
    t.click(free_answer_editor::next); // 次の問題
    EXPECT_EQ(t.box(editor::numberBox), "2");
    EXPECT_EQ(t.box(free_answer_editor::questionBox), "問二");
    EXPECT_EQ(t.box(free_answer_editor::answer2Box), "");
    t.click(free_answer_editor::next); // past the last: empty boxes
    EXPECT_EQ(t.box(editor::numberBox), "3");
    EXPECT_EQ(t.box(free_answer_editor::questionBox), "");
    t.click(free_answer_editor::previous); // 前の問題
    EXPECT_EQ(t.box(editor::numberBox), "2");
    EXPECT_EQ(t.box(free_answer_editor::questionBox), "問二");
    EXPECT_EQ(t.platform.beeps, 1);
}

// Previous does nothing on an empty box or at 1, while next on an empty box goes to 1.
TEST(ToremaEditor, NavigationAtTheStart) {
    Editor t;
    t.addQuestion(1, "問一", "答一");
    t.click(free_answer_editor::previous); // empty box: nothing happens
    EXPECT_EQ(t.box(editor::numberBox), "");
    t.click(free_answer_editor::next);
    EXPECT_EQ(t.box(editor::numberBox), "1");
    EXPECT_EQ(t.box(free_answer_editor::questionBox), "問一");
    t.click(free_answer_editor::previous); // at 1: nothing happens
    EXPECT_EQ(t.box(editor::numberBox), "1");
    t.box(editor::numberBox) = "2.5";
    t.click(free_answer_editor::next); // 3.5 shows question 4
    // The box keeps the fraction as typed.
    EXPECT_EQ(t.box(editor::numberBox), "3.5");
}

// Clear empties the question boxes but keeps the number; show with an empty number then refills
// them from record 1, the last one read.
TEST(ToremaEditor, ShowBelowOneRefillsTheLastRecordRead) {
    Editor t;
    t.addQuestion(1, "問一", "答一");
    t.box(editor::numberBox) = "1";
    t.click(editor::show);
    t.click(editor::clear); // クリア
    EXPECT_EQ(t.box(free_answer_editor::questionBox), "");
    EXPECT_EQ(t.box(editor::numberBox), "1");
    t.box(editor::numberBox) = "";
    t.click(editor::show);
    EXPECT_EQ(t.box(free_answer_editor::questionBox), "問一");
}

// The first confirmation is answered No, which leaves both files byte for byte as before; the
// probe box shows the old question, 4 characters taking 8 bytes, padded with 142 blanks to 150.
TEST(ToremaEditor, OverwriteAsksFirstAndNoWritesNothing) {
    Editor t;
    t.addQuestion(4, "古い問題", "古い", "", "昔の三");
    const std::string before = t.file("mondai2.txt") + t.file("mdkai.txt");
    t.box(editor::numberBox) = "4";
    t.fillQuestion("新しい問題", "新しい");
    t.platform.answers = {false};
    t.click(editor::make);
    ASSERT_EQ(t.platform.questions.size(), 1u);
    EXPECT_EQ(t.platform.questions[0].text, "問題を上書しますか？");
    EXPECT_EQ(t.platform.questions[0].caption, "問題の作成");
    EXPECT_EQ(t.box(free_answer_editor::probeBox), "古い問題" + std::string(142, ' '));
    EXPECT_EQ(t.file("mondai2.txt") + t.file("mdkai.txt"), before);
    // This store also writes the third answer's field, so "昔の三" is blanked.
    t.click(editor::make); // Yes: overwritten, the old third answer is blank now
    EXPECT_EQ(t.platform.beeps, 2);
    FreeAnswerExtraRecord x;
    readRecord(t.fs, kFreeAnswerExtraFile, 4, x);
    EXPECT_EQ(x.answer3(), std::string(50, ' '));
}

// The probe reads a record and asks about the overwrite before any check: "12abc" is asked about
// and only then refused, and so is a 76-character question; the file stays unchanged.
TEST(ToremaEditor, ProbeComesBeforeTheChecks) {
    Editor t;
    t.addQuestion(12, "ある", "a");
    const std::string before = t.file("mondai2.txt");
    t.box(editor::numberBox) = "12abc";
    t.fillQuestion("q", "a");
    t.click(editor::make);
    EXPECT_EQ(t.platform.questions.size(), 1u);
    EXPECT_EQ(t.messages(), std::vector<std::string>{"問題番号が不正です。"});
    t.box(editor::numberBox) = "12";
    t.fillQuestion(std::string(76, 'x'), "a");
    t.click(editor::make);
    EXPECT_EQ(t.platform.questions.size(), 2u);
    EXPECT_EQ(t.messages().back(), "問題は７５文字までです。");
    EXPECT_EQ(t.file("mondai2.txt"), before);
    EXPECT_EQ(t.platform.beeps, 0);
}

// One box set to one text, with the message the store must give.
struct CheckCase {
    ui::ControlId box;
    std::string text;
    const char* message; // nullptr: passes
};

// Lengths are counted with a kanji as two and a line break as two: 74 letters plus a CRLF count 76
// and fail against 75; 24 kanji plus "ef" is 50 and passes, while 25 kanji plus "e" is 51 and
// fails; 49 kanji plus a CRLF is 100 and passes, while 50 kanji plus a CRLF is 102 and fails.
TEST(ToremaEditor, LengthChecksCountCharactersAndLineBreaksAsTwo) {
    const std::string kanji = "字";
    auto rep = [](const std::string& u, int n) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += u;
        return s;
    };
    for (const CheckCase& c :
         {CheckCase{free_answer_editor::questionBox, rep(kanji, 75), nullptr},
          CheckCase{free_answer_editor::questionBox, rep(kanji, 76), "問題は７５文字までです。"},
          CheckCase{free_answer_editor::questionBox, rep("a", 74) + "\r\n",
                    "問題は７５文字までです。"},
          CheckCase{free_answer_editor::answer1Box, rep(kanji, 25), nullptr},
          CheckCase{free_answer_editor::answer1Box, rep("b", 26), "正解は２５文字までです。"},
          CheckCase{free_answer_editor::pictureBox, rep("c", 51), "ヒントは５０文字までです。"},
          // The further answers and the explanation are refused when their field would cut
          // them, never stored cut.
          CheckCase{free_answer_editor::answer2Box, rep(kanji, 25), nullptr},
          CheckCase{free_answer_editor::answer2Box, rep("d", 50), nullptr},
          CheckCase{free_answer_editor::answer2Box, rep(kanji, 26),
                    "正解２は全角２５文字（半角５０文字）までです。"},
          CheckCase{free_answer_editor::answer3Box, rep(kanji, 24) + "ef", nullptr},
          CheckCase{free_answer_editor::answer3Box, rep(kanji, 25) + "e",
                    "正解３は全角２５文字（半角５０文字）までです。"},
          CheckCase{free_answer_editor::explanationBox, rep(kanji, 50), nullptr},
          CheckCase{free_answer_editor::explanationBox, rep(kanji, 49) + "\r\n", nullptr},
          CheckCase{free_answer_editor::explanationBox, rep(kanji, 80),
                    "解説は全角５０文字（半角１００文字）までです。"},
          CheckCase{free_answer_editor::explanationBox, rep(kanji, 50) + "\r\n",
                    "解説は全角５０文字（半角１００文字）までです。"},
          // An answer the pupil could never type right is refused.
          CheckCase{free_answer_editor::answer1Box, "", "正解を入力してください。"},
          CheckCase{free_answer_editor::answer1Box, "  ", "正解を入力してください。"}}) {
        // Each case starts from a valid question and changes one box, so the given message is the
        // only fault.
        Editor t;
        t.box(editor::numberBox) = "1";
        t.fillQuestion("q", "a");
        t.box(c.box) = c.text;
        t.click(editor::make);
        if (c.message) {
            EXPECT_EQ(t.messages(), std::vector<std::string>{c.message}) << c.box.name();
            // A refusal leaves the extra-record file uncreated.
            EXPECT_FALSE(t.fs.exists("mdkai.txt"));
        } else {
            EXPECT_TRUE(t.messages().empty()) << c.box.name();
            EXPECT_EQ(t.platform.beeps, 2);
        }
    }
}

// 80 kanji count 160, over the explanation's 100; the text is refused and no extra record is
// written.
TEST(ToremaEditor, ExplanationOfEightyCharactersIsRefusedNotCut) {
    Editor t;
    std::string text;
    for (int i = 0; i < 80; ++i)
        text += "説";
    t.box(editor::numberBox) = "1";
    t.fillQuestion("q", "a");
    t.box(free_answer_editor::explanationBox) = text;
    t.click(editor::make);
    EXPECT_EQ(t.messages(),
              std::vector<std::string>{"解説は全角５０文字（半角１００文字）までです。"});
    EXPECT_FALSE(t.fs.exists(kFreeAnswerExtraFile));
}

// Empty question and answer boxes pass, which clears question 1 with the usual two beeps.
TEST(ToremaEditor, AnEmptyQuestionMayBeStoredWithoutAnAnswer) {
    // Storing blank boxes empties a question; only a question without an answer is refused.
    Editor t;
    t.box(editor::numberBox) = "1";
    t.fillQuestion("", "");
    t.click(editor::make);
    EXPECT_TRUE(t.messages().empty());
    EXPECT_EQ(t.platform.beeps, 2);
}

// 1001 is refused with the single limit message; the probe has created an empty question file, but
// no extra-record file exists.
TEST(ToremaEditor, LimitOfAThousandShownOnce) {
    Editor t;
    t.box(editor::numberBox) = "1001";
    t.fillQuestion("q", "a");
    t.click(editor::make);
    EXPECT_EQ(t.messages(), std::vector<std::string>{"作成できる問題は１０００問までです。"});
    EXPECT_EQ(t.file("mondai2.txt"), ""); // only the probe touched it
    EXPECT_FALSE(t.fs.exists("mdkai.txt"));
}

// Zero, negative, empty, non-numeric and fractional-below-one numbers are all refused before the
// probe, so no confirmation is asked and no file is made.
TEST(ToremaEditor, NumberBelowOneIsRefusedAndNothingIsWritten) {
    for (const char* number : {"0", "-2", "", "abc", "0.4"}) {
        Editor t;
        t.box(editor::numberBox) = number;
        t.fillQuestion("q", "a");
        t.click(editor::make);
        EXPECT_EQ(t.messages(), std::vector<std::string>{"問題番号が不正です。"}) << number;
        EXPECT_TRUE(t.platform.questions.empty());
        EXPECT_FALSE(t.fs.exists("mondai2.txt")) << number;
        EXPECT_EQ(t.platform.beeps, 0);
    }
}

// First the question write fails; then the question write succeeds and the extra write fails, and
// the question file is put back.
TEST(ToremaEditor, FailingWriteIsToldAndNotBeeped) {
    Editor t;
    t.box(editor::numberBox) = "1";
    t.fillQuestion("q", "a");
    t.fs.failOn(MemoryFileSystem::Op::WriteAt, "mondai2.txt");
    t.click(editor::make);
    EXPECT_EQ(t.messages(),
              std::vector<std::string>{"書き込みに失敗しました。問題は保存されていません。"});
    EXPECT_EQ(t.platform.beeps, 0);
    t.fs.clearFailures();
    t.fs.failOn(MemoryFileSystem::Op::WriteAt, "mdkai.txt");
    t.click(editor::make);
    EXPECT_EQ(t.platform.beeps, 0);
    EXPECT_EQ(t.messages().size(), 2u);
    // The question file got back what it held, its size included (the probe had made it
    // empty): the question is stored whole or not at all.
    EXPECT_EQ(t.file("mondai2.txt"), "");
}

// The header is a 16-bit count followed by a 30-byte name: 1000 is 0x03E8, stored as E8 03; 2.5 is
// stored as 2; -3 is stored as FD FF; an empty total is stored as 0.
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
        // A refused header leaves qcount2.txt empty and gives no beep; a stored one beeps once.
        Editor t;
        t.box(editor::totalBox) = c.total;
        t.box(free_answer_editor::nameBox) = c.name;
        t.click(editor::registerHeader);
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
    // Two characters that code page 932 cannot hold, each four bytes in UTF-8.
    const std::string tsuchiyoshi = "\xF0\xA0\xAE\xB7"; // 𠮷
    const std::string smile = "\xF0\x9F\x98\x80";       // 😀
    for (ui::ControlId b : kQuestionBoxes) {
        Editor t;
        t.box(editor::numberBox) = "1";
        t.fillQuestion("問", "答");
        // Appended to whatever the box holds, so the question and the first answer keep their
        // valid text; 𠮷 appears twice but is named once, in first-seen order.
        t.box(b) = t.box(b) + tsuchiyoshi + "と" + smile + tsuchiyoshi;
        t.click(editor::make);
        EXPECT_EQ(t.messages(), std::vector<std::string>{"「" + tsuchiyoshi + "」「" + smile +
                                                         "」は保存できない文字です。"})
            << b.name();
        EXPECT_EQ(t.file("mondai2.txt"), "") << b.name();
        EXPECT_FALSE(t.fs.exists("mdkai.txt")) << b.name();
        EXPECT_EQ(t.platform.beeps, 0) << b.name();
    }
    // The name box is not written by this store, so its character passes and both records are
    // stored.
    Editor t; // the characters of the number and name boxes are not stored by "問題作成"
    t.box(editor::numberBox) = "1";
    t.box(free_answer_editor::nameBox) = tsuchiyoshi;
    t.fillQuestion("問", "答");
    t.click(editor::make);
    EXPECT_TRUE(t.messages().empty());
    EXPECT_EQ(t.platform.beeps, 2);
}

// A read-only header file makes the registration fail with its own message and no beep.
TEST(ToremaEditor, FailingHeaderWriteIsTold) {
    Editor t;
    t.box(editor::totalBox) = "5";
    t.fs.readOnly.insert("qcount2.txt");
    t.click(editor::registerHeader);
    EXPECT_EQ(t.messages(),
              std::vector<std::string>{"書き込みに失敗しました。問題数は登録されていません。"});
    EXPECT_EQ(t.platform.beeps, 0);
}

// Clear empties the six question boxes but keeps the number, the name and the total.
TEST(ToremaEditor, ClearKeepsNumberNameAndTotal) {
    Editor t;
    for (ui::ControlId b : kQuestionBoxes)
        t.box(b) = "x";
    t.box(editor::numberBox) = "4";
    t.box(free_answer_editor::nameBox) = "名";
    t.box(editor::totalBox) = "9";
    t.click(editor::clear);
    for (ui::ControlId b : kQuestionBoxes)
        EXPECT_EQ(t.box(b), "") << b.name();
    EXPECT_EQ(t.box(editor::numberBox), "4");
    EXPECT_EQ(t.box(free_answer_editor::nameBox), "名");
    EXPECT_EQ(t.box(editor::totalBox), "9");
}

// Key 13 (Enter) in the question box is handled and shows "ok"; Enter in the explanation box or
// another key in the question box is not handled.
TEST(ToremaEditor, EnterInTheQuestionBoxSaysOk) {
    Editor t;
    EXPECT_TRUE(t.editor.onKeyPress(free_answer_editor::questionBox, 13));
    EXPECT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].text, "ok");
    EXPECT_EQ(t.platform.messages[0].caption, "hamon");
    EXPECT_FALSE(t.editor.onKeyPress(free_answer_editor::explanationBox, 13));
    EXPECT_FALSE(t.editor.onKeyPress(free_answer_editor::questionBox, 'a'));
}

// Each mode button switches its own box between "全角" with the IME on and "英数" with it off, leaving
// the other boxes alone.
TEST(ToremaEditor, InputModeButtonsSwitchTheirOwnBox) {
    Editor t;
    t.click(free_answer_editor::answer3Mode);
    EXPECT_EQ(t.box(free_answer_editor::answer3Mode), "英数");
    EXPECT_FALSE(t.e()[free_answer_editor::answer3Box].imeOn);
    EXPECT_TRUE(t.e()[free_answer_editor::answer2Box].imeOn);
    EXPECT_EQ(t.box(free_answer_editor::answer2Mode), "全角");
    t.click(free_answer_editor::answer3Mode);
    EXPECT_EQ(t.box(free_answer_editor::answer3Mode), "全角");
    EXPECT_TRUE(t.e()[free_answer_editor::answer3Box].imeOn);
    t.click(free_answer_editor::questionMode);
    EXPECT_FALSE(t.e()[free_answer_editor::questionBox].imeOn);
    t.click(editor::clear); // clearing keeps the modes
    EXPECT_FALSE(t.e()[free_answer_editor::questionBox].imeOn);
    EXPECT_EQ(t.box(free_answer_editor::questionMode), "英数");
}

// Finishing passes the total just registered to the player as its question limit; the name is 6
// characters of 3 UTF-8 bytes, so the caption's first 18 bytes are the name.
TEST(ToremaEditor, FinishOpensThePlayerWithTheHeaderJustRegistered) {
    Editor t;
    t.box(editor::totalBox) = "2";
    t.box(free_answer_editor::nameBox) = "新しいクイズ";
    t.click(editor::registerHeader);
    t.click(editor::finish);
    EXPECT_FALSE(t.platform.isOpen(t.editor));
    EXPECT_TRUE(t.platform.isOpen(t.player()));
    EXPECT_EQ(t.player().engine().questionLimit, 2);
    EXPECT_EQ(t.w().caption.substr(0, 18), "新しいクイズ");
}

// The menu goes back to the editor without quitting; closing the editor, the only open window,
// quits.
TEST(ToremaEditor, PlayerMenuLeadsBackToTheEditor) {
    Editor t;
    t.click(editor::finish);
    t.player().onMenu(menu::make);
    EXPECT_TRUE(t.platform.isOpen(t.editor));
    EXPECT_FALSE(t.platform.isOpen(t.player()));
    EXPECT_FALSE(t.platform.quitCalled);
    t.platform.userCloses(t.editor);
    EXPECT_TRUE(t.platform.quitCalled);
}

} // namespace
} // namespace quiz::testing
