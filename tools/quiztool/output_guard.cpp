/*
 * Keeps a command's output file off the quiz's own files. quizFileNames gathers, once, the bare
 * names of the files the three programs keep, plus a journal name for each and the folder lock.
 * quizFileAt matches an output path against them first by file identity. For files that may not
 * exist yet, it matches by folder and name, with sameFolder accepting the same normalized spelling
 * or the same identity. outputIsFree turns a match into a message on err.
 */
#include "tools/quiztool/output_guard.hpp"

#include "core/records/program_files.hpp"
#include "core/records/write_journal.hpp"
#include "core/run/results_record.hpp"
#include "core/settings/background.hpp"
#include "core/shell/learner_name.hpp"
#include "kinds/free_answer/judging_choice.hpp"
#include "tools/quiztool/columns.hpp"
#include "tools/quiztool/messages.hpp"
#include "tools/quiztool/question_source.hpp"

#include <algorithm>
#include <filesystem>

namespace quiztool {
namespace {

std::vector<std::string> collectQuizFileNames() {
    std::vector<std::string> names;
    // add keeps the first occurrence only, so a name two programs share appears once and the order
    // is kept.
    const auto add = [&names](const std::string& name) {
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    };
    for (const quiz::ProgramId id :
         {quiz::ProgramId::Torema, quiz::ProgramId::Sorena, quiz::ProgramId::Nobuta}) {
        for (const QuestionFile& f : layoutOf(id).files)
            add(f.path);
        add(quiz::programFiles(id).header);
        add(quiz::programFiles(id).settings);
        add(quiz::resultsFileName(quiz::programName(id)));
        add(quiz::askNameFileName(quiz::programName(id)));
    }
    add(quiz::kJudgingFile);
    add(quiz::kBackgroundPicture);
    // The bound is taken before the loop because add grows names; journal names go only to the
    // names gathered so far, and the lock gets none.
    const std::size_t files = names.size();
    for (std::size_t i = 0; i < files; ++i)
        add(quiz::journalPathFor(names[i]));
    add(std::string(quiz::kFolderLockName));
    return names;
}

// A folder's path in one spelling: "" and "." alike, no "./" or trailing slash.
std::string plainFolder(const std::string& folder) {
    // Example: "" becomes "."; "Q/./" normalizes to "Q/" and the loop strips it to "Q". A lone "/"
    // is kept.
    std::string plain =
        std::filesystem::path(folder.empty() ? "." : folder).lexically_normal().string();
    while (plain.size() > 1 && plain.back() == '/')
        plain.pop_back();
    return plain;
}

bool sameFolder(quiz::FileSystem& fs, const std::string& a, const std::string& b) {
    if (plainFolder(a) == plainFolder(b))
        return true;
    // With different spellings, identity decides; if a cannot be identified, first is empty and
    // the result is false, so missing folders match only when spelled alike.
    const auto first = fs.identity(a.empty() ? "." : a);
    return first && first == fs.identity(b.empty() ? "." : b);
}

} // namespace

const std::vector<std::string>& quizFileNames() {
    // Built on the first call and shared by every later one.
    static const std::vector<std::string> names = collectQuizFileNames();
    return names;
}

std::optional<std::string> quizFileAt(quiz::FileSystem& fs, const std::string& dir,
                                      const std::string& output) {
    // An existing output is compared with each quiz file by identity, which catches symbolic and
    // hard links.
    if (const auto target = fs.identity(output)) {
        for (const std::string& name : quizFileNames()) {
            const std::string path = inDir(dir, name);
            if (fs.identity(path) == target)
                return path;
        }
    }
    const std::size_t slash = output.rfind('/');
    // Example: "Q/a.txt" gives folder "Q/" and base "a.txt"; "a.txt" gives folder "", the current
    // folder. The trailing slash is removed by plainFolder.
    const std::string folder = slash == std::string::npos ? "" : output.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? output : output.substr(slash + 1);
    // Every file of a results folder is a learner's run.
    for (const quiz::ProgramId id :
         {quiz::ProgramId::Torema, quiz::ProgramId::Sorena, quiz::ProgramId::Nobuta}) {
        const std::string results = inDir(dir, quiz::resultsFolderName(quiz::programName(id)));
        // Only a results folder that exists is checked, and any name inside it counts as a
        // learner's run.
        if (!base.empty() && fs.isFolder(results) && sameFolder(fs, folder, results))
            return inDir(results, base);
    }
    // An empty base means the output ends in a slash; an output in another folder cannot be a quiz
    // file not yet there.
    if (base.empty() || !sameFolder(fs, folder, dir))
        return std::nullopt;
    for (const std::string& name : quizFileNames())
        if (base == name || quiz::isTemporaryFileOf(base, name))
            return inDir(dir, base);
    return std::nullopt;
}

bool outputIsFree(quiz::FileSystem& fs, const std::string& dir, const std::string& output,
                  std::ostream& err) {
    const auto quizFile = quizFileAt(fs, dir, output);
    if (!quizFile)
        return true;
    err << fill(tr("quiztool: writing {1} would replace {2}, one of the quiz's own files; "
                   "nothing was written (choose another name or folder)"),
                {output, *quizFile})
        << '\n';
    return false;
}

} // namespace quiztool
