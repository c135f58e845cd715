#include "core/window/design.hpp"

namespace quiz::ui {

const ControlDesign* WindowDesign::find(const std::string& control) const {
    for (const ControlDesign& c : controls)
        if (c.name == control)
            return &c;
    return nullptr;
}

} // namespace quiz::ui
