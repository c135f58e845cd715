/*
 * Builds the texts that the help and version commands print. helpText joins translated fixed
 * paragraphs with two parts made from the column table: each kind's CSV column names in English
 * and Japanese, and, through checksOf, each kind's text limits and value rules. Limits such as the
 * question range, the header name size and the CSV size come from constants filled into the
 * translated lines. terminalWidth estimates how wide a text shows on a terminal, and checksOf uses
 * it to wrap its lines before column 78.
 */
#include "tools/quiztool/help.hpp"

#include "core/records/utf8.hpp"
#include "tools/quiztool/arguments.hpp"
#include "tools/quiztool/columns.hpp"
#include "tools/quiztool/command_messages.hpp"
#include "tools/quiztool/commands.hpp"
#include "tools/quiztool/messages.hpp"
#include "tools/quiztool/results.hpp"

#include <variant>
#include <vector>

#ifndef QUIZKIT_VERSION
// Used only when the build defines no version. The macro must be a string literal, since
// versionText joins it to adjacent literals.
#define QUIZKIT_VERSION "unknown"
#endif

namespace quiztool {
namespace {

// The columns a text takes on a terminal: one per ASCII character, two per other one (the help
// holds no half-width katakana).
std::size_t terminalWidth(std::string_view text) {
    // Counts code points, not bytes. Example: "問題 75" has two non-ASCII code points (4 columns)
    // and three ASCII ones, so it is 7 columns wide though it is 9 bytes.
    std::size_t width = 0;
    for (const char32_t cp : quiz::toCodePoints(text))
        width += cp < 0x80 ? 1 : 2;
    return width;
}

// "  torema  question 75, answer1 25, ..." lines: each kind's checks as the column table has
// them, the columns named in the user's language, wrapped under the kind's name.
std::string checksOf(quiz::ProgramId id) {
    // items holds "label limit" for each column that has a text limit. rules gathers the value
    // clauses, each starting with "; ", to be appended after the last item.
    std::vector<std::string> items;
    std::string rules;
    for (const Column& column : layoutOf(id).columns) {
        // A column without a field has nothing to check.
        if (!column.field)
            continue;
        // A limit of zero means the column has no text limit to list.
        if (const std::size_t limit = column.textLimit())
            items.push_back(column.label() + " " + std::to_string(limit));
        const auto& value = column.field->value;
        // A mark column can only be ○ or ×. A number column is listed with its lo and hi bounds.
        if (std::holds_alternative<quiz::MarkValue>(value))
            rules += fill(tr("; {1} is ○ or ×"), {column.label()});
        else if (const auto* num = std::get_if<quiz::NumberValue>(&value))
            rules += fill(tr("; {1} is {2} to {3}"),
                          {column.label(), std::to_string(num->lo), std::to_string(num->hi)});
    }
    std::string name(quiz::programName(id));
    // resize pads a short name with blanks and cuts a longer one, so the name takes 8 columns and
    // items start at column 10. Continuation lines are indented to column 10 as well.
    name.resize(8, ' ');
    std::string out = "  " + name;
    std::size_t width = out.size();
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Each item but the last ends in a comma. The last one carries the rules string instead,
        // so it and the value clauses are measured and placed as one piece.
        const std::string item = items[i] + (i + 1 < items.size() ? "," : rules);
        // The first item never wraps. A later item goes to a new line when a blank plus its width
        // would pass 78 columns. Example: at width 70 an 8-column item would reach 79, so it
        // starts a new line and width becomes 18.
        if (i > 0 && width + 1 + terminalWidth(item) > 78) {
            out += "\n          ";
            // The new line's ten-blank indent puts the item under the first item's column.
            width = 10;
        } else if (i > 0) {
            out += ' ';
            ++width;
        }
        out += item;
        width += terminalWidth(item);
    }
    return out + "\n";
}

} // namespace

// Assembled on each call. The printing and results sections come from printHelp and resultsHelp
// and sit between the commands and the options.
std::string helpText() {
    // The order in which the kinds are listed, in both the column section and the checks section.
    constexpr quiz::ProgramId kPrograms[] = {quiz::ProgramId::Torema, quiz::ProgramId::Sorena,
                                             quiz::ProgramId::Nobuta};
    // columns and checks collect one block per kind, in kPrograms order, for the two generated
    // sections.
    std::string columns;
    std::string checks;
    for (const quiz::ProgramId id : kPrograms) {
        std::string name(quiz::programName(id));
        name.resize(8, ' ');
        // Two lines per kind: the English names after the padded kind name, then the Japanese
        // names below them, indented to the same column 10.
        columns += "  " + name + joined(layoutOf(id).columnNames()) + "\n" + "          " +
                   joined(layoutOf(id).japaneseColumnNames()) + "\n";
        checks += checksOf(id);
    }
    // Every kind's first column is the number, and each has a question column of one name.
    const KindLayout& torema = layoutOf(quiz::ProgramId::Torema);
    // Their labels fill {3} and {4} of the import-checks paragraph, with torema's table standing
    // for all kinds.
    const Column& number = torema.columns[0];
    const Column& question = torema.columns[torema.questionColumn];
    // The first paragraph is made a std::string so that every + after it appends to a string.
    // Values come in through fill. The name field's byte size is halved for full-width characters,
    // so a 40-byte field would show 20 full-width or 40 half-width. kCsvLimit is shifted right by
    // 20 to give MiB, so 8388608 bytes shows as 8. Each paragraph is a tr call of its own and is
    // translated separately.
    return std::string(tr(
               "Usage: quiztool [--dir D] COMMAND KIND [ARGUMENTS]\n"
               "\n"
               "Reads and writes the quiz files of the quiz kit for quiz authors. KIND is torema\n"
               "(free answer), sorena (true/false, ○/×) or nobuta (multiple choice) and picks "
               "that\n"
               "program's files in the folder D, or in the current folder without --dir.\n")) +
           "\n" +
           tr("Commands:\n"
              "  export KIND       Write the present questions as CSV to standard output: a\n"
              "                    header row, then one row per question in number order.\n"
              "                    The CSV is UTF-8 unless --encoding says otherwise; --format\n"
              "                    gift writes Moodle's GIFT format instead. Missing files read\n"
              "                    as an empty quiz; nothing is created.\n"
              "  import KIND FILE  Read questions from the CSV FILE (- for standard input) in\n"
              "                    the format export writes, and write them at their numbers.\n"
              "                    The CSV may be UTF-8, with or without a byte order mark, or\n"
              "                    code page 932 (as spreadsheets save it in Japan), with CR LF\n"
              "                    or LF line ends. Rows whose every field is empty (a row of\n"
              "                    commas only) are skipped. Every row is checked first, as\n"
              "                    the question editor checks it, and for text that does not\n"
              "                    fit its field in code page 932. If any row fails, nothing\n"
              "                    is written and each problem is reported as FILE:LINE:\n"
              "                    reason. The quiz header is not changed: register it with\n"
              "                    'header'.\n"
              "  header KIND       Print the question count and the quiz name.\n"
              "  header KIND --count N --name TEXT\n"
              "                    Register the count and/or the name (either option may be left\n"
              "                    out; what is not given keeps its stored value).\n"
              "  show KIND N       Print question N, one 'field: value' line per column.\n"
              "  help              Print this help.\n") +
           printHelp() + "\n" + resultsHelp() + "\n" +
           tr("Options (they may stand anywhere on the line):\n"
              "  --dir D           The folder that holds the quiz files.\n"
              "  --encoding E      utf-8 or cp932 (code page 932). import: read the CSV in E;\n"
              "                    without it, a file that is valid UTF-8 is read as UTF-8,\n"
              "                    any other as code page 932; a file that is neither, or\n"
              "                    that can be read both ways as different text, is\n"
              "                    refused. export: write the CSV in E (UTF-8 without it);\n"
              "                    text that code page 932 cannot hold is refused, naming the\n"
              "                    question and the column, and nothing is written.\n"
              "  --bom             export: begin the UTF-8 output with a byte order mark, so\n"
              "                    that a spreadsheet opening it by double-click reads UTF-8.\n"
              "  --format F        export: csv (the default) or gift, Moodle's GIFT format in\n"
              "                    UTF-8: torema as short-answer questions with their accepted\n"
              "                    answers, sorena as true/false, nobuta as multiple choice\n"
              "                    with the correct choice marked; the explanation is the\n"
              "                    general feedback, the quiz name the category, and a comment\n"
              "                    names the picture file.\n"
              "  -o, --output FILE export: write FILE instead of standard output; the file is\n"
              "                    replaced whole, or left as it was when writing fails. A\n"
              "                    file the quiz programs keep in the folder D (question\n"
              "                    files, header, settings, results, ...) is never replaced,\n"
              "                    by whatever name or link FILE reaches it.\n") +
           tr("  --format moodle-xml\n"
              "                    export: Moodle XML in UTF-8, for Moodle's question bank\n"
              "                    import: the question types of gift, each with its name,\n"
              "                    text, answers, explanation and picture (embedded in the\n"
              "                    question), filed under the quiz name (the program's name\n"
              "                    when it has none). A picture that cannot be read is left\n"
              "                    out with a warning.\n") +
           tr("  --format html     export: one web page (-o FILE.html) that plays the quiz in\n"
              "                    a browser, as the program's player window does, with no\n"
              "                    network and no other file: the questions, their pictures\n"
              "                    and the player are inside it. At the end of a run it shows\n"
              "                    the result line to copy or save for 'results'.\n"
              "  --answer-time S   html: the answer time in seconds (5, 10, 15, 20, 30 or 60;\n"
              "                    0 for no limit); --judging exact|gentle (torema) and\n"
              "                    --show-answer on|off the player's menu choices; --lock\n"
              "                    leaves them out of the page's menu.\n") +
           fill(tr("  --count N         header: the number of questions, a whole number from 0 to "
                   "{1}\n"
                   "                    in half-width digits.\n"
                   "  --name TEXT       header: the quiz name, at most {2} full-width or {3}\n"
                   "                    half-width characters.\n"),
                {std::to_string(kLastQuestion), std::to_string(kHeaderNameBytes / 2),
                 std::to_string(kHeaderNameBytes)}) +
           tr("  -h, --help        Print this help.\n"
              "  --version         Print the version.\n") +
           "\n" +
           tr("CSV columns, in this order: export writes the English names in the header row;\n"
              "import takes a header row of the English names or of the Japanese ones.\n") +
           columns + "\n" +
           fill(tr("Import checks: {3} is a whole number from {1} to {2}, each at most once;\n"
                   "{4} may not be empty. Limits in characters (a line break counts two):\n"),
                {std::to_string(kFirstQuestion), std::to_string(kLastQuestion), number.label(),
                 question.label()}) +
           checks +
           tr("Every text must hold only characters a quiz file can store (those of code page\n"
              "932) and fit its field, where a full-width character takes the room of two\n"
              "half-width ones.\n") +
           fill(tr("No text may hold a control character, nor a line break where the editor's box\n"
                   "has one line (a line break is CR LF or LF). A CSV larger than {1} MiB is\n"
                   "refused unread.\n"),
                {std::to_string(kCsvLimit >> 20)}) +
           "\n" + tr("Exit status: 0 success, 1 a file or data error, 2 a usage error.\n");
}

// Adjacent literals join at compile time, so with no version defined the line reads "quiztool
// (quizkit) unknown".
std::string versionText() {
    return "quiztool (quizkit) " QUIZKIT_VERSION "\n";
}

} // namespace quiztool
