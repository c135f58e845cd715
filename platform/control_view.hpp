#pragma once
// One control of a rendered window: its widget (or timer) and what it shows, kept in step with
// the control's state.

#include "core/window/state.hpp"
#include "platform/convert.hpp"

#include <QRect>

class QTimer;
class QWidget;

namespace quiz::qt {

// A control's designed place in pixels.
QRect pixelRect(const Scale& scale, const ui::ControlDesign& design);

struct ControlView {
    const ui::ControlDesign* design = nullptr;
    QWidget* widget = nullptr; // nullptr for a timer
    QTimer* timer = nullptr;   // a timer's only
    ui::ControlState shown;    // what the widget shows, valid when !fresh
    bool fresh = true;         // nothing shown yet

    // Shows `s`, touching only what differs from what is shown. A picture is shown again,
    // though its source is the same, when `picturesReloaded` (a picture file was read again).
    void sync(const ui::ControlState& s, const Scale& scale, bool picturesReloaded);
};

} // namespace quiz::qt
