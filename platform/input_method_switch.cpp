#include "platform/input_method_switch.hpp"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QTimer>

namespace quiz::qt {
namespace {

constexpr const char* kService = "org.fcitx.Fcitx5";

// Whether fcitx5 owns its name on the session bus; asked once.
bool fcitx5Running() {
    static const bool running = [] {
        const QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected() || !bus.interface())
            return false;
        return bus.interface()->isServiceRegistered(QString::fromLatin1(kService)).value();
    }();
    return running;
}

} // namespace

void switchInputMethod(bool japanese) {
    if (!fcitx5Running())
        return;
    // The input method hears of the focus from Qt's own module on its own connection; the
    // switch waits a moment so that it reaches the box that now has the focus.
    QTimer::singleShot(50, [japanese] {
        const QDBusMessage call = QDBusMessage::createMethodCall(
            QString::fromLatin1(kService), QStringLiteral("/controller"),
            QStringLiteral("org.fcitx.Fcitx.Controller1"),
            japanese ? QStringLiteral("Activate") : QStringLiteral("Deactivate"));
        QDBusConnection::sessionBus().asyncCall(call);
    });
}

} // namespace quiz::qt
