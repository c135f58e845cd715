#pragma once
// What a program does with its command line before its windows open: enters the quiz folder
// it is given, or only asks the user for a folder or a new quiz's name for the menu entries'
// launcher (core/shell/quiz_folder.hpp tells the arguments apart).

#include "core/window/platform.hpp"

#include <optional>
#include <string>
#include <vector>

namespace quiz {

// Runs the request of `args` (the arguments after the program's name). Nothing when the
// program goes on to play in the (possibly new) current folder; otherwise the exit status the
// program ends with. A folder that cannot be entered is told on standard error and in a
// message box with the program's `caption`.
std::optional<int> handleStartArguments(const std::string& program,
                                        const std::vector<std::string>& args,
                                        ui::Platform& platform, const std::string& caption);

} // namespace quiz
