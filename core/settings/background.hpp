#pragma once
// The player window's background: fixed colours, a random or stored colour, the picture
// file "bg.jpg" and the tiled wallpaper; chosen from the menu and stored in the settings file.

#include "core/records/file_system.hpp"
#include "core/run/player_design.hpp"
#include "core/run/quiz_run.hpp"
#include "core/settings/settings_file.hpp"
#include "core/window/controller.hpp"
#include "core/window/platform.hpp"

#include <optional>
#include <string>

namespace quiz {

// What differs between the programs besides their controls.
struct BackgroundProfile {
    bool knowsYellow = false;                                 // "yellow" is a mode at start-up
    std::optional<ui::Colour> countdownAfterStartupWallpaper; // colour of the countdown
};

struct BackgroundContext {
    ui::WindowController& window;
    ui::Platform& platform;
    FileSystem& fs;
    const std::string& settingsFile;
    const BackgroundProfile& profile;
    const PlayerControls& controls;
    PlayerVariables& vars;
};

inline constexpr const char* kBackgroundPicture = "bg.jpg";

// How the background was chosen, as the settings file's first item names it.
enum class BackgroundMode {
    Fixed,  // one of the fixed colours: "red", "blue", "green", "black"
    Yellow, // "yellow", which only torema knows at start-up
    Random, // "random": the colour kept beside it
    File,   // "file": the picture file bg.jpg
    Wall,   // "wall": the tiled wallpaper
};

// The colour of a fixed mode name ("red", "blue", "green", "black"), if it is one.
std::optional<ui::Colour> fixedModeColour(std::string_view mode);
// The mode a stored word names; nothing for a word that names none.
std::optional<BackgroundMode> backgroundModeNamed(std::string_view word);

// Handles an item of the "背景" menu; false for any other item.
bool handleBackgroundMenu(BackgroundContext& ctx, const std::string& item);

// Applies items 1 and 2 of the settings file at the opening of the player window.
void applyStoredBackground(BackgroundContext& ctx, const SettingsItem& mode,
                           const SettingsItem& colour);

// Paints the wallpaper over a white ground and recolours the labels.
void paintWallpaper(BackgroundContext& ctx);

// The one-shot start-up timer: paints a stored wallpaper once the window is shown.
void startupWallpaperTick(BackgroundContext& ctx);

} // namespace quiz
