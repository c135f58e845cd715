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

bool isColumnNames(const std::vector<std::string>& fields) {
    return std::equal(fields.begin(), fields.end(), std::begin(quiz::kResultColumns),
                      std::end(quiz::kResultColumns));
}

// Calls `onRun` with the fields of each run's line of the record's text, each cell as the text
// it stands for; a line that is not one is told on `err` and skipped, the column names too.
void forEachRun(const std::string& path, std::string_view text, std::ostream& err,
                const std::function<void(const std::vector<std::string>&)>& onRun) {
    std::vector<CsvRow> rows = parseCsv(text);
    restoreCells(rows);
    for (const CsvRow& row : rows) {
        if (isColumnNames(row.fields))
            continue;
        if (!row.error.empty() || row.fields.size() != kColumns) {
            // A line cut short (a full disk) or edited by hand: the others still count.
            err << fill(tr("quiztool: {1}:{2}: not a line of the results record, skipped"),
                        {path, std::to_string(row.line)})
                << '\n';
            continue;
        }
        onRun(row.fields);
    }
}

int summary(const std::string& path, std::string_view text, std::ostream& out, std::ostream& err) {
    std::map<std::string, Learner> learners; // by name, in byte order
    forEachRun(path, text, err, [&](const std::vector<std::string>& fields) {
        Learner& learner = learners[fields[kUserColumn]];
        const std::string& rate = fields[kRateColumn];
        ++learner.runs;
        learner.last = rate;
        if (learner.best.empty() ||
            std::strtod(rate.c_str(), nullptr) > std::strtod(learner.best.c_str(), nullptr))
            learner.best = rate;
    });
    if (learners.empty()) {
        out << tr("No runs are recorded yet.") << '\n';
        return kExitOk;
    }
    for (const auto& [name, learner] : learners) {
        const auto n = static_cast<unsigned long>(learner.runs);
        out << fill(trn("{1}: {2} run, last rate {3} %, best rate {4} %",
                        "{1}: {2} runs, last rate {3} %, best rate {4} %", n),
                    {name.empty() ? tr("(unknown user)") : name, std::to_string(learner.runs),
                     learner.last, learner.best})
            << '\n';
    }
    return kExitOk;
}

// The column names, then every run's line written afresh, so that no cell reaches a
// spreadsheet as a formula, whatever wrote the line.
int lines(const std::string& path, std::string_view text, std::ostream& out, std::ostream& err) {
    std::vector<std::string> names(std::begin(quiz::kResultColumns),
                                   std::end(quiz::kResultColumns));
    out << csvRow(names);
    forEachRun(path, text, err,
               [&](const std::vector<std::string>& fields) { out << csvRow(fields); });
    return kExitOk;
}

} // namespace

std::string resultsHelp() {
    return tr("Results record (a teacher switches it on for a quiz folder):\n"
              "  results KIND --enable\n"
              "                    Switch the record on: create results-KIND.csv in the\n"
              "                    folder. From then on, each run of KIND played to its end\n"
              "                    adds a line: date and time, program, quiz name, questions\n"
              "                    asked, correct answers, rate, answer time, the numbers\n"
              "                    answered wrongly or timed out, and the user's login name.\n"
              "                    Without the file, nothing is recorded.\n"
              "  results KIND      Print for each user the runs, the last rate and the best.\n"
              "  results KIND --csv\n"
              "                    Print the record as CSV in UTF-8, column names first. A text\n"
              "                    a spreadsheet would take for a formula (one beginning\n"
              "                    with = + - @) has an apostrophe in front.\n");
}

int results(ResultsAction action, quiz::ProgramId program, const std::string& dir,
            quiz::FileSystem& fs, std::ostream& out, std::ostream& err) {
    const std::string path = inDir(dir, quiz::resultsFileName(quiz::programName(program)));
    const bool exists = fs.fileSize(path).has_value();
    if (action == ResultsAction::Enable) {
        if (exists) {
            out << fill(tr("The results record is on already: {1}"), {path}) << '\n';
            return kExitOk;
        }
        if (!fs.replace(path, quiz::newResultsRecord())) {
            err << fill(tr("quiztool: cannot write {1}"), {path}) << '\n';
            return kExitDataError;
        }
        out << fill(tr("The results record is on: {1}"), {path}) << '\n';
        return kExitOk;
    }
    if (!exists) {
        err << fill(tr("quiztool: there is no results record {1}; a teacher switches it on "
                       "with 'quiztool results {2} --enable'"),
                    {path, std::string(quiz::programName(program))})
            << '\n';
        return kExitDataError;
    }
    const std::optional<FileContent> record = loadFile(fs, path);
    if (!record || !record->exists) {
        err << fill(tr("quiztool: cannot read {1}"), {path}) << '\n';
        return kExitDataError;
    }
    if (action == ResultsAction::Csv)
        return lines(path, record->bytes, out, err);
    return summary(path, record->bytes, out, err);
}

} // namespace quiztool
