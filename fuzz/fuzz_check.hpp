#pragma once
// Shared helpers of the fuzz targets: a check that stops the run with a message, a UTF-8
// validator, and the characters that code page 932 stores under another character's bytes.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace quiz::fuzz {

[[noreturn]] inline void fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, what);
    std::abort();
}

#define FUZZ_CHECK(cond)                                                                           \
    do {                                                                                           \
        if (!(cond))                                                                               \
            ::quiz::fuzz::fail(#cond, __FILE__, __LINE__);                                         \
    } while (0)

// Whether the bytes are well-formed UTF-8 (no overlong form, no surrogate, at most U+10FFFF).
inline bool isUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t cp = 0;
        char32_t min = 0;
        if (b < 0x80) {
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1, cp = b & 0x1F, min = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2, cp = b & 0x0F, min = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3, cp = b & 0x07, min = 0x10000;
        } else {
            return false;
        }
        if (i + static_cast<std::size_t>(extra) >= s.size())
            return false;
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

// Characters that code page 932 holds only under the bytes of another character: stored,
// they read back as that other character (U+301C WAVE DASH reads back as U+FF5E, U+00A5 YEN
// SIGN as the backslash of byte 0x5C, and so on). Returns the character read back.
inline char32_t cp932Folded(char32_t c) {
    switch (c) {
    case 0x00A2:
        return 0xFFE0;
    case 0x00A3:
        return 0xFFE1;
    case 0x00A5:
        return 0x005C;
    case 0x00AC:
        return 0xFFE2;
    case 0x2014:
        return 0x2015;
    case 0x2016:
        return 0x2225;
    case 0x203E:
        return 0x007E;
    case 0x2212:
        return 0xFF0D;
    case 0x301C:
        return 0xFF5E;
    default:
        return c;
    }
}

} // namespace quiz::fuzz
