// torema's kind of question: showing, judging, revealing and the picture window.

#include "support/torema_fixture.hpp"

#include <gtest/gtest.h>

namespace quiz::testing {
namespace {

// Each test that calls askOnly gets a fresh fixture with question 1 already on screen, so no state
// carries over from one test to the next.
struct Torema1 : Torema {
    // A one-question quiz asked at once.
    void askOnly(const std::string& a1, const std::string& a2 = "", const std::string& a3 = "",
                 const std::string& picture = "") {
        // Empty a2, a3 and picture are passed on as empty fields. The explanation is fixed, and
        // the field-width test below relies on that.
        addQuestion(1, "首都は？", a1, a2, a3, "解説です", picture);
        setHeader(1, "q");
        start();
        ask();
    }
};

// One row of the judging table: up to three accepted answers, the typed text, the expected
// verdict, and label. The label is the text the correct-answer control holds once the question is
// asked, while that control is still hidden.
struct JudgeCase {
    const char* name;
    const char* a1;
    const char* a2;
    const char* a3;
    const char* typed;
    bool correct;
    const char* label;
};

// Lets GoogleTest print a case by its name in failure messages instead of dumping the struct's
// bytes.
void PrintTo(const JudgeCase& c, std::ostream* os) {
    *os << c.name;
}

class FreeAnswerJudging : public ::testing::TestWithParam<JudgeCase> {};

// Confirming shows exactly one of the right and wrong pictures, and the run's correct count
// becomes 1 only on a match. A verdict that is shown but not counted, or counted but not shown,
// fails here.
TEST_P(FreeAnswerJudging, ExactMatchWithAnAcceptedAnswer) {
    const JudgeCase& c = GetParam();
    Torema1 t;
    t.askOnly(c.a1, c.a2, c.a3);
    EXPECT_EQ(t.c(free_answer_player::correctAnswer).text, c.label);
    EXPECT_FALSE(t.c(free_answer_player::correctAnswer).visible);
    t.type(c.typed);
    t.confirm();
    EXPECT_EQ(t.c(player::rightPicture).visible, c.correct);
    EXPECT_EQ(t.c(player::wrongPicture).visible, !c.correct);
    EXPECT_EQ(t.run().correctCount, c.correct ? 1 : 0);
}

// The labels show how accepted answers are joined. The first is always included, even when empty,
// and each later non-empty one follows " または ", so "", "Y", "" gives " または Y" and three blanks
// give "". Matching is exact: a trailing blank, another width or another case is wrong, and an
// empty typed answer never matches, not even a blank accepted one.
INSTANTIATE_TEST_SUITE_P(
    Answers, FreeAnswerJudging,
    ::testing::Values(JudgeCase{"exact", "東京", "", "", "東京", true, "東京"},
                      JudgeCase{"typedBlankIsWrong", "東京", "", "", "東京 ", false, "東京"},
                      JudgeCase{"secondAnswer", "A", "B", "C", "B", true, "A または B または C"},
                      JudgeCase{"thirdAnswer", "A", "B", "C", "C", true, "A または B または C"},
                      JudgeCase{"firstAndThird", "X", "", "Z", "Z", true, "X または Z"},
                      JudgeCase{"onlyLater", "", "Y", "", "Y", true, " または Y"},
                      JudgeCase{"halfWidthOfFullWidth", "ＡＢＣ", "", "", "ABC", false, "ＡＢＣ"},
                      JudgeCase{"caseMatters", "abc", "", "", "ABC", false, "abc"},
                      JudgeCase{"emptyTypedIsWrong", "東京", "", "", "", false, "東京"},
                      JudgeCase{"blankAcceptedNeverMatches", "", "", "", "", false, ""}));

// Fields come back padded with blanks to widths of 150, 50 and 100, where each full-width
// character here takes two. 首都は？ has four characters, so 150 - 8 = 142 blanks follow it; 東京 gets
// 50 - 4 = 46 and 解説です gets 100 - 8 = 92.
TEST(FreeAnswerKind, ShowsTheFieldsAsRead) {
    Torema1 t;
    t.askOnly("東京", "とうきょう");
    EXPECT_EQ(t.c(player::question).text, "首都は？" + std::string(150 - 8, ' '));
    EXPECT_EQ(t.c(free_answer_player::acceptedAnswer1).text, "東京" + std::string(46, ' '));
    EXPECT_EQ(t.c(free_answer_player::explanation).text, "解説です" + std::string(92, ' '));
    EXPECT_FALSE(t.c(free_answer_player::explanation).visible);
    // While the question is open, focus is requested for the answer box and the ask button reads
    // 確定 instead of the 出題 that restart sets.
    EXPECT_EQ(t.w().focusRequest(), free_answer_player::answerBox);
    EXPECT_EQ(t.c(player::ask).text, "確定");
}

TEST(FreeAnswerKind, PictureOpensThePictureWindowAndTheNextAskClosesIt) {
    Torema t;
    t.addQuestion(1, "一", "1", "", "", "", "pics/one.jpg");
    t.addQuestion(2, "二", "2");
    t.setHeader(2, "q");
    t.fs.files["pics/one.jpg"] = "jpeg";
    // The picture is given both as a file and as a platform picture entry; the 200 width checked
    // below comes from this entry.
    t.platform.pictures["pics/one.jpg"] = ui::Picture{"pics/one.jpg", 200, 150};
    t.start();
    // The draw is fixed at 0.0 before asking, and the assertions below rely on it choosing
    // question 1, the only question with a picture.
    t.platform.randoms = {0.0};
    t.ask();
    ASSERT_TRUE(t.program.pictureOpen());
    EXPECT_EQ(t.program.pictureWindow()->state().windowPicture.source, "pics/one.jpg");
    EXPECT_EQ(t.c(player::picture).picture.width, 200);
    t.answer(true);
    EXPECT_TRUE(t.program.pictureOpen()); // stays until the next ask
    // Question 2 has no picture, so this ask closes the window and empties the question's picture
    // control.
    t.ask();
    EXPECT_FALSE(t.program.pictureOpen());
    EXPECT_TRUE(t.c(player::picture).picture.empty());
}

TEST(FreeAnswerKind, MissingPictureShowsAnEmptyPictureWindow) {
    Torema1 t;
    // nothing.jpg is in neither the file system nor the platform's pictures. The window still
    // opens, with no picture and a background of hex 0.
    t.askOnly("a", "", "", "nothing.jpg");
    EXPECT_TRUE(t.program.pictureOpen());
    EXPECT_TRUE(t.program.pictureWindow()->state().windowPicture.empty());
    EXPECT_EQ(t.program.pictureWindow()->state().background(), ui::Colour::hex(0));
}

// Restart clears the typed text and every field loaded from the question. It also hides the
// explanation, closes the picture window and gives the ask button back its 出題 caption.
TEST(FreeAnswerKind, RestartEmptiesAnswersAndClosesThePicture) {
    Torema1 t;
    t.askOnly("a", "b", "c", "x.jpg");
    t.type("zzz");
    t.player().onMenu(menu::restart);
    for (ui::ControlId box :
         {free_answer_player::answerBox, free_answer_player::acceptedAnswer1,
          free_answer_player::acceptedAnswer2, free_answer_player::acceptedAnswer3,
          free_answer_player::correctAnswer, free_answer_player::explanation})
        EXPECT_EQ(t.c(box).text, "") << box.name();
    EXPECT_FALSE(t.c(free_answer_player::explanation).visible);
    EXPECT_FALSE(t.program.pictureOpen());
    EXPECT_EQ(t.c(player::ask).text, "出題");
}

TEST(FreeAnswerKind, EnterInTheAnswerBoxMovesFocusToTheButton) {
    Torema1 t;
    t.askOnly("a");
    // The serial is saved because a second request for the same control leaves focusRequest
    // unchanged; a higher serial shows the request was made anew.
    const auto serial = t.w().focusSerial();
    // The key itself is not discarded.
    EXPECT_FALSE(t.player().onKeyPress(free_answer_player::answerBox, 13));
    EXPECT_EQ(t.w().focusRequest(), player::ask);
    EXPECT_GT(t.w().focusSerial(), serial);
    // Other keys pass through too, and they do not move the requested focus back to the box.
    EXPECT_FALSE(t.player().onKeyPress(free_answer_player::answerBox, 'a'));
    EXPECT_EQ(t.w().focusRequest(), player::ask);
}

// At the start the caption is 英数 with the input method on. The first click shows 全角 and leaves it
// on; the second click shows 英数 again and turns it off.
TEST(FreeAnswerKind, InputModeButtonNamesTheModeInForce) {
    Torema t;
    t.start();
    EXPECT_EQ(t.c(free_answer_player::inputModeButton).text, "英数");
    EXPECT_TRUE(t.c(free_answer_player::answerBox).imeOn);
    t.player().onClick(free_answer_player::inputModeButton);
    EXPECT_EQ(t.c(free_answer_player::inputModeButton).text, "全角");
    EXPECT_TRUE(t.c(free_answer_player::answerBox).imeOn);
    t.player().onClick(free_answer_player::inputModeButton);
    EXPECT_EQ(t.c(free_answer_player::inputModeButton).text, "英数");
    EXPECT_FALSE(t.c(free_answer_player::answerBox).imeOn);
    // A two-question quiz, the all-questions menu item and an ask follow, to show that asking
    // leaves the input method off.
    t.numberedQuiz(2);
    t.player().onMenu(menu::allQuestions);
    t.ask();
    EXPECT_FALSE(t.c(free_answer_player::answerBox).imeOn); // asking does not change the mode
}

// The first ask, with draws 0.0 and 0.9 queued, shows 問1. With ReadAt failing, the second ask
// moves the run to question 2, but the padded question field keeps 問1, hence trimBlanks.
TEST(FreeAnswerKind, FailedReadShowsTheQuestionReadBefore) {
    Torema t;
    t.numberedQuiz(2);
    t.start();
    t.platform.randoms = {0.0, 0.9};
    t.ask();
    t.answer(true);
    t.fs.failOn(MemoryFileSystem::Op::ReadAt);
    t.ask();
    EXPECT_EQ(t.run().currentNumber, 2);
    EXPECT_EQ(trimBlanks(t.c(player::question).text), "問1");
}

} // namespace
} // namespace quiz::testing
