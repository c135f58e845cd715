/*
 * Builds and writes the results record of a finished run: the CSV line from a RunResult, the
 * per-run file name from time, user, machine and process, and the choice between the record's
 * folder and its single file. recordRun first drops runs that asked nothing, then writes into the
 * folder when it is one, gives Failed for a link there, and otherwise appends to the single file
 * only when that file exists. In the folder, writeRunFile tries numbered names until one is free
 * and writes the column names and the line through the file system's replace.
 */
#include "core/run/results_record.hpp"

#include "core/records/csv_writer.hpp"

#include <unistd.h>

namespace quiz {

namespace {

// More files of one run's name than this in one second: something is wrong with the folder.
constexpr int kMostAttempts = 1000;
// How much of the user's and the machine's names a file name holds.
constexpr std::size_t kLongestNamePart = 64;

std::string withoutFilling(std::string_view name) {
    // Cuts trailing blanks and NUL bytes; the view needs its length 2, since a plain " \0" literal
    // would end at the NUL. A name made only of filling gives an empty string.
    const std::size_t end = name.find_last_not_of(std::string_view(" \0", 2));
    return std::string(end == std::string_view::npos ? std::string_view()
                                                     : name.substr(0, end + 1));
}

// The text as a part of a file name: only A-Z a-z 0-9 . _ - stay, every other byte is %XX.
// Cut to kLongestNamePart bytes before a character that would not fit whole.
std::string namePart(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the UTF-8 sequence length, so a character is escaped and kept or
        // dropped whole; substr cuts a length that runs past the end. For example C3 A9 becomes
        // "%C3%A9", six bytes.
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        std::string part;
        for (const char c : text.substr(i, length)) {
            const auto byte = static_cast<unsigned char>(c);
            if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                (byte >= '0' && byte <= '9') || c == '.' || c == '_' || c == '-') {
                part += c;
            } else {
                part += '%';
                part += kHex[byte >> 4];
                part += kHex[byte & 0xF];
            }
        }
        // Stops at the first part that would pass the limit, even when a later, shorter part would
        // still fit.
        if (out.size() + part.size() > kLongestNamePart)
            break;
        out += part;
        i += length;
    }
    return out;
}

// "YYYYMMDD-HHMMSS" from the run's ISO 8601 date and time (its digits, zeros where missing).
std::string timeStamp(std::string_view when) {
    std::string digits;
    for (const char c : when)
        if (c >= '0' && c <= '9' && digits.size() < 14)
            digits += c;
    digits.resize(14, '0');
    return digits.substr(0, 8) + "-" + digits.substr(8);
}

// "3 1 2": the numbers, a blank between each two.
std::string numberList(const std::vector<int>& numbers) {
    std::string list;
    for (const int n : numbers) {
        if (!list.empty())
            list += ' ';
        list += std::to_string(n);
    }
    return list;
}

// Whether anything is at `path` already: a file, a folder or a link.
bool taken(FileSystem& fs, const std::string& path) {
    return fs.fileSize(path).has_value() || fs.isFolder(path) || fs.isLink(path);
}

RecordOutcome writeRunFile(FileSystem& fs, const std::string& folder, const RunResult& run,
                           const RecordWriter& writer) {
    // Anything already at a name, even a folder or a link, moves on to the next attempt; after
    // kMostAttempts taken names the run is Failed.
    for (int attempt = 1; attempt <= kMostAttempts; ++attempt) {
        const std::string path = folder + "/" + runFileName(run, writer, attempt);
        if (taken(fs, path))
            continue;
        return fs.replace(path, newResultsRecord() + resultLine(run)) ? RecordOutcome::Written
                                                                      : RecordOutcome::Failed;
    }
    return RecordOutcome::Failed;
}

} // namespace

std::string resultsFolderName(std::string_view program) {
    return "results-" + std::string(program);
}

std::string resultsFileName(std::string_view program) {
    return resultsFolderName(program) + ".csv";
}

std::string newResultsRecord() {
    std::vector<std::string> names;
    for (const std::string_view column : kResultColumns)
        names.emplace_back(column);
    return withByteOrderMark(csvRow(names));
}

std::string typedMissesCell(const std::vector<TypedMiss>& misses) {
    if (misses.empty())
        return {};
    std::vector<std::string> cells;
    for (const TypedMiss& miss : misses) {
        cells.push_back(std::to_string(miss.number));
        cells.push_back(miss.typed);
    }
    std::string row = csvRow(cells);
    // csvRow ends the row with CR LF; cutting those two bytes leaves the pairs as one cell that
    // resultLine passes on like any other.
    row.resize(row.size() - 2); // without its CR LF
    return row;
}

std::string resultLine(const RunResult& run) {
    // The cells follow kResultColumns in order; an answer time of 0 is written as kNoTimeLimit,
    // and the kind comes from run.review.
    return csvRow(
        {run.when, run.program, withoutFilling(run.quizName), std::to_string(run.asked),
         std::to_string(run.correct), run.rate,
         run.answerSeconds == 0 ? std::string(kNoTimeLimit) : std::to_string(run.answerSeconds),
         numberList(run.missed), run.user, numberList(run.questions),
         typedMissesCell(run.typedMisses), std::string(run.review ? kReviewRun : kNormalRun),
         run.learner});
}

RecordWriter thisWriter() {
    // The buffer starts zeroed and gethostname gets one byte less than its size, so the name stays
    // NUL-terminated even when cut; on failure the machine part is empty.
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        name[0] = '\0';
    return RecordWriter{name, static_cast<long long>(::getpid())};
}

std::string runFileName(const RunResult& run, const RecordWriter& writer, int attempt) {
    std::string name = timeStamp(run.when) + "-" + namePart(run.user) + "@" +
                       namePart(writer.machine) + "-" + std::to_string(writer.process);
    // The first attempt has no suffix: "...-PROCESS.csv", then "...-PROCESS-2.csv".
    if (attempt > 1)
        name += "-" + std::to_string(attempt);
    return name + ".csv";
}

bool worthRecording(const RunResult& run) {
    return run.asked > 0;
}

RecordOutcome recordRun(FileSystem& fs, const RunResult& run, const RecordWriter& writer) {
    if (!worthRecording(run))
        return RecordOutcome::Off;
    const std::string folder = resultsFolderName(run.program);
    // The folder is used even when the single file is also there.
    if (fs.isFolder(folder))
        return writeRunFile(fs, folder, run, writer);
    // A link here gives Failed, not Off: the record counts as present but the run is not noted.
    if (fs.isLink(folder))
        return RecordOutcome::Failed;
    const std::string file = resultsFileName(run.program);
    // Without the folder, only an existing single file takes the line; an empty one still has a
    // size and takes it.
    if (!fs.fileSize(file))
        return RecordOutcome::Off;
    return fs.append(file, resultLine(run)) ? RecordOutcome::Written : RecordOutcome::Failed;
}

std::string recordFailedMessage(FileSystem& fs, std::string_view program) {
    const std::string folder = resultsFolderName(program);
    // A link counts as the folder here, as it does in recordRun, so the message names the folder
    // and not the file.
    const std::string where = fs.isFolder(folder) || fs.isLink(folder) ? "フォルダー " + folder
                                                                       : resultsFileName(program);
    return "成績を記録できませんでした（" + where + "）。クイズはこのまま続けられます。";
}

} // namespace quiz
