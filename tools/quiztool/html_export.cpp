#include "tools/quiztool/html_export.hpp"

#include "core/records/program_files.hpp"
#include "core/run/menu_design.hpp"
#include "tools/quiztool/base64.hpp"
#include "tools/quiztool/columns.hpp"
#include "tools/quiztool/messages.hpp"
#include "tools/quiztool/question_source.hpp"

#include <set>
#include <vector>

// The template, built into quiztool by html_template.S.
extern "C" const char quizkit_page_template_start[];
extern "C" const char quizkit_page_template_end[];

namespace quiztool {
namespace {

// The answer times but no limit, which the message names apart.
std::string answerTimeList() {
    std::string list;
    for (const auto& [item, seconds] : quiz::menu::answerTimes)
        if (seconds != 0)
            list += (list.empty() ? "" : ", ") + std::to_string(seconds);
    return list;
}

std::optional<bool> onOff(const std::optional<std::string>& value, std::string_view on,
                          std::string_view off) {
    if (value == on)
        return true;
    if (value == off)
        return false;
    return std::nullopt;
}

// The files of the quiz folder the player reads: the question files, the header, the
// settings, and the pictures the questions name; those missing are left out, as the player
// reads a missing file as empty.
struct Gathered {
    std::vector<std::pair<std::string, std::string>> files; // (path as the player names it, bytes)
    bool ok = true;
};

Gathered gatherFiles(quiz::ProgramId program, const std::string& dir, quiz::FileSystem& fs,
                     std::ostream& err) {
    Gathered g;
    const KindLayout& layout = layoutOf(program);
    std::vector<std::string> names;
    for (const QuestionFile& f : layout.files)
        names.emplace_back(f.path);
    names.push_back(quiz::programFiles(program).header);
    names.push_back(quiz::programFiles(program).settings);
    QuestionSource source(layout, fs, dir);
    source.open();
    std::set<std::string> pictures;
    QuestionRecords question;
    for (long long n = kFirstQuestion; n <= std::min(source.records(), kLastQuestion); ++n) {
        if (!source.read(n, question, err)) {
            g.ok = false;
            return g;
        }
        if (!isPresent(layout, question))
            continue;
        for (const Column& column : layout.columns)
            if (column.role == Role::Picture)
                if (std::string stored = readCell(column, question, n, nullptr); !stored.empty())
                    pictures.insert(std::move(stored));
    }
    for (const std::string& name : names) {
        const std::string path = inDir(dir, name);
        const auto content = loadFile(fs, path);
        if (!content) {
            err << fill(tr("quiztool: cannot read {1}"), {path}) << '\n';
            g.ok = false;
            return g;
        }
        if (content->exists)
            g.files.emplace_back(name, content->bytes);
    }
    for (const std::string& stored : pictures) {
        const std::string path = stored.starts_with('/') ? stored : inDir(dir, stored);
        const auto content = loadFile(fs, path);
        if (content && content->exists)
            g.files.emplace_back(stored, content->bytes);
        else
            err << fill(tr("quiztool: the picture {1} cannot be read; the page shows none"), {path})
                << '\n';
    }
    return g;
}

} // namespace

std::optional<std::string> readPageOptions(PageOptions& options, bool html, quiz::ProgramId program,
                                           const std::optional<std::string>& answerTime,
                                           const std::optional<std::string>& judging,
                                           const std::optional<std::string>& showAnswer,
                                           bool lock) {
    if (!html && (answerTime || judging || showAnswer || lock))
        return fill(tr("{1} belongs to export --format html"), {answerTime ? "--answer-time"
                                                                : judging  ? "--judging"
                                                                : lock     ? "--lock"
                                                                           : "--show-answer"});
    if (answerTime) {
        for (const auto& [item, seconds] : quiz::menu::answerTimes)
            if (*answerTime == std::to_string(seconds))
                options.answerSeconds = seconds;
        if (!options.answerSeconds)
            return fill(tr("unknown answer time '{1}' (seconds: {2}; 0 for no limit)"),
                        {*answerTime, answerTimeList()});
    }
    if (judging) {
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
    return {quizkit_page_template_start,
            static_cast<std::size_t>(quizkit_page_template_end - quizkit_page_template_start)};
}

std::optional<std::string> htmlPage(quiz::ProgramId program, const std::string& dir,
                                    const PageOptions& options, quiz::FileSystem& fs,
                                    std::ostream& err) {
    const std::string_view page = pageTemplate();
    const std::size_t at = page.find(kQuizMarker);
    if (at == std::string_view::npos) {
        err << tr("quiztool: this quiztool was built without the web page's template") << '\n';
        return std::nullopt;
    }
    const Gathered gathered = gatherFiles(program, dir, fs, err);
    if (!gathered.ok)
        return std::nullopt;
    // Only names and base64 go into the script: nothing in it can end the script early.
    std::string data =
        "{\"program\":\"" + std::string(quiz::programName(program)) + "\",\"files\":[";
    for (std::size_t i = 0; i < gathered.files.size(); ++i)
        data += (i ? ",[\"" : "[\"") + base64Encoded(gathered.files[i].first) + "\",\"" +
                base64Encoded(gathered.files[i].second) + "\"]";
    data += "],\"options\":{";
    std::string opts;
    if (options.answerSeconds)
        opts += ",\"answerSeconds\":" + std::to_string(*options.answerSeconds);
    if (options.gentle)
        opts += std::string(",\"gentle\":") + (*options.gentle ? "true" : "false");
    if (options.showAnswer)
        opts += std::string(",\"showAnswer\":") + (*options.showAnswer ? "true" : "false");
    if (options.lock)
        opts += ",\"lock\":true";
    data += (opts.empty() ? opts : opts.substr(1)) + "}}";
    const std::size_t marker = at + kQuizMarker.find("@QUIZ@");
    std::string filled(page.substr(0, marker));
    filled += data;
    filled += page.substr(marker + std::string_view("@QUIZ@").size());
    return filled;
}

} // namespace quiztool
