#pragma once
// The two marks of a true-or-false question, ○ (right) and ×, and how a record holds them.

#include "core/records/fields.hpp"

#include <optional>
#include <string_view>

namespace quiz {

enum class Mark { Right, Wrong };

// The mark as it is shown and written: "○" or "×".
inline constexpr std::string_view kRightMarkText = "○";
inline constexpr std::string_view kWrongMarkText = "×";

constexpr std::string_view markText(Mark mark) {
    return mark == Mark::Right ? kRightMarkText : kWrongMarkText;
}

// The mark a ○/× field holds (-1 is ○, 0 is ×); nothing for any other value.
inline std::optional<Mark> markIn(const Flag16& field, std::span<const std::uint8_t> record) {
    const std::optional<bool> value = field.known(record);
    if (!value)
        return std::nullopt;
    return *value ? Mark::Right : Mark::Wrong;
}

} // namespace quiz
