// torema's gentle judging made ready ahead of the first answer: handed to the platform's
// runner when the judging is chosen or restored, and safe to run beside judging on another
// thread, which folds texts as before.

#include "core/window/work_ahead.hpp"
#include "kinds/free_answer/gentle_match.hpp"
#include "kinds/free_answer/judging_choice.hpp"
#include "kinds/free_answer/player_design.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace quiz::testing {
namespace {

// Keeps the work handed to it, for as long as it is installed.
struct KeptWork {
    std::vector<std::function<void()>> handed;
    KeptWork() {
        ui::setWorkAheadRunner([this](std::function<void()> work) { handed.push_back(work); });
    }
    ~KeptWork() { ui::setWorkAheadRunner({}); }
    KeptWork(const KeptWork&) = delete;
    KeptWork& operator=(const KeptWork&) = delete;
};

TEST(GentleJudgingAhead, OnlyGentleJudgingIsMadeReadyAhead) {
    KeptWork runner;
    ui::WindowState window(freeAnswerPlayerDesign());
    showJudging(window, Judging::Exact);
    EXPECT_TRUE(runner.handed.empty());
    showJudging(window, Judging::Gentle);
    ASSERT_EQ(runner.handed.size(), 1u);
    runner.handed.front()(); // what the worker thread runs
    EXPECT_EQ(foldForGentleMatch("ﾄｳｷｮｳ"), "とうきょう");
}

TEST(GentleJudgingAhead, WithoutARunnerNothingIsDoneAhead) {
    bool ran = false;
    ui::workAhead([&] { ran = true; });
    EXPECT_FALSE(ran);
}

TEST(GentleJudgingAhead, PreparingOnAnotherThreadLeavesFoldingAsItWas) {
    const std::vector<std::pair<std::string, std::string>> folds = {{"ｶﾞ", "が"},
                                                                    {"トウキョウ", "とうきょう"},
                                                                    {"ＡＢＣ", "abc"},
                                                                    {" ｳﾞｧｲｵﾘﾝ　", "ゔぁいおりん"}};
    std::thread worker(prepareGentleMatch);
    for (int round = 0; round < 50; ++round)
        for (const auto& [typed, folded] : folds)
            EXPECT_EQ(foldForGentleMatch(typed), folded) << typed;
    worker.join();
    prepareGentleMatch(); // again, at once: nothing left to do
    for (const auto& [typed, folded] : folds)
        EXPECT_EQ(foldForGentleMatch(typed), folded) << typed;
}

} // namespace
} // namespace quiz::testing
