#include "core/run/menu_design.hpp"

#include <cstddef>

namespace quiz {
namespace {

struct MenuRow {
    int level;        // 1 for the menu bar
    const char* name; // nullptr: the options item, named by program
    const char* caption;
    bool checked;
    bool enabled = true;
    bool toremaOnly = false;
};

// One row per item in menu order; the level gives the depth.
// clang-format off
constexpr MenuRow kMenuRows[] = {
    {1, "mnurestart", "やり直し", false},
    {1, kReviewMissedItem, "間違えた問題", false, false},
    {1, "mnumake", "問題作成", false},
    {1, nullptr, "オプション", false},
    {2, "mnums", "問題数", false},
    {3, "mnu10", "１０問", false},
    {3, "mnu20", "２０問", false},
    {3, "mnu30", "３０問", false},
    {3, "mnu50", "５０問", false},
    {3, "mnu100", "１００問", false},
    {3, "mnuall", "全問", true},
    {2, "mnukaitou", "正解表示", false},
    {3, "mnuon", "オン", false},
    {3, "mnuoff", "オフ", true},
    {2, "mnuatime", "回答時間", false},
    {3, "mnu5s", "５秒", false},
    {3, "mnu10s", "１０秒", false},
    {3, "mnu15s", "１５秒", false},
    {3, "mnu20s", "２０秒", false},
    {3, "mnu30s", "３０秒", false},
    {3, "mnu60s", "６０秒", false},
    {3, "mnunl", "無制限", false},
    {2, "mnubg", "背景", false},
    {3, "mnured", "赤", false},
    {3, "mnublue", "青", false},
    {3, "mnugreen", "緑", false},
    {3, "mnublack", "黒", false},
    {3, "mnurnd", "ランダム", false},
    {4, "mnuchange", "色変更", false},
    {4, "mnusettei", "設定色", false},
    {3, "mnufile", "ファイルから", false},
    {3, "mnuwall", "壁紙", false},
    {2, "mnuhantei", "判定", false, true, true},
    {3, "mnugenmitsu", "厳密", true, true, true},
    {3, "mnuyuruyaka", "ゆるやか", false, true, true},
    {1, "mnuend", "終了", false},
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
        into.push_back(
            {row.name ? row.name : optionName, row.caption, row.checked, {}, row.enabled});
        open.push_back(&into.back().children);
    }
    return bar;
}

} // namespace quiz
