#pragma once
// Keys that stand for clicks, as a window's design lists them.

#include "core/window/controller.hpp"

#include <string>

namespace quiz::ui {

// A key pressed in `control`: the controller's own key handler first; when it keeps the key,
// the first binding of the design that matches clicks its target, if that target is shown
// and enabled. True when the key was used and must go no further.
bool pressKey(WindowController& window, const std::string& control, int key);

} // namespace quiz::ui
