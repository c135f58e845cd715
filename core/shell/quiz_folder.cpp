/*
 * Turns command-line arguments into a start request and enters a named quiz folder before anything
 * is read. A failure to enter it is told both on standard error and in a message box.
 */
#include "core/shell/quiz_folder.hpp"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace quiz {

StartRequest startRequest(const std::string& program, const std::vector<std::string>& args) {
    using Action = StartRequest::Action;
    const auto usage = [&program] {
        return StartRequest{Action::Usage,
                            {},
                            "使い方: " + program + " [クイズフォルダ]\n" + "Usage: " + program +
                                " [QUIZ-FOLDER]"};
    };
    // No arguments gives the default request: play in the current folder.
    if (args.empty())
        return {};
    const std::string& first = args[0];
    if (first == "--choose-folder")
        return args.size() == 2 ? StartRequest{Action::ChooseFolder, args[1], {}} : usage();
    if (first == "--ask-quiz-name") {
        if (args.size() > 2)
            return usage();
        return {Action::AskQuizName, {}, args.size() == 2 ? args[1] : std::string()};
    }
    // "--" lets a folder whose name begins with "-" be played: "-- -x" plays in "-x"; "--" alone
    // or followed by an empty name gives usage.
    if (first == "--")
        return args.size() == 2 && !args[1].empty() ? StartRequest{Action::Play, args[1], {}}
                                                    : usage();
    // A single bare argument not beginning with "-" is a folder; an empty argument, an unknown
    // option or two folders give usage.
    if (args.size() != 1 || first.empty() || first.front() == '-')
        return usage();
    return {Action::Play, first, {}};
}

std::optional<std::string> enterQuizFolder(const std::string& folder) {
    const std::string named = "「" + folder + "」";
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        // A missing path, or a part of the path that is not a folder, counts as not found; any
        // other stat failure counts as cannot open.
        if (errno == ENOENT || errno == ENOTDIR)
            return "クイズフォルダ" + named + "が見つかりません。";
        return "クイズフォルダ" + named + "を開けません。";
    }
    if (!S_ISDIR(info.st_mode))
        return named + "はフォルダではありません。";
    // chdir changes the process's current folder, so later relative paths, including the switch
    // and settings files, are read from there.
    if (::chdir(folder.c_str()) != 0)
        return "クイズフォルダ" + named + "に入れません。フォルダのアクセス権を確かめてください。";
    return std::nullopt;
}

std::optional<int> enterRequestedFolder(const StartRequest& request, ui::Platform& platform,
                                        std::string_view caption,
                                        const std::function<void(std::string_view)>& tellError) {
    // Other actions, and play with no folder named, go on without changing folder.
    if (request.action != StartRequest::Action::Play || request.folder.empty())
        return std::nullopt;
    const auto problem = enterQuizFolder(request.folder);
    if (!problem)
        return std::nullopt;
    tellError(*problem + "\nCannot open the quiz folder \"" + request.folder + "\".\n");
    platform.message(*problem, caption);
    return kStartFailure;
}

} // namespace quiz
