#pragma once
// The player menu's option items found by what they choose: limitItem(10) is 問題数 > １０問,
// timeItem(5) is 回答時間 > ５秒 and timeItem(0) 無制限, colourItem("red") is 背景 > 赤.

#include "core/run/menu_design.hpp"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace quiz::testing {

template <std::size_t N>
ui::ControlId numberItem(const std::array<menu::NumberItem, N>& items, int value) {
    for (const menu::NumberItem& i : items)
        if (i.value == value)
            return i.item;
    throw std::out_of_range("the menu has no item for this number");
}

inline ui::ControlId limitItem(int questions) {
    return numberItem(menu::questionLimits, questions);
}
inline ui::ControlId timeItem(int seconds) {
    return numberItem(menu::answerTimes, seconds);
}
inline ui::ControlId colourItem(std::string_view mode) {
    for (const menu::ColourItem& c : menu::fixedColours)
        if (c.mode == mode)
            return c.item;
    throw std::out_of_range("the menu has no such colour");
}

} // namespace quiz::testing
