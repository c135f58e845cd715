/*
 * Handles the option menu items of the player window by matching the chosen item against the menu
 * tables and changing the shared run state: the question limit, the show-answer flag and the
 * answer time. Limit items read the quiz header again first, so the count checked is the current
 * one. The show-answer choice is marked in the menu and saved to the settings file, and
 * applyStoredShowAnswer does the same marking from the stored value when the window opens.
 */
#include "core/run/run_options.hpp"

#include "core/run/menu_design.hpp"
#include "core/settings/settings_file.hpp"

#include <array>
#include <utility>

namespace quiz {
namespace {

constexpr const char* kTooFew = "総問題数が足りません";

void checkLimitItem(ui::WindowState& window, const std::string& chosen) {
    // Every limit item and the all-questions item are set, so exactly the chosen one ends up
    // checked.
    for (const auto& [name, n] : menu::questionLimits)
        window.setMenuChecked(name, name == chosen);
    window.setMenuChecked(menu::allQuestions, menu::allQuestions == chosen);
}

void setShowAnswerMarks(ui::WindowState& window, bool on) {
    window.setMenuChecked(menu::showAnswerOn, on);
    window.setMenuChecked(menu::showAnswerOff, !on);
}

} // namespace

bool handleRunOptionMenu(OptionsContext& ctx, const std::string& item) {
    for (const auto& [name, n] : menu::questionLimits) {
        if (name != item)
            continue;
        readHeader(ctx.fs, ctx.headerFile, ctx.header);
        // A limit above the header's question count is refused with a message; the limit and check
        // marks stay as they were, yet the item still counts as handled.
        if (ctx.header.count() < n) {
            ctx.platform.message(kTooFew, ctx.applicationTitle);
            return true;
        }
        ctx.questionLimit = n;
        checkLimitItem(ctx.window, item);
        return true;
    }
    if (menu::allQuestions == item) {
        readHeader(ctx.fs, ctx.headerFile, ctx.header);
        ctx.questionLimit = ctx.header.count();
        checkLimitItem(ctx.window, item);
        return true;
    }
    if (menu::showAnswerOn == item || menu::showAnswerOff == item) {
        const bool on = menu::showAnswerOn == item;
        ctx.vars.showAnswerAfterEach = on;
        setShowAnswerMarks(ctx.window, on);
        saveShowAnswer(ctx.fs, ctx.settingsFile, on);
        return true;
    }
    // An answer time only sets the variable: no check mark is moved and nothing is saved here.
    for (const auto& [name, seconds] : menu::answerTimes) {
        if (name == item) {
            ctx.vars.answerSeconds = seconds;
            return true;
        }
    }
    return false;
}

void applyStoredShowAnswer(ui::WindowState& window, PlayerVariables& vars,
                           const SettingsItem& item) {
    const auto value = showAnswerValue(item);
    if (!value)
        return;
    // Values other than exactly 1 or 0, such as 0.5, leave the flag and marks unchanged; an absent
    // item arrives here as 0.
    if (*value == 1) {
        setShowAnswerMarks(window, true);
        vars.showAnswerAfterEach = true;
    } else if (*value == 0) {
        setShowAnswerMarks(window, false);
        vars.showAnswerAfterEach = false;
    }
}

} // namespace quiz
