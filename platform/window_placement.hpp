#pragma once
// Where a window goes on the screen. On X11 a window opens where its design puts it. A Wayland
// compositor takes no position from a program and places every window itself; a window that
// belongs beside another is made that window's transient child there, which compositors place
// near (often over) their parent.

class QWidget;

namespace quiz::qt {

// Whether the window system places windows itself, whatever position a program asks for.
bool windowSystemPlacesWindows();

// Makes `window` a transient child of `owner`, so that the window system places it near
// `owner`; `window` is not shown yet.
void placeNear(QWidget& window, QWidget& owner);

} // namespace quiz::qt
