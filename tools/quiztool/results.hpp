#pragma once
// quiztool results: switching a quiz folder's results record on, and reading it back, per
// learner or line by line (the record itself: core/run/results_record.hpp).

#include "core/records/file_system.hpp"
#include "core/records/program_files.hpp"

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

namespace quiztool {

enum class ResultsAction {
    Summary,       // runs, last rate and best rate per learner
    Enable,        // --enable: make the record's folder
    Csv,           // --csv: the column names and the runs' lines, written afresh
    ByQuestion,    // --by-question: each question's runs, the hardest first
    ByQuestionCsv, // --by-question --csv: the same as CSV
    AskNameOn,     // --ask-name on: the program asks who plays at the start
    AskNameOff,    // --ask-name off: it no longer asks
};

// What quiztool holds of the record at once, whatever its size. A file of the record is read in
// blocks of kBlockBytes. A file larger than kLargestRecordFile is not read at all (told, and the
// command fails). A line longer than kLongestRecordLine, or whose learner's name or rate is
// longer than kLongestKeptText, is told as not a line of the record and skipped. The summary
// keeps at most kMostLearners learners: the runs of learners first met after that are left out,
// and how many is told.
inline constexpr std::uint64_t kBlockBytes = 1 << 20;
inline constexpr std::uint64_t kLargestRecordFile = std::uint64_t{256} << 20;
inline constexpr std::size_t kLongestRecordLine = 1 << 20;
inline constexpr std::size_t kLongestKeptText = 256;
inline constexpr std::size_t kMostLearners = 10000;

// The help paragraph of the command.
std::string resultsHelp();

int results(ResultsAction action, quiz::ProgramId program, const std::string& dir,
            quiz::FileSystem& fs, std::ostream& out, std::ostream& err);

} // namespace quiztool
