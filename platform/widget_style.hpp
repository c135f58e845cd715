#pragma once
// The colours of the control widgets: palettes and the style sheets a widget needs to show the
// colours its state asks for.

#include "core/window/state.hpp"

#include <QColor>
#include <QPalette>
#include <QString>

class QWidget;

namespace quiz::qt {

// Under the Fusion style a push button shows its own colour only through a style sheet, and
// a style sheet takes effect only with a border of its own.
QString buttonStyle(const QColor& back, const QColor& fore);

// An option button on its ground: an unmarked one is an empty ring, a marked one has a dot
// inside; ring and dot contrast with the ground, and the focused one has a brighter ring.
QString optionStyle(const QColor& back, const QColor& fore);

// A ground and text colour pair on the palette roles a widget paints with.
void setColours(QWidget* w, QPalette::ColorRole ground, QPalette::ColorRole text,
                const ui::ControlState& s);

} // namespace quiz::qt
