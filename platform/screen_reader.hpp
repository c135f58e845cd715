#pragma once
// What screen readers are told about the controls of a window.

#include "core/window/design.hpp"

class QWidget;

namespace quiz::qt {

// Names `widget`, the widget of the control `control` of `window`, from its design: its spoken
// name, or, when a label names it, the label's caption. `label` is the widget of that label
// (nullptr when there is none); it is related to the control.
void nameForScreenReaders(QWidget& widget, const ui::ControlDesign& control,
                          const ui::WindowDesign& window, QWidget* label);

// Tells screen readers that a control has just appeared or changed its text.
void announce(QWidget& widget);

// Screen readers hear the top-level widgets of the class named `className` as windows (frames),
// as they hear a main window; a plain widget would be a mere part of the application to them.
// Once is enough.
void presentAsWindows(const char* className);

} // namespace quiz::qt
