/*
 * Keeps a window's live state, seeded from its design: one entry per control, the stacking order,
 * and the menu check marks and disabled items. Later calls change these in place.
 */
#include "core/window/state.hpp"

#include <algorithm>
#include <set>

namespace quiz::ui {
namespace {

// Recurses through the menu tree, so items at any depth get their design check mark and the
// disabled ones are recorded by name.
void collectMenu(const std::vector<MenuDesign>& items, std::map<std::string, bool>& checks,
                 std::set<std::string>& disabled) {
    for (const MenuDesign& m : items) {
        checks[m.name] = m.checked;
        if (!m.enabled)
            disabled.insert(m.name);
        collectMenu(m.children, checks, disabled);
    }
}

} // namespace

Colour defaultBack(ControlKind kind) {
    switch (kind) {
    case ControlKind::TextBox:
    case ControlKind::ListBox:
        return palette::white;
    case ControlKind::Label:
    case ControlKind::Button:
    case ControlKind::OptionButton:
        return palette::silver;
    // Image, Shape and Timer fall here and get white.
    default:
        return palette::white;
    }
}

Colour defaultFore(ControlKind) {
    return palette::black;
}

WindowState::WindowState(const WindowDesign& design)
    : caption(design.caption), design_(&design), background_(design.back) {
    for (const ControlDesign& c : design.controls) {
        ControlState s;
        s.text = c.caption;
        s.visible = c.visible;
        s.enabled = c.enabled;
        // A colour left empty in the design takes the kind's default; a button without one starts
        // silver, a text box white.
        s.back = c.back.value_or(defaultBack(c.kind));
        s.fore = c.fore.value_or(defaultFore(c.kind));
        s.imeOn = c.imeOn;
        if (!c.picture.empty())
            s.picture = Picture{c.picture, c.width / kTwipsPerPixel, c.height / kTwipsPerPixel};
        controls_.emplace(c.name, std::move(s));
        zOrder_.push_back(c.name);
    }
    collectMenu(design.menu, menuChecks_, menuDisabled_);
}

void WindowState::setBackground(Colour c) {
    background_ = c;
    paintLayer_.clear();
}

// A name not in the stacking order is ignored. Otherwise it moves to the end of the list, which is
// the top.
void WindowState::bringToFront(const std::string& name) {
    auto it = std::find(zOrder_.begin(), zOrder_.end(), name);
    if (it == zOrder_.end())
        return;
    zOrder_.erase(it);
    zOrder_.push_back(name);
}

void WindowState::sendToBack(const std::string& name) {
    auto it = std::find(zOrder_.begin(), zOrder_.end(), name);
    if (it == zOrder_.end())
        return;
    zOrder_.erase(it);
    zOrder_.insert(zOrder_.begin(), name);
}

void WindowState::markOption(const std::string& name) {
    // All option buttons of a window form one group: the named one is checked and every other one
    // unchecked. A name that is not an option button unchecks them all.
    for (const ControlDesign& c : design_->controls)
        if (c.kind == ControlKind::OptionButton)
            controls_.at(c.name).checked = c.name == name;
}

// An item never collected or set reads as unchecked.
bool WindowState::menuChecked(const std::string& item) const {
    const auto it = menuChecks_.find(item);
    return it != menuChecks_.end() && it->second;
}

void WindowState::setMenuChecked(const std::string& item, bool on) {
    menuChecks_[item] = on;
}

void WindowState::setMenuEnabled(const std::string& item, bool on) {
    if (on)
        menuDisabled_.erase(item);
    else
        menuDisabled_.insert(item);
}

} // namespace quiz::ui
