// The results record's folder on the real disk: programs finishing at once each write a file
// of their own, a program killed while it writes leaves no cut file and no other run touched,
// nothing is made through a link, and a file of any size is read with little memory.

#include "core/records/file_system.hpp"
#include "core/run/results_record.hpp"
#include "robustness/disk_support.hpp"
#include "tools/quiztool/commands.hpp"
#include "tools/quiztool/csv.hpp"
#include "tools/quiztool/results.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>

namespace quiz::testing {
namespace {

namespace fsys = std::filesystem;

const std::string kFolder = "results-sorena";

struct ToolResult {
    int status = -1;
    std::string out;
    std::string err;
};

ToolResult tool(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = quiztool::run(args, diskFileSystem(), out, err);
    return {status, out.str(), err.str()};
}

// A run told apart from every other by its learner and the number it missed.
RunResult numberedRun(const std::string& user, int number) {
    RunResult run;
    run.when = "2026-12-13T10:00:00"; // one second for all: the names differ all the same
    run.program = "sorena";
    run.quizName = "理科";
    run.asked = 1;
    run.rate = "0";
    run.missed = {number};
    run.user = user;
    return run;
}

// How often each (learner, number) is in the record, read back as quiztool reads it.
std::map<std::pair<std::string, std::string>, int> runsInRecord() {
    const ToolResult r = tool({"results", "sorena", "--csv"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "") << "a line was cut or mixed";
    std::vector<quiztool::CsvRow> rows = quiztool::parseCsv(r.out);
    quiztool::restoreCells(rows);
    std::map<std::pair<std::string, std::string>, int> seen;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].fields.size(), std::size(kResultColumns));
        if (rows[i].fields.size() == std::size(kResultColumns))
            ++seen[{rows[i].fields[8], rows[i].fields[7]}];
    }
    return seen;
}

// Every file of the folder that the record reads is whole: the column names and one line.
void expectEveryFileWhole(int& hidden) {
    for (const auto& entry : fsys::directory_iterator(kFolder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with('.')) {
            ++hidden;
            continue;
        }
        const std::string bytes = TempFolder::read(entry.path().string());
        EXPECT_TRUE(bytes.starts_with(newResultsRecord())) << name;
        const std::string line = bytes.substr(std::min(bytes.size(), newResultsRecord().size()));
        EXPECT_TRUE(line.ends_with("\r\n") && line.find("\r\n") == line.size() - 2)
            << name << ": " << line;
    }
}

TEST(ResultsFolderOnDisk, MakeFolderMakesARealFolderAndNothingThroughALink) {
    TempFolder folder;
    FileSystem& fs = diskFileSystem();
    EXPECT_FALSE(fs.isFolder("a"));
    EXPECT_TRUE(fs.makeFolder("a"));
    EXPECT_TRUE(fs.isFolder("a"));
    EXPECT_TRUE(fs.makeFolder("a")); // there already
    EXPECT_FALSE(fs.makeFolder("missing/b"));

    TempFolder::write("file", "x");
    EXPECT_FALSE(fs.makeFolder("file"));
    EXPECT_FALSE(fs.isFolder("file"));

    fsys::create_directory_symlink("a", "to-a");
    EXPECT_FALSE(fs.isFolder("to-a"));
    EXPECT_FALSE(fs.makeFolder("to-a"));
    fsys::create_symlink("elsewhere", "dangling");
    EXPECT_FALSE(fs.makeFolder("dangling"));
    EXPECT_FALSE(fsys::exists("elsewhere"));
    EXPECT_TRUE(fsys::is_symlink("dangling"));
    EXPECT_TRUE(fsys::is_empty("a"));
}

TEST(ResultsFolderOnDisk, ALinkInPlaceOfTheFolderIsNeverWrittenThrough) {
    TempFolder folder;
    fsys::create_directory("elsewhere");
    fsys::create_directory_symlink("elsewhere", kFolder);
    TempFolder::write("results-sorena.csv", newResultsRecord());
    EXPECT_EQ(recordRun(diskFileSystem(), numberedRun("sato", 1)), RecordOutcome::Failed);
    EXPECT_TRUE(fsys::is_empty("elsewhere"));
    EXPECT_EQ(TempFolder::read("results-sorena.csv"), newResultsRecord());
    EXPECT_EQ(recordFailedMessage(diskFileSystem(), "sorena"),
              "成績を記録できませんでした（フォルダー results-sorena）。クイズはこのまま続けられま"
              "す。");
    // Nor does quiztool make the folder there.
    EXPECT_EQ(tool({"results", "sorena", "--enable"}).status, 1);
    EXPECT_TRUE(fsys::is_symlink(kFolder));
}

TEST(ResultsFolderOnDisk, ProgramsFinishingAtOnceEachKeepEveryRun) {
    TempFolder folder;
    ASSERT_EQ(tool({"results", "sorena", "--enable"}).status, 0);
    constexpr int kPrograms = 4;
    constexpr int kRuns = 25;
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> children;
    for (int p = 0; p < kPrograms; ++p) {
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(start[1]);
            char go = 0;
            // All start together, when the pipe is closed.
            [[maybe_unused]] const ssize_t started = ::read(start[0], &go, 1);
            int failed = 0;
            for (int n = 1; n <= kRuns; ++n)
                if (recordRun(diskFileSystem(), numberedRun("learner" + std::to_string(p), n)) !=
                    RecordOutcome::Written)
                    ++failed;
            std::_Exit(failed);
        }
        children.push_back(child);
    }
    ::close(start[0]);
    ::close(start[1]);
    for (const pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "runs not written";
    }

    const auto seen = runsInRecord();
    EXPECT_EQ(seen.size(), std::size_t(kPrograms * kRuns));
    for (int p = 0; p < kPrograms; ++p)
        for (int n = 1; n <= kRuns; ++n)
            EXPECT_EQ(seen.count({"learner" + std::to_string(p), std::to_string(n)}), 1u)
                << "learner" << p << ", run " << n;
    int hidden = 0;
    expectEveryFileWhole(hidden);
    EXPECT_EQ(hidden, 0);
    const ToolResult summary = tool({"results", "sorena"});
    EXPECT_EQ(summary.err, "");
    for (int p = 0; p < kPrograms; ++p)
        EXPECT_NE(summary.out.find("learner" + std::to_string(p) + ": 25 runs"), std::string::npos)
            << summary.out;
}

TEST(ResultsFolderOnDisk, AProgramKilledWhileItWritesLosesNoOtherRun) {
    TempFolder folder;
    ASSERT_EQ(tool({"results", "sorena", "--enable"}).status, 0);
    // A learner who has finished a run before.
    ASSERT_EQ(recordRun(diskFileSystem(), numberedRun("earlier", 1)), RecordOutcome::Written);
    constexpr int kKills = 12;
    std::mt19937 random(20261213);
    std::vector<int> told;     // runs a killed program had reported written
    std::vector<int> inFlight; // the run each was writing when it was killed
    for (int k = 0; k < kKills; ++k) {
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        std::fflush(nullptr);
        const int first = k * 100000;
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(report[0]);
            for (int n = first;; ++n)
                if (recordRun(diskFileSystem(), numberedRun("killed", n)) == RecordOutcome::Written)
                    if (::write(report[1], &n, sizeof n) != sizeof n)
                        ::_exit(1);
        }
        ::close(report[1]);
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(1000, 20000)(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        int n = 0;
        int last = first - 1;
        while (::read(report[0], &n, sizeof n) == sizeof n) {
            told.push_back(n);
            last = n;
        }
        ::close(report[0]);
        inFlight.push_back(last + 1);
    }

    auto seen = runsInRecord();
    const auto times = [&](const std::string& user, int n) {
        return seen[std::make_pair(user, std::to_string(n))];
    };
    EXPECT_EQ(times("earlier", 1), 1);
    for (const int n : told)
        EXPECT_EQ(times("killed", n), 1) << "run " << n;
    // The run being written when the program was killed is there whole, or not at all.
    std::size_t extra = 0;
    for (const int n : inFlight) {
        const int count = times("killed", n);
        EXPECT_LE(count, 1) << "run " << n;
        extra += static_cast<std::size_t>(count);
    }
    std::size_t killedRuns = 0;
    for (const auto& [key, count] : seen)
        if (key.first == "killed")
            killedRuns += static_cast<std::size_t>(count);
    EXPECT_EQ(killedRuns, told.size() + extra) << "a run that was never written is there";
    int hidden = 0;
    expectEveryFileWhole(hidden);
    std::printf("%zu runs written, %d of %d kills left a hidden unfinished file\n", told.size(),
                hidden, kKills);
}

// Runs quiztool in a child process: its exit status and the most memory it held, in KiB.
std::pair<int, long> toolInChild(const std::vector<std::string>& args) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        std::ostringstream out, err;
        std::_Exit(quiztool::run(args, diskFileSystem(), out, err));
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, usage.ru_maxrss};
}

TEST(ResultsFolderOnDisk, AHugeFileIsRefusedAndALargeOneIsReadInBlocks) {
    TempFolder folder;
    ASSERT_EQ(tool({"results", "sorena", "--enable"}).status, 0);
    ASSERT_EQ(recordRun(diskFileSystem(), numberedRun("sato", 1)), RecordOutcome::Written);
    // Files of zeros that take no room on the disk.
    const std::string big = kFolder + "/20261213-100001-big@pc-1.csv";
    TempFolder::write(big, "");
    fsys::resize_file(big, std::uint64_t{20} << 30);

    const ToolResult refused = tool({"results", "sorena"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "quiztool: " + big +
                               " is larger than 256 MiB, more than a results record ever holds; "
                               "it is not read\n");
    EXPECT_EQ(refused.out, "sato: 1 run, last rate 0 %, best rate 0 %\n");

    // At the limit: read through, one block at a time, as one line far too long.
    fsys::resize_file(big, quiztool::kLargestRecordFile);
    const auto started = std::chrono::steady_clock::now();
    const ToolResult read = tool({"results", "sorena", "--csv"});
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - started);
    EXPECT_EQ(read.status, 0);
    EXPECT_EQ(read.err, "quiztool: " + big + ":1: not a line of the results record, skipped\n");
    EXPECT_EQ(read.out, newResultsRecord().substr(3) + resultLine(numberedRun("sato", 1)));
    const auto [status, memory] = toolInChild({"results", "sorena"});
    EXPECT_EQ(status, 0);
    EXPECT_LT(memory, 64 * 1024) << "KiB held reading a file of 256 MiB";
    std::printf("a file of 256 MiB read in %lld ms, with at most %ld KiB held\n",
                static_cast<long long>(took.count()), memory);
}

} // namespace
} // namespace quiz::testing
