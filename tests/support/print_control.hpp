#pragma once
// A failed check shows a control's handle by its control name.

#include "core/window/control_id.hpp"

#include <ostream>

namespace quiz::ui {

inline void PrintTo(ControlId control, std::ostream* os) {
    *os << control.name();
}

} // namespace quiz::ui
