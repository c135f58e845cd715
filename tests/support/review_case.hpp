#pragma once
// One case of "間違えた問題" that the engine plays alike in every program whose answers are
// counted on answer: the misses of the last finished run (a wrong answer and a time-out) are
// asked again, and nothing else. `Fixture` gives quiz(n), start(), ask(), answer(correct),
// ticks(k), run(), c(control), w() and player().

#include "core/run/menu_design.hpp"
#include "core/run/player_design.hpp"

#include <gtest/gtest.h>

#include <set>

namespace quiz::testing {

template <typename Fixture> void expectReviewOfTheQuestionsMissed(Fixture& t) {
    t.quiz(5);
    t.start();
    EXPECT_FALSE(t.w().menuEnabled(menu::reviewMissed));
    std::set<int> missed;
    for (int i = 0; i < 5; ++i) {
        t.ask();
        const int n = *t.run().currentNumber;
        if (i == 1) {
            t.ticks(20);
            missed.insert(n);
        } else {
            t.answer(i != 3);
            if (i == 3)
                missed.insert(n);
        }
    }
    EXPECT_TRUE(t.c(player::endPicture).visible);
    EXPECT_TRUE(t.w().menuEnabled(menu::reviewMissed));
    t.player().onMenu(menu::reviewMissed);
    EXPECT_EQ(t.run().askedCount, 0);
    EXPECT_FALSE(t.c(player::endPicture).visible);
    std::set<int> asked;
    for (int i = 0; i < 2; ++i) {
        t.ask();
        asked.insert(*t.run().currentNumber);
        t.answer(true);
    }
    EXPECT_EQ(asked, missed);
    EXPECT_EQ(t.run().askedCount, 2);
    EXPECT_TRUE(t.c(player::perfectPicture).visible);
    EXPECT_FALSE(t.c(player::ask).enabled);
    EXPECT_FALSE(t.w().menuEnabled(menu::reviewMissed));
}

} // namespace quiz::testing
