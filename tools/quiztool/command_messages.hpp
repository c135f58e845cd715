#pragma once
// What more than one command tells the user in the same words: why a write into the quiz
// folder did not happen, a cell's warning, and a list of column names.

#include "core/records/write_journal.hpp"
#include "tools/quiztool/columns.hpp"
#include "tools/quiztool/question_source.hpp"

#include <ostream>
#include <string>
#include <vector>

namespace quiztool {

// Why a write into the quiz folder did not happen; `failed` is the message for a plain failure.
std::string notWrittenMessage(const quiz::WriteOutcome& outcome, const std::string& failed);

// Reports a cell's warning the way export and show do; the path and the warning, which may
// quote data (a picture's name), as a terminal shows them safely (terminalText).
void warnAbout(const QuestionSource& source, const Column& column, long long n,
               const std::string& warning, std::ostream& err);

// The names joined by commas, as a header row lists them.
std::string joined(const std::vector<std::string>& names);

} // namespace quiztool
