// quiztool import: questions read from a CSV, every row checked before any is written, and
// written at their numbers all or nothing.

#include "core/records/characters.hpp"
#include "core/records/cp932_stored_form.hpp"
#include "core/records/write_journal.hpp"
#include "tools/quiztool/command_messages.hpp"
#include "tools/quiztool/commands.hpp"
#include "tools/quiztool/csv.hpp"
#include "tools/quiztool/messages.hpp"
#include "tools/quiztool/question_source.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>

namespace quiztool {
namespace {

// Loads records 1 to `records` of every file of the kind (what lies beyond is never read, so
// memory stays bounded whatever the files' sizes); reports the first file that cannot be read.
bool loadKind(const KindLayout& layout, quiz::FileSystem& fs, const std::string& dir,
              long long records, std::vector<FileContent>& contents, std::ostream& err) {
    contents.clear();
    for (const QuestionFile& f : layout.files) {
        const std::string path = inDir(dir, f.path);
        auto content = loadFile(fs, path, static_cast<std::uint64_t>(records) * f.length);
        if (!content) {
            err << fill(tr("quiztool: cannot read {1}"), {path}) << '\n';
            return false;
        }
        contents.push_back(std::move(*content));
    }
    return true;
}

std::uint64_t offsetOf(long long n, std::size_t length) {
    return static_cast<std::uint64_t>(n - 1) * length;
}

// Puts question n into the file images; a shorter file is first extended with zeros, as a
// record write does.
void putRecords(const KindLayout& layout, std::vector<FileContent>& contents, long long n,
                const QuestionRecords& records) {
    for (std::size_t f = 0; f < layout.files.size(); ++f) {
        std::string& bytes = contents[f].bytes;
        const std::size_t length = layout.files[f].length;
        const auto offset = static_cast<std::size_t>(offsetOf(n, length));
        if (bytes.size() < offset + length)
            bytes.resize(offset + length, '\0');
        std::memcpy(bytes.data() + offset, records[f].data(), length);
    }
}

// One row that passed every check.
struct ImportRow {
    long long number;
    std::vector<std::string> cells;
    std::size_t line;
    std::size_t apostrophesTaken; // cells whose leading apostrophe restoreCells took off
};

// Tells, once for the file, how many cells began with the apostrophe that export writes in
// front of a text a spreadsheet would take for a formula, which import leaves out: the teacher
// should know that "'=1+1" was stored as =1+1.
void tellApostrophes(const std::vector<ImportRow>& rows, const std::string& file,
                     std::ostream& err) {
    std::size_t cells = 0;
    std::size_t firstLine = 0;
    for (const ImportRow& row : rows) {
        if (row.apostrophesTaken > 0 && cells == 0)
            firstLine = row.line;
        cells += row.apostrophesTaken;
    }
    if (cells > 0)
        err << fill(trn("{1}:{2}: note: {3} cell begins with the apostrophe that export writes in "
                        "front of = + - @, a tab or a CR, so that a spreadsheet does not take the "
                        "text for a formula; the apostrophe is left out",
                        "{1}:{2}: note: {3} cells begin with the apostrophe that export writes in "
                        "front of = + - @, a tab or a CR, so that a spreadsheet does not take the "
                        "text for a formula; the apostrophes are left out (the first on line {2})",
                        cells),
                    {file, std::to_string(firstLine), std::to_string(cells)})
            << '\n';
}

// Tells, once per cell, of the characters a quiz file stores as another one (〜 as ～): the
// teacher sees the other form in the next export and should know why.
void tellStoredForms(const KindLayout& layout, const std::vector<ImportRow>& rows,
                     const std::string& file, std::ostream& err) {
    // Both named by code point too: the two often look alike.
    const auto named = [](char32_t cp) {
        return quiz::characterName(cp) + " (" + quiz::codePointName(cp) + ")";
    };
    for (const ImportRow& row : rows)
        for (std::size_t c = 0; c < layout.columns.size(); ++c)
            for (const char32_t cp : quiz::changedByStoring(row.cells[c]))
                err << fill(tr("{1}:{2}: {3}: {4} is stored as {5}, which is the same character "
                               "in a quiz file"),
                            {file, std::to_string(row.line), layout.columns[c].label(), named(cp),
                             named(quiz::storedForm(cp))})
                    << '\n';
}

// Whether every field of the row is empty: a row of commas only, as spreadsheets leave them.
bool isBlankRow(const CsvRow& row) {
    return row.error.empty() && std::all_of(row.fields.begin(), row.fields.end(),
                                            [](const std::string& f) { return f.empty(); });
}

// The bytes of the CSV to import, at most kCsvLimit of them; nothing, with the reason on `err`,
// when it cannot be read or is larger. A file's size is taken before anything is read, and no
// more than one byte past the limit is read from standard input, however much it holds.
std::optional<std::string> csvBytes(const Invocation& inv, quiz::FileSystem& fs, std::istream& in,
                                    const std::string& file, std::ostream& err) {
    std::string bytes;
    bool readable = true;
    bool tooLarge = false;
    if (inv.csvPath == "-") {
        char buffer[1 << 16];
        while (bytes.size() <= kCsvLimit && in) {
            const auto take = std::min<std::uint64_t>(sizeof buffer, kCsvLimit + 1 - bytes.size());
            in.read(buffer, static_cast<std::streamsize>(take));
            bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        }
        readable = !in.bad();
        tooLarge = bytes.size() > kCsvLimit;
    } else if (fs.fileSize(inv.csvPath).value_or(0) > kCsvLimit) {
        tooLarge = true;
    } else {
        // One byte past the limit is read: the file may have grown since its size was taken.
        auto csv = loadFile(fs, inv.csvPath, kCsvLimit + 1);
        readable = csv && csv->exists;
        if (readable) {
            bytes = std::move(csv->bytes);
            tooLarge = bytes.size() > kCsvLimit;
        }
    }
    if (!readable) {
        err << fill(tr("quiztool: cannot read {1}"), {file}) << '\n';
        return std::nullopt;
    }
    if (tooLarge) {
        err << fill(tr("quiztool: {1} is larger than {2} MiB, far more than a quiz of {3} "
                       "questions takes; it was not read, and nothing was written"),
                    {file, std::to_string(kCsvLimit >> 20), std::to_string(kLastQuestion)})
            << '\n';
        return std::nullopt;
    }
    return bytes;
}

// The CSV to import as UTF-8 text; nothing, with the reason on `err`, when it cannot be read.
std::optional<std::string> importText(const Invocation& inv, quiz::FileSystem& fs, std::istream& in,
                                      const std::string& file, std::ostream& err) {
    const auto bytes = csvBytes(inv, fs, in, file, err);
    if (!bytes)
        return std::nullopt;
    if (inv.encoding == Encoding::Detect) {
        if (const auto two = twoReadings(*bytes)) {
            err << fill(tr("{1}:{2}: the file can be read two ways, as UTF-8 ({3}) and as code "
                           "page 932 ({4}), and there is no telling which is meant; say which "
                           "with --encoding utf-8 or --encoding cp932"),
                        {file, std::to_string(two->line), quotedText(two->asUtf8),
                         quotedText(two->asCp932)})
                << '\n';
            return std::nullopt;
        }
    }
    if (auto decoded = decodeText(*bytes, inv.encoding))
        return std::move(decoded->utf8);
    if (inv.encoding == Encoding::Detect)
        err << fill(tr("{1}: the file is neither UTF-8 (line {2} is not) nor code page 932 "
                       "(line {3} is not); save it in one of them"),
                    {file, std::to_string(firstBadLine(*bytes, Encoding::Utf8)),
                     std::to_string(firstBadLine(*bytes, Encoding::Cp932))})
            << '\n';
    else
        err << fill(tr("{1}:{2}: not valid {3} (--encoding {4}); nothing was written"),
                    {file, std::to_string(firstBadLine(*bytes, inv.encoding)),
                     tr(encodingName(inv.encoding)),
                     inv.encoding == Encoding::Cp932 ? "cp932" : "utf-8"})
            << '\n';
    return std::nullopt;
}

} // namespace

int importQuiz(const Invocation& inv, quiz::FileSystem& fs, std::istream& in, std::ostream& out,
               std::ostream& err) {
    const KindLayout& layout = layoutOf(inv.program);
    const std::string file = inv.csvPath == "-" ? tr("(standard input)") : inv.csvPath;
    const auto text = importText(inv, fs, in, file, err);
    if (!text)
        return kExitDataError;
    std::vector<CsvRow> rows = parseCsv(*text);
    restoreCells(rows); // each cell as the text it stands for, before any check
    const std::vector<std::string> names = layout.columnNames();
    if (rows.empty() || !rows[0].error.empty() || !layout.isHeaderRow(rows[0].fields)) {
        err << fill(tr("{1}:{2}: the header row must name the columns in this order, all in "
                       "English or all in Japanese: {3} or {4}"),
                    {file, std::to_string(rows.empty() ? 1 : rows[0].line), joined(names),
                     joined(layout.japaneseColumnNames())})
            << '\n';
        return kExitDataError;
    }

    std::vector<ImportRow> accepted;
    std::map<long long, std::size_t> lineOfNumber;
    std::size_t failing = 0;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const CsvRow& row = rows[r];
        if (isBlankRow(row))
            continue;
        std::vector<std::string> problems;
        if (!row.error.empty()) {
            problems.push_back(row.error);
        } else if (row.fields.size() != names.size()) {
            problems.push_back(
                fill(tr("expected {1} fields, found {2}"),
                     {std::to_string(names.size()), std::to_string(row.fields.size())}));
        } else {
            for (std::size_t c = 0; c < layout.columns.size(); ++c)
                if (auto problem = checkCell(layout.columns[c], row.fields[c]))
                    problems.push_back(std::move(*problem));
        }
        long long number = 0;
        if (row.error.empty() && !row.fields.empty())
            if (const auto n = wholeNumber(row.fields[0]);
                n && *n >= kFirstQuestion && *n <= kLastQuestion) {
                number = *n;
                const auto [it, fresh] = lineOfNumber.emplace(number, row.line);
                if (!fresh)
                    problems.push_back(fill(tr("number {1} was already given on line {2}"),
                                            {std::to_string(number), std::to_string(it->second)}));
            }
        for (const std::string& p : problems)
            err << fill(tr("{1}:{2}: {3}"), {file, std::to_string(row.line), p}) << '\n';
        if (!problems.empty())
            ++failing;
        else
            accepted.push_back({number, row.fields, row.line, row.apostrophesTaken});
    }
    if (failing > 0) {
        err << fill(trn("quiztool: {1}: {2} row fails the checks; nothing was written",
                        "quiztool: {1}: {2} rows fail the checks; nothing was written", failing),
                    {file, std::to_string(failing)})
            << '\n';
        return kExitDataError;
    }

    // The folder's lock is held from reading the files to writing them, so that no other
    // program's store in between is overwritten with what was read before it.
    const quiz::WriterLock writer = quiz::lockForWriting(fs, inv.dir);
    if (writer.refusal) {
        err << notWrittenMessage(*writer.refusal, {}) << '\n';
        return kExitDataError;
    }
    long long lastNumber = 0;
    for (const ImportRow& row : accepted)
        lastNumber = std::max(lastNumber, row.number);
    std::vector<FileContent> before;
    if (!loadKind(layout, fs, inv.dir, lastNumber, before, err))
        return kExitDataError;
    std::vector<FileContent> after = before;
    for (const ImportRow& row : accepted) {
        QuestionRecords records = emptyRecords(layout);
        for (std::size_t c = 0; c < layout.columns.size(); ++c)
            storeCell(layout.columns[c], records, row.cells[c]);
        putRecords(layout, after, row.number, records);
    }
    if (!accepted.empty()) {
        // The bytes that change in each file, written all or nothing even when quiztool is
        // killed half-way (core/records/write_journal.hpp). The images only ever grow. A file
        // that does not change takes part with an empty range, so that one that may not be
        // written still stops the import and a missing one is still created.
        std::vector<quiz::FileWrite> writes;
        std::string written;
        for (std::size_t f = 0; f < layout.files.size(); ++f) {
            const std::string& old = before[f].bytes;
            const std::string& now = after[f].bytes;
            const auto first = static_cast<std::size_t>(
                std::mismatch(old.begin(),
                              old.begin() +
                                  static_cast<std::ptrdiff_t>(std::min(old.size(), now.size())),
                              now.begin())
                    .first -
                old.begin());
            std::size_t end = now.size();
            if (old.size() == now.size())
                while (end > first && old[end - 1] == now[end - 1])
                    --end;
            const std::string path = inDir(inv.dir, layout.files[f].path);
            written += (written.empty() ? "" : ", ") + path;
            writes.push_back(
                {path,
                 first,
                 {reinterpret_cast<const std::uint8_t*>(now.data()) + first, end - first}});
        }
        if (const quiz::WriteOutcome outcome = quiz::writeAllOrNothing(fs, writes); !outcome) {
            err << notWrittenMessage(
                       outcome,
                       fill(tr("quiztool: cannot write {1}; nothing was written"), {written}))
                << '\n';
            return kExitDataError;
        }
    }
    tellStoredForms(layout, accepted, file, err);
    tellApostrophes(accepted, file, err);
    out << fill(trn("imported {1} question", "imported {1} questions", accepted.size()),
                {std::to_string(accepted.size())})
        << '\n';
    return kExitOk;
}

} // namespace quiztool
