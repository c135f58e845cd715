// quiztool export: a kind's present questions as CSV, in Moodle's GIFT format or as Moodle XML,
// or the quiz as a web page that plays it.

#include "core/records/csv_writer.hpp"
#include "core/records/quiz_header.hpp"
#include "tools/quiztool/command_messages.hpp"
#include "tools/quiztool/commands.hpp"
#include "tools/quiztool/csv.hpp"
#include "tools/quiztool/gift.hpp"
#include "tools/quiztool/html_export.hpp"
#include "tools/quiztool/messages.hpp"
#include "tools/quiztool/moodle_xml.hpp"
#include "tools/quiztool/output_guard.hpp"
#include "tools/quiztool/question_source.hpp"
#include "tools/quiztool/quiz_files.hpp"

#include <algorithm>
#include <functional>

namespace quiztool {
namespace {

// The editor writes no question past the limit; the rest of a longer file is not read.
void warnPastTheLimit(const QuestionSource& source, std::ostream& err) {
    const long long records = source.records();
    if (records > kLastQuestion)
        err << fill(tr("quiztool: {1} holds {2} records; only questions {3} to {4} are "
                       "exported"),
                    {source.pathOf(0), std::to_string(records), std::to_string(kFirstQuestion),
                     std::to_string(kLastQuestion)})
            << '\n';
}

// CSV and GIFT, whole in memory: at most kLastQuestion questions of text, so a bounded size,
// and nothing is written anywhere before every question is known to fit the chosen encoding.
std::optional<std::string> exportText(const Invocation& inv, quiz::FileSystem& fs,
                                      std::ostream& err) {
    const KindLayout& layout = layoutOf(inv.program);
    QuestionSource source(layout, fs, inv.dir);
    if (!source.open(err))
        return std::nullopt;
    const bool cp932 = inv.encoding == Encoding::Cp932;
    const bool gift = inv.format == ExportFormat::Gift;
    std::string text;
    if (gift) {
        const auto name = quizName(inv.program, inv.dir, fs, err);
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
    warnPastTheLimit(source, err);
    QuestionRecords question;
    for (long long n = kFirstQuestion; n <= std::min(source.records(), kLastQuestion); ++n) {
        source.read(n, question);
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
            // What import would refuse is written so that it takes it back, and told.
            std::vector<std::string> warnings;
            row.push_back(exportedCell(column, question, n, warnings));
            for (const std::string& warning : warnings)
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
    if (inv.byteOrderMark)
        return quiz::withByteOrderMark(std::move(text));
    return text;
}

// Moodle XML, written question by question: its pictures are embedded, so only one question
// and its picture are held at a time, however large the quiz's pictures are.
bool writeMoodleXml(const Invocation& inv, quiz::FileSystem& fs, std::ostream& err,
                    const quiz::PieceWriter& write) {
    const KindLayout& layout = layoutOf(inv.program);
    QuestionSource source(layout, fs, inv.dir);
    if (!source.open(err))
        return false;
    const auto name = quizName(inv.program, inv.dir, fs, err);
    if (!name)
        return false;
    warnPastTheLimit(source, err);
    if (!write(moodleXmlStart(name->empty() ? quiz::programName(inv.program) : *name)))
        return false;
    QuestionRecords question;
    for (long long n = kFirstQuestion; n <= std::min(source.records(), kLastQuestion); ++n) {
        source.read(n, question);
        if (!isPresent(layout, question))
            continue;
        std::vector<std::string> warnings;
        const auto block = moodleQuestion(layout, question, n, {fs, inv.dir}, warnings);
        for (const std::string& warning : warnings)
            warnAbout(source, layout.columns[0], n, warning, err);
        if (block && !write(*block))
            return false;
    }
    return write(moodleXmlEnd());
}

// An export written piece by piece to the output (the web page, Moodle XML): nothing but the
// piece being written is held, whatever the size of the quiz's pictures. A file is replaced
// only once the whole export is written.
int exportInPieces(const Invocation& inv, quiz::FileSystem& fs, std::ostream& out,
                   std::ostream& err,
                   const std::function<bool(const quiz::PieceWriter&)>& produce) {
    if (inv.outputPath.empty())
        return produce([&out](std::string_view piece) { return bool(out << piece); })
                   ? kExitOk
                   : kExitDataError;
    bool told = false; // the export could not be made, and `err` says why
    const bool written = fs.replaceWith(inv.outputPath, [&](const quiz::PieceWriter& write) {
        bool writeFailed = false;
        const bool made = produce([&](std::string_view piece) {
            writeFailed = writeFailed || !write(piece);
            return !writeFailed;
        });
        told = !made && !writeFailed;
        return made;
    });
    if (!written && !told)
        err << fill(tr("quiztool: cannot write {1}"), {inv.outputPath}) << '\n';
    return written ? kExitOk : kExitDataError;
}

} // namespace

int exportQuiz(const Invocation& inv, quiz::FileSystem& fs, std::ostream& out, std::ostream& err) {
    if (!inv.outputPath.empty() && !outputIsFree(fs, inv.dir, inv.outputPath, err))
        return kExitDataError;
    if (inv.format == ExportFormat::Html)
        return exportInPieces(inv, fs, out, err, [&](const quiz::PieceWriter& write) {
            return writeHtmlPage(inv.program, inv.dir, inv.page, fs, err, write);
        });
    if (inv.format == ExportFormat::MoodleXml)
        return exportInPieces(inv, fs, out, err, [&](const quiz::PieceWriter& write) {
            return writeMoodleXml(inv, fs, err, write);
        });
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

} // namespace quiztool
