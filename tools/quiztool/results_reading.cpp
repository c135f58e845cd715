#include "tools/quiztool/results_reading.hpp"

#include "core/run/results_record.hpp"
#include "tools/quiztool/csv.hpp"
#include "tools/quiztool/messages.hpp"
#include "tools/quiztool/question_source.hpp"
#include "tools/quiztool/results.hpp"
#include "tools/quiztool/terminal_text.hpp"

#include <algorithm>

namespace quiztool {

namespace {

// The column names of the record as any version of the programs wrote them: the first columns,
// and perhaps some of those added later.
bool isColumnNames(const std::vector<std::string>& fields) {
    return fields.size() >= quiz::kFirstResultColumns && fields.size() <= kColumns &&
           std::equal(fields.begin(), fields.end(), std::begin(quiz::kResultColumns));
}

void tellNotALine(const std::string& path, std::size_t line, std::ostream& err) {
    // A line cut short (a full disk) or edited by hand: the others still count.
    err << fill(tr("quiztool: {1}:{2}: not a line of the results record, skipped"),
                {terminalText(path), std::to_string(line)})
        << '\n';
}

// Whether the row is a run's line, as far as quiztool keeps it: its columns (or the fewer of a
// line written before the later ones were added), a learner's
// name and a rate of at most kLongestKeptText bytes, and at most kLongestRecordLine bytes in
// all.
bool isRunLine(const CsvRow& row) {
    if (!row.error.empty() || row.fields.size() < quiz::kFirstResultColumns ||
        row.fields.size() > kColumns || row.fields[kUserColumn].size() > kLongestKeptText ||
        row.fields[kRateColumn].size() > kLongestKeptText ||
        (row.fields.size() > kLearnerColumn &&
         row.fields[kLearnerColumn].size() > kLongestKeptText))
        return false;
    // A kind the programs never write (a line before there were kinds has none).
    if (row.fields.size() > kKindColumn && !row.fields[kKindColumn].empty() &&
        row.fields[kKindColumn] != quiz::kNormalRun && row.fields[kKindColumn] != quiz::kReviewRun)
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
// text it stands for, every column there (a later column empty in an older line); a line that
// is not one is told on `err` and skipped, the column names
// too. The file is read in blocks, so that no more than about two blocks and the longest line
// are ever held. False, told on `err`, when the file cannot be read or is too large to be a
// record's.
bool forEachRun(quiz::FileSystem& fs, const std::string& path, std::ostream& err,
                const RunVisitor& onRun) {
    const std::optional<std::uint64_t> size = fs.fileSize(path);
    if (!size) {
        err << fill(tr("quiztool: cannot read {1}"), {terminalText(path)}) << '\n';
        return false;
    }
    if (*size > kLargestRecordFile) {
        err << fill(tr("quiztool: {1} is larger than {2} MiB, more than a results record ever "
                       "holds; it is not read"),
                    {terminalText(path), std::to_string(kLargestRecordFile >> 20)})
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
            err << fill(tr("quiztool: cannot read {1}"), {terminalText(path)}) << '\n';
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
            for (CsvRow& row : piece.rows) {
                if (isColumnNames(row.fields))
                    continue;
                bool isRun = isRunLine(row);
                if (isRun) {
                    row.fields.resize(kColumns);
                    isRun = onRun(row.fields);
                }
                if (!isRun)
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

} // namespace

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

bool forEachRun(quiz::FileSystem& fs, const std::vector<std::string>& files, std::ostream& err,
                const RunVisitor& onRun) {
    bool allRead = true;
    for (const std::string& path : files)
        if (!forEachRun(fs, path, err, onRun))
            allRead = false;
    return allRead;
}

} // namespace quiztool
