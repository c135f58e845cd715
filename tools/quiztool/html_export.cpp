/*
 * Validates the page options given on the command line and writes the HTML page by splicing one
 * JSON object into a template built into the program. The JSON object holds the program's name,
 * each quiz file and picture as a base64 pair, and the chosen options. writeHtmlPage reads the
 * question files, header and settings before its first write, so a read failure leaves nothing
 * written. It then collects the picture names used by present questions and writes them one by
 * one. Output goes through `write` as the template text before the marker, the data, and the
 * template text after it.
 */
#include "tools/quiztool/html_export.hpp"

#include "core/records/program_files.hpp"
#include "core/records/quiz_header.hpp"
#include "core/run/menu_design.hpp"
#include "core/settings/settings_file.hpp"
#include "tools/quiztool/base64.hpp"
#include "tools/quiztool/columns.hpp"
#include "tools/quiztool/messages.hpp"
#include "tools/quiztool/question_source.hpp"
#include "tools/quiztool/quiz_files.hpp"

#include <algorithm>
#include <map>
#include <vector>

// The template, built into quiztool by html_template.S.
extern "C" const char quizkit_page_template_start[];
extern "C" const char quizkit_page_template_end[];

namespace quiztool {
namespace {

// The answer times but no limit, which the message names apart.
std::string answerTimeList() {
    // Joins the listed seconds with ", " and skips the zero entry. Were the times 0, 10 and 20,
    // the result would be "10, 20".
    std::string list;
    for (const auto& [item, seconds] : quiz::menu::answerTimes)
        if (seconds != 0)
            list += (list.empty() ? "" : ", ") + std::to_string(seconds);
    return list;
}

// Returns true for `on` and false for `off`. Anything else, an unset value included, gives
// nullopt, which callers report as an unknown word.
std::optional<bool> onOff(const std::optional<std::string>& value, std::string_view on,
                          std::string_view off) {
    if (value == on)
        return true;
    if (value == off)
        return false;
    return std::nullopt;
}

} // namespace

std::optional<std::string> readPageOptions(PageOptions& options, bool html, quiz::ProgramId program,
                                           const std::optional<std::string>& answerTime,
                                           const std::optional<std::string>& judging,
                                           const std::optional<std::string>& showAnswer,
                                           bool lock) {
    // When several page options are given without html, the message names the first in this order:
    // answer time, judging, lock, show-answer.
    if (!html && (answerTime || judging || showAnswer || lock))
        return fill(tr("{1} belongs to export --format html"), {answerTime ? "--answer-time"
                                                                : judging  ? "--judging"
                                                                : lock     ? "--lock"
                                                                           : "--show-answer"});
    // Only a number listed in answerTimes is accepted; otherwise answerSeconds stays unset and the
    // error below is returned.
    if (answerTime) {
        for (const auto& [item, seconds] : quiz::menu::answerTimes)
            if (*answerTime == std::to_string(seconds))
                options.answerSeconds = seconds;
        if (!options.answerSeconds)
            return fill(tr("unknown answer time '{1}' (seconds: {2}; 0 for no limit)"),
                        {*answerTime, answerTimeList()});
    }
    if (judging) {
        // The program is checked before the word, so any --judging value for another program fails
        // here.
        if (program != quiz::ProgramId::Torema)
            return tr("--judging is for torema, whose answers are typed");
        options.gentle = onOff(judging, "gentle", "exact");
        if (!options.gentle)
            return fill(tr("unknown judging '{1}' (exact or gentle)"), {*judging});
    }
    if (showAnswer) {
        options.showAnswer = onOff(showAnswer, "on", "off");
        if (!options.showAnswer)
            return fill(tr("unknown --show-answer '{1}' (on or off)"), {*showAnswer});
    }
    options.lock = lock;
    return std::nullopt;
}

std::string_view pageTemplate() {
    // The template's length is the distance between the two symbols that the assembly file places
    // around it.
    return {quizkit_page_template_start,
            static_cast<std::size_t>(quizkit_page_template_end - quizkit_page_template_start)};
}

bool writeHtmlPage(quiz::ProgramId program, const std::string& dir, const PageOptions& options,
                   quiz::FileSystem& fs, std::ostream& err, const quiz::PieceWriter& write) {
    const std::string_view page = pageTemplate();
    const std::size_t at = page.find(kQuizMarker);
    if (at == std::string_view::npos) {
        err << tr("quiztool: this quiztool was built without the web page's template") << '\n';
        return false;
    }
    // The files the player reads, as far as it reads them (the question files up to the last
    // question, the header's record, the settings' line), are read before anything is
    // written, so that a file that may not be read stops the page before it begins.
    const KindLayout& layout = layoutOf(program);
    QuestionSource source(layout, fs, dir);
    if (!source.open(err))
        return false;
    std::vector<std::pair<std::string, std::string>> files; // (name as the player names it, bytes)
    for (std::size_t f = 0; f < layout.files.size(); ++f)
        if (source.exists(f))
            files.emplace_back(layout.files[f].path, source.bytesOf(f));
    const quiz::ProgramFiles& names = quiz::programFiles(program);
    // The header is read up to the size of one QuizHeader record and the settings up to
    // kSettingsReadLimit. A missing file is skipped, but one that cannot be read stops the page.
    for (const auto& [name, limit] :
         {std::pair<std::string, std::uint64_t>{names.header, quiz::QuizHeader().bytes.size()},
          {names.settings, quiz::kSettingsReadLimit}}) {
        auto file = readQuizFile(fs, dir, name, limit, err);
        if (!file)
            return false;
        if (file->exists)
            files.emplace_back(name, std::move(file->bytes));
    }
    // The pictures the present questions name, each with the first question that names it.
    std::map<std::string, long long> pictures;
    QuestionRecords question;
    // The loop stops at the last record the files hold or at kLastQuestion, whichever comes first.
    for (long long n = kFirstQuestion; n <= std::min(source.records(), kLastQuestion); ++n) {
        source.read(n, question);
        if (!isPresent(layout, question))
            continue;
        for (const Column& column : layout.columns)
            if (column.role == Role::Picture)
                if (std::string stored = readCell(column, question, n, nullptr); !stored.empty())
                    pictures.emplace(std::move(stored), n);
    }

    // Only names and base64 go into the script: nothing in it can end the script early.
    const std::size_t marker = at + kQuizMarker.find("@QUIZ@");
    bool first = true;
    // Writes one ["name","bytes"] pair and puts a comma before every pair after the first.
    const auto writeFile = [&](std::string_view name, std::string_view bytes) {
        const bool ok = write(first ? "[\"" : ",[\"") && write(base64Encoded(name)) &&
                        write("\",\"") && write(base64Encoded(bytes)) && write("\"]");
        first = false;
        return ok;
    };
    if (!write(page.substr(0, marker)) ||
        !write("{\"program\":\"" + std::string(quiz::programName(program)) + "\",\"files\":["))
        return false;
    for (const auto& [name, bytes] : files)
        if (!writeFile(name, bytes))
            return false;
    // One picture in memory at a time, however many the quiz has.
    for (const auto& [name, n] : pictures) {
        std::string warning;
        // A picture that cannot be read or embedded costs only a warning; the page is still
        // written without it.
        if (const auto bytes = pictureBytes(fs, dir, name, warning)) {
            if (!writeFile(name, *bytes))
                return false;
        } else {
            err << fill(tr("quiztool: question {1}: {2}; the page shows none"),
                        {std::to_string(n), warning})
                << '\n';
        }
    }
    std::string opts;
    if (options.answerSeconds)
        opts += ",\"answerSeconds\":" + std::to_string(*options.answerSeconds);
    if (options.gentle)
        opts += std::string(",\"gentle\":") + (*options.gentle ? "true" : "false");
    if (options.showAnswer)
        opts += std::string(",\"showAnswer\":") + (*options.showAnswer ? "true" : "false");
    if (options.lock)
        opts += ",\"lock\":true";
    // Each option adds a leading comma, and substr(1) drops the first one. With answerSeconds 30
    // and lock, the result is {"answerSeconds":30,"lock":true}.
    return write("],\"options\":{" + (opts.empty() ? opts : opts.substr(1)) + "}}") &&
           write(page.substr(marker + std::string_view("@QUIZ@").size()));
}

} // namespace quiztool
