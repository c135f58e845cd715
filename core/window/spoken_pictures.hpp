#pragma once
// What the shipped pictures say: the text each one shows, which the asset generator draws on it
// and screen readers speak for it.

#include <string_view>

namespace quiz::ui {

// The text of a shipped picture, by its asset name (":seikai"); empty for a picture without
// text.
std::string_view spokenTextOf(std::string_view asset);

} // namespace quiz::ui
