// The one-line settings file: parsing and formatting the line, and reading and writing the
// file on the real disk (a write replaces the file through a synced sibling) and in memory.

#include "bench/fixed_iterations.hpp"
#include "bench/quizzes.hpp"
#include "core/records/memory_file_system.hpp"
#include "core/settings/settings_file.hpp"

#include <benchmark/benchmark.h>

namespace quiz::bench {
namespace {

// The lines the player window writes: a picture file as background, and a colour number.
const std::string kPictureLine = "\"ファイルから\",\"\",1\r\n";
// The colour line is also the file both read benchmarks load, so parse and read timings use the
// same text.
const std::string kColourLine = "\"色指定\",\"16744576\",0\r\n";

// The record used by the format and write benchmarks: colour mode with a colour number, and a
// numeric third item.
SettingsRecord sampleRecord() {
    SettingsRecord r;
    r.mode = SettingsItem::ofText("色指定");
    r.colour = SettingsItem::ofText("16744576");
    r.showAnswer = SettingsItem::ofNumber(1);
    return r;
}

void parsePicture(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(parseSettings(kPictureLine));
}

void parseColour(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(parseSettings(kColourLine));
}

void format(benchmark::State& state) {
    // The record is built once outside the loop, so only formatting is timed.
    const SettingsRecord r = sampleRecord();
    for (auto _ : state)
        benchmark::DoNotOptimize(formatSettings(r));
}

void readMemory(benchmark::State& state) {
    MemoryFileSystem fs;
    // The in-memory file is set up once; every iteration reads the same contents.
    fs.files["bg.txt"] = kColourLine;
    for (auto _ : state)
        benchmark::DoNotOptimize(readSettings(fs, "bg.txt"));
}

// A failed write stops the run with an error instead of timing it; each iteration rewrites the
// same name.
void writeMemory(benchmark::State& state) {
    MemoryFileSystem fs;
    const SettingsRecord r = sampleRecord();
    for (auto _ : state)
        if (!writeSettings(fs, "bg.txt", r))
            state.SkipWithError("write failed");
}

void readDisk(benchmark::State& state) {
    // The disk benchmarks work on a file inside a scratch folder, named through folder.file.
    ScratchFolder folder;
    const std::string path = folder.file("bg.txt");
    // Written once before timing, so every read finds the file already on disk.
    diskFileSystem().replace(path, kColourLine);
    for (auto _ : state)
        benchmark::DoNotOptimize(readSettings(diskFileSystem(), path));
}

void writeDisk(benchmark::State& state) {
    ScratchFolder folder;
    const std::string path = folder.file("bg.txt");
    const SettingsRecord r = sampleRecord();
    for (auto _ : state)
        if (!writeSettings(diskFileSystem(), path, r))
            state.SkipWithError("write failed");
}

// Each benchmark is registered under a Settings/ name and has fixedIterations applied to it.
BENCHMARK(parsePicture)->Name("Settings/ParsePictureLine")->Apply(fixedIterations);
BENCHMARK(parseColour)->Name("Settings/ParseColourLine")->Apply(fixedIterations);
BENCHMARK(format)->Name("Settings/Format")->Apply(fixedIterations);
BENCHMARK(readMemory)->Name("Settings/Memory/Read")->Apply(fixedIterations);
BENCHMARK(writeMemory)->Name("Settings/Memory/Write")->Apply(fixedIterations);
BENCHMARK(readDisk)->Name("Settings/Disk/Read")->Apply(fixedIterations);
BENCHMARK(writeDisk)->Name("Settings/Disk/Write")->Apply(fixedIterations);

} // namespace
} // namespace quiz::bench
