// sorena headless: the true/false kind in the engine, and its editor.

#include "kinds/true_false/true_false_program.hpp"
#include "support/program_fixture.hpp"
#include "support/review_case.hpp"

#include <gtest/gtest.h>

#include <set>

namespace quiz::testing {
namespace {

// Test fixture for the true/false program; its helpers write records straight into the in-memory
// file system and press the two mark buttons by their text.
struct Sorena : ProgramFixture<TrueFalseProgram> {
    // Writes record n of kTrueFalseFile through writeRecord; explanation and picture default to
    // empty, and blank picture names load nothing.
    void addQuestion(int n, const std::string& question, bool right,
                     const std::string& explanation = "", const std::string& picture = "") {
        TrueFalseRecord r;
        r.setQuestion(question);
        r.setAnswer(right);
        r.setExplanation(explanation);
        r.setPicture(picture);
        writeRecord(fs, kTrueFalseFile, n, r);
    }
    // `count` statements; odd numbers are right (○), even ones wrong (×).
    void quiz(int count) {
        // Numbers start at 1, so quiz(3) makes statements 1 and 3 right and 2 wrong.
        for (int n = 1; n <= count; ++n)
            addQuestion(n, "文" + std::to_string(n), n % 2 == 1, "解説" + std::to_string(n));
        // The header total equals count, so the run ends after exactly count asks.
        setHeader(count, "○×");
    }
    // Any text other than "○" presses the wrong button, so "×" is never compared.
    void press(const char* mark) {
        player().onClick(std::string(mark) == "○" ? true_false_player::rightButton
                                                  : true_false_player::wrongButton);
    }
    // Works out the button from quiz()'s parity and so only holds for statements made by quiz();
    // e.g. current number 2 is wrong, so answer(true) presses × and answer(false) presses ○.
    void answer(bool correct) {
        const bool right = *run().currentNumber % 2 == 1;
        press(right == correct ? "○" : "×");
    }
};

// The marks are enabled only between an ask and an answer, and the ask button is disabled for that
// time.
TEST(SorenaPlay, CountsOnAnswerAndOpensTheMarksOnlyWhileAStatementIsOpen) {
    Sorena t;
    t.quiz(3);
    t.start();
    EXPECT_FALSE(t.c(true_false_player::rightButton).enabled);
    EXPECT_FALSE(t.c(true_false_player::wrongButton).enabled);
    t.ask();
    // The count rises on the answer, not on the ask.
    EXPECT_EQ(t.run().askedCount, 0);
    EXPECT_TRUE(t.c(true_false_player::rightButton).enabled);
    EXPECT_TRUE(t.c(true_false_player::wrongButton).enabled);
    EXPECT_FALSE(t.c(player::ask).enabled);
    EXPECT_EQ(t.c(player::ask).text, "出題");
    EXPECT_TRUE(t.c(player::countdownTimer).enabled);
    t.answer(true);
    EXPECT_EQ(t.run().askedCount, 1);
    EXPECT_EQ(t.run().correctCount, 1);
    EXPECT_TRUE(t.c(player::rightPicture).visible);
    EXPECT_FALSE(t.c(true_false_player::rightButton).enabled);
    EXPECT_FALSE(t.c(true_false_player::wrongButton).enabled);
    EXPECT_TRUE(t.c(player::ask).enabled);
    EXPECT_EQ(t.platform.beeps, 1);
    // Once the marks are disabled, a second press changes no count.
    t.press("○"); // locked: nothing more is recorded
    EXPECT_EQ(t.run().askedCount, 1);
}

// All four pairs of stored mark and pressed mark; the correct answer label already holds the
// stored mark before the press, but stays hidden.
TEST(SorenaPlay, JudgesByTheStoredMark) {
    for (bool right : {true, false}) {
        for (const char* pressed : {"○", "×"}) {
            Sorena t;
            t.addQuestion(1, "文", right);
            t.setHeader(1, "q");
            t.start();
            t.ask();
            EXPECT_EQ(t.c(true_false_player::correctAnswer).text, right ? "○" : "×");
            EXPECT_FALSE(t.c(true_false_player::correctAnswer).visible);
            t.press(pressed);
            const bool correct = (std::string(pressed) == "○") == right;
            EXPECT_EQ(t.c(player::rightPicture).visible, correct);
            EXPECT_EQ(t.c(player::wrongPicture).visible, !correct);
        }
    }
}

// Stores 5 in the answer field at byte 100 of the record, a value that is neither of the two
// marks.
TEST(SorenaPlay, ForeignAnswerValueIsRightForNeitherMark) {
    Sorena t;
    TrueFalseRecord r;
    r.setQuestion("文");
    Int16{100}.set(r.view(), 5);
    writeRecord(t.fs, kTrueFalseFile, 1, r);
    t.setHeader(1, "q");
    t.start();
    t.ask();
    // Neither mark is shown for a value the player does not know, and "○" is judged wrong.
    EXPECT_EQ(t.c(true_false_player::correctAnswer).text, "");
    t.press("○");
    EXPECT_TRUE(t.c(player::wrongPicture).visible);
}

// Writing record 2 alone makes a 444-byte file, so records are 222 bytes and record 2 starts at
// 222; bytes 322 and 323 are its byte 100, the answer field, and a right statement stores -1 there
// as two 0xFF bytes.
TEST(SorenaPlay, AnswerFlagBytesAreMinusOne) {
    Sorena t;
    t.addQuestion(2, "文", true);
    ASSERT_EQ(t.file("mondai3.txt").size(), 444u);
    EXPECT_EQ(t.file("mondai3.txt").substr(322, 2), "\xFF\xFF");
}

// The end picture is chosen from the share of right answers: 8 of 10 is 80% and gets goodPicture,
// 7 of 9 is about 77.8% and gets endPicture, and 2 of 2 gets perfectPicture.
TEST(SorenaPlay, EndThresholdEighty) {
    struct Case {
        int questions, correct;
        ui::ControlId picture;
    };
    for (const Case& c : {Case{10, 8, player::goodPicture}, Case{9, 7, player::endPicture},
                          Case{2, 2, player::perfectPicture}}) {
        Sorena t;
        t.quiz(c.questions);
        t.start();
        for (int i = 0; i < c.questions; ++i) {
            t.ask();
            // lastQuestionShown turns to 1 only on the ask of the final question.
            EXPECT_EQ(t.vars().lastQuestionShown, i == c.questions - 1 ? 1 : 0);
            EXPECT_TRUE(t.run().questionOpen);
            EXPECT_FALSE(t.run().over());
            // The first c.correct questions are answered right, the rest wrong.
            t.answer(i < c.correct);
            EXPECT_FALSE(t.run().questionOpen);
        }
        EXPECT_TRUE(t.c(c.picture).visible) << c.correct << "/" << c.questions;
        EXPECT_EQ(endPictureBox(t.run().endPicture), c.picture);
        // After the last answer the ask button stays disabled.
        EXPECT_FALSE(t.c(player::ask).enabled);
    }
}

// With the answer display on and a five-second limit, five ticks run the time out; it counts as a
// wrong answer, giving a rate of "0".
TEST(SorenaPlay, TimeOutCountsAndRevealsOnlyTheMarkBeforeTheLast) {
    Sorena t;
    t.quiz(3);
    t.start();
    t.player().onMenu(menu::showAnswerOn);
    t.player().onMenu(timeItem(5));
    t.ask();
    t.ticks(5);
    EXPECT_EQ(t.c(player::countdown).text, "時間切れ･･･");
    EXPECT_EQ(t.run().askedCount, 1);
    EXPECT_EQ(t.run().rate.text(), "0");
    // Only the mark is revealed on a time-out; the explanation stays hidden until an answer is
    // recorded.
    EXPECT_TRUE(t.c(true_false_player::correctAnswer).visible);
    EXPECT_FALSE(t.c(true_false_player::explanation).visible);
    EXPECT_FALSE(t.c(true_false_player::rightButton).enabled);
    EXPECT_TRUE(t.c(player::ask).enabled);
    t.ask(); // the ask leaves jikan as it is
    EXPECT_EQ(t.c(player::countdown).text, "時間切れ･･･");
    t.answer(true); // a recorded answer hides it
    EXPECT_FALSE(t.c(player::countdown).visible);
    EXPECT_TRUE(t.c(true_false_player::explanation).visible);
}

// Restarting in the middle of a question disables the marks, empties the correct answer label and
// resets the asked count to 0.
TEST(SorenaPlay, RestartDisablesTheMarksAndEmptiesTheMark) {
    Sorena t;
    t.quiz(3);
    t.start();
    t.ask();
    t.player().onMenu(menu::restart);
    EXPECT_FALSE(t.c(true_false_player::rightButton).enabled);
    EXPECT_FALSE(t.c(true_false_player::wrongButton).enabled);
    EXPECT_EQ(t.c(true_false_player::correctAnswer).text, "");
    EXPECT_FALSE(t.c(true_false_player::explanation).visible);
    EXPECT_TRUE(t.c(player::ask).enabled);
    EXPECT_EQ(t.run().askedCount, 0);
}

// A 300x300 picture is supplied both as a file and as a platform picture so that it loads; each
// click puts the clicked control last in the z-order, that is, in front.
TEST(SorenaPlay, PictureAndExplanationComeToTheFrontByAClick) {
    Sorena t;
    t.addQuestion(1, "文", true, "解説", "big.jpg");
    t.setHeader(1, "q");
    t.fs.files["big.jpg"] = "jpeg";
    t.platform.pictures["big.jpg"] = ui::Picture{"big.jpg", 300, 300};
    t.start();
    t.ask();
    EXPECT_EQ(t.c(player::picture).picture.width, 300);
    t.player().onClick(true_false_player::explanation);
    EXPECT_EQ(t.w().zOrder().back(), true_false_player::explanation);
    t.player().onClick(player::picture);
    EXPECT_EQ(t.w().zOrder().back(), player::picture);
    t.answer(true);
    EXPECT_FALSE(t.c(player::picture).picture.empty()); // stays until the next ask
}

// A statement made by quiz() has no picture name, so no path is loaded and the picture box stays
// empty.
TEST(SorenaPlay, BlankPictureNameLoadsNothing) {
    Sorena t;
    t.quiz(1);
    t.start();
    t.ask();
    EXPECT_TRUE(t.platform.loadedPaths.empty());
    EXPECT_TRUE(t.c(player::picture).picture.empty());
}

// Drawing a question runs no pending platform events.
TEST(SorenaPlay, DrawsWithoutHandlingEvents) {
    Sorena t;
    t.quiz(2);
    t.start();
    t.ask();
    EXPECT_EQ(t.platform.pendingEventRuns, 0);
}

// A stored "wall" wallpaper starts the startup timer; only when it fires are the countdown and
// correct-caption colours set and the sorena wall picture painted at the back.
TEST(SorenaPlay, StoredWallpaperColoursTheCountdownLabel) {
    Sorena t;
    t.fs.files["bg.txt"] = "\"wall\",\"\",0\r\n";
    t.start();
    EXPECT_TRUE(t.c(true_false_player::startupTimer).enabled);
    t.player().onTimer(true_false_player::startupTimer);
    EXPECT_EQ(t.c(player::countdown).back, ui::Colour::rgb(204, 255, 255));
    EXPECT_EQ(t.c(true_false_player::correctCaption).back, ui::Colour::rgb(255, 136, 136));
    EXPECT_EQ(t.w().paintLayer().front().picture.source, ":wall_sorena");
    t.fs.files["bg.txt"] = "\"yellow\",\"\",0\r\n"; // no mode in sorena
    // Reopening the player reads bg.txt again, and "yellow" leaves the background at 0x008080.
    t.program.openPlayer();
    EXPECT_EQ(t.w().background(), ui::Colour::hex(0x008080));
}

// --- editor ----------------------------------------------------------------------------------

struct SorenaEditor : Sorena {
    // Each test starts with the editor already open.
    SorenaEditor() { startEditor(); }
    void click(ui::ControlId control) { editor.onClick(control); }
    // Option 0 is ○, option 1 ×.
    static ui::ControlId option(int i) {
        // Any index other than 0 maps to the wrong option.
        return i == 0 ? true_false_editor::rightOption : true_false_editor::wrongOption;
    }
    // Reads the checked state of the option control from the editor's state.
    bool marked(int i) { return e()[option(i)].checked; }
    // Marks through optionClicked, the same path as a user click on the option.
    void mark(int i) { editor.optionClicked(option(i)); }
};

// Records 1 to 3 are stored; the fourth step of next goes past them to a number that was never
// written.
TEST(SorenaEditorTest, MarksFollowTheStoredAnswer) {
    SorenaEditor t;
    t.addQuestion(1, "正しい文", true);
    t.addQuestion(2, "誤りの文", false);
    t.addQuestion(3, "", false); // written with an empty statement: blanks, not empty
    t.box(editor::numberBox) = "1";
    t.click(editor::show);
    EXPECT_TRUE(t.marked(0));
    EXPECT_FALSE(t.marked(1));
    t.click(true_false_editor::next);
    EXPECT_FALSE(t.marked(0));
    EXPECT_TRUE(t.marked(1));
    t.click(true_false_editor::next);
    EXPECT_TRUE(t.marked(1));
    EXPECT_EQ(t.box(true_false_editor::questionBox), "");
    t.click(true_false_editor::next); // never written: neither marked
    EXPECT_FALSE(t.marked(0));
    EXPECT_FALSE(t.marked(1));
    EXPECT_EQ(t.platform.beeps, 0); // 問題表示 does not beep in sorena
}

// The refusals come in a fixed order: missing mark, question over 50, explanation over 50, picture
// over 20, then a bad number; the next one shows only after the earlier fault is removed.
TEST(SorenaEditorTest, ChecksComeFirstInTheirOrder) {
    SorenaEditor t;
    t.addQuestion(1, "ある", true);
    t.box(editor::numberBox) = "1";
    t.box(true_false_editor::questionBox) = std::string(51, 'x');
    t.click(editor::make);
    EXPECT_EQ(t.messages(), std::vector<std::string>{"正解が指定されていません。"});
    // No overwrite question is asked while a check fails.
    EXPECT_TRUE(t.platform.questions.empty());
    t.mark(1);
    t.click(editor::make);
    EXPECT_EQ(t.messages().back(), "問題は５０文字までです。");
    t.box(true_false_editor::questionBox) = "文";
    t.box(true_false_editor::explanationBox) = std::string(51, 'y');
    t.click(editor::make);
    EXPECT_EQ(t.messages().back(), "解説は５０文字までです。");
    t.box(true_false_editor::explanationBox) = "";
    t.box(true_false_editor::pictureBox) = std::string(21, 'p');
    t.click(editor::make);
    EXPECT_EQ(t.messages().back(), "画像名は半角２０文字までです。");
    t.box(true_false_editor::pictureBox) = "";
    t.box(editor::numberBox) = "1x";
    t.click(editor::make);
    EXPECT_EQ(t.messages().back(), "問題番号が不正です。");
    EXPECT_TRUE(t.platform.questions.empty());
    t.box(editor::numberBox) = "1";
    t.click(editor::make);
    // Record 1 already exists, so the valid store asks first under the caption "問題登録"; sorena
    // beeps once for its one record.
    ASSERT_EQ(t.platform.questions.size(), 1u);
    EXPECT_EQ(t.platform.questions[0].caption, "問題登録");
    EXPECT_EQ(t.platform.beeps, 1);
}

// The emoji cannot be held by code page 932; the store is refused before any file is made and
// without a beep.
TEST(SorenaEditorTest, CharactersCodePage932CannotHoldAreRefused) {
    SorenaEditor t;
    t.box(editor::numberBox) = "1";
    t.box(true_false_editor::questionBox) = "文";
    t.box(true_false_editor::explanationBox) = "\xF0\x9F\x98\x80"; // 😀
    t.mark(0);
    t.click(editor::make);
    EXPECT_EQ(t.messages(),
              std::vector<std::string>{"「\xF0\x9F\x98\x80」は保存できない文字です。"});
    EXPECT_FALSE(t.fs.exists("mondai3.txt"));
    EXPECT_EQ(t.platform.beeps, 0);
}

// Twenty full-width characters pass the check, which counts 20, but take 40 bytes in code page
// 932; the 20-byte field keeps 10 of them, which are 30 bytes in UTF-8, hence substr(0, 30).
TEST(SorenaEditorTest, PictureOfTwentyFullWidthCharactersKeepsTen) {
    SorenaEditor t;
    std::string name;
    for (int i = 0; i < 20; ++i)
        name += "画";
    t.box(editor::numberBox) = "1";
    t.box(true_false_editor::questionBox) = "文";
    t.box(true_false_editor::pictureBox) = name;
    t.mark(0);
    t.click(editor::make);
    EXPECT_TRUE(t.messages().empty());
    TrueFalseRecord r;
    readRecord(t.fs, kTrueFalseFile, 1, r);
    EXPECT_EQ(r.picture(), name.substr(0, 30));
    // Marking option 0 (○) stores -1 as the answer.
    EXPECT_EQ(r.answerValue(), -1);
}

// Clearing unchecks both options and empties the question box.
TEST(SorenaEditorTest, ClearUnmarksBoth) {
    SorenaEditor t;
    t.mark(0);
    t.box(true_false_editor::questionBox) = "x";
    t.click(editor::clear);
    EXPECT_FALSE(t.marked(0));
    EXPECT_FALSE(t.marked(1));
    EXPECT_EQ(t.box(true_false_editor::questionBox), "");
}

// mark(i) makes statement 1 right and statement 2 wrong, so pressing by number answers both right
// and the run ends on perfectPicture.
TEST(SorenaEditorTest, WriteAQuizAndPlayIt) {
    SorenaEditor t;
    const char* statements[] = {"太陽は東から昇る", "水は100度で凍る"};
    for (int i = 0; i < 2; ++i) {
        t.box(editor::numberBox) = std::to_string(i + 1);
        t.box(true_false_editor::questionBox) = statements[i];
        t.mark(i);
        t.click(editor::make);
    }
    t.box(editor::totalBox) = "2";
    t.box(true_false_editor::nameBox) = "理科";
    t.click(editor::registerHeader);
    t.click(editor::finish);
    ASSERT_TRUE(t.platform.isOpen(t.player()));
    for (int i = 0; i < 2; ++i) {
        t.ask();
        t.press(*t.run().currentNumber == 1 ? "○" : "×");
    }
    EXPECT_TRUE(t.c(player::perfectPicture).visible);
}

// Uses the review check shared with the other kinds.
TEST(SorenaPlay, ReviewsTheQuestionsMissed) {
    Sorena t;
    expectReviewOfTheQuestionsMissed(t);
}

} // namespace
} // namespace quiz::testing
