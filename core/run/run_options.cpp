#include "core/run/run_options.hpp"

#include "core/settings/settings_file.hpp"

#include <array>
#include <utility>

namespace quiz {
namespace {

constexpr std::array<std::pair<const char*, int>, 5> kLimitItems{
    {{"mnu10", 10}, {"mnu20", 20}, {"mnu30", 30}, {"mnu50", 50}, {"mnu100", 100}}};
constexpr std::array<std::pair<const char*, int>, 7> kTimeItems{{{"mnu5s", 5},
                                                                 {"mnu10s", 10},
                                                                 {"mnu15s", 15},
                                                                 {"mnu20s", 20},
                                                                 {"mnu30s", 30},
                                                                 {"mnu60s", 60},
                                                                 {"mnunl", 0}}};
constexpr const char* kAll = "mnuall";
constexpr const char* kTooFew = "総問題数が足りません";

void checkLimitItem(ui::WindowState& window, const std::string& chosen) {
    for (const auto& [name, n] : kLimitItems)
        window.setMenuChecked(name, chosen == name);
    window.setMenuChecked(kAll, chosen == kAll);
}

void setShowAnswerMarks(ui::WindowState& window, bool on) {
    window.setMenuChecked("mnuon", on);
    window.setMenuChecked("mnuoff", !on);
}

} // namespace

bool handleRunOptionMenu(OptionsContext& ctx, const std::string& item) {
    for (const auto& [name, n] : kLimitItems) {
        if (item != name)
            continue;
        readHeader(ctx.fs, ctx.headerFile, ctx.header);
        if (ctx.header.count() < n) {
            ctx.platform.message(kTooFew, ctx.applicationTitle);
            return true;
        }
        ctx.questionLimit = n;
        checkLimitItem(ctx.window, item);
        return true;
    }
    if (item == kAll) {
        readHeader(ctx.fs, ctx.headerFile, ctx.header);
        ctx.questionLimit = ctx.header.count();
        checkLimitItem(ctx.window, item);
        return true;
    }
    if (item == "mnuon" || item == "mnuoff") {
        const bool on = item == "mnuon";
        ctx.vars.flag2 = on ? 1 : 0;
        setShowAnswerMarks(ctx.window, on);
        saveShowAnswer(ctx.fs, ctx.settingsFile, ctx.vars.flag2);
        return true;
    }
    for (const auto& [name, seconds] : kTimeItems) {
        if (item == name) {
            ctx.vars.tflg = static_cast<std::int16_t>(seconds);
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
    if (*value == 1) {
        setShowAnswerMarks(window, true);
        vars.flag2 = 1;
    } else if (*value == 0) {
        setShowAnswerMarks(window, false);
        vars.flag2 = 0;
    }
}

} // namespace quiz
