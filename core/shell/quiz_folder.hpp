#pragma once
// What a program is asked to do when it starts: play in the current folder, play in a quiz
// folder named on the command line, or (for the menu entries' launcher) only ask the user for
// a quiz folder or a new quiz's name. And entering the quiz folder before any file is read.

#include "core/window/platform.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quiz {

struct StartRequest {
    enum class Action {
        Play,         // in the current folder, or in `folder` when it is not empty
        ChooseFolder, // show a folder chooser starting in `folder`, print the choice
        AskQuizName,  // ask for a new quiz's name (`hint` says why again), print it
        Usage,        // the arguments make no sense: `hint` tells how to start the program
    };
    Action action = Action::Play;
    std::string folder;
    std::string hint;
};

// The arguments after the program's name (raw bytes, as the system passed them):
//   (none)                      play here
//   FOLDER                      play in FOLDER ("--" before a folder that begins with "-")
//   --choose-folder START       ask for a folder, starting in START
//   --ask-quiz-name [HINT]      ask for a name, HINT shown above the box
StartRequest startRequest(const std::string& program, const std::vector<std::string>& args);

// Makes `folder` the current folder. On failure the folder stays as it was and the result is
// the message for the user (Japanese, naming the folder).
std::optional<std::string> enterQuizFolder(const std::string& folder);

// The exit status of a program that could not start as asked.
inline constexpr int kStartFailure = 2;

// For a request to play: enters its folder, if it names one. Nothing when the program goes on
// to play; kStartFailure when the folder cannot be entered, which is told to `tellError` (lines
// in Japanese and English, for standard error), then in a message box with the program's
// `caption`.
std::optional<int> enterRequestedFolder(const StartRequest& request, ui::Platform& platform,
                                        std::string_view caption,
                                        const std::function<void(std::string_view)>& tellError);

} // namespace quiz
