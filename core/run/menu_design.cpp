#include "core/run/menu_design.hpp"

#include "core/run/player_design.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace quiz {
namespace {

struct MenuRow {
    int level;             // 1 for the menu bar
    std::string_view name; // empty: the options item, named by program
    std::string_view caption;
    bool checked;
    bool enabled = true;
    bool toremaOnly = false;
};

constexpr std::string_view item(ui::ControlId id) {
    return id.name();
}

// A command that leaves a question to ask puts the keyboard on 出題, where Enter asks it.
constexpr std::string_view focusAfter(std::string_view name) {
    return name == item(menu::restart) || name == item(menu::reviewMissed) ? item(player::ask)
                                                                           : std::string_view();
}

// One row per item in menu order; the level gives the depth.
// clang-format off
constexpr MenuRow kMenuRows[] = {
    {1, item(menu::restart), "やり直し", false},
    {1, item(menu::reviewMissed), "間違えた問題", false, false},
    {1, item(menu::make), "問題作成", false},
    {1, "", "オプション", false},
    {2, "mnums", "問題数", false},
    {3, item(menu::questionLimits[0].item), "１０問", false},
    {3, item(menu::questionLimits[1].item), "２０問", false},
    {3, item(menu::questionLimits[2].item), "３０問", false},
    {3, item(menu::questionLimits[3].item), "５０問", false},
    {3, item(menu::questionLimits[4].item), "１００問", false},
    {3, item(menu::allQuestions), "全問", true},
    {2, "mnukaitou", "正解表示", false},
    {3, item(menu::showAnswerOn), "オン", false},
    {3, item(menu::showAnswerOff), "オフ", true},
    {2, "mnuatime", "回答時間", false},
    {3, item(menu::answerTimes[0].item), "５秒", false},
    {3, item(menu::answerTimes[1].item), "１０秒", false},
    {3, item(menu::answerTimes[2].item), "１５秒", false},
    {3, item(menu::answerTimes[3].item), "２０秒", false},
    {3, item(menu::answerTimes[4].item), "３０秒", false},
    {3, item(menu::answerTimes[5].item), "６０秒", false},
    {3, item(menu::answerTimes[6].item), "無制限", false},
    {2, "mnubg", "背景", false},
    {3, item(menu::fixedColours[0].item), menu::fixedColours[0].caption, false},
    {3, item(menu::fixedColours[1].item), menu::fixedColours[1].caption, false},
    {3, item(menu::fixedColours[2].item), menu::fixedColours[2].caption, false},
    {3, item(menu::fixedColours[3].item), menu::fixedColours[3].caption, false},
    {3, "mnurnd", "ランダム", false},
    {4, item(menu::changeColour), "色変更", false},
    {4, item(menu::storedColour), "設定色", false},
    {3, item(menu::pictureFile), "ファイルから", false},
    {3, item(menu::wallpaper), "壁紙", false},
    {2, item(menu::judging), "判定", false, true, true},
    {3, item(menu::exactJudging), "厳密", true, true, true},
    {3, item(menu::gentleJudging), "ゆるやか", false, true, true},
    {1, item(menu::end), "終了", false},
};
// clang-format on

} // namespace

std::vector<ui::MenuDesign> playerMenu(ProgramId id) {
    const char* optionName = id == ProgramId::Torema ? "mnuoption" : "mnuop";
    std::vector<ui::MenuDesign> bar;
    // open[k] is the list that takes items of level k + 1: the bar, then the children of the
    // last item added at each level above.
    std::vector<std::vector<ui::MenuDesign>*> open{&bar};
    for (const MenuRow& row : kMenuRows) {
        if (row.toremaOnly && id != ProgramId::Torema)
            continue;
        open.resize(static_cast<std::size_t>(row.level));
        std::vector<ui::MenuDesign>& into = *open.back();
        into.push_back({std::string(row.name.empty() ? optionName : row.name),
                        std::string(row.caption),
                        row.checked,
                        {},
                        row.enabled,
                        std::string(focusAfter(row.name))});
        open.push_back(&into.back().children);
    }
    return bar;
}

} // namespace quiz
