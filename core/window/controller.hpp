#pragma once
// A window's behaviour: it owns the window's state and answers the user's actions. The
// renderer calls the handlers by control name and shows the state afterwards.

#include "core/window/state.hpp"

#include <string>

namespace quiz::ui {

class WindowController {
public:
    explicit WindowController(const WindowDesign& design) : state_(design) {}
    virtual ~WindowController() = default;
    WindowController(const WindowController&) = delete;
    WindowController& operator=(const WindowController&) = delete;

    WindowState& state() { return state_; }
    // Everything a window shows is created afresh from its design each time it opens.
    void resetState() { state_ = WindowState(state_.design()); }
    const WindowState& state() const { return state_; }

    // A click on a button, label, image or option button.
    virtual void onClick(const std::string& /*control*/) {}
    // A click on an option button: its group is marked first, then the click is handled.
    void optionClicked(const std::string& option) {
        state_.markOption(option);
        onClick(option);
    }
    // A click on a label. A label that names an option button (the option's `labelledBy`)
    // is tied to it: the click selects that option, as a click on the option would, unless the
    // option is disabled. Any other label reports its own click.
    void labelClicked(const std::string& label) {
        for (const ControlDesign& c : state_.design().controls) {
            if (c.kind != ControlKind::OptionButton || c.labelledBy != label)
                continue;
            if (state_[c.name].enabled && state_[c.name].visible)
                optionClicked(c.name);
            return;
        }
        onClick(label);
    }
    // A menu item chosen.
    virtual void onMenu(const std::string& /*item*/) {}
    // A menu item chosen by the user: its command runs, then the keyboard focus goes to the
    // control its design names, if that control is enabled and shown.
    void menuChosen(const std::string& item) {
        onMenu(item);
        const MenuDesign* chosen = state_.design().findMenu(item);
        if (!chosen || chosen->focusAfter.empty() || !state_.has(chosen->focusAfter))
            return;
        const ControlState& target = state_[chosen->focusAfter];
        if (target.enabled && target.visible)
            state_.setFocus(chosen->focusAfter);
    }
    // An enabled timer fired.
    virtual void onTimer(const std::string& /*timer*/) {}
    // A key typed into a control; `key` is the character code (13 for Enter). Return true
    // to discard the key.
    virtual bool onKeyPress(const std::string& /*control*/, int /*key*/) { return false; }
    // A click on row `row` (0-based) of a list box.
    virtual void onListClick(const std::string& /*list*/, int /*row*/) {}
    // The user closed the window with its close box (the window is already gone).
    virtual void onClosed() {}

    // Brings the labels that show fields of state records up to date. The renderer calls it
    // before it shows the state.
    virtual void refreshViews() {}

private:
    WindowState state_;
};

} // namespace quiz::ui
