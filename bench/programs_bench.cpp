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
#include "kinds/free_answer/free_answer_program.hpp"
#include "kinds/multiple_choice/multiple_choice_program.hpp"
#include "kinds/true_false/true_false_program.hpp"
#include "support/program_fixture.hpp"

#include <benchmark/benchmark.h>

namespace quiz::bench {
namespace {

using quiz::testing::ProgramFixture;

// Each program with the player's answer to question n and the editor's "次の問題" button.
struct Torema {
    using Assembly = FreeAnswerProgram;
    static constexpr ProgramId id = ProgramId::Torema;
    static constexpr const char* next = "Command8";
    static void answer(ProgramFixture<Assembly>& f, int n, bool right) {
        f.c("Text1").text = right ? freeAnswer(n) : "わからない";
        f.player().onClick("Command1"); // 確定
    }
};

struct Sorena {
    using Assembly = TrueFalseProgram;
    static constexpr ProgramId id = ProgramId::Sorena;
    static constexpr const char* next = "Command6";
    static void answer(ProgramFixture<Assembly>& f, int n, bool right) {
        f.player().onClick(trueFalseRight(n) == right ? "Command2" : "Command3"); // ○ or ×
    }
};

struct Nobuta {
    using Assembly = MultipleChoiceProgram;
    static constexpr ProgramId id = ProgramId::Nobuta;
    static constexpr const char* next = "Command6";
    static void answer(ProgramFixture<Assembly>& f, int n, bool right) {
        const int correct = choiceCorrect(n);
        const std::string wanted = choiceText(n, right ? correct : correct % 3 + 1);
        const std::vector<std::string>& rows = f.c("List1").items;
        for (std::size_t row = 0; row < rows.size(); ++row)
            if (trimBlanks(rows[row]) == wanted) {
                f.player().onListClick("List1", static_cast<int>(row));
                return;
            }
    }
};

template <typename P> void run1000(benchmark::State& state) {
    ProgramFixture<typename P::Assembly> f;
    seedQuiz(f.fs, P::id);
    PlayerWindow& player = f.start();
    for (auto _ : state) {
        player.onMenu("mnurestart"); // 最初から
        for (int i = 0; i < kQuestions; ++i) {
            player.onClick("Command1"); // 出題
            if (!f.run().currentNumber) {
                state.SkipWithError("no question was drawn");
                return;
            }
            P::answer(f, *f.run().currentNumber, i % 10 != 9);
        }
        // The run is over: every question asked, 90 % right, the ask button disabled.
        if (f.run().askedCount != kQuestions || f.run().correctCount != kQuestions * 9 / 10 ||
            f.c("Command1").enabled || !f.c("taihen").visible) {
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
    if (f.box("Text1").empty())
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
