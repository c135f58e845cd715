#pragma once
// The commands of quiztool, the command-line companion for quiz authors: export and import
// a kind's questions as CSV (or export them in Moodle's GIFT format), show one question, show
// and register the quiz header, and switch on and read a folder's results record.

#include "core/records/file_system.hpp"
#include "core/records/program_files.hpp"
#include "tools/quiztool/results.hpp"
#include "tools/quiztool/text_encoding.hpp"

#include <cstdint>
#include <istream>
#include <optional>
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

enum class Command { Help, Version, Export, Import, Header, Show, Results };

enum class ExportFormat { Csv, Gift };

struct Invocation {
    Command command = Command::Help;
    quiz::ProgramId program = quiz::ProgramId::Torema;
    std::string dir;                  // folder of the quiz files; empty: the current folder
    std::string csvPath;              // import: the CSV file, as given ("-": standard input)
    long long number = 0;             // show: the question number
    std::optional<std::string> count; // header: --count
    std::optional<std::string> name;  // header: --name
    // import: the CSV's encoding (Detect unless --encoding); export: Detect means UTF-8.
    Encoding encoding = Encoding::Detect;
    bool byteOrderMark = false;                     // export: --bom
    ExportFormat format = ExportFormat::Csv;        // export: --format
    std::string outputPath;                         // export: -o/--output; empty: standard output
    ResultsAction results = ResultsAction::Summary; // results: --enable, --csv
};

struct ParsedArguments {
    std::optional<Invocation> invocation;
    std::string error; // the usage error when there is no invocation
};

// Reads the command line (without the program name). Options may stand anywhere.
ParsedArguments parseArguments(const std::vector<std::string>& args);

std::string helpText();
std::string versionText();
// The line that reports a usage error, with the hint to the help.
std::string usageMessage(const std::string& error);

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
