#pragma once
// torema's choice between exact and gentle judging of typed answers: the "判定" submenu of the
// options and the small file in the quiz folder that remembers it. The settings file is not
// touched; a folder whose owner never chose keeps no such file.

#include "core/records/file_system.hpp"
#include "core/window/state.hpp"

#include <optional>
#include <string>

namespace quiz {

enum class Judging {
    Exact,  // "厳密": character by character
    Gentle, // "ゆるやか": compared after foldForGentleMatch
};

// The file that remembers the choice, and what it holds: one word and CR LF.
inline constexpr const char* kJudgingFile = "torema-judging.txt";

// The stored choice; a missing, unreadable or unknown file means exact judging.
Judging readJudging(FileSystem& fs);
// Replaces the file with the choice; false when it cannot be written.
bool saveJudging(FileSystem& fs, Judging judging);

// Puts the check mark on the item of `judging` and takes it off the other. Gentle judging is
// made ready ahead of the first answer (`prepareGentleMatch`, where the platform works ahead).
void showJudging(ui::WindowState& window, Judging judging);

// The judging an item of "判定" chooses; nothing for any other item.
std::optional<Judging> judgingItem(const std::string& item);

} // namespace quiz
