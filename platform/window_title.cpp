#include "platform/window_title.hpp"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <qpa/qplatformnativeinterface.h>

#include <dlfcn.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace quiz::qt {
namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t result = reply->atom;
    std::free(reply);
    return result;
}

// Writes empty `_NET_WM_NAME` and `WM_NAME` on the window's X11 window, after Qt wrote the
// program's name there.
void clearX11Title(QWidget& window) {
    const QWindow* handle = window.windowHandle();
    if (!handle || !handle->handle())
        return; // not on the screen yet: done when it is shown
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return; // another window system
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(handle->winId());
    const xcb_atom_t netName = atom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(connection, "UTF8_STRING");
    if (netName != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE)
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, netName, utf8, 8, 0, "");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        0, "");
    xcb_flush(connection);
}

// libwayland's way of sending a request, taken from the library the wayland platform plugin
// has loaded: the programs link no Wayland library of their own.
using MarshalFlags = void* (*)(void* proxy, std::uint32_t opcode, const void* interface,
                               std::uint32_t version, std::uint32_t flags, ...);
using ProxyVersion = std::uint32_t (*)(void* proxy);

// xdg_toplevel's request set_title (xdg-shell), by its number in the protocol.
constexpr std::uint32_t kXdgToplevelSetTitle = 2;

// Sends an empty title for the window's xdg_toplevel, after Qt sent the program's name: the
// compositor and its task switcher then show no name, as on X11. Qt's own decorations draw
// the window's caption, which is empty already.
void clearWaylandTitle(QWidget& window) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    QWindow* handle = window.windowHandle();
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (!handle || !handle->handle() || !native)
        return;
    void* toplevel = native->nativeResourceForWindow(QByteArrayLiteral("xdg_toplevel"), handle);
    if (!toplevel)
        return; // not on the screen yet (done when it is shown), or another shell
    static void* const library = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return;
    static const auto marshal =
        reinterpret_cast<MarshalFlags>(dlsym(library, "wl_proxy_marshal_flags"));
    static const auto version =
        reinterpret_cast<ProxyVersion>(dlsym(library, "wl_proxy_get_version"));
    if (!marshal || !version)
        return;
    marshal(toplevel, kXdgToplevelSetTitle, nullptr, version(toplevel), 0, "");
}

} // namespace

void setCaption(QWidget& window, const QString& caption) {
    window.setWindowTitle(caption);
    keepEmptyCaption(window);
}

void keepEmptyCaption(QWidget& window) {
    if (!window.windowTitle().isEmpty())
        return;
    clearX11Title(window);
    clearWaylandTitle(window);
}

} // namespace quiz::qt
