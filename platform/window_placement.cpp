#include "platform/window_placement.hpp"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace quiz::qt {

bool windowSystemPlacesWindows() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void placeNear(QWidget& window, QWidget& owner) {
    window.winId(); // the window's QWindow, which carries the relation to the window system
    owner.winId();
    if (QWindow* handle = window.windowHandle())
        handle->setTransientParent(owner.windowHandle());
}

} // namespace quiz::qt
