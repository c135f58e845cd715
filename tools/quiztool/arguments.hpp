#pragma once
// quiztool's command line: what it asks for (an Invocation), read from the arguments, and the
// usage errors it can hold.

#include "core/records/program_files.hpp"
#include "core/records/quiz_header.hpp"
#include "tools/quiztool/html_export.hpp"
#include "tools/quiztool/results.hpp"
#include "tools/quiztool/text_encoding.hpp"
#include "tools/quiztool/worksheet.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quiztool {

enum class Command { Help, Version, Export, Import, Header, Show, Results, Print };

enum class ExportFormat { Csv, Gift, MoodleXml, Html };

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
    PageOptions page;                               // export --format html: the page's options
    std::string outputPath;                         // export: -o/--output; empty: standard output
                                                    // print: -o/--output, the PDF
    ResultsAction results = ResultsAction::Summary; // results: --enable, --csv
    bool answerKey = false;                         // print: --answers
    std::optional<std::uint32_t> shuffleSeed;       // print: --shuffle
    Paper paper = Paper::A4;                        // print: --paper
};

struct ParsedArguments {
    std::optional<Invocation> invocation;
    std::string error; // the usage error when there is no invocation
};

// The room of the quiz name in the header file, in bytes of code page 932.
inline constexpr std::size_t kHeaderNameBytes = quiz::QuizHeader::nameField.width;

// Reads the command line (without the program name). Options may stand anywhere.
ParsedArguments parseArguments(const std::vector<std::string>& args);

// What is wrong with the values of header's --count and --name, checked as the editor checks
// its total and name boxes; nothing when they may be registered. The count is half-width
// digits from 0 to the largest number of questions, as the total box takes them.
std::optional<std::string> headerOptionProblem(const Invocation& inv);

// The line that reports a usage error, with the hint to the help.
std::string usageMessage(const std::string& error);

} // namespace quiztool
