// The three programs headless, as the tests drive them: the real designs, shell, engine,
// kinds and editors over a 1000-question quiz in memory and the scripted platform.
//
// Run1000: one quiz run of 1000 questions with the limit at 1000 — "出題", then an answer,
// for every question (nine in ten right), until the run ends. Every iteration starts with
// "最初から" (restart), so each one draws all 1000 numbers afresh.
// EditorStep: one "次の問題" in the question editor, walking through the 1000 questions.
// EditorWalk1000: "次の問題" from question 1 to question 1000.

#include "bench/fixed_iterations.hpp"
#include "bench/quizzes.hpp"
#include "core/records/fields.hpp"
#include "support/program_fixture.hpp"
#include "support/program_traits.hpp"

#include <benchmark/benchmark.h>

namespace quiz::bench {
namespace {

using quiz::testing::ProgramFixture;

// Each program with the player's answer to question n of the seeded quiz and the editor's
// "次の問題" button.
struct Torema : testing::ToremaKind {
    static constexpr ui::ControlId next = free_answer_editor::next;
    static void answer(ProgramFixture<Assembly>& f, int n, bool right) {
        f.c(free_answer_player::answerBox).text = right ? freeAnswer(n) : "わからない";
        f.player().onClick(player::ask); // 確定
    }
};

struct Sorena : testing::SorenaKind {
    static constexpr ui::ControlId next = true_false_editor::next;
    static void answer(ProgramFixture<Assembly>& f, int n, bool right) {
        f.player().onClick(trueFalseRight(n) == right ? true_false_player::rightButton   // ○
                                                      : true_false_player::wrongButton); // ×
    }
};

struct Nobuta : testing::NobutaKind {
    static constexpr ui::ControlId next = multiple_choice_editor::next;
    static void answer(ProgramFixture<Assembly>& f, int n, bool right) {
        const int correct = choiceCorrect(n);
        const std::string wanted = choiceText(n, right ? correct : correct % 3 + 1);
        const std::vector<std::string>& rows = f.c(multiple_choice_player::choiceList).items;
        for (std::size_t row = 0; row < rows.size(); ++row)
            if (trimBlanks(rows[row]) == wanted) {
                f.player().onListClick(multiple_choice_player::choiceList, static_cast<int>(row));
                return;
            }
    }
};

template <typename P> void run1000(benchmark::State& state) {
    ProgramFixture<typename P::Assembly> f;
    seedQuiz(f.fs, P::id);
    PlayerWindow& window = f.start();
    for (auto _ : state) {
        window.onMenu(menu::restart); // 最初から
        for (int i = 0; i < kQuestions; ++i) {
            window.onClick(player::ask); // 出題
            if (!f.run().currentNumber) {
                state.SkipWithError("no question was drawn");
                return;
            }
            P::answer(f, *f.run().currentNumber, i % 10 != 9);
        }
        // The run is over: every question asked, 90 % right, the ask button disabled.
        if (f.run().askedCount != kQuestions || f.run().correctCount != kQuestions * 9 / 10 ||
            f.c(player::ask).enabled || !f.c(player::goodPicture).visible) {
            state.SkipWithError("the run did not end as expected");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kQuestions);
}

template <typename P> void editorStep(benchmark::State& state) {
    ProgramFixture<typename P::Assembly> f;
    seedQuiz(f.fs, P::id);
    QuestionEditor& editor = f.startEditor();
    std::string& number = f.box(f.assembly.editorKind.controls().numberBox);
    for (auto _ : state) {
        editor.onClick(P::next); // 次の問題
        if (number == "1000")
            number = "0";
    }
    if (f.box(P::questionBox).empty())
        state.SkipWithError("the editor shows no question");
}

template <typename P> void editorWalk(benchmark::State& state) {
    ProgramFixture<typename P::Assembly> f;
    seedQuiz(f.fs, P::id);
    QuestionEditor& editor = f.startEditor();
    std::string& number = f.box(f.assembly.editorKind.controls().numberBox);
    for (auto _ : state) {
        number = "0";
        for (int i = 0; i < kQuestions; ++i)
            editor.onClick(P::next);
        if (number != "1000") {
            state.SkipWithError("the walk did not reach question 1000");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kQuestions);
}

template <typename P> void registerProgram(const std::string& name) {
    const std::string prefix = "Program/" + name + "/";
    benchmark::RegisterBenchmark((prefix + "Run1000").c_str(), run1000<P>)
        ->Unit(benchmark::kMillisecond)
        ->Apply(fixedIterations);
    benchmark::RegisterBenchmark((prefix + "EditorStep").c_str(), editorStep<P>)
        ->Unit(benchmark::kMicrosecond)
        ->Apply(fixedIterations);
    benchmark::RegisterBenchmark((prefix + "EditorWalk1000").c_str(), editorWalk<P>)
        ->Unit(benchmark::kMillisecond)
        ->Apply(fixedIterations);
}

[[maybe_unused]] const bool registered = [] {
    registerProgram<Torema>("torema");
    registerProgram<Sorena>("sorena");
    registerProgram<Nobuta>("nobuta");
    return true;
}();

} // namespace
} // namespace quiz::bench
