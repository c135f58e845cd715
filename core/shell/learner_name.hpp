#pragma once
// Who played: a teacher may have a program ask, each time スタート is pressed, for the learner's
// name or attendance number, which the results record then notes beside the login name. It is
// off unless the quiz folder holds the switch file (quiztool results PROGRAM --ask-name on),
// which the original programs never read.

#include "core/records/file_system.hpp"
#include "core/window/platform.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quiz {

// The most characters a learner's name holds.
inline constexpr std::size_t kLongestLearnerName = 40;
// What the player asks.
inline constexpr std::string_view kLearnerNamePrompt = "名前または出席番号を入れてください。";
// What the switch file holds; only whether it is there counts.
inline constexpr std::string_view kAskNameFileText = "on\r\n";

// "results-PROGRAM-ask-name.txt": the switch file in the quiz folder.
std::string askNameFileName(std::string_view program);
// Whether the program asks for the learner's name at the start, in the current folder.
bool asksLearnerName(FileSystem& fs, std::string_view program);

// The name without blanks (ordinary, ideographic, no-break, tabs) at either end.
std::string trimmedName(std::string_view name);
// What is wrong with a name, trimmed already; nothing when it may be noted.
std::optional<std::string> learnerNameProblem(std::string_view name);

// Asks for the learner's name until one may be noted, telling each problem: the name trimmed
// (empty: play without a name), or nothing when the learner cancels.
std::optional<std::string> askLearnerName(ui::Platform& platform, std::string_view caption);

} // namespace quiz
