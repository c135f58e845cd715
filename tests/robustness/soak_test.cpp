// Soak test of the quiz run engine: thousands of random quiz runs per program with random
// option changes (question limit, show-answer switch, answer time), restarts, trips to the
// editor and back, answers right and wrong and time-outs, on quizzes of random size (an empty
// or a damaged header included). After every step the run must hold together: no number
// drawn twice in a run, no more right answers than questions asked, a well-formed rate, and
// a drawing that always ends, with the run ended once nothing is left to draw.
//
// QUIZKIT_SOAK_RUNS sets the number of quiz runs per program (default 3000).

#include "robustness/drivers.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <set>
#include <sstream>

namespace quiz::testing {
namespace {

int runsWanted() {
    if (const char* env = std::getenv("QUIZKIT_SOAK_RUNS"))
        return std::max(1, std::atoi(env));
    return 3000;
}

template <typename K> class Soak {
public:
    explicit Soak(unsigned seed) : rng_(seed) {}

    // Plays until `runs` quiz runs have started; returns the first broken rule, if any.
    std::string play(int runs) {
        while (runsStarted_ < runs) {
            newQuiz();
            // A few runs on each quiz; the step bound only guards the test itself.
            const int last = std::min(runs, runsStarted_ + pick(0, 7));
            for (int i = 0; i < 20000 && runsStarted_ <= last; ++i) {
                step();
                if (!problem_.empty())
                    return problem_;
            }
        }
        return problem_;
    }
    int asks() const { return asks_; }
    int runsEnded() const { return runsEnded_; }

private:
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }

    void newQuiz() {
        session_.reset();
        fs_ = MemoryFileSystem{};
        Session<K> author(fs_);
        const int written = chance(0.1) ? 0 : pick(1, chance(0.2) ? 150 : 25);
        author.addQuiz(written);
        // Now and then a header that does not match the questions: larger, smaller, zero,
        // below zero.
        if (chance(0.15)) {
            QuizHeader h;
            const int counts[] = {0, -1, -7, written + 5, written / 2, 1};
            writeHeader(fs_, programFiles(K::id).header, h,
                        static_cast<std::int16_t>(counts[pick(0, 5)]), "壊れ");
        }
        session_ = std::make_unique<Session<K>>(fs_);
        session_->start();
        newRun();
    }
    void newRun() {
        drawn_.clear();
        ++runsStarted_;
        endedCounted_ = false;
    }

    void fail(const std::string& what) {
        if (!problem_.empty())
            return;
        std::ostringstream out;
        Session<K>& s = *session_;
        out << K::name << ": " << what << " (run " << runsStarted_ << ", total "
            << s.run().totalQuestions << ", limit " << s.player().engine().questionLimit
            << ", asked " << s.run().askedCount << ", correct " << s.run().correctCount
            << ", rate '" << s.run().rate.text() << "', drawn " << drawn_.size() << ")";
        problem_ = out.str();
    }

    void ask() {
        Session<K>& s = *session_;
        const int total = std::max(1, s.run().totalQuestions);
        const bool allDrawn = static_cast<int>(drawn_.size()) >= total;
        const long long drawsBefore = s.platform.draws;
        s.platform.drawLimit = drawsBefore + 1'000'000;
        try {
            s.ask();
        } catch (const std::exception& e) {
            fail(e.what());
            return;
        }
        ++asks_;
        if (const auto n = s.run().currentNumber) {
            if (allDrawn)
                fail("a number was drawn after every number was drawn");
            if (*n < 1 || *n > total)
                fail("number " + std::to_string(*n) + " is out of the quiz");
            if (!drawn_.insert(*n).second)
                fail("number " + std::to_string(*n) + " was drawn twice in a run");
        } else if (!s.run().over() || s.canAsk() || !allDrawn) {
            fail("an ask without a question left the run open");
        }
    }

    void step() {
        Session<K>& s = *session_;
        if (endedCounted_) {
            // The run is over: start the next one, by the menu or by a trip to the editor.
            if (chance(0.8)) {
                s.player().onMenu(menu::restart);
            } else {
                s.player().onMenu(menu::make);
                s.editor.onClick(editor::finish); // 作成終了 opens a fresh player window
            }
            newRun();
            check();
            return;
        }
        const int r = pick(0, 999);
        if (r < 380) {
            if (s.canAsk())
                ask();
        } else if (r < 740) {
            if (s.answerOpen())
                s.answer(chance(0.6));
        } else if (r < 840) {
            // Let the countdown run: a few ticks, or until the time is up.
            const int ticks = chance(0.5) ? pick(1, 3) : 100;
            for (int i = 0; i < ticks && s.c(player::countdownTimer).enabled; ++i)
                s.player().onTimer(player::countdownTimer);
        } else if (r < 890) {
            const int limit = pick(0, 5); // the five limits, then all questions
            s.player().onMenu(limit < 5 ? menu::questionLimits[static_cast<std::size_t>(limit)].item
                                        : menu::allQuestions);
        } else if (r < 930) {
            s.player().onMenu(chance(0.5) ? menu::showAnswerOn : menu::showAnswerOff);
        } else if (r < 985) {
            s.player().onMenu(menu::answerTimes[static_cast<std::size_t>(pick(0, 6))].item);
        } else if (r < 995) {
            s.player().onMenu(menu::restart); // in the middle of a run
            newRun();
        } else {
            s.player().onMenu(menu::make);
            s.editor.onClick(editor::finish);
            newRun();
        }
        check();
    }

    void check() {
        Session<K>& s = *session_;
        const QuizRun& run = s.run();
        if (run.correctCount > run.askedCount)
            fail("more right answers than questions asked");
        if (run.askedCount > static_cast<int>(drawn_.size()))
            fail("more questions counted than drawn");
        if (!wellFormedRate(run.rate.text()))
            fail("rate text '" + run.rate.text() + "' is not well formed");
        if (K::id == ProgramId::Torema && run.askedCount != static_cast<int>(drawn_.size()))
            fail("torema counts each question when it is drawn");
        if (run.questionOpen != s.answerControlsOpen())
            fail(run.questionOpen ? "the question is open but its answer controls are locked"
                                  : "the answer controls are open without a question");
        if (run.questionOpen && !run.currentNumber)
            fail("a question is open without a number");
        const bool stuck = !s.canAsk() && !run.questionOpen && !s.c(player::countdownTimer).enabled;
        if (run.over() != stuck)
            fail(run.over() ? "the run is over but can still go on" : "the run is stuck, not over");
        const auto endPicture = endPictureBox(run.endPicture);
        if (run.over() && (!endPicture || !s.c(*endPicture).visible))
            fail("the run is over but its end picture is hidden");
        if (run.over() && !endedCounted_) {
            endedCounted_ = true;
            ++runsEnded_;
        }
    }

    std::mt19937 rng_;
    MemoryFileSystem fs_;
    std::unique_ptr<Session<K>> session_;
    std::set<int> drawn_;
    int runsStarted_ = 0;
    int runsEnded_ = 0;
    bool endedCounted_ = false;
    int asks_ = 0;
    std::string problem_;
};

template <typename K> void soak() {
    const auto start = std::chrono::steady_clock::now();
    Soak<K> soak(20240611u + static_cast<unsigned>(K::id));
    const int runs = runsWanted();
    const std::string problem = soak.play(runs);
    EXPECT_EQ(problem, "");
    // Many runs are played to their end (the others are restarted or left half-way).
    EXPECT_GT(soak.runsEnded(), runs / 3);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - start)
                        .count();
    std::cout << K::name << ": " << runs << " runs, " << soak.runsEnded() << " played to the end, "
              << soak.asks() << " asks in " << ms << " ms\n";
}

TEST(Soak, RateCheckFollowsThePattern) {
    for (const char* good : {"0", "5", "10", "99", "100", "66.6", "0.5", "9.9", "12.5"})
        EXPECT_TRUE(wellFormedRate(good)) << good;
    for (const char* bad : {"", "05", "1.0", "100.0", "101", ".5", "12.34", "-1", "1.", "1e2"})
        EXPECT_FALSE(wellFormedRate(bad)) << bad;
}

TEST(Soak, Torema) {
    soak<ToremaKind>();
}
TEST(Soak, Sorena) {
    soak<SorenaKind>();
}
TEST(Soak, Nobuta) {
    soak<NobutaKind>();
}

} // namespace
} // namespace quiz::testing
