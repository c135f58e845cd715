#pragma once
// The commands of quiztool, the command-line companion for quiz authors: export and import
// a kind's questions as CSV (or export them in Moodle's GIFT format), show one question, show
// and register the quiz header, and switch on and read a folder's results record.

#include "core/records/file_system.hpp"
#include "tools/quiztool/arguments.hpp"
#include "tools/quiztool/help.hpp"
#include "tools/quiztool/results.hpp"

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace quiztool {

inline constexpr int kExitOk = 0;
inline constexpr int kExitDataError = 1;  // a file that cannot be read or written, bad data
inline constexpr int kExitUsageError = 2; // the command line itself is wrong

// The largest CSV import reads, 16 MiB: a quiz of at most 1000 questions takes less than
// 2 MiB. A larger file, or more on standard input, is refused before it is read.
inline constexpr std::uint64_t kCsvLimit = std::uint64_t{16} << 20;

// The commands one by one, as execute runs them, each in a file of its own
// (export_command.cpp, ...); results is in results.hpp.
int exportQuiz(const Invocation& inv, quiz::FileSystem& fs, std::ostream& out, std::ostream& err);
int importQuiz(const Invocation& inv, quiz::FileSystem& fs, std::istream& in, std::ostream& out,
               std::ostream& err);
int showQuestion(const Invocation& inv, quiz::FileSystem& fs, std::ostream& out, std::ostream& err);
int header(const Invocation& inv, quiz::FileSystem& fs, std::ostream& out, std::ostream& err);
int printWorksheet(const Invocation& inv, quiz::FileSystem& fs, std::ostream& err);
// The help paragraph of print.
std::string printHelp();

// Runs one command on the files of `fs`, reading standard input (import -) from `in`, writing
// its results to `out` and its errors and warnings to `err`; returns the exit status.
int execute(const Invocation& invocation, quiz::FileSystem& fs, std::istream& in, std::ostream& out,
            std::ostream& err);
// The same with an empty standard input.
int execute(const Invocation& invocation, quiz::FileSystem& fs, std::ostream& out,
            std::ostream& err);

// parseArguments, then execute; a usage error is reported on `err`.
int run(const std::vector<std::string>& args, quiz::FileSystem& fs, std::istream& in,
        std::ostream& out, std::ostream& err);
int run(const std::vector<std::string>& args, quiz::FileSystem& fs, std::ostream& out,
        std::ostream& err);

} // namespace quiztool
