#pragma once
// A window's icon from the pictures that ship with the programs.

#include <QIcon>

#include <string>

namespace quiz::qt {

// A window icon from its asset name (":icon_torema_32" or "icon_torema_32"); the other sizes
// of the same icon ("icon_torema_16", "_48", ...) join it when they ship too.
QIcon iconFor(const std::string& name);

} // namespace quiz::qt
