#pragma once
// What the shipped pictures say, for screen readers: the text each one shows.

#include <string_view>

namespace quiz::ui {

// The text of a shipped picture, by its asset name (":seikai"); empty for a picture without
// text.
std::string_view spokenTextOf(std::string_view asset);

} // namespace quiz::ui
