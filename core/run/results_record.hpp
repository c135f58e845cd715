#pragma once
// The results record of a quiz folder, which a teacher switches on (quiztool results KIND
// --enable). While it is on, every finished run of the program is noted; nothing ever
// switches it on otherwise.
//
// The record is the folder "results-PROGRAM" in the quiz folder: each run writes a file of its
// own there, which no other program ever writes, so that learners playing at once on a shared
// drive (SMB, NFS), where appends from several machines may mix, never touch one another's
// lines. A file holds the byte order mark, the column names and the run's line, and is written
// whole under a hidden name (beginning with ".") and then renamed into place: a program killed
// while it writes leaves no cut file, only perhaps a hidden one that nothing reads.
//
// A folder switched on before the record was a folder has the single file
// "results-PROGRAM.csv" instead; while no folder is there, each run still adds its line to that
// file in one append, and the file is read with the folder's files.
//
// Every file is UTF-8 with a byte order mark, lines ended by CR LF, written by the kit's CSV
// writer (core/records/csv_writer.hpp): no cell reaches a spreadsheet as a formula.
//
// The columns (kResultColumns), one line per run:
//   date           local date and time, ISO 8601
//   program        torema, sorena or nobuta
//   quiz           the quiz's name
//   asked, correct the questions asked and those answered right
//   rate           the rate as the window shows it ("66.6")
//   answer_time    the answer time in seconds, or 無制限
//   missed         the numbers answered wrongly or timed out, in the order asked ("2 5")
//   user           the login name of who played
//   questions      the numbers asked, in the order asked ("3 1 2")
//   wrong_answers  torema: each wrong answer typed, as a number and the text exactly as typed,
//                  the pairs written as one CSV row inside the cell ("2,とうきょう,5,\"a,b\"");
//                  a time-up types nothing and is not there
//   kind           normal, or review for a run over the questions missed in the run before
//   learner        the name or attendance number the learner gave at the start, when the
//                  program asks for it (core/shell/learner_name.hpp); empty otherwise
// Columns are only ever added at the end: a line written before the later ones has only the
// first kFirstResultColumns, and reads as one whose later cells are empty.

#include "core/records/file_system.hpp"
#include "core/run/quiz_run.hpp"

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
    std::string rate;                   // as the window shows it: "66.6"
    int answerSeconds = 0;              // the answer time; 0 when no countdown ran
    std::vector<int> missed;            // numbers answered wrongly or timed out, in the order asked
    std::string user;                   // the login name of who played
    std::vector<int> questions;         // the numbers asked, in the order asked
    std::vector<TypedMiss> typedMisses; // torema: wrong answers typed, in the order given
    bool review = false;                // the run went over the questions missed in the run before
    std::string learner; // the name the learner gave; empty when none was asked or given
};

// The column names, in order.
inline constexpr std::string_view kResultColumns[] = {
    "date",   "program", "quiz",      "asked",         "correct", "rate",   "answer_time",
    "missed", "user",    "questions", "wrong_answers", "kind",    "learner"};
// The columns of the lines written before any later column was added.
inline constexpr std::size_t kFirstResultColumns = 9;
// The kinds of run: one over the quiz, and one over the questions missed in the run before.
inline constexpr std::string_view kNormalRun = "normal";
inline constexpr std::string_view kReviewRun = "review";
// The answer time when no countdown ran, as the menu names it.
inline constexpr std::string_view kNoTimeLimit = "無制限";

// "results-PROGRAM": the record's folder.
std::string resultsFolderName(std::string_view program);
// "results-PROGRAM.csv": the single file of a record switched on before it was a folder.
std::string resultsFileName(std::string_view program);
// What a new record file holds before its lines: the byte order mark and the column names.
std::string newResultsRecord();
// The line of one run, CR LF at its end.
std::string resultLine(const RunResult& run);
// The cell of the wrong answers typed: each number and text, as one CSV row without its end.
std::string typedMissesCell(const std::vector<TypedMiss>& misses);

// The program that writes a run's file: the machine's name and the process's number, which
// with the date and time and the user make the file's name one that no other run takes.
struct RecordWriter {
    std::string machine;
    long long process = 0;
};
// This program on this machine.
RecordWriter thisWriter();

// The name of a run's file in the record's folder, the `attempt`th one tried:
// "YYYYMMDD-HHMMSS-USER@MACHINE-PROCESS.csv", then "...-PROCESS-2.csv" and so on. In USER and
// MACHINE every byte but A-Z a-z 0-9 . _ - is written as %XX (hexadecimal), and each is cut to
// at most 64 bytes (before a character that would not fit whole), so that the name stays short
// enough for any file system.
std::string runFileName(const RunResult& run, const RecordWriter& writer, int attempt = 1);

// A run is noted only when it asked at least one question.
bool worthRecording(const RunResult& run);

enum class RecordOutcome {
    Off,     // the folder has no record, or the run asked nothing: nothing written
    Written, // the run is noted
    Failed,  // the record is there but the run could not be noted whole
};
// Notes the run in the program's record in the current folder: a new file in the record's
// folder when it is there, else a line added to the single file in one append. A link in place
// of the record's folder is never written through: the run is not noted (Failed).
RecordOutcome recordRun(FileSystem& fs, const RunResult& run,
                        const RecordWriter& writer = thisWriter());

// The message when a run could not be noted, naming the record as it is in the current folder.
std::string recordFailedMessage(FileSystem& fs, std::string_view program);

} // namespace quiz
