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

#include <algorithm>

namespace quiztool {
namespace {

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
    const bool moodle = inv.format == ExportFormat::MoodleXml;
    std::string text;
    if (moodle) {
        const auto name = quizName(inv, fs, err);
        if (!name)
            return std::nullopt;
        text = moodleXmlStart(name->empty() ? quiz::programName(inv.program) : *name);
    } else if (gift) {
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
        if (gift || moodle) {
            std::vector<std::string> warnings;
            const auto block = moodle ? moodleQuestion(layout, question, n, {fs, inv.dir}, warnings)
                                      : giftQuestion(layout, question, n, warnings);
            if (block)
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
    if (moodle)
        text += moodleXmlEnd();
    if (cp932)
        return toCp932Exact(text);
    if (inv.byteOrderMark)
        return quiz::withByteOrderMark(std::move(text));
    return text;
}

} // namespace

int exportQuiz(const Invocation& inv, quiz::FileSystem& fs, std::ostream& out, std::ostream& err) {
    if (!inv.outputPath.empty() && !outputIsFree(fs, inv.dir, inv.outputPath, err))
        return kExitDataError;
    const auto text = inv.format == ExportFormat::Html
                          ? htmlPage(inv.program, inv.dir, inv.page, fs, err)
                          : exportText(inv, fs, err);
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
