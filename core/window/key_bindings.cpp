/*
 * Turns a key press into a click. The controller's own handler is tried first, then the design's
 * bindings in order.
 */
#include "core/window/key_bindings.hpp"

#include <algorithm>

namespace quiz::ui {
namespace {

// An explicit from list must name the control exactly. Otherwise the control must exist in the
// design and not be a text box, so an unknown name never matches.
bool pressedFrom(const KeyBinding& b, const WindowDesign& design, const std::string& control) {
    if (!b.from.empty())
        return std::find(b.from.begin(), b.from.end(), control) != b.from.end();
    // Typing goes into a text box; only keys named for it act there.
    const ControlDesign* c = design.find(control);
    return c && c->kind != ControlKind::TextBox;
}

} // namespace

bool pressKey(WindowController& window, const std::string& control, int key) {
    if (window.onKeyPress(control, key))
        return true;
    WindowState& st = window.state();
    const WindowDesign& design = st.design();
    for (const KeyBinding& b : design.keys) {
        if (b.key != key || !pressedFrom(b, design, control))
            continue;
        const ControlDesign* target = design.find(b.target);
        // The first matching binding decides. If its target is hidden or disabled, the key is
        // refused here and later bindings are not tried.
        if (!target || !st[b.target].visible || !st[b.target].enabled)
            return false;
        if (target->kind == ControlKind::ListBox) {
            const ControlState& list = st[b.target];
            // A negative binding row means the list's highlighted row. For example, row -1 with
            // row 2 highlighted among five items clicks row 2; a resulting row outside the items
            // refuses the key.
            const int row = b.row >= 0 ? b.row : list.row;
            if (row < 0 || row >= static_cast<int>(list.items.size()))
                return false;
            window.onListClick(b.target, row);
        } else {
            window.onClick(b.target);
        }
        return true;
    }
    return false;
}

} // namespace quiz::ui
