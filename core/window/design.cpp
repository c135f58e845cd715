#include "core/window/design.hpp"

namespace quiz::ui {

// Linear search. With duplicate names, the first control in stacking order wins; an unknown name
// gives nullptr.
const ControlDesign* WindowDesign::find(const std::string& control) const {
    for (const ControlDesign& c : controls)
        if (c.name == control)
            return &c;
    return nullptr;
}

namespace {

// Depth first: each item is checked before its children, and an earlier item's whole subtree is
// searched before the next sibling.
const MenuDesign* findIn(const std::vector<MenuDesign>& items, const std::string& item) {
    for (const MenuDesign& m : items) {
        if (m.name == item)
            return &m;
        if (const MenuDesign* below = findIn(m.children, item))
            return below;
    }
    return nullptr;
}

} // namespace

const MenuDesign* WindowDesign::findMenu(const std::string& item) const {
    return findIn(menu, item);
}

} // namespace quiz::ui
