#pragma once
// The caption of a top-level window. Qt never sends an empty title to the window system: it
// puts the program's name in its place. A window whose caption is empty (a quiz without a
// name) gets an empty title on X11 and on Wayland as well.

#include <QString>

class QWidget;

namespace quiz::qt {

// Sets the caption of `window`; an empty caption is also made empty where window managers
// read it (`_NET_WM_NAME` and `WM_NAME` on X11, the xdg_toplevel's title on Wayland) once the
// window exists on the screen.
void setCaption(QWidget& window, const QString& caption);

// Makes an empty caption empty on the window system again; for when the window has just been
// created or shown there (Qt then sends its own title).
void keepEmptyCaption(QWidget& window);

} // namespace quiz::qt
