#pragma once
// Key presses as the window handlers see them.

class QKeyEvent;

namespace quiz::qt {

// The character code of a key press as the handlers see it; 0 for keys without one.
int characterCode(const QKeyEvent& key);

} // namespace quiz::qt
