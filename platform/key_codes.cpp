/*
 * Maps a Qt key press to the character code the key handlers take: fixed codes for a few control
 * keys, otherwise the first code point of the typed text.
 */
#include "platform/key_codes.hpp"

#include <QKeyEvent>

namespace quiz::qt {

int characterCode(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 0; // moves the focus
    default:
        break;
    }
    // Keys that type nothing, such as arrows or function keys, have empty text and give 0.
    const QList<uint> code = key.text().toUcs4();
    return code.isEmpty() ? 0 : int(code.front());
}

} // namespace quiz::qt
