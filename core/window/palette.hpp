#pragma once
// The colours of the kit's windows, each named once. Every value is written in the usual
// #RRGGBB order and made with Colour::hex, which stores it as &H00BBGGRR; a design table or
// rule names a colour from here rather than spelling a number in either order.

#include "core/window/colour.hpp"

namespace quiz::palette {

using ui::Colour;

inline constexpr Colour black = Colour::hex(0x000000);
inline constexpr Colour white = Colour::hex(0xFFFFFF);
inline constexpr Colour darkGrey = Colour::hex(0x404040);
inline constexpr Colour silver = Colour::hex(0xC0C0C0);
inline constexpr Colour lightGrey = Colour::hex(0xE0E0E0);

inline constexpr Colour red = Colour::hex(0xFF0000);
inline constexpr Colour salmon = Colour::hex(0xFF8888);
inline constexpr Colour pink = Colour::hex(0xFFC0C0);
inline constexpr Colour peach = Colour::hex(0xFFE0C0);
inline constexpr Colour paleMagenta = Colour::hex(0xFFC0FF);

inline constexpr Colour lightYellow = Colour::hex(0xFFFF80);
inline constexpr Colour paleYellow = Colour::hex(0xFFFFC0);

inline constexpr Colour seaGreen = Colour::hex(0x44AA88);
inline constexpr Colour paleGreen = Colour::hex(0xC0FFC0);

inline constexpr Colour teal = Colour::hex(0x008080);
inline constexpr Colour darkCyan = Colour::hex(0x00C0C0);
inline constexpr Colour lightCyan = Colour::hex(0xAAFFFF);
inline constexpr Colour paleCyan = Colour::hex(0xC0FFFF);
inline constexpr Colour faintCyan = Colour::hex(0xCCFFFF);

inline constexpr Colour darkBlue = Colour::hex(0x0000C0);
inline constexpr Colour lightBlue = Colour::hex(0x8080FF);
inline constexpr Colour paleBlue = Colour::hex(0xC0C0FF);

} // namespace quiz::palette
