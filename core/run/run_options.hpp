#pragma once
// The "オプション" menu of the player window: question limit, show-answer flag and answer
// time.

#include "core/records/file_system.hpp"
#include "core/records/quiz_header.hpp"
#include "core/run/quiz_run.hpp"
#include "core/settings/settings_file.hpp"
#include "core/window/platform.hpp"
#include "core/window/state.hpp"

#include <string>

namespace quiz {

struct OptionsContext {
    ui::WindowState& window;
    ui::Platform& platform;
    FileSystem& fs;
    QuizHeader& header;
    const std::string& headerFile;
    const std::string& settingsFile;
    const std::string& applicationTitle;
    PlayerVariables& vars;
    int& questionLimit;
};

// Handles a menu item of "問題数", "正解表示" or "回答時間"; false for any other item.
bool handleRunOptionMenu(OptionsContext& ctx, const std::string& item);

// Sets the show-answer flag and its check marks from the settings file's item 3 at the
// opening of the player window: 1 on, 0 or absent off, anything else changes nothing.
void applyStoredShowAnswer(ui::WindowState& window, PlayerVariables& vars,
                           const SettingsItem& item);

} // namespace quiz
