// A torema quiz run driven headless through the player window's handlers.

#include "support/torema_fixture.hpp"

#include <gtest/gtest.h>

#include <set>

namespace quiz::testing {
namespace {

// The cases show the rate is cut, not rounded, to one decimal: 2/3 is 66.66… and gives "66.6", and
// 7/9 is 77.77… and gives "77.7". Whole results drop the decimal, so 3/3 gives "100" and 1/2 gives
// "50".
TEST(RateText, CutToOneDecimal) {
    struct Case {
        int correct, asked;
        const char* text;
    };
    // Each case is checked on its own, and the streamed fraction names the case that fails.
    for (const Case& c : {Case{2, 3, "66.6"}, Case{1, 3, "33.3"}, Case{1, 8, "12.5"},
                          Case{1, 200, "0.5"}, Case{3, 3, "100"}, Case{0, 1, "0"}, Case{1, 2, "50"},
                          Case{9, 10, "90"}, Case{7, 9, "77.7"}})
        EXPECT_EQ(rateText(c.correct, c.asked), c.text) << c.correct << "/" << c.asked;
}

// Five asks on a five-question quiz must draw five distinct numbers, so no number repeats within a
// run. After the fifth right answer the perfect picture shows and the ask button is disabled.
TEST(ToremaRun, FiveQuestionsDrawnOnceEachThenEndPicture) {
    Torema t;
    t.numberedQuiz(5);
    t.start();
    std::set<int> seen;
    for (int i = 1; i <= 5; ++i) {
        t.ask();
        ASSERT_TRUE(t.run().currentNumber);
        seen.insert(*t.run().currentNumber);
        // askedCount rises when the question is drawn, before it is answered, so after the i-th
        // ask it is already i.
        EXPECT_EQ(t.run().askedCount, i); // counted on draw
        EXPECT_EQ(t.c(player::ask).text, "確定");
        // lastQuestionShown is 1 only while the final question is open.
        EXPECT_EQ(t.vars().lastQuestionShown, i == 5 ? 1 : 0);
        t.answer(true);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_TRUE(t.c(player::perfectPicture).visible);
    EXPECT_FALSE(t.c(player::ask).enabled);
    EXPECT_EQ(t.c(player::ask).text, "確定");
    // There is one beep for each of the five questions answered here.
    EXPECT_EQ(t.platform.beeps, 5);
}

// The labels follow the run only after refreshViews, so each block of label checks comes after an
// explicit refresh.
TEST(ToremaRun, LabelsAreViewsOfTheRun) {
    Torema t;
    t.numberedQuiz(3);
    t.start();
    t.ask();
    t.player().refreshViews();
    EXPECT_EQ(t.c(player::askedCount).text, "1");
    // After one ask and no answer the rate reads "0", because no correct answer has been recorded
    // yet.
    EXPECT_EQ(t.c(player::rate).text, "0"); // the rate of the answers recorded so far
    EXPECT_EQ(t.c(free_answer_player::questionNumber).text, std::to_string(*t.run().currentNumber));
    EXPECT_EQ(t.c(player::totalQuestions).text, "3");
    EXPECT_EQ(t.c(player::questionLimit).text, "3");
    t.answer(true);
    t.ask();
    t.answer(false);
    t.player().refreshViews();
    EXPECT_EQ(t.c(player::askedCount).text, "2");
    EXPECT_EQ(t.c(player::correctCount).text, "1");
    // One right and one wrong out of two asked is 1/2, shown as "50".
    EXPECT_EQ(t.c(player::rate).text, "50");
}

// With a limit of 10 set from the menu, ten asks give ten distinct numbers out of thirty. After
// that the ask button is disabled, although twenty numbers are still undrawn.
TEST(ToremaRun, LimitOfTenInThirty) {
    Torema t;
    t.numberedQuiz(30);
    t.start();
    t.player().onMenu(limitItem(10));
    std::set<int> seen;
    for (int i = 0; i < 10; ++i) {
        t.ask();
        seen.insert(*t.run().currentNumber);
        t.answer(true);
    }
    EXPECT_EQ(seen.size(), 10u);
    EXPECT_FALSE(t.c(player::ask).enabled);
}

// One parameter row holds the number of questions answered in order, how many of the first ones
// are right, and the one picture that must be visible at the end.
struct EndCase {
    int questions, correct;
    ui::ControlId picture;
};

// Lets gtest print a failing row as "9 of 10" instead of raw bytes.
void PrintTo(const EndCase& e, std::ostream* os) {
    *os << e.correct << " of " << e.questions;
}

class ToremaEnd : public ::testing::TestWithParam<EndCase> {};

// Checks that exactly one end picture is visible, that the run is over, that its endPicture maps
// to that same control, and that no question is left open.
TEST_P(ToremaEnd, EndThresholdNinety) {
    const EndCase& e = GetParam();
    Torema t;
    t.numberedQuiz(e.questions);
    t.start();
    for (int i = 0; i < e.questions; ++i) {
        t.ask();
        t.answer(i < e.correct);
    }
    for (ui::ControlId p : {player::perfectPicture, player::goodPicture, player::endPicture})
        EXPECT_EQ(t.c(p).visible, p == e.picture) << p.name();
    EXPECT_TRUE(t.run().over());
    EXPECT_EQ(endPictureBox(t.run().endPicture), e.picture);
    EXPECT_FALSE(t.run().questionOpen);
}

// 9 of 10 is 90 and gives the good picture, while 8 of 10 is 80 and gives the plain end picture,
// which puts the good threshold at 90 for answered runs. 3 of 3 gives the perfect picture and 0 of
// 1 ends plainly.
INSTANTIATE_TEST_SUITE_P(Rates, ToremaEnd,
                         ::testing::Values(EndCase{10, 9, player::goodPicture},
                                           EndCase{10, 8, player::endPicture},
                                           EndCase{3, 3, player::perfectPicture},
                                           EndCase{1, 0, player::endPicture}));

// With a five-second limit the countdown label stays hidden at the ask and appears from the first
// tick, and each tick beeps once. The fifth tick times out and stops the timer, and the button is
// readied for the next ask. The question is not counted again and neither the right nor the wrong
// picture shows.
TEST(ToremaCountdown, FiveSecondsCountsDownWithBeepsThenTimesOut) {
    Torema t;
    t.numberedQuiz(3);
    t.start();
    t.player().onMenu(timeItem(5));
    t.ask();
    EXPECT_TRUE(t.c(player::countdownTimer).enabled);
    EXPECT_FALSE(t.c(player::countdown).visible);
    const char* texts[] = {"残り 4 秒", "残り 3 秒", "残り 2 秒", "残り 1 秒"};
    for (int i = 0; i < 4; ++i) {
        t.ticks(1);
        EXPECT_TRUE(t.c(player::countdown).visible);
        EXPECT_EQ(t.c(player::countdown).text, texts[i]);
        EXPECT_EQ(t.platform.beeps, i + 1);
    }
    t.ticks(1);
    EXPECT_EQ(t.c(player::countdown).text, "時間切れ･･･");
    EXPECT_EQ(t.platform.beeps, 5);
    EXPECT_FALSE(t.c(player::countdownTimer).enabled);
    EXPECT_EQ(t.c(player::ask).text, "出題"); // the next press asks
    EXPECT_TRUE(t.c(player::ask).enabled);
    EXPECT_EQ(t.run().askedCount, 1); // counted when drawn, not again
    EXPECT_EQ(t.run().rate.text(), "0");
    EXPECT_FALSE(t.c(player::rightPicture).visible);
    EXPECT_FALSE(t.c(player::wrongPicture).visible);
}

// The default 20-second limit stays silent for ten ticks. The eleventh tick leaves 9 seconds and
// gives the first beep.
TEST(ToremaCountdown, TwentySecondsFirstBeepsWithNineLeft) {
    Torema t;
    t.numberedQuiz(3);
    t.start();
    t.ask(); // the answer time is 20 seconds when the window opens
    t.ticks(10);
    EXPECT_EQ(t.platform.beeps, 0);
    t.ticks(1);
    EXPECT_EQ(t.c(player::countdown).text, "残り 9 秒");
    EXPECT_EQ(t.platform.beeps, 1);
}

// A time of 0 means no limit: the timer stays off and secondsLeft is 0, yet the question text is
// still shown.
TEST(ToremaCountdown, UnlimitedTimeRunsNoCountdown) {
    Torema t;
    t.numberedQuiz(3);
    t.start();
    t.player().onMenu(timeItem(0));
    t.ask();
    EXPECT_FALSE(t.c(player::countdownTimer).enabled);
    EXPECT_EQ(t.run().secondsLeft, 0);
    EXPECT_FALSE(t.c(player::question).text.empty());
}

// Answering two ticks in stops the timer and hides the countdown, and the button goes back to
// "出題".
TEST(ToremaCountdown, AnswerStopsAndHidesTheCountdown) {
    Torema t;
    t.numberedQuiz(3);
    t.start();
    t.ask();
    t.ticks(2);
    t.answer(true);
    EXPECT_FALSE(t.c(player::countdownTimer).enabled);
    EXPECT_FALSE(t.c(player::countdown).visible);
    EXPECT_EQ(t.c(player::ask).text, "出題");
}

// With show-answer on, a time-out before the last question reveals the correct answer but not the
// explanation.
TEST(ToremaTimeOut, RevealsAnswerWithoutExplanationBeforeTheLast) {
    Torema t;
    t.numberedQuiz(3);
    t.start();
    t.player().onMenu(menu::showAnswerOn);
    t.player().onMenu(timeItem(5));
    t.ask();
    t.ticks(5);
    EXPECT_TRUE(t.c(free_answer_player::correctAnswer).visible);
    EXPECT_FALSE(t.c(free_answer_player::explanation).visible);
}

TEST(ToremaTimeOut, WithShowAnswerOffRevealsNothing) {
    Torema t;
    t.numberedQuiz(3);
    t.start();
    t.player().onMenu(timeItem(5));
    t.ask();
    t.ticks(5);
    EXPECT_FALSE(t.c(free_answer_player::correctAnswer).visible);
    EXPECT_FALSE(t.c(free_answer_player::explanation).visible);
}

// Nine questions are answered, then the tenth times out and counts as not right, so 8 right gives
// 80 and 7 right gives 70. A time-out never gives the perfect picture. Here 80 already shows the
// good picture, while answered runs need 90 (see ToremaEnd).
TEST(ToremaTimeOut, AtTheLastQuestionRatesWithEightyAndNeverPerfect) {
    for (int correct : {8, 7}) {
        Torema t;
        t.numberedQuiz(10);
        t.start();
        t.player().onMenu(menu::showAnswerOn);
        for (int i = 0; i < 9; ++i) {
            t.ask();
            t.answer(i < correct);
        }
        t.player().onMenu(timeItem(5));
        t.ask();
        t.ticks(5);
        const bool high = correct == 8; // 8 of 10 is 80
        EXPECT_EQ(t.c(player::goodPicture).visible, high);
        EXPECT_EQ(t.c(player::endPicture).visible, !high);
        EXPECT_FALSE(t.c(player::perfectPicture).visible);
        EXPECT_EQ(t.run().endPicture, high ? EndPicture::Taihen : EndPicture::Syuryo);
        EXPECT_FALSE(t.c(player::ask).enabled);
        // The explanation only with the high rate.
        EXPECT_EQ(t.c(free_answer_player::explanation).visible, high);
        EXPECT_TRUE(t.c(player::countdown).visible);
        EXPECT_EQ(t.c(player::countdown).text, "時間切れ･･･");
    }
}

// The first wrong answer, given with show-answer off, reveals nothing. Once show-answer is on, the
// answer and explanation stay hidden while the question is open and appear only when it is
// answered.
TEST(ToremaRun, ShowAnswerOnRevealsAnswerAndExplanation) {
    Torema t;
    t.numberedQuiz(3);
    t.start();
    t.ask();
    t.answer(false);
    EXPECT_FALSE(t.c(free_answer_player::correctAnswer).visible);
    t.player().onMenu(menu::showAnswerOn);
    t.ask();
    EXPECT_FALSE(t.c(free_answer_player::correctAnswer).visible);
    EXPECT_FALSE(t.c(free_answer_player::explanation).visible);
    t.answer(false);
    EXPECT_TRUE(t.c(free_answer_player::correctAnswer).visible);
    EXPECT_TRUE(t.c(free_answer_player::explanation).visible);
}

// A restart during a running countdown closes the question, clears the counts and labels, and
// returns every number to the pool. Both numbers can then be drawn again, and an all-right run
// still ends perfect.
TEST(ToremaRestart, DuringCountdownResetsEverything) {
    Torema t;
    t.numberedQuiz(2);
    t.start();
    t.ask();
    t.answer(true);
    t.ask();
    t.ticks(3);
    EXPECT_TRUE(t.run().questionOpen);
    t.player().onMenu(menu::restart);
    EXPECT_FALSE(t.run().questionOpen);
    EXPECT_FALSE(t.run().over());
    t.player().refreshViews();
    EXPECT_FALSE(t.c(player::countdownTimer).enabled);
    EXPECT_FALSE(t.c(player::countdown).visible);
    EXPECT_EQ(t.c(player::askedCount).text, "0");
    EXPECT_EQ(t.c(player::correctCount).text, "0");
    EXPECT_EQ(t.c(player::rate).text, "0");
    EXPECT_EQ(t.c(free_answer_player::questionNumber).text, "");
    EXPECT_EQ(t.c(player::question).text, "");
    EXPECT_EQ(t.c(player::ask).text, "出題");
    EXPECT_TRUE(t.c(player::ask).enabled);
    EXPECT_EQ(t.vars().lastQuestionShown, 0);
    // Both numbers can be drawn again.
    std::set<int> seen;
    for (int i = 0; i < 2; ++i) {
        t.ask();
        seen.insert(*t.run().currentNumber);
        t.answer(true);
    }
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_TRUE(t.c(player::perfectPicture).visible);
}

// Without numberedQuiz the quiz has 0 questions, yet the first ask still draws number 1. The
// second ask finds nothing left and ends the run with the plain end picture, leaving the button
// disabled with the "出題" text.
TEST(ToremaDraw, EmptyQuizDrawsNumberOneThenEndsCleanly) {
    Torema t;
    t.start(); // no header: 0 questions
    t.ask();
    EXPECT_EQ(t.run().currentNumber, 1);
    EXPECT_EQ(t.c(player::ask).text, "確定");
    t.answer(false);
    EXPECT_TRUE(t.c(player::ask).enabled);
    EXPECT_EQ(t.c(player::ask).text, "出題");
    t.ask(); // nothing is left to draw
    EXPECT_FALSE(t.run().currentNumber);
    EXPECT_FALSE(t.run().questionOpen);
    EXPECT_EQ(t.run().endPicture, EndPicture::Syuryo);
    EXPECT_FALSE(t.c(player::ask).enabled);
    EXPECT_FALSE(t.c(player::countdownTimer).enabled);
    EXPECT_FALSE(t.c(player::countdown).visible);
    EXPECT_TRUE(t.c(player::endPicture).visible);
    EXPECT_EQ(t.c(player::ask).text, "出題");
}

// Lowering the limit to 10 after 11 asks does not end the run. Asking goes on until all twelve
// numbers are drawn, and the next ask ends it with the perfect picture, since every answer was
// right.
TEST(ToremaDraw, LimitLoweredBelowTheCountRunsUntilEveryQuestionIsDrawn) {
    Torema t;
    t.numberedQuiz(12);
    t.start();
    for (int i = 0; i < 11; ++i) {
        t.ask();
        t.answer(true);
    }
    t.player().onMenu(limitItem(10)); // 11 asked already: the limit can no longer be met
    t.ask();
    t.answer(true);
    EXPECT_TRUE(t.c(player::ask).enabled);
    t.ask(); // every number is drawn: the run ends without a question
    EXPECT_FALSE(t.run().currentNumber);
    EXPECT_FALSE(t.c(player::ask).enabled);
    EXPECT_TRUE(t.c(player::perfectPicture).visible);
}

// The first ask takes 0.0 and draws 1. On the second ask, the attempts with 0.0 hit the taken
// number 1, and 0.7 then draws 2. Each attempt lets pending events run, so three attempts give
// three runs.
TEST(ToremaDraw, LetsPendingEventsRunBetweenAttempts) {
    Torema t;
    t.numberedQuiz(2);
    t.start();
    t.platform.randoms = {0.0, 0.0, 0.0, 0.7};
    t.ask();
    EXPECT_EQ(t.run().currentNumber, 1);
    t.answer(true);
    const int before = t.platform.pendingEventRuns;
    t.ask(); // two attempts hit number 1 again, the third draws 2
    EXPECT_EQ(t.run().currentNumber, 2);
    EXPECT_EQ(t.platform.pendingEventRuns - before, 3);
    EXPECT_EQ(t.platform.reseeds, 2); // once per ask, not per attempt
}

// A restart fired from the pending-event hook in the middle of drawing ends the ask with nothing
// drawn and nothing counted.
TEST(ToremaDraw, RestartDuringTheDrawingEndsTheAsk) {
    Torema t;
    t.numberedQuiz(2);
    t.start();
    t.platform.onPendingEvents = [&] { t.player().onMenu(menu::restart); };
    t.ask();
    EXPECT_FALSE(t.run().currentNumber);
    EXPECT_EQ(t.run().askedCount, 0);
    EXPECT_EQ(t.c(player::ask).text, "出題");
    EXPECT_FALSE(t.c(player::countdownTimer).enabled);
}

// A random value just below 1 draws the highest number, 4 of 4.
TEST(ToremaDraw, NumberFromRandom) {
    Torema t;
    t.numberedQuiz(4);
    t.start();
    t.platform.randoms = {0.999};
    t.ask();
    EXPECT_EQ(t.run().currentNumber, 4);
}

} // namespace
} // namespace quiz::testing
