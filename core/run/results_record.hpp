#pragma once
// The results record: a CSV file in the quiz folder, "results-PROGRAM.csv", that a teacher
// switches on for the folder (quiztool results KIND --enable creates it). While it exists,
// every finished run of the program adds one line to it; nothing ever creates it otherwise.
// UTF-8 with a byte order mark (written with the column names when the record is created),
// lines ended by CR LF, fields quoted as RFC 4180 has them.

#include "core/records/file_system.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace quiz {

// What the record notes of one finished run.
struct RunResult {
    std::string when;     // local date and time, ISO 8601
    std::string program;  // torema, sorena or nobuta
    std::string quizName; // the quiz header's name, without the blanks that fill its field
    int asked = 0;
    int correct = 0;
    std::string rate;        // as the window shows it: "66.6"
    int answerSeconds = 0;   // the answer time; 0 when no countdown ran
    std::vector<int> missed; // numbers answered wrongly or timed out, in the order asked
    std::string user;        // the login name of who played
};

// The column names, in order.
inline constexpr std::string_view kResultColumns[] = {
    "date", "program", "quiz", "asked", "correct", "rate", "answer_time", "missed", "user"};
// The answer time when no countdown ran, as the menu names it.
inline constexpr std::string_view kNoTimeLimit = "無制限";

std::string resultsFileName(std::string_view program);
// What a new record holds: the byte order mark and the line of column names.
std::string newResultsRecord();
// The line of one run, CR LF at its end.
std::string resultLine(const RunResult& run);

// A run is noted only when it asked at least one question.
bool worthRecording(const RunResult& run);

enum class RecordOutcome {
    Off,     // the folder has no record, or the run asked nothing: nothing written
    Written, // the line was added
    Failed,  // the record is there but the line could not be added whole
};
// Adds the run's line to the program's record in the current folder, in one append.
RecordOutcome recordRun(FileSystem& fs, const RunResult& run);

// The message when a run's line could not be added.
std::string recordFailedMessage(std::string_view program);

} // namespace quiz
