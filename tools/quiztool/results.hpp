#pragma once
// quiztool results: switching a quiz folder's results record on, and reading it back, per
// learner or line by line (the record itself: core/run/results_record.hpp).

#include "core/records/file_system.hpp"
#include "core/records/program_files.hpp"

#include <ostream>
#include <string>

namespace quiztool {

enum class ResultsAction {
    Summary, // runs, last rate and best rate per learner
    Enable,  // --enable: make the record's folder
    Csv,     // --csv: the column names and the runs' lines, written afresh
};

// The help paragraph of the command.
std::string resultsHelp();

int results(ResultsAction action, quiz::ProgramId program, const std::string& dir,
            quiz::FileSystem& fs, std::ostream& out, std::ostream& err);

} // namespace quiztool
