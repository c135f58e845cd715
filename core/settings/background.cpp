/*
 * Applies and stores the player window's background. Menu items and stored settings both lead to a
 * BackgroundMode: a fixed colour from the menu table, a random colour kept as decimal text in the
 * colour box, the picture file, or the tiled wallpaper. Each menu choice clears or sets the window
 * picture, changes the ground, and saves the mode word with the colour box's text and the
 * show-answer flag, so all three settings items are rewritten together. A stored wallpaper is not
 * painted at once: the start-up timer is enabled, and its tick paints and then disables itself.
 */
#include "core/settings/background.hpp"

#include "core/records/box_text.hpp"
#include "core/run/menu_design.hpp"
#include "core/window/design.hpp"
#include "core/window/palette.hpp"

#include <array>
#include <cmath>
#include <utility>

namespace quiz {
namespace {

using ui::Colour;

// The wallpaper's ground, and the grounds of the labels it recolours.
constexpr Colour kWhite = palette::white;
constexpr Colour kScoreBoxes = palette::peach;
constexpr Colour kCorrectCaption = palette::salmon;
constexpr Colour kChoiceNumbers = palette::seaGreen;
// The ground of the stored mode "yellow".
constexpr Colour kYellow = palette::paleYellow;

ui::WindowState& state(BackgroundContext& ctx) {
    return ctx.window.state();
}

std::string& colourText(BackgroundContext& ctx) {
    // The colour box's text is the colour saved beside the mode; it is read from and written to
    // the window state directly.
    return state(ctx)[ctx.controls.colourBox].text;
}

// The words the settings file stores for the modes that are not a fixed colour (the fixed
// colours' words are in their menu table).
constexpr std::array<std::pair<BackgroundMode, std::string_view>, 4> kModeWords{{
    {BackgroundMode::File, "file"},
    {BackgroundMode::Yellow, "yellow"},
    {BackgroundMode::Random, "random"},
    {BackgroundMode::Wall, "wall"},
}};

std::string_view wordOf(BackgroundMode mode) {
    for (const auto& [m, word] : kModeWords)
        if (m == mode)
            return word;
    // Fixed modes are not in kModeWords and give an empty word, which is why the fixed-colour
    // branch saves c.mode instead.
    return {};
}

void save(BackgroundContext& ctx, std::string_view word) {
    saveBackgroundMode(ctx.fs, ctx.settingsFile, word, colourText(ctx),
                       ctx.vars.showAnswerAfterEach);
}

void save(BackgroundContext& ctx, BackgroundMode mode) {
    save(ctx, wordOf(mode));
}

void loadBackgroundPicture(BackgroundContext& ctx) {
    if (auto picture = ctx.platform.loadPicture(kBackgroundPicture))
        state(ctx).windowPicture = *picture;
}

int component(double r) {
    // Scales a fraction to a component, rounded to nearest: 1.0 gives 255, and 0.5 gives 127.5,
    // which rounds to 128.
    return static_cast<int>(std::nearbyint(255 * r));
}

} // namespace

std::optional<Colour> fixedModeColour(std::string_view mode) {
    for (const menu::ColourItem& c : menu::fixedColours)
        if (mode == c.mode)
            return c.colour;
    return std::nullopt;
}

std::optional<BackgroundMode> backgroundModeNamed(std::string_view word) {
    // Fixed colour words are checked first, so a word found in both tables counts as Fixed.
    if (fixedModeColour(word))
        return BackgroundMode::Fixed;
    for (const auto& [mode, w] : kModeWords)
        if (w == word)
            return mode;
    return std::nullopt;
}

bool handleBackgroundMenu(BackgroundContext& ctx, const std::string& item) {
    ui::WindowState& w = state(ctx);
    for (const menu::ColourItem& c : menu::fixedColours) {
        if (c.item == item) {
            w.windowPicture = {};
            w.setBackground(c.colour);
            save(ctx, c.mode);
            return true;
        }
    }
    if (menu::changeColour == item) {
        w.windowPicture = {};
        // The three draws give red, green and blue in that order; the value goes into the colour
        // box before saving, so the saved colour is the one painted.
        ctx.platform.reseedFromClock();
        const int r = component(ctx.platform.random());
        const int g = component(ctx.platform.random());
        const int b = component(ctx.platform.random());
        const Colour c = Colour::rgb(static_cast<unsigned>(r), static_cast<unsigned>(g),
                                     static_cast<unsigned>(b));
        w.setBackground(c);
        colourText(ctx) = decimalText(c.value);
        save(ctx, BackgroundMode::Random);
        return true;
    }
    if (menu::storedColour == item) {
        w.windowPicture = {};
        // Reads only the first two items, but saves the colour box's current text, not the stored
        // colour; a stored colour that is no valid value leaves the ground as it is, and an absent
        // one paints colour 0.
        const SettingsRecord stored = readSettings(ctx.fs, ctx.settingsFile, 2);
        save(ctx, BackgroundMode::Random);
        if (const auto value = colourValue(stored.colour))
            w.setBackground(Colour{static_cast<std::uint32_t>(*value)});
        return true;
    }
    if (menu::pictureFile == item) {
        // The mode is saved as file even when the picture does not load; the window picture then
        // stays as it was.
        loadBackgroundPicture(ctx);
        save(ctx, BackgroundMode::File);
        return true;
    }
    if (menu::wallpaper == item) {
        w.windowPicture = {};
        save(ctx, BackgroundMode::Wall);
        paintWallpaper(ctx);
        return true;
    }
    return false;
}

void applyStoredBackground(BackgroundContext& ctx, const SettingsItem& mode,
                           const SettingsItem& colour) {
    // Only a text item names a mode; a number or an absent item leaves the background as the
    // window opened it.
    if (!mode.isText())
        return;
    const std::optional<BackgroundMode> chosen = backgroundModeNamed(mode.text);
    if (!chosen)
        return;
    ui::WindowState& w = state(ctx);
    switch (*chosen) {
    case BackgroundMode::File:
        loadBackgroundPicture(ctx);
        break;
    case BackgroundMode::Fixed:
        // Fixed was chosen only because fixedModeColour found this text, so the value is there.
        w.setBackground(*fixedModeColour(mode.text));
        break;
    case BackgroundMode::Yellow:
        if (ctx.profile.knowsYellow)
            w.setBackground(kYellow);
        break;
    case BackgroundMode::Random:
        if (const auto value = colourValue(colour))
            w.setBackground(Colour{static_cast<std::uint32_t>(*value)});
        break;
    case BackgroundMode::Wall:
        // Wall only arms the start-up timer; startupWallpaperTick paints once the window is shown.
        w[ctx.controls.startupTimer].enabled = true;
        break;
    }
}

void paintWallpaper(BackgroundContext& ctx) {
    ui::WindowState& w = state(ctx);
    w.setBackground(kWhite);
    const ui::ControlDesign* tile = w.design().find(std::string(player::wallpaperTile));
    const ui::Picture& picture = w[player::wallpaperTile].picture;
    if (tile && tile->width > 0 && tile->height > 0 && !picture.empty()) {
        const auto [outerW, outerH] = ctx.platform.outerSize(ctx.window);
        // The loops run to nx and ny inclusive, so one more tile covers the remainder: an outer
        // width of 250 with tiles 100 wide gives nx = 2 and tiles at 0, 100 and 200.
        const int nx = outerW / tile->width;
        const int ny = outerH / tile->height;
        for (int i = 0; i <= nx; ++i)
            for (int j = 0; j <= ny; ++j)
                w.paintTile(picture, i * tile->width, j * tile->height);
    }
    // Every opaque label turns white first, and the score boxes, correct caption and choice
    // numbers are recoloured after, so their own grounds win.
    for (const ui::ControlDesign& c : w.design().controls)
        if (c.kind == ui::ControlKind::Label && !c.transparent)
            w[c.name].back = kWhite;
    for (const ui::ControlId score : {player::askedCount, player::correctCount, player::rate})
        w[score].back = kScoreBoxes;
    w[ctx.controls.correctCaption].back = kCorrectCaption;
    for (const ui::ControlId number : ctx.controls.choiceNumbers)
        w[number].back = kChoiceNumbers;
}

void startupWallpaperTick(BackgroundContext& ctx) {
    paintWallpaper(ctx);
    if (ctx.profile.countdownAfterStartupWallpaper)
        state(ctx)[player::countdown].back = *ctx.profile.countdownAfterStartupWallpaper;
    // Disabling the timer here makes the tick run once.
    state(ctx)[ctx.controls.startupTimer].enabled = false;
}

} // namespace quiz
