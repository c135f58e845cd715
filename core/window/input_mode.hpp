#pragma once
// The input mode of a text box with a mode button beside it: Japanese input (全角) or plain
// letters and digits (英数). The mode is kept as this value; the button's caption and the
// box's input method are its views.

#include "core/window/control_id.hpp"
#include "core/window/state.hpp"

#include <string_view>

namespace quiz::ui {

enum class InputMode { Japanese, Alphanumeric };

// The caption that names a mode.
constexpr std::string_view inputModeCaption(InputMode mode) {
    return mode == InputMode::Japanese ? "全角" : "英数";
}

// A press on the mode button: the mode turns to the other, the box's input method follows it
// and the button names the new mode. Returns the new mode.
inline InputMode switchInputMode(WindowState& w, ControlId button, ControlId box,
                                 InputMode current) {
    const InputMode next =
        current == InputMode::Japanese ? InputMode::Alphanumeric : InputMode::Japanese;
    w[box].imeOn = next == InputMode::Japanese;
    w[button].text = std::string(inputModeCaption(next));
    return next;
}

} // namespace quiz::ui
