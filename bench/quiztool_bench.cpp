// quiztool: exporting a 1000-question quiz to CSV and importing the same CSV back, for each
// kind, through the commands the executable runs (argument parsing included), in memory and
// on the real disk. An import writes every question file of the kind (on disk: replaced
// through synced sibling files).

#include "bench/fixed_iterations.hpp"
#include "bench/quizzes.hpp"
#include "core/records/memory_file_system.hpp"
#include "tools/quiztool/commands.hpp"

#include <benchmark/benchmark.h>

#include <sstream>

namespace quiz::bench {
namespace {

// The program's name doubles as quiztool's kind argument and as part of each benchmark's name.
std::string kindName(ProgramId id) {
    return std::string(programName(id));
}

// Runs quiztool; a failure ends the benchmark with the tool's errors.
bool runTool(benchmark::State& state, FileSystem& fs, const std::vector<std::string>& args,
             std::string* output = nullptr) {
    std::ostringstream out;
    std::ostringstream err;
    // Any status other than kExitOk stops the benchmark with the tool's error text; `output` is
    // set only after a successful run.
    if (quiztool::run(args, fs, out, err) != quiztool::kExitOk) {
        state.SkipWithError(("quiztool failed: " + err.str()).c_str());
        return false;
    }
    if (output)
        *output = out.str();
    return true;
}

// With `dir` empty, seedQuiz writes bare file names and the commands carry no --dir, so the tool
// works in the memory file system's current folder.
struct InMemory {
    MemoryFileSystem fs;
    std::string dir; // the current folder
    std::vector<std::string> args(std::vector<std::string> command) const { return command; }
    std::string csvPath() const { return "quiz.csv"; }
};

// Each benchmark gets its own scratch folder on disk, removed afterwards; every command is told
// the folder through --dir, and the CSV file lives in it too.
struct OnDisk {
    ScratchFolder folder;
    FileSystem& fs = diskFileSystem();
    // This relies on `folder` being declared first: it is created before this initialiser reads
    // its path.
    std::string dir = folder.path();
    std::vector<std::string> args(std::vector<std::string> command) const {
        command.insert(command.begin(), {"--dir", dir});
        return command;
    }
    std::string csvPath() const { return folder.file("quiz.csv"); }
};

template <typename Place> void exportQuiz(benchmark::State& state, ProgramId id) {
    Place place;
    seedQuiz(place.fs, id, kQuestions, place.dir);
    const std::vector<std::string> args = place.args({"export", kindName(id)});
    std::string csv;
    // Each iteration is one full export; only the last CSV is kept, to report its size as
    // csv_bytes.
    for (auto _ : state) {
        if (!runTool(state, place.fs, args, &csv))
            return;
        benchmark::DoNotOptimize(csv);
    }
    state.counters["csv_bytes"] = static_cast<double>(csv.size());
}

template <typename Place> void importQuiz(benchmark::State& state, ProgramId id) {
    Place place;
    seedQuiz(place.fs, id, kQuestions, place.dir);
    std::string csv;
    // One untimed export makes the CSV, which is then written to csvPath so that the import reads
    // it from the same file system.
    if (!runTool(state, place.fs, place.args({"export", kindName(id)}), &csv))
        return;
    place.fs.replace(place.csvPath(), csv);
    const std::vector<std::string> args = place.args({"import", kindName(id), place.csvPath()});
    std::string output;
    // Every iteration imports the same CSV over the same question files, so each one does the same
    // work.
    for (auto _ : state)
        if (!runTool(state, place.fs, args, &output))
            return;
    // This checks only the last run's report; the expected text spells out kQuestions (1000) as a
    // literal.
    if (output != "imported 1000 questions\n")
        state.SkipWithError(("unexpected output: " + output).c_str());
}

// Runs during static initialisation and registers four benchmarks per kind, 12 in all:
// Quiztool/<kind>/<Memory|Disk>/<Export1000|Import1000>.
[[maybe_unused]] const bool registered = [] {
    for (const ProgramId id : {ProgramId::Torema, ProgramId::Sorena, ProgramId::Nobuta}) {
        const std::string kind = kindName(id);
        benchmark::RegisterBenchmark(("Quiztool/" + kind + "/Memory/Export1000").c_str(),
                                     exportQuiz<InMemory>, id)
            ->Unit(benchmark::kMillisecond)
            ->Apply(fixedIterations);
        benchmark::RegisterBenchmark(("Quiztool/" + kind + "/Memory/Import1000").c_str(),
                                     importQuiz<InMemory>, id)
            ->Unit(benchmark::kMillisecond)
            ->Apply(fixedIterations);
        benchmark::RegisterBenchmark(("Quiztool/" + kind + "/Disk/Export1000").c_str(),
                                     exportQuiz<OnDisk>, id)
            ->Unit(benchmark::kMillisecond)
            ->Apply(fixedIterations);
        benchmark::RegisterBenchmark(("Quiztool/" + kind + "/Disk/Import1000").c_str(),
                                     importQuiz<OnDisk>, id)
            ->Unit(benchmark::kMillisecond)
            ->Apply(fixedIterations);
    }
    return true;
}();

} // namespace
} // namespace quiz::bench
