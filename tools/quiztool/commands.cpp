#include "tools/quiztool/commands.hpp"

#include "core/records/box_text.hpp"
#include "core/records/characters.hpp"
#include "core/records/cp932.hpp"
#include "core/records/cp932_stored_form.hpp"
#include "core/records/quiz_header.hpp"
#include "core/records/write_journal.hpp"
#include "tools/quiztool/columns.hpp"
#include "tools/quiztool/csv.hpp"
#include "tools/quiztool/gift.hpp"
#include "tools/quiztool/messages.hpp"
#include "tools/quiztool/output_guard.hpp"
#include "tools/quiztool/question_source.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <map>
#include <sstream>

#ifndef QUIZKIT_VERSION
#define QUIZKIT_VERSION "unknown"
#endif

namespace quiztool {
namespace {

constexpr const char* kKinds = N_("torema, sorena or nobuta");
constexpr std::size_t kHeaderNameBytes = quiz::QuizHeader::nameField.width;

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

// Why a write into the quiz folder did not happen; `failed` is the message for a plain failure.
std::string notWrittenMessage(const quiz::WriteOutcome& outcome, const std::string& failed) {
    switch (outcome.status) {
    case quiz::WriteStatus::Busy:
        return fill(tr("quiztool: another program is storing into the folder ({1} is locked); "
                       "nothing was written, try again in a moment"),
                    {outcome.path});
    case quiz::WriteStatus::Linked:
        return fill(tr("quiztool: {1} is a symbolic link; nothing is written through a link, "
                       "and nothing was written"),
                    {outcome.path});
    case quiz::WriteStatus::JournalStuck:
        return fill(tr("quiztool: {1}, the journal of an interrupted store, cannot be settled "
                       "(it is a link, or cannot be read or removed); nothing was written"),
                    {outcome.path});
    case quiz::WriteStatus::Written:
    case quiz::WriteStatus::Failed:
        break;
    }
    return failed;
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

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names)
        out += (out.empty() ? "" : ",") + n;
    return out;
}

// Reports a cell's warning the way export and show do.
void warnAbout(const QuestionSource& source, const Column& column, long long n,
               const std::string& warning, std::ostream& err) {
    err << fill(tr("quiztool: {1}: question {2}: {3}"),
                {source.pathOf(column.file()), std::to_string(n), warning})
        << '\n';
}

// The quiz name from the header file, without its trailing blanks; "" when there is none.
std::optional<std::string> quizName(const Invocation& inv, quiz::FileSystem& fs,
                                    std::ostream& err) {
    const std::string path = inDir(inv.dir, quiz::programFiles(inv.program).header);
    quiz::QuizHeader header;
    if (fs.fileSize(path) && !quiz::readHeader(fs, path, header)) {
        err << fill(tr("quiztool: cannot read {1}"), {path}) << '\n';
        return std::nullopt;
    }
    return quiz::trimBlanks(header.name());
}

// The whole export in memory: at most kLastQuestion questions, so a bounded size, and
// nothing is written anywhere before every question is known to fit the chosen encoding.
std::optional<std::string> exportText(const Invocation& inv, quiz::FileSystem& fs,
                                      std::ostream& err) {
    const KindLayout& layout = layoutOf(inv.program);
    QuestionSource source(layout, fs, inv.dir);
    source.open();
    const bool cp932 = inv.encoding == Encoding::Cp932;
    const bool gift = inv.format == ExportFormat::Gift;
    std::string text;
    if (gift) {
        const auto name = quizName(inv, fs, err);
        if (!name)
            return std::nullopt;
        std::vector<std::string> warnings;
        if (!name->empty())
            text += giftCategory(*name, warnings);
        for (const std::string& warning : warnings)
            err << fill(tr("quiztool: {1}: {2}"),
                        {inDir(inv.dir, quiz::programFiles(inv.program).header), warning})
                << '\n';
    } else {
        text = csvRow(layout.columnNames());
    }
    // The editor writes no question past the limit; the rest of a longer file is not read.
    const long long records = source.records();
    if (records > kLastQuestion)
        err << fill(tr("quiztool: {1} holds {2} records; only questions {3} to {4} are "
                       "exported"),
                    {source.pathOf(0), std::to_string(records), std::to_string(kFirstQuestion),
                     std::to_string(kLastQuestion)})
            << '\n';
    QuestionRecords question;
    for (long long n = kFirstQuestion; n <= std::min(records, kLastQuestion); ++n) {
        if (!source.read(n, question, err))
            return std::nullopt;
        if (!isPresent(layout, question))
            continue;
        if (gift) {
            std::vector<std::string> warnings;
            if (const auto block = giftQuestion(layout, question, n, warnings))
                text += *block;
            for (const std::string& warning : warnings)
                warnAbout(source, layout.columns[0], n, warning, err);
            continue;
        }
        std::vector<std::string> row;
        for (const Column& column : layout.columns) {
            std::string warning;
            row.push_back(readCell(column, question, n, &warning));
            if (!warning.empty())
                warnAbout(source, column, n, warning, err);
            if (const auto bad = cp932 ? firstUnholdable(row.back()) : std::nullopt) {
                err << fill(tr("quiztool: question {1}, {2}: {3} cannot be written in code "
                               "page 932; nothing was written"),
                            {std::to_string(n), column.label(), *bad})
                    << '\n';
                return std::nullopt;
            }
        }
        text += csvRow(row);
    }
    if (cp932)
        return toCp932Exact(text);
    return inv.byteOrderMark ? std::string(kUtf8ByteOrderMark) + text : text;
}

int exportQuiz(const Invocation& inv, quiz::FileSystem& fs, std::ostream& out, std::ostream& err) {
    if (!inv.outputPath.empty() && !outputIsFree(fs, inv.dir, inv.outputPath, err))
        return kExitDataError;
    const auto text = exportText(inv, fs, err);
    if (!text)
        return kExitDataError;
    if (inv.outputPath.empty()) {
        out << *text;
        return kExitOk;
    }
    if (!fs.replace(inv.outputPath, *text)) {
        err << fill(tr("quiztool: cannot write {1}"), {inv.outputPath}) << '\n';
        return kExitDataError;
    }
    return kExitOk;
}

// One row that passed every check.
struct ImportRow {
    long long number;
    std::vector<std::string> cells;
    std::size_t line;
};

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
            err << file << ':' << row.line << ": " << p << '\n';
        if (!problems.empty())
            ++failing;
        else
            accepted.push_back({number, row.fields, row.line});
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
    out << fill(trn("imported {1} question", "imported {1} questions", accepted.size()),
                {std::to_string(accepted.size())})
        << '\n';
    return kExitOk;
}

int showQuestion(const Invocation& inv, quiz::FileSystem& fs, std::ostream& out,
                 std::ostream& err) {
    const KindLayout& layout = layoutOf(inv.program);
    QuestionSource source(layout, fs, inv.dir);
    source.open();
    QuestionRecords question;
    if (!source.read(inv.number, question, err))
        return kExitDataError;
    for (const Column& column : layout.columns) {
        std::string warning;
        out << column.label() << ": " << readCell(column, question, inv.number, &warning) << '\n';
        if (!warning.empty())
            warnAbout(source, column, inv.number, warning, err);
    }
    if (!isPresent(layout, question))
        err << fill(tr("quiztool: note: question {1} is not present (its question is empty)"),
                    {std::to_string(inv.number)})
            << '\n';
    return kExitOk;
}

void printHeader(const quiz::QuizHeader& header, std::ostream& out) {
    out << fill(tr("count: {1}"), {std::to_string(header.count())}) << '\n'
        << fill(tr("name: {1}"), {trimTrailingBlanks(header.name())}) << '\n';
}

// What is wrong with the values of header's --count and --name, checked as the editor checks
// its total and name boxes; nothing when they may be registered. The editor takes a count
// below zero too ("-5"); quiztool takes only a plain number, where the editor would read
// "12件" as 12 and an empty box as 0.
std::optional<std::string> headerOptionProblem(const Invocation& inv) {
    if (inv.count) {
        const std::string& text = *inv.count;
        if (!isValidUtf8(text) || !quiz::isPlainNumber(text))
            return tr("--count must be a number in half-width digits");
        if (quiz::leadingNumber(text) > static_cast<double>(kLastQuestion))
            return fill(tr("--count {1} is too large: a quiz holds at most {2} questions"),
                        {text, std::to_string(kLastQuestion)});
    }
    if (inv.name) {
        const std::string& name = *inv.name;
        if (!isValidUtf8(name))
            return tr("--name is not valid UTF-8");
        // The editor's name box has one line.
        if (auto problem = controlCharacterProblem("--name", name, false))
            return problem;
        if (const auto bad = firstUnholdable(name))
            return fill(tr("--name: {1} cannot be stored in code page 932"), {*bad});
        if (const std::size_t bytes = quiz::cp932Length(name); bytes > kHeaderNameBytes)
            return fill(tr("--name does not fit: a quiz name holds {1} full-width or {2} "
                           "half-width characters; this one takes the room of {3} half-width "
                           "ones"),
                        {std::to_string(kHeaderNameBytes / 2), std::to_string(kHeaderNameBytes),
                         std::to_string(bytes)});
    }
    return std::nullopt;
}

int header(const Invocation& inv, quiz::FileSystem& fs, std::ostream& out, std::ostream& err) {
    if (const auto problem = headerOptionProblem(inv)) {
        err << usageMessage(*problem);
        return kExitUsageError;
    }
    const std::string path = inDir(inv.dir, quiz::programFiles(inv.program).header);
    quiz::QuizHeader header; // a missing file reads as count 0 and no name
    if (fs.fileSize(path) && !quiz::readHeader(fs, path, header)) {
        err << fill(tr("quiztool: cannot read {1}"), {path}) << '\n';
        return kExitDataError;
    }
    if (!inv.count && !inv.name) {
        printHeader(header, out);
        return kExitOk;
    }
    const std::int16_t count =
        inv.count ? quiz::toInt16(quiz::boxNumber(*inv.count)) : header.count();

    // A name not given keeps its stored bytes exactly as they are.
    const quiz::WriteOutcome written =
        quiz::writeHeader(fs, path, header, count,
                          inv.name ? std::optional<std::string_view>(*inv.name) : std::nullopt);
    if (!written) {
        err << notWrittenMessage(written, fill(tr("quiztool: cannot write {1}"), {path})) << '\n';
        return kExitDataError;
    }
    printHeader(header, out);
    return kExitOk;
}

bool takesValue(const std::string& option) {
    return option == "--dir" || option == "--count" || option == "--name" ||
           option == "--encoding" || option == "--format" || option == "--output" || option == "-o";
}

// The columns a text takes on a terminal: one per ASCII character, two per other one (the help
// holds no half-width katakana).
std::size_t terminalWidth(std::string_view text) {
    std::size_t width = 0;
    for (const char32_t cp : quiz::toCodePoints(text))
        width += cp < 0x80 ? 1 : 2;
    return width;
}

// "  torema  question 75, answer1 25, ..." lines: each kind's checks as the column table has
// them, the columns named in the user's language, wrapped under the kind's name.
std::string checksOf(quiz::ProgramId id) {
    std::vector<std::string> items;
    std::string rules;
    for (const Column& column : layoutOf(id).columns) {
        if (!column.field)
            continue;
        if (const std::size_t limit = column.textLimit())
            items.push_back(column.label() + " " + std::to_string(limit));
        const auto& value = column.field->value;
        if (std::holds_alternative<quiz::MarkValue>(value))
            rules += fill(tr("; {1} is ○ or ×"), {column.label()});
        else if (const auto* num = std::get_if<quiz::NumberValue>(&value))
            rules += fill(tr("; {1} is {2} to {3}"),
                          {column.label(), std::to_string(num->lo), std::to_string(num->hi)});
    }
    std::string name(quiz::programName(id));
    name.resize(8, ' ');
    std::string out = "  " + name;
    std::size_t width = out.size();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string item = items[i] + (i + 1 < items.size() ? "," : rules);
        if (i > 0 && width + 1 + terminalWidth(item) > 78) {
            out += "\n          ";
            width = 10;
        } else if (i > 0) {
            out += ' ';
            ++width;
        }
        out += item;
        width += terminalWidth(item);
    }
    return out + "\n";
}

// Checks and takes the options of export and import; the problem when they do not fit.
std::optional<std::string> exportOptions(Invocation& inv,
                                         const std::optional<std::string>& encoding,
                                         const std::optional<std::string>& format,
                                         const std::optional<std::string>& output) {
    const bool exporting = inv.command == Command::Export;
    if (!exporting && (inv.byteOrderMark || format || output))
        return fill(tr("{1} belongs to the export command"), {inv.byteOrderMark ? "--bom"
                                                              : format          ? "--format"
                                                                                : "--output"});
    if (encoding) {
        if (!exporting && inv.command != Command::Import)
            return tr("--encoding belongs to the export and import commands");
        const auto e = encodingByName(*encoding);
        if (!e)
            return fill(tr("unknown encoding '{1}' (utf-8 or cp932)"), {*encoding});
        inv.encoding = *e;
    }
    if (format) {
        if (*format == "gift")
            inv.format = ExportFormat::Gift;
        else if (*format != "csv")
            return fill(tr("unknown format '{1}' (csv or gift)"), {*format});
    }
    if (inv.encoding == Encoding::Cp932 && exporting &&
        (inv.byteOrderMark || inv.format == ExportFormat::Gift))
        return inv.byteOrderMark ? tr("--bom is for UTF-8, not --encoding cp932")
                                 : tr("GIFT is written in UTF-8, not --encoding cp932");
    // GIFT's readers take a byte order mark for text before the first question.
    if (inv.byteOrderMark && inv.format == ExportFormat::Gift)
        return tr("--bom is for CSV; GIFT is written without a byte order mark");
    if (output) {
        if (output->empty())
            return tr("--output needs a file name");
        inv.outputPath = *output;
    }
    return std::nullopt;
}

} // namespace

std::string helpText() {
    constexpr quiz::ProgramId kPrograms[] = {quiz::ProgramId::Torema, quiz::ProgramId::Sorena,
                                             quiz::ProgramId::Nobuta};
    std::string columns;
    std::string checks;
    for (const quiz::ProgramId id : kPrograms) {
        std::string name(quiz::programName(id));
        name.resize(8, ' ');
        columns += "  " + name + joined(layoutOf(id).columnNames()) + "\n" + "          " +
                   joined(layoutOf(id).japaneseColumnNames()) + "\n";
        checks += checksOf(id);
    }
    // Every kind's first column is the number, and each has a question column of one name.
    const KindLayout& torema = layoutOf(quiz::ProgramId::Torema);
    const Column& number = torema.columns[0];
    const Column& question = torema.columns[torema.questionColumn];
    return std::string(tr(
               "Usage: quiztool [--dir D] COMMAND KIND [ARGUMENTS]\n"
               "\n"
               "Reads and writes the quiz files of the quiz kit for quiz authors. KIND is torema\n"
               "(free answer), sorena (true/false, ○/×) or nobuta (multiple choice) and picks "
               "that\n"
               "program's files in the folder D, or in the current folder without --dir.\n")) +
           "\n" +
           tr("Commands:\n"
              "  export KIND       Write the present questions as CSV to standard output: a\n"
              "                    header row, then one row per question in number order.\n"
              "                    The CSV is UTF-8 unless --encoding says otherwise; --format\n"
              "                    gift writes Moodle's GIFT format instead. Missing files read\n"
              "                    as an empty quiz; nothing is created.\n"
              "  import KIND FILE  Read questions from the CSV FILE (- for standard input) in\n"
              "                    the format export writes, and write them at their numbers.\n"
              "                    The CSV may be UTF-8, with or without a byte order mark, or\n"
              "                    code page 932 (as spreadsheets save it in Japan), with CR LF\n"
              "                    or LF line ends. Rows whose every field is empty (a row of\n"
              "                    commas only) are skipped. Every row is checked first, as\n"
              "                    the question editor checks it, and for text that does not\n"
              "                    fit its field in code page 932. If any row fails, nothing\n"
              "                    is written and each problem is reported as FILE:LINE:\n"
              "                    reason. The quiz header is not changed: register it with\n"
              "                    'header'.\n"
              "  header KIND       Print the question count and the quiz name.\n"
              "  header KIND --count N --name TEXT\n"
              "                    Register the count and/or the name (either option may be left\n"
              "                    out; what is not given keeps its stored value).\n"
              "  show KIND N       Print question N, one 'field: value' line per column.\n"
              "  help              Print this help.\n") +
           "\n" + resultsHelp() + "\n" +
           tr("Options (they may stand anywhere on the line):\n"
              "  --dir D           The folder that holds the quiz files.\n"
              "  --encoding E      utf-8 or cp932 (code page 932). import: read the CSV in E;\n"
              "                    without it, a file that is valid UTF-8 is read as UTF-8,\n"
              "                    any other as code page 932; a file that is neither, or\n"
              "                    that can be read both ways as different text, is\n"
              "                    refused. export: write the CSV in E (UTF-8 without it);\n"
              "                    text that code page 932 cannot hold is refused, naming the\n"
              "                    question and the column, and nothing is written.\n"
              "  --bom             export: begin the UTF-8 output with a byte order mark, so\n"
              "                    that a spreadsheet opening it by double-click reads UTF-8.\n"
              "  --format F        export: csv (the default) or gift, Moodle's GIFT format in\n"
              "                    UTF-8: torema as short-answer questions with their accepted\n"
              "                    answers, sorena as true/false, nobuta as multiple choice\n"
              "                    with the correct choice marked; the explanation is the\n"
              "                    general feedback, the quiz name the category, and a comment\n"
              "                    names the picture file.\n"
              "  -o, --output FILE export: write FILE instead of standard output; the file is\n"
              "                    replaced whole, or left as it was when writing fails. A\n"
              "                    file the quiz programs keep in the folder D (question\n"
              "                    files, header, settings, results, ...) is never replaced,\n"
              "                    by whatever name or link FILE reaches it.\n") +
           fill(tr("  --count N         header: the number of questions, a number up to {1} (no "
                   "lower\n"
                   "                    bound); a fraction is rounded, a half to the even "
                   "neighbour.\n"
                   "  --name TEXT       header: the quiz name, at most {2} full-width or {3}\n"
                   "                    half-width characters.\n"),
                {std::to_string(kLastQuestion), std::to_string(kHeaderNameBytes / 2),
                 std::to_string(kHeaderNameBytes)}) +
           tr("  -h, --help        Print this help.\n"
              "  --version         Print the version.\n") +
           "\n" +
           tr("CSV columns, in this order: export writes the English names in the header row;\n"
              "import takes a header row of the English names or of the Japanese ones.\n") +
           columns + "\n" +
           fill(tr("Import checks: {3} is a whole number from {1} to {2}, each at most once;\n"
                   "{4} may not be empty. Limits in characters (a line break counts two):\n"),
                {std::to_string(kFirstQuestion), std::to_string(kLastQuestion), number.label(),
                 question.label()}) +
           checks +
           tr("Every text must hold only characters a quiz file can store (those of code page\n"
              "932) and fit its field, where a full-width character takes the room of two\n"
              "half-width ones.\n") +
           fill(tr("No text may hold a control character, nor a line break where the editor's box\n"
                   "has one line (a line break is CR LF or LF). A CSV larger than {1} MiB is\n"
                   "refused unread.\n"),
                {std::to_string(kCsvLimit >> 20)}) +
           "\n" + tr("Exit status: 0 success, 1 a file or data error, 2 a usage error.\n");
}

std::string versionText() {
    return "quiztool (quizkit) " QUIZKIT_VERSION "\n";
}

ParsedArguments parseArguments(const std::vector<std::string>& args) {
    Invocation inv;
    std::vector<std::string> positional;
    std::optional<std::string> dir;
    std::optional<std::string> encoding;
    std::optional<std::string> format;
    std::optional<std::string> output;
    bool help = false;
    bool version = false;
    bool enable = false;
    bool csv = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            positional.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            help = true;
            continue;
        }
        if (arg == "--version") {
            version = true;
            continue;
        }
        if (arg == "--bom") {
            inv.byteOrderMark = true;
            continue;
        }
        if (arg == "--enable" || arg == "--csv") {
            (arg == "--enable" ? enable : csv) = true;
            continue;
        }
        std::string option = arg;
        std::optional<std::string> value;
        if (const auto eq = arg.find('='); eq != std::string::npos && arg.starts_with("--")) {
            option = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        if (!takesValue(option))
            return {std::nullopt, fill(tr("unknown option {1}"), {option})};
        if (!value) {
            if (i + 1 >= args.size())
                return {std::nullopt, fill(tr("{1} needs a value"), {option})};
            value = args[++i];
        }
        std::optional<std::string>& slot = option == "--dir"        ? dir
                                           : option == "--count"    ? inv.count
                                           : option == "--name"     ? inv.name
                                           : option == "--encoding" ? encoding
                                           : option == "--format"   ? format
                                                                    : output;
        if (slot)
            return {std::nullopt, fill(tr("{1} is given twice"), {option})};
        slot = std::move(*value);
    }
    if (help || (!positional.empty() && positional[0] == "help")) {
        inv.command = Command::Help;
        return {inv, {}};
    }
    if (version) {
        inv.command = Command::Version;
        return {inv, {}};
    }
    if (positional.empty())
        return {std::nullopt, tr("no command given")};

    const std::string& command = positional[0];
    std::size_t extra = 0; // positional arguments after KIND
    if (command == "export") {
        inv.command = Command::Export;
    } else if (command == "import") {
        inv.command = Command::Import;
        extra = 1;
    } else if (command == "header") {
        inv.command = Command::Header;
    } else if (command == "show") {
        inv.command = Command::Show;
        extra = 1;
    } else if (command == "results") {
        inv.command = Command::Results;
    } else {
        return {std::nullopt, fill(tr("unknown command '{1}'"), {command})};
    }
    if (positional.size() < 2)
        return {std::nullopt, fill(tr("{1} needs a kind: {2}"), {command, tr(kKinds)})};
    const auto program = quiz::programByName(positional[1]);
    if (!program)
        return {std::nullopt, fill(tr("unknown kind '{1}' ({2})"), {positional[1], tr(kKinds)})};
    inv.program = *program;
    if (positional.size() < 2 + extra)
        return {std::nullopt, command == "import" ? tr("import needs the CSV file to read")
                                                  : tr("show needs a question number")};
    if (positional.size() > 2 + extra)
        return {std::nullopt,
                fill(tr("too many arguments for {1}: '{2}'"), {command, positional[2 + extra]})};
    if (inv.command != Command::Header && (inv.count || inv.name))
        return {std::nullopt,
                fill(tr("{1} belongs to the header command"), {inv.count ? "--count" : "--name"})};
    if (inv.command != Command::Results && (enable || csv))
        return {std::nullopt,
                fill(tr("{1} belongs to the results command"), {enable ? "--enable" : "--csv"})};
    if (enable && csv)
        return {std::nullopt, tr("--enable and --csv cannot be given together")};
    inv.results = enable ? ResultsAction::Enable
                  : csv  ? ResultsAction::Csv
                         : ResultsAction::Summary;
    if (auto problem = exportOptions(inv, encoding, format, output))
        return {std::nullopt, std::move(*problem)};
    if (auto problem = headerOptionProblem(inv))
        return {std::nullopt, std::move(*problem)};
    if (inv.command == Command::Import)
        inv.csvPath = positional[2];
    if (inv.command == Command::Show) {
        // No question lies past the quiz's limit: export stops there too.
        const auto n = wholeNumber(positional[2]);
        if (!n || *n < kFirstQuestion || *n > kLastQuestion)
            return {std::nullopt,
                    fill(tr("the question number must be a whole number from {1} to {2}, not "
                            "'{3}'"),
                         {std::to_string(kFirstQuestion), std::to_string(kLastQuestion),
                          positional[2]})};
        inv.number = *n;
    }
    if (dir) {
        if (dir->empty())
            return {std::nullopt, tr("--dir needs a folder")};
        inv.dir = *dir;
    }
    return {inv, {}};
}

int execute(const Invocation& inv, quiz::FileSystem& fs, std::istream& in, std::ostream& out,
            std::ostream& err) {
    if (inv.command != Command::Help && inv.command != Command::Version) {
        // Settle what an interrupted write left in the folder before reading it.
        std::vector<std::string> files;
        for (const QuestionFile& f : layoutOf(inv.program).files)
            files.emplace_back(f.path);
        files.push_back(quiz::programFiles(inv.program).header);
        files.push_back(quiz::programFiles(inv.program).settings);
        (void)quiz::recoverFolder(fs, inv.dir, files);
    }
    switch (inv.command) {
    case Command::Help:
        out << helpText();
        return kExitOk;
    case Command::Version:
        out << versionText();
        return kExitOk;
    case Command::Export:
        return exportQuiz(inv, fs, out, err);
    case Command::Import:
        return importQuiz(inv, fs, in, out, err);
    case Command::Header:
        return header(inv, fs, out, err);
    case Command::Show:
        return showQuestion(inv, fs, out, err);
    case Command::Results:
        return results(inv.results, inv.program, inv.dir, fs, out, err);
    }
    return kExitUsageError;
}

int execute(const Invocation& inv, quiz::FileSystem& fs, std::ostream& out, std::ostream& err) {
    std::istringstream none;
    return execute(inv, fs, none, out, err);
}

std::string usageMessage(const std::string& error) {
    return fill(tr("quiztool: {1} (see 'quiztool --help')"), {error}) + "\n";
}

int run(const std::vector<std::string>& args, quiz::FileSystem& fs, std::istream& in,
        std::ostream& out, std::ostream& err) {
    const ParsedArguments parsed = parseArguments(args);
    if (!parsed.invocation) {
        err << usageMessage(parsed.error);
        return kExitUsageError;
    }
    return execute(*parsed.invocation, fs, in, out, err);
}

int run(const std::vector<std::string>& args, quiz::FileSystem& fs, std::ostream& out,
        std::ostream& err) {
    std::istringstream none;
    return run(args, fs, none, out, err);
}

} // namespace quiztool
