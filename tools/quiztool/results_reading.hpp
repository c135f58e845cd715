#pragma once
// Reading the results record back (the record itself: core/run/results_record.hpp): its files
// in the order their runs are read, and each run's line of them, whatever their size.

#include "core/records/file_system.hpp"
#include "core/run/results_record.hpp"

#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace quiztool {

// The place of the column `name` in the record's lines.
constexpr std::size_t resultColumn(std::string_view name) {
    std::size_t i = 0;
    while (i < std::size(quiz::kResultColumns) && quiz::kResultColumns[i] != name)
        ++i;
    return i;
}
inline constexpr std::size_t kColumns = std::size(quiz::kResultColumns);
inline constexpr std::size_t kRateColumn = resultColumn("rate");
inline constexpr std::size_t kUserColumn = resultColumn("user");
inline constexpr std::size_t kQuestionsColumn = resultColumn("questions");
inline constexpr std::size_t kTypedMissesColumn = resultColumn("wrong_answers");
inline constexpr std::size_t kKindColumn = resultColumn("kind");
inline constexpr std::size_t kLearnerColumn = resultColumn("learner");
static_assert(kRateColumn < quiz::kFirstResultColumns && kUserColumn < quiz::kFirstResultColumns &&
              kTypedMissesColumn < kColumns && kKindColumn < kColumns && kLearnerColumn < kColumns);

// Whether the line is of a run over the questions missed in the run before.
inline bool isReviewRun(const std::vector<std::string>& fields) {
    return fields[kKindColumn] == quiz::kReviewRun;
}

// The record's files in the order their runs are read: the single file of an older record
// (`file`) first, then the folder's files by name (their date and time first), the names
// without ".csv" compared, so that "...-7.csv" comes before "...-7-2.csv". Hidden files (a
// writer's unfinished file) and what is not a ".csv" file are no part of it. Nothing, told on
// `err`, when the folder cannot be read.
std::optional<std::vector<std::string>> recordFiles(quiz::FileSystem& fs, const std::string& file,
                                                    const std::string& folder, std::ostream& err);

// Called with the fields of a run's line, every column there (a later column empty in a line
// written before it was added), each cell as the text it stands for. False when the line,
// though well formed, holds what no run of the record holds: it is told and skipped.
using RunVisitor = std::function<bool(const std::vector<std::string>&)>;

// Calls `onRun` with each run's line of every file, in order; a line that is not one is told
// on `err` and skipped, the column names too. A file is read in blocks, so that no more than
// about two blocks and the longest line are ever held. A file that cannot be read, or is too
// large to be a record's, is told and passed over; false when there was one.
bool forEachRun(quiz::FileSystem& fs, const std::vector<std::string>& files, std::ostream& err,
                const RunVisitor& onRun);

} // namespace quiztool
