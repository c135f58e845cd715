// "間違えた問題": a run over the questions missed in the last finished run, in torema; the
// same engine rule serves sorena and nobuta (their tests hold one case each).

#include "core/run/menu_design.hpp"
#include "support/torema_fixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace quiz::testing {
namespace {

struct Review : Torema {
    bool canReview() { return w().menuEnabled(menu::reviewMissed); }
    // Asks `count` questions and answers those whose number is in `wrong` wrongly; returns
    // the numbers drawn, in order.
    std::vector<int> play(int count, const std::set<int>& wrong) {
        std::vector<int> drawn;
        for (int i = 0; i < count; ++i) {
            ask();
            drawn.push_back(*run().currentNumber);
            answer(wrong.count(drawn.back()) == 0);
        }
        return drawn;
    }
};

TEST(ReviewMissed, MenuPlaceAndFirstState) {
    const auto menu = playerMenu(ProgramId::Torema);
    ASSERT_GE(menu.size(), 2u);
    EXPECT_EQ(menu[0].name, menu::restart);
    EXPECT_EQ(menu[1].name, menu::reviewMissed);
    EXPECT_EQ(menu[1].caption, "間違えた問題");
    EXPECT_FALSE(menu[1].enabled);
    EXPECT_TRUE(menu[1].children.empty());
    Review t;
    t.numberedQuiz(3);
    t.start();
    EXPECT_FALSE(t.canReview());
    t.player().onMenu(menu::reviewMissed); // disabled: nothing happens even if it arrives
    EXPECT_TRUE(t.c(player::ask).enabled);
    EXPECT_EQ(t.run().askedCount, 0);
}

TEST(ReviewMissed, EnabledOnlyAfterARunThatEndedWithMisses) {
    Review t;
    t.numberedQuiz(4);
    t.start();
    t.play(3, {1, 2, 3, 4});
    EXPECT_FALSE(t.canReview()); // misses, but the run has not finished
    t.play(1, {});
    EXPECT_TRUE(t.canReview());
    t.player().onMenu(menu::restart); // the last finished run still had misses
    EXPECT_TRUE(t.canReview());
    t.play(4, {});
    EXPECT_FALSE(t.canReview()); // the last finished run missed nothing
}

TEST(ReviewMissed, AsksExactlyTheMissedQuestionsAtRandomFromZero) {
    Review t;
    t.numberedQuiz(10);
    t.start();
    const std::set<int> wrong{2, 5, 7, 9};
    t.play(10, wrong);
    EXPECT_TRUE(t.c(player::endPicture).visible);
    t.player().onMenu(menu::reviewMissed);
    t.player().refreshViews();
    EXPECT_EQ(t.c(player::askedCount).text, "0");
    EXPECT_EQ(t.c(player::correctCount).text, "0");
    EXPECT_EQ(t.c(player::rate).text, "0");
    EXPECT_FALSE(t.c(player::endPicture).visible);
    EXPECT_TRUE(t.c(player::ask).enabled);
    EXPECT_EQ(t.c(player::ask).text, "出題");
    EXPECT_EQ(t.vars().lastQuestionShown, 0);
    // Scripted randoms: the top of the range, then the bottom twice (drawn already).
    t.platform.randoms = {0.99, 0.0, 0.0, 0.0};
    const std::vector<int> drawn = t.play(4, {9});
    EXPECT_EQ(drawn.front(), 9);
    EXPECT_EQ(drawn[1], 2);
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()), wrong);
    EXPECT_EQ(t.run().askedCount, 4);
    EXPECT_EQ(t.run().correctCount, 3);
    EXPECT_EQ(t.run().rate.text(), "75");
    EXPECT_TRUE(t.c(player::endPicture).visible);
    EXPECT_FALSE(t.c(player::ask).enabled);
    EXPECT_EQ(t.run().totalQuestions, 10); // the quiz itself is untouched
    EXPECT_EQ(t.player().engine().questionLimit, 10);
}

TEST(ReviewMissed, RepeatsUntilNothingIsMissed) {
    Review t;
    t.numberedQuiz(6);
    t.start();
    t.play(6, {1, 3, 4});
    t.player().onMenu(menu::reviewMissed);
    EXPECT_EQ(t.play(3, {4}).size(), 3u);
    EXPECT_TRUE(t.canReview());
    t.player().onMenu(menu::reviewMissed);
    EXPECT_EQ(t.play(1, {}), std::vector<int>{4});
    EXPECT_TRUE(t.c(player::perfectPicture).visible);
    EXPECT_FALSE(t.canReview());
    // やり直し goes back to the whole quiz.
    t.player().onMenu(menu::restart);
    std::vector<int> all = t.play(6, {});
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(ReviewMissed, TimedOutQuestionsCountAsMissed) {
    Review t;
    t.numberedQuiz(3);
    t.start();
    t.player().onMenu(timeItem(5));
    t.ask();
    const int timedOut = *t.run().currentNumber;
    t.ticks(5);
    t.play(2, {});
    EXPECT_TRUE(t.canReview());
    t.player().onMenu(menu::reviewMissed);
    EXPECT_EQ(t.play(1, {}), std::vector<int>{timedOut});
    EXPECT_TRUE(t.c(player::perfectPicture).visible);
}

TEST(ReviewMissed, EndThresholdsAsInANormalRun) {
    // Ten misses reviewed: nine right gives 90 (taihen in torema); a last time-out gives 80.
    for (bool lastTimesOut : {false, true}) {
        Review t;
        t.numberedQuiz(10);
        t.start();
        t.play(10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        t.player().onMenu(menu::reviewMissed);
        t.play(8, {});
        t.play(1, lastTimesOut ? std::set<int>{} : std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        t.player().onMenu(timeItem(5));
        t.ask();
        if (lastTimesOut)
            t.ticks(5);
        else
            t.answer(true);
        EXPECT_TRUE(t.c(player::goodPicture).visible) << lastTimesOut;
        EXPECT_FALSE(t.c(player::ask).enabled);
    }
}

TEST(ReviewMissed, ForgottenWhenTheWindowOpensAgain) {
    Review t;
    t.numberedQuiz(2);
    t.start();
    t.play(2, {1});
    EXPECT_TRUE(t.canReview());
    t.player().onMenu(menu::make);
    t.editor.onClick(editor::finish);
    EXPECT_FALSE(t.canReview());
    t.player().onMenu(menu::reviewMissed);
    EXPECT_EQ(t.run().askedCount, 0);
    std::vector<int> all = t.play(2, {});
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<int>{1, 2}));
}

TEST(ReviewMissed, ChosenDuringTheDrawingEndsThatAsk) {
    Review t;
    t.numberedQuiz(3);
    t.start();
    t.play(3, {2});
    t.player().onMenu(menu::restart);
    t.platform.onPendingEvents = [&] { t.player().onMenu(menu::reviewMissed); };
    t.ask();
    EXPECT_FALSE(t.run().currentNumber);
    EXPECT_EQ(t.run().askedCount, 0);
    EXPECT_EQ(t.play(1, {}), std::vector<int>{2});
    EXPECT_TRUE(t.c(player::perfectPicture).visible);
}

} // namespace
} // namespace quiz::testing
