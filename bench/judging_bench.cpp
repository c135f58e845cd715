// torema's judging of one typed answer against a question's three accepted answers, as the
// kind does it on "確定": exact (the default) and gentle (判定 > ゆるやか, folded through ICU).
// The accepted answers are held as read from the record files, fill blanks included.
//
// Judge/<exact|gentle>/<right|wrong>: one judgement; a wrong answer compares all three.
// Fold: foldForGentleMatch of one typed answer.
// The ICU objects are made before timing starts (the first gentle judgement of a program
// run makes them once).

#include "bench/fixed_iterations.hpp"
#include "core/records/fields.hpp"
#include "kinds/free_answer/gentle_match.hpp"
#include "support/torema_fixture.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace quiz::bench {
namespace {

using quiz::testing::Torema;

void judge(benchmark::State& state, bool gentle, const std::string& typed) {
    Torema t;
    t.addQuestion(1, "日本の首都はどこ？", "とうきょう", "東京都", "TOKYO");
    t.setHeader(1, "判定");
    if (gentle)
        t.fs.files["torema-judging.txt"] = "gentle\r\n";
    t.start();
    t.ask();
    const DrawnQuestion& question = t.run().question;
    const GivenAnswer answer = TypedAnswer{typed};
    FreeAnswerKind& kind = t.assembly.kind;
    foldForGentleMatch(""); // makes the ICU objects
    for (auto _ : state)
        benchmark::DoNotOptimize(kind.judge(question, answer));
}

void Judge_exact_right(benchmark::State& s) {
    judge(s, false, "TOKYO");
}
void Judge_exact_wrong(benchmark::State& s) {
    judge(s, false, "ﾄｳｷｮｳﾄ");
}
void Judge_gentle_right(benchmark::State& s) {
    judge(s, true, "ＴＯＫＹＯ　");
}
void Judge_gentle_wrong(benchmark::State& s) {
    judge(s, true, "ﾄｳｷｮｳﾄ");
}

void Fold(benchmark::State& state) {
    const std::string typed = "ｳﾞｧｲｵﾘﾝ・コンチェルト　";
    foldForGentleMatch("");
    for (auto _ : state)
        benchmark::DoNotOptimize(foldForGentleMatch(typed));
}

BENCHMARK(Judge_exact_right)->Apply(fixedIterations);
BENCHMARK(Judge_exact_wrong)->Apply(fixedIterations);
BENCHMARK(Judge_gentle_right)->Apply(fixedIterations);
BENCHMARK(Judge_gentle_wrong)->Apply(fixedIterations);
BENCHMARK(Fold)->Apply(fixedIterations);

} // namespace
} // namespace quiz::bench
