/*
 * Carries out quiztool results for one program's quiz folder: switching the record on, switching
 * the learner-name question on or off, or reading the record back. results derives the old single
 * results file and the record folder from the program's name and handles the two switches first.
 * For the reading actions it then requires one of the two to exist and lists the files with
 * recordFiles. Each reading goes through forEachRun, which hands every run's fields to a callback:
 * summary tallies per learner, lines reprints them, and the by-question actions pass to
 * tallyQuestions and printByQuestion. Any unread file makes the exit code kExitDataError, yet what
 * was read is still printed.
 */
#include "tools/quiztool/results.hpp"

#include "core/run/results_record.hpp"
#include "core/shell/learner_name.hpp"
#include "tools/quiztool/commands.hpp"
#include "tools/quiztool/csv.hpp"
#include "tools/quiztool/messages.hpp"
#include "tools/quiztool/question_source.hpp"
#include "tools/quiztool/results_by_question.hpp"
#include "tools/quiztool/results_reading.hpp"
#include "tools/quiztool/terminal_text.hpp"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <vector>

namespace quiztool {

namespace {

// One learner's tally, kept by name in summary's map; the rates stay the text recorded, so they
// print exactly as written.
struct Learner {
    int runs = 0;
    std::string last;
    std::string best;
    // Runs over the questions missed, apart: they show no rate of the whole quiz.
    int reviewRuns = 0;
    std::string reviewLast;
};

// The learner's line: the runs, the last rate and the best, then the review runs, if any. The
// name and the rates come from the record's files, which anyone may have written: each is
// printed as a terminal shows it safely, on this one line.
std::string learnerLine(const std::string& name, const Learner& learner) {
    std::vector<std::string> parts;
    // A learner in the map has at least one run of either kind, so at least one part is there; a
    // learner with only review runs shows no whole-quiz rate.
    if (learner.runs > 0)
        parts.push_back(fill(trn("{1} run, last rate {2} %, best rate {3} %",
                                 "{1} runs, last rate {2} %, best rate {3} %",
                                 static_cast<unsigned long>(learner.runs)),
                             {std::to_string(learner.runs), terminalText(learner.last),
                              terminalText(learner.best)}));
    if (learner.reviewRuns > 0)
        parts.push_back(
            fill(trn("{1} review run of missed questions, last rate {2} %",
                     "{1} review runs of missed questions, last rate {2} %",
                     static_cast<unsigned long>(learner.reviewRuns)),
                 {std::to_string(learner.reviewRuns), terminalText(learner.reviewLast)}));
    // An empty name, when both the learner and the user column were empty, prints as unknown user.
    std::string line = name.empty() ? tr("(unknown user)") : terminalText(name);
    for (std::size_t i = 0; i < parts.size(); ++i)
        line += (i == 0 ? std::string(": ") : std::string(tr("; "))) + parts[i];
    return line;
}

int summary(quiz::FileSystem& fs, const std::vector<std::string>& files, std::ostream& out,
            std::ostream& err) {
    // The map orders by the name's bytes, so the output follows that order, not the order in which
    // learners first ran.
    std::map<std::string, Learner> learners; // by name, in byte order
    std::size_t leftOut = 0;                 // runs of learners past kMostLearners
    // Runs come in the order forEachRun hands them, so last ends as the rate of the last run read.
    const bool allRead = forEachRun(fs, files, err, [&](const std::vector<std::string>& fields) {
        // The name the learner gave, else the login name.
        const std::string& who =
            fields[kLearnerColumn].empty() ? fields[kUserColumn] : fields[kLearnerColumn];
        auto found = learners.find(who);
        if (found == learners.end()) {
            // Once kMostLearners names are held, runs of new names are only counted; learners
            // already held keep being updated.
            if (learners.size() == kMostLearners) {
                ++leftOut;
                return true;
            }
            found = learners.emplace(who, Learner{}).first;
        }
        Learner& learner = found->second;
        const std::string& rate = fields[kRateColumn];
        // Review runs never touch last or best, so a review of missed questions cannot raise the
        // best rate.
        if (isReviewRun(fields)) {
            ++learner.reviewRuns;
            learner.reviewLast = rate;
            return true;
        }
        ++learner.runs;
        learner.last = rate;
        // Rates compare as numbers: with best "9.5" and a new "10.0", 10 > 9.5 makes "10.0" the
        // best, where text order would keep "9.5". An equal rate keeps the earlier text.
        if (learner.best.empty() ||
            std::strtod(rate.c_str(), nullptr) > std::strtod(learner.best.c_str(), nullptr))
            learner.best = rate;
        return true;
    });
    // No runs give one line instead of an empty output; the exit code still follows allRead.
    if (learners.empty())
        out << tr("No runs are recorded yet.") << '\n';
    for (const auto& [name, learner] : learners)
        out << learnerLine(name, learner) << '\n';
    // The count left out goes to err, so out holds only learners' lines.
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
    // The heading is written before any file is read, so the output starts with the column names
    // even when no run follows or a file fails.
    const std::vector<std::string> names(std::begin(quiz::kResultColumns),
                                         std::end(quiz::kResultColumns));
    out << csvRow(names);
    const bool allRead = forEachRun(fs, files, err, [&](const std::vector<std::string>& fields) {
        // Each run's line goes out as it is handed over rather than being collected first.
        out << csvRow(fields);
        return true;
    });
    return allRead ? kExitOk : kExitDataError;
}

int enable(quiz::FileSystem& fs, const std::string& file, const std::string& folder,
           std::ostream& out, std::ostream& err) {
    // An existing folder means the record is on already: nothing is made and the command succeeds.
    if (fs.isFolder(folder)) {
        out << fill(tr("The results record is on already: {1}"), {folder}) << '\n';
        return kExitOk;
    }
    if (!fs.makeFolder(folder)) {
        err << fill(tr("quiztool: cannot make the folder {1}"), {folder}) << '\n';
        return kExitDataError;
    }
    out << fill(tr("The results record is on: {1}"), {folder}) << '\n';
    // An old single results file is kept; the note tells that its runs are read together with the
    // folder's.
    if (fs.fileSize(file))
        out << fill(tr("The runs recorded in {1} so far stay there and are read with the "
                       "new ones."),
                    {file})
            << '\n';
    return kExitOk;
}

// Puts the switch file that has the program ask for the learner's name in place, or removes it.
int askName(quiz::FileSystem& fs, const std::string& dir, std::string_view program, bool on,
            bool recordOn, std::ostream& out, std::ostream& err) {
    const std::string path = inDir(dir, quiz::askNameFileName(program));
    // A link or folder at the switch's path is refused before any remove or write, so neither is
    // followed or replaced.
    if (fs.isLink(path) || fs.isFolder(path)) {
        err << fill(tr("quiztool: {1} is not a plain file; it is left as it is"), {path}) << '\n';
        return kExitDataError;
    }
    const bool there = fs.fileSize(path).has_value();
    if (!on) {
        // Switching off when the file is absent is no error: the message is printed and the exit
        // is ok.
        if (there && !fs.remove(path)) {
            err << fill(tr("quiztool: cannot remove {1}"), {path}) << '\n';
            return kExitDataError;
        }
        out << tr("The program does not ask for the learner's name.") << '\n';
        return kExitOk;
    }
    // An existing switch file is left as it is; only a missing one is written with
    // kAskNameFileText.
    if (!there && !fs.replace(path, quiz::kAskNameFileText)) {
        err << fill(tr("quiztool: cannot write {1}"), {path}) << '\n';
        return kExitDataError;
    }
    out << fill(tr("At each start the program asks for the learner's name: {1}"), {path}) << '\n';
    // recordOn is true when the folder or the old file exists; without either no name is noted, so
    // the teacher is told how to switch the record on.
    if (!recordOn)
        out << fill(tr("The results record is off: the names are noted once a teacher switches "
                       "it on with 'quiztool results {1} --enable'."),
                    {std::string(program)})
            << '\n';
    return kExitOk;
}

} // namespace

// The text is three translated pieces joined, the last with the longest name's length filled in
// from kLongestLearnerName.
std::string resultsHelp() {
    return std::string(tr(
               "Results record (a teacher switches it on for a quiz folder):\n"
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
               "                    apostrophe in front.\n")) +
           tr("  results KIND --by-question [--csv]\n"
              "                    Print each question: the times asked, the times answered\n"
              "                    right and the rate, the lowest rate first (then the most\n"
              "                    asked, then the number); for torema also the three wrong\n"
              "                    answers typed most often, with their counts. Runs recorded\n"
              "                    before the record noted the questions asked are not\n"
              "                    counted. With --csv, the same as CSV in UTF-8 with a byte\n"
              "                    order mark. A run's line holds for this the numbers asked,\n"
              "                    in the order asked (column questions), and for torema each\n"
              "                    wrong answer typed, its number and the text exactly as\n"
              "                    typed (column wrong_answers).\n") +
           fill(
               tr("  results KIND --ask-name on|off\n"
                  "                    With on, the program asks once at each start (スタート),\n"
                  "                    before the quiz opens, for the learner's name or\n"
                  "                    attendance number (at most {1} characters, blanks at "
                  "either\n"
                  "                    end left out; an empty answer plays without a name, Cancel\n"
                  "                    does not start). The name goes into the column learner,\n"
                  "                    and the summary counts by it, else by the login name. The\n"
                  "                    switch is the file results-KIND-ask-name.txt in the quiz\n"
                  "                    folder; off removes it. Runs over the questions missed\n"
                  "                    (column kind: review) count apart in the summary: never in\n"
                  "                    the best rate, with their number and last rate.\n"),
               {std::to_string(quiz::kLongestLearnerName)});
}

int results(ResultsAction action, quiz::ProgramId program, const std::string& dir,
            quiz::FileSystem& fs, std::ostream& out, std::ostream& err) {
    const std::string_view name = quiz::programName(program);
    // Both the old single file and the folder are worked out first; each action below uses what it
    // needs of them.
    const std::string file = inDir(dir, quiz::resultsFileName(name));
    const std::string folder = inDir(dir, quiz::resultsFolderName(name));
    if (action == ResultsAction::Enable)
        return enable(fs, file, folder, out, err);
    // The ask-name actions need no record; they only learn whether one is on, for the note they
    // print.
    if (action == ResultsAction::AskNameOn || action == ResultsAction::AskNameOff)
        return askName(fs, dir, name, action == ResultsAction::AskNameOn,
                       fs.isFolder(folder) || fs.fileSize(file).has_value(), out, err);
    // Reading needs the folder or the old file; with neither, nothing is read and the command
    // fails.
    if (!fs.isFolder(folder) && !fs.fileSize(file)) {
        err << fill(tr("quiztool: there is no results record {1}; a teacher switches it on "
                       "with 'quiztool results {2} --enable'"),
                    {folder, std::string(name)})
            << '\n';
        return kExitDataError;
    }
    const auto files = recordFiles(fs, file, folder, err);
    // When recordFiles gives nothing the command fails before any output.
    if (!files)
        return kExitDataError;
    if (action == ResultsAction::Csv)
        return lines(fs, *files, out, err);
    if (action == ResultsAction::ByQuestion || action == ResultsAction::ByQuestionCsv) {
        std::vector<QuestionTally> tallies;
        // The table is printed even when a file could not be read; only the exit code tells.
        const bool allRead = tallyQuestions(fs, *files, err, tallies);
        // The typed wrong answers are shown only for torema.
        printByQuestion(tallies, program == quiz::ProgramId::Torema,
                        action == ResultsAction::ByQuestionCsv, out);
        return allRead ? kExitOk : kExitDataError;
    }
    // Summary is the one action not handled above, and lands here.
    return summary(fs, *files, out, err);
}

} // namespace quiztool
