#include "tools/quiztool/results.hpp"

#include "core/run/results_record.hpp"
#include "tools/quiztool/commands.hpp"
#include "tools/quiztool/csv.hpp"
#include "tools/quiztool/messages.hpp"
#include "tools/quiztool/question_source.hpp"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <vector>

namespace quiztool {

namespace {

constexpr std::size_t kColumns = std::size(quiz::kResultColumns);
constexpr std::size_t kRateColumn = 5;
constexpr std::size_t kUserColumn = 8;

struct Learner {
    int runs = 0;
    std::string last;
    std::string best;
};

using RunVisitor = std::function<void(const std::vector<std::string>&)>;

bool isColumnNames(const std::vector<std::string>& fields) {
    return std::equal(fields.begin(), fields.end(), std::begin(quiz::kResultColumns),
                      std::end(quiz::kResultColumns));
}

// The record's files in the order their runs are read: the single file of an older record
// first, then the folder's files by name (their date and time first), the names without ".csv"
// compared, so that "...-7.csv" comes before "...-7-2.csv". Hidden files (a writer's
// unfinished file) and what is not a ".csv" file are no part of it. Nothing, told on `err`,
// when the folder cannot be read.
std::optional<std::vector<std::string>> recordFiles(quiz::FileSystem& fs, const std::string& file,
                                                    const std::string& folder, std::ostream& err) {
    std::vector<std::string> files;
    if (fs.fileSize(file))
        files.push_back(file);
    if (!fs.isFolder(folder))
        return files;
    auto names = fs.list(folder);
    if (!names) {
        err << fill(tr("quiztool: cannot read {1}"), {folder}) << '\n';
        return std::nullopt;
    }
    constexpr std::string_view kSuffix = ".csv";
    std::vector<std::string> stems;
    for (const std::string& name : *names)
        if (!name.starts_with('.') && name.ends_with(kSuffix) && name.size() > kSuffix.size())
            stems.push_back(name.substr(0, name.size() - kSuffix.size()));
    std::sort(stems.begin(), stems.end());
    for (const std::string& stem : stems) {
        const std::string path = inDir(folder, stem + std::string(kSuffix));
        if (fs.fileSize(path)) // a folder or anything else that is not a file is passed over
            files.push_back(path);
    }
    return files;
}

void tellNotALine(const std::string& path, std::size_t line, std::ostream& err) {
    // A line cut short (a full disk) or edited by hand: the others still count.
    err << fill(tr("quiztool: {1}:{2}: not a line of the results record, skipped"),
                {path, std::to_string(line)})
        << '\n';
}

// Whether the row is a run's line, as far as quiztool keeps it: its columns, a learner's
// name and a rate of at most kLongestKeptText bytes, and at most kLongestRecordLine bytes in
// all.
bool isRunLine(const CsvRow& row) {
    if (!row.error.empty() || row.fields.size() != kColumns ||
        row.fields[kUserColumn].size() > kLongestKeptText ||
        row.fields[kRateColumn].size() > kLongestKeptText)
        return false;
    std::size_t bytes = 0;
    for (const std::string& field : row.fields)
        bytes += field.size();
    return bytes <= kLongestRecordLine;
}

// Where the look through a row too long to hold has got to.
struct LongRow {
    bool inQuotes = false; // a quoted field is open
    bool afterCr = false;  // the last byte looked at was a CR
};

// Steps over the rest of a row too long to hold, counting its lines. True when the row ends
// in `text`: the line break that ends it is left at the start of `text`.
bool skipLongRow(std::string_view& text, LongRow& row, std::size_t& line) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool lfOfCrLf = c == '\n' && row.afterCr;
        row.afterCr = c == '\r';
        if (c == '"') {
            row.inQuotes = !row.inQuotes;
        } else if (c == '\r' || c == '\n') {
            if (!row.inQuotes) {
                text.remove_prefix(i);
                return true;
            }
            if (!lfOfCrLf)
                ++line;
        }
    }
    text = {};
    return false;
}

// Calls `onRun` with the fields of each run's line of one file of the record, each cell as the
// text it stands for; a line that is not one is told on `err` and skipped, the column names
// too. The file is read in blocks, so that no more than about two blocks and the longest line
// are ever held. False, told on `err`, when the file cannot be read or is too large to be a
// record's.
bool forEachRun(quiz::FileSystem& fs, const std::string& path, std::ostream& err,
                const RunVisitor& onRun) {
    const std::optional<std::uint64_t> size = fs.fileSize(path);
    if (!size) {
        err << fill(tr("quiztool: cannot read {1}"), {path}) << '\n';
        return false;
    }
    if (*size > kLargestRecordFile) {
        err << fill(tr("quiztool: {1} is larger than {2} MiB, more than a results record ever "
                       "holds; it is not read"),
                    {path, std::to_string(kLargestRecordFile >> 20)})
            << '\n';
        return false;
    }
    std::string block;
    std::string carried; // the start of a row that goes on in the next block
    std::string skipped; // bytes to look through for the end of a row too long to hold
    std::size_t line = 1;
    bool skipping = false;
    LongRow longRow;
    for (std::uint64_t offset = 0; offset < *size;) {
        block.resize(
            static_cast<std::size_t>(std::min<std::uint64_t>(kBlockBytes, *size - offset)));
        if (!fs.readAt(path, offset,
                       {reinterpret_cast<std::uint8_t*>(block.data()), block.size()})) {
            err << fill(tr("quiztool: cannot read {1}"), {path}) << '\n';
            return false;
        }
        std::string_view text = block;
        if (offset == 0 && text.starts_with(quiz::kUtf8ByteOrderMark))
            text.remove_prefix(quiz::kUtf8ByteOrderMark.size());
        offset += block.size();
        const bool atEnd = offset == *size;
        for (;;) {
            if (skipping) {
                skipping = !skipLongRow(text, longRow, line);
                if (skipping)
                    break;
            }
            carried.append(text);
            CsvPiece piece = parseCsvPiece(carried, line, atEnd);
            restoreCells(piece.rows);
            for (const CsvRow& row : piece.rows) {
                if (isColumnNames(row.fields))
                    continue;
                if (isRunLine(row))
                    onRun(row.fields);
                else
                    tellNotALine(path, row.line, err);
            }
            carried.erase(0, piece.used);
            line = piece.nextLine;
            if (carried.size() <= kLongestRecordLine)
                break;
            // A row longer than any line of the record: told, and looked through to its end.
            tellNotALine(path, line, err);
            skipped = std::move(carried);
            carried.clear();
            text = skipped;
            skipping = true;
            longRow = LongRow{};
        }
    }
    return true;
}

// Each run of every file, in order. A file that cannot be read is told and passed over; false
// when there was one.
bool forEachRun(quiz::FileSystem& fs, const std::vector<std::string>& files, std::ostream& err,
                const RunVisitor& onRun) {
    bool allRead = true;
    for (const std::string& path : files)
        if (!forEachRun(fs, path, err, onRun))
            allRead = false;
    return allRead;
}

int summary(quiz::FileSystem& fs, const std::vector<std::string>& files, std::ostream& out,
            std::ostream& err) {
    std::map<std::string, Learner> learners; // by name, in byte order
    std::size_t leftOut = 0;                 // runs of learners past kMostLearners
    const bool allRead = forEachRun(fs, files, err, [&](const std::vector<std::string>& fields) {
        auto found = learners.find(fields[kUserColumn]);
        if (found == learners.end()) {
            if (learners.size() == kMostLearners) {
                ++leftOut;
                return;
            }
            found = learners.emplace(fields[kUserColumn], Learner{}).first;
        }
        Learner& learner = found->second;
        const std::string& rate = fields[kRateColumn];
        ++learner.runs;
        learner.last = rate;
        if (learner.best.empty() ||
            std::strtod(rate.c_str(), nullptr) > std::strtod(learner.best.c_str(), nullptr))
            learner.best = rate;
    });
    if (learners.empty())
        out << tr("No runs are recorded yet.") << '\n';
    for (const auto& [name, learner] : learners) {
        const auto n = static_cast<unsigned long>(learner.runs);
        out << fill(trn("{1}: {2} run, last rate {3} %, best rate {4} %",
                        "{1}: {2} runs, last rate {3} %, best rate {4} %", n),
                    {name.empty() ? tr("(unknown user)") : name, std::to_string(learner.runs),
                     learner.last, learner.best})
            << '\n';
    }
    if (leftOut > 0)
        err << fill(trn("quiztool: the summary counts at most {1} learners; {2} run of further "
                        "learners is left out",
                        "quiztool: the summary counts at most {1} learners; {2} runs of further "
                        "learners are left out",
                        leftOut),
                    {std::to_string(kMostLearners), std::to_string(leftOut)})
            << '\n';
    return allRead ? kExitOk : kExitDataError;
}

// The column names, then every run's line written afresh, so that no cell reaches a
// spreadsheet as a formula, whatever wrote the line.
int lines(quiz::FileSystem& fs, const std::vector<std::string>& files, std::ostream& out,
          std::ostream& err) {
    const std::vector<std::string> names(std::begin(quiz::kResultColumns),
                                         std::end(quiz::kResultColumns));
    out << csvRow(names);
    const bool allRead = forEachRun(
        fs, files, err, [&](const std::vector<std::string>& fields) { out << csvRow(fields); });
    return allRead ? kExitOk : kExitDataError;
}

int enable(quiz::FileSystem& fs, const std::string& file, const std::string& folder,
           std::ostream& out, std::ostream& err) {
    if (fs.isFolder(folder)) {
        out << fill(tr("The results record is on already: {1}"), {folder}) << '\n';
        return kExitOk;
    }
    if (!fs.makeFolder(folder)) {
        err << fill(tr("quiztool: cannot make the folder {1}"), {folder}) << '\n';
        return kExitDataError;
    }
    out << fill(tr("The results record is on: {1}"), {folder}) << '\n';
    if (fs.fileSize(file))
        out << fill(tr("The runs recorded in {1} so far stay there and are read with the "
                       "new ones."),
                    {file})
            << '\n';
    return kExitOk;
}

} // namespace

std::string resultsHelp() {
    return tr("Results record (a teacher switches it on for a quiz folder):\n"
              "  results KIND --enable\n"
              "                    Switch the record on: make the folder results-KIND in the\n"
              "                    quiz folder. From then on, each run of KIND played to its\n"
              "                    end writes a file of its own there, named after the date\n"
              "                    and time, the user, the computer and the program's process\n"
              "                    (YYYYMMDD-HHMMSS-USER@COMPUTER-PROCESS.csv), so that runs on\n"
              "                    a shared drive never mix. It holds the column names and one\n"
              "                    line: date and time, program, quiz name, questions asked,\n"
              "                    correct answers, rate, answer time, the numbers answered\n"
              "                    wrongly or timed out, and the user's login name. Without\n"
              "                    the folder, nothing is recorded, except into a\n"
              "                    results-KIND.csv made by an older quiztool, which then gets\n"
              "                    a line per run.\n"
              "  results KIND      Print for each user the runs, the last rate and the best,\n"
              "                    from results-KIND.csv and then the folder's files by name.\n"
              "  results KIND --csv\n"
              "                    Print the record as one CSV in UTF-8, column names first,\n"
              "                    then the runs in the same order. A text a spreadsheet would\n"
              "                    take for a formula (one beginning with = + - @) has an\n"
              "                    apostrophe in front.\n");
}

int results(ResultsAction action, quiz::ProgramId program, const std::string& dir,
            quiz::FileSystem& fs, std::ostream& out, std::ostream& err) {
    const std::string_view name = quiz::programName(program);
    const std::string file = inDir(dir, quiz::resultsFileName(name));
    const std::string folder = inDir(dir, quiz::resultsFolderName(name));
    if (action == ResultsAction::Enable)
        return enable(fs, file, folder, out, err);
    if (!fs.isFolder(folder) && !fs.fileSize(file)) {
        err << fill(tr("quiztool: there is no results record {1}; a teacher switches it on "
                       "with 'quiztool results {2} --enable'"),
                    {folder, std::string(name)})
            << '\n';
        return kExitDataError;
    }
    const auto files = recordFiles(fs, file, folder, err);
    if (!files)
        return kExitDataError;
    if (action == ResultsAction::Csv)
        return lines(fs, *files, out, err);
    return summary(fs, *files, out, err);
}

} // namespace quiztool
