#pragma once
// Colours as the windows store them: 24-bit values with red in the low byte (&H00BBGGRR),
// plus the two desktop colours that some controls use. Colour{v} takes that stored form (as
// the settings file keeps a colour); Colour::hex takes the usual #RRGGBB and Colour::rgb the
// three components. The kit's own colours are named in core/window/palette.hpp.

#include <cstdint>

namespace quiz::ui {

struct Colour {
    std::uint32_t value = 0; // &H00BBGGRR, or one of the system values below

    static constexpr std::uint32_t kSystemWindow = 0x80000005;     // desktop window background
    static constexpr std::uint32_t kSystemWindowText = 0x80000008; // desktop window text

    static constexpr Colour rgb(unsigned r, unsigned g, unsigned b) {
        return Colour{(r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16)};
    }
    // From the usual #RRGGBB notation.
    static constexpr Colour hex(std::uint32_t rrggbb) {
        return rgb((rrggbb >> 16) & 0xFF, (rrggbb >> 8) & 0xFF, rrggbb & 0xFF);
    }
    static constexpr Colour systemWindow() { return Colour{kSystemWindow}; }
    static constexpr Colour systemWindowText() { return Colour{kSystemWindowText}; }

    constexpr bool isSystem() const { return value >= 0x80000000u; }
    constexpr unsigned red() const { return value & 0xFF; }
    constexpr unsigned green() const { return (value >> 8) & 0xFF; }
    constexpr unsigned blue() const { return (value >> 16) & 0xFF; }
    friend constexpr bool operator==(Colour, Colour) = default;
};

} // namespace quiz::ui
