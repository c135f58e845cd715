// Record files: reading and writing each typed record through readRecord/writeRecord, on the
// real disk (a scratch folder; every call opens and closes the file) and in memory. "Raw"
// moves the bytes only; "Typed" also encodes every field before a write or decodes every
// field after a read, as the windows do.

#include "bench/fixed_iterations.hpp"
#include "bench/quizzes.hpp"
#include "core/records/cp932.hpp"
#include "core/records/memory_file_system.hpp"

#include <benchmark/benchmark.h>

#include <utility>

namespace quiz::bench {
namespace {

// Each record type with its file, how a question fills it, and all of its getters.
struct Header {
    using Record = QuizHeader;
    static constexpr const char* file = "qcount2.txt";
    static constexpr int records = 1; // the header file holds record 1 alone
    // The number is ignored: the header always records kQuestions questions under the same name.
    static void fill(int, Record& r) { fillHeader(r, kQuestions); }
    static void use(const Record& r) {
        benchmark::DoNotOptimize(r.count());
        benchmark::DoNotOptimize(r.name());
    }
};

// fillFree fills both torema records at once, so the extra record made here is filled and then
// dropped, and WriteTyped's time includes filling it.
struct FreeQuestion {
    using Record = FreeAnswerQuestionRecord;
    static constexpr const char* file = kFreeAnswerQuestionFile;
    static constexpr int records = kQuestions;
    static void fill(int n, Record& r) {
        FreeAnswerExtraRecord e;
        fillFree(n, r, e);
    }
    static void use(const Record& r) {
        benchmark::DoNotOptimize(r.question());
        benchmark::DoNotOptimize(r.answer1());
        benchmark::DoNotOptimize(r.picture());
    }
};

// Mirrors FreeQuestion: the question record is filled alongside and dropped, so only the extra
// record's three fields are written or read.
struct FreeExtra {
    using Record = FreeAnswerExtraRecord;
    static constexpr const char* file = kFreeAnswerExtraFile;
    static constexpr int records = kQuestions;
    static void fill(int n, Record& r) {
        FreeAnswerQuestionRecord q;
        fillFree(n, q, r);
    }
    static void use(const Record& r) {
        benchmark::DoNotOptimize(r.explanation());
        benchmark::DoNotOptimize(r.answer2());
        benchmark::DoNotOptimize(r.answer3());
    }
};

struct TrueFalse {
    using Record = TrueFalseRecord;
    static constexpr const char* file = kTrueFalseFile;
    static constexpr int records = kQuestions;
    static void fill(int n, Record& r) { fillTrueFalse(n, r); }
    // answerValue stands in for the answer field, so ReadTyped touches all four fields of a sorena
    // record.
    static void use(const Record& r) {
        benchmark::DoNotOptimize(r.question());
        benchmark::DoNotOptimize(r.answerValue());
        benchmark::DoNotOptimize(r.explanation());
        benchmark::DoNotOptimize(r.picture());
    }
};

// The correct number and all three choices are read, so ReadTyped pays for every field of a nobuta
// question record.
struct ChoiceQuestion {
    using Record = MultipleChoiceQuestionRecord;
    static constexpr const char* file = kMultipleChoiceQuestionFile;
    static constexpr int records = kQuestions;
    static void fill(int n, Record& r) {
        MultipleChoiceExplanationRecord e;
        fillChoice(n, r, e);
    }
    static void use(const Record& r) {
        benchmark::DoNotOptimize(r.question());
        benchmark::DoNotOptimize(r.correct());
        for (int k = 1; k <= 3; ++k)
            benchmark::DoNotOptimize(r.choice(k));
        benchmark::DoNotOptimize(r.picture());
    }
};

struct ChoiceExplanation {
    using Record = MultipleChoiceExplanationRecord;
    static constexpr const char* file = kMultipleChoiceExplanationFile;
    static constexpr int records = kQuestions;
    static void fill(int n, Record& r) {
        MultipleChoiceQuestionRecord q;
        fillChoice(n, q, r);
    }
    static void use(const Record& r) { benchmark::DoNotOptimize(r.explanation()); }
};

// The file system under test with its file of kQuestions records already written.
struct OnDisk {
    // Each Setup makes its own scratch folder, so no two cases share a file on disk and no file
    // outlives its case.
    ScratchFolder folder;
    FileSystem& fs = diskFileSystem();
    std::string path(const char* file) const { return folder.file(file); }
};
struct InMemory {
    MemoryFileSystem fs;
    // The bare name addresses the memory file system's current folder, as the programs use it.
    std::string path(const char* file) const { return file; }
};

// Writes records 1..Kind::records before timing starts, so every read finds a record and every
// write lands on a record that already exists.
template <typename Kind, typename Place> struct Setup {
    Place place;
    // Initialised after `place`, which is declared first, so the place's folder already exists
    // when the path is built.
    std::string path = place.path(Kind::file);
    Setup() {
        for (int n = 1; n <= Kind::records; ++n) {
            typename Kind::Record r;
            Kind::fill(n, r);
            writeRecord(place.fs, path, n, r);
        }
    }
};

// Record numbers 1..count in turn.
int nextNumber(int& n, int count) {
    // Counts through 1..count, starting from n = 0. With count 1000, n runs 1, 2, …, 1000 and then
    // wraps round, since 1000 % 1000 + 1 = 1. With count 1 (the header), it is always 1.
    n = n % count + 1;
    return n;
}

template <typename Kind, typename Place> void readRaw(benchmark::State& state) {
    Setup<Kind, Place> s;
    typename Kind::Record r;
    int n = 0;
    for (auto _ : state) {
        if (!readRecord(s.place.fs, s.path, nextNumber(n, Kind::records), r))
            state.SkipWithError("read failed");
        // Only the record object is kept alive here; no getter runs, so no field is decoded and
        // the time is the file access alone.
        benchmark::DoNotOptimize(r);
    }
}

template <typename Kind, typename Place> void readTyped(benchmark::State& state) {
    Setup<Kind, Place> s;
    typename Kind::Record r;
    int n = 0;
    for (auto _ : state) {
        if (!readRecord(s.place.fs, s.path, nextNumber(n, Kind::records), r))
            state.SkipWithError("read failed");
        // The getters decode every field, which is the cost a window pays on top of the raw read.
        Kind::use(r);
    }
}

template <typename Kind, typename Place> void writeRaw(benchmark::State& state) {
    Setup<Kind, Place> s;
    typename Kind::Record r;
    // The record is filled once, as question 1, and those same bytes go to every record number, so
    // no encoding is timed.
    Kind::fill(1, r);
    int n = 0;
    for (auto _ : state) {
        if (!writeRecord(s.place.fs, s.path, nextNumber(n, Kind::records), r))
            state.SkipWithError("write failed");
    }
}

template <typename Kind, typename Place> void writeTyped(benchmark::State& state) {
    Setup<Kind, Place> s;
    typename Kind::Record r;
    int n = 0;
    for (auto _ : state) {
        // nextNumber updates n before the write below reads it, so record n receives question n's
        // text at number n.
        Kind::fill(nextNumber(n, Kind::records), r);
        if (!writeRecord(s.place.fs, s.path, n, r))
            state.SkipWithError("write failed");
    }
}

// Registers eight cases per record type: disk or memory, read or write, raw or typed, named
// Record/<name>/<Disk|Memory>/<case>.
template <typename Kind> void registerKind(const std::string& name) {
    using Run = void (*)(benchmark::State&);
    const std::pair<const char*, Run> cases[] = {{"Disk/ReadRaw", readRaw<Kind, OnDisk>},
                                                 {"Disk/ReadTyped", readTyped<Kind, OnDisk>},
                                                 {"Disk/WriteRaw", writeRaw<Kind, OnDisk>},
                                                 {"Disk/WriteTyped", writeTyped<Kind, OnDisk>},
                                                 {"Memory/ReadRaw", readRaw<Kind, InMemory>},
                                                 {"Memory/ReadTyped", readTyped<Kind, InMemory>},
                                                 {"Memory/WriteRaw", writeRaw<Kind, InMemory>},
                                                 {"Memory/WriteTyped", writeTyped<Kind, InMemory>}};
    for (const auto& [what, run] : cases)
        benchmark::RegisterBenchmark(("Record/" + name + "/" + what).c_str(), run)
            ->Apply(fixedIterations);
}

// The text conversions every typed field goes through, alone.
const std::string kSample = "第1000問　次の都道府県の県庁所在地をひらがなで答えなさい。";

// Times the text conversion alone, with no file: kSample into a fixed CP932 field of size 150.
void encodeField(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(toFixedCp932(kSample, 150));
}

void decodeField(benchmark::State& state) {
    // The bytes are made once before timing by the same encoder, so the decode reads a field as
    // toFixedCp932 leaves it in a record.
    const std::string bytes = toFixedCp932(kSample, 150);
    for (auto _ : state)
        benchmark::DoNotOptimize(fromCp932(bytes));
}

// Runs during static initialisation: six record types of eight cases each, 48 in all, plus the two
// CP932 conversions.
[[maybe_unused]] const bool registered = [] {
    registerKind<Header>("QuizHeader");
    registerKind<FreeQuestion>("FreeQuestion");
    registerKind<FreeExtra>("FreeExtra");
    registerKind<TrueFalse>("TrueFalse");
    registerKind<ChoiceQuestion>("ChoiceQuestion");
    registerKind<ChoiceExplanation>("ChoiceExplanation");
    benchmark::RegisterBenchmark("Cp932/EncodeField150", encodeField)->Apply(fixedIterations);
    benchmark::RegisterBenchmark("Cp932/DecodeField150", decodeField)->Apply(fixedIterations);
    return true;
}();

} // namespace
} // namespace quiz::bench
