/*
 * Decodes UTF-8 one sequence at a time with decodeUtf8At. toCodePoints walks text with it,
 * replacing each bad byte with U+FFFD and stepping on, while isValidUtf8 stops at the first bad
 * sequence. appendUtf8 goes the other way, encoding one code point as one to four bytes.
 */
#include "core/records/utf8.hpp"

namespace quiz {
namespace {

// The length in bytes of the well-formed UTF-8 sequence at s[i], with its code point in `cp`;
// 0 when the bytes there are not one.
std::size_t decodeUtf8At(std::string_view s, std::size_t i, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t extra = 0;
    char32_t min = 0;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    // The last continuation byte must lie inside the string: for a lead byte 0xE2 at i = 5 in 7
    // bytes, 5 + 2 = 7 is past the end, so the sequence is cut short.
    if (i + extra >= s.size())
        return 0;
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    // Rejects overlong forms (below `min`, such as C0 80 giving 0), values past U+10FFFF and
    // surrogate halves.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return extra + 1;
}

} // namespace

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
        return;
    }
    char buf[4];
    std::size_t n = 0;
    // For U+00E9 the lead byte is 0xC0 | (0xE9 >> 6) = 0xC3, and the final byte below is 0x80 |
    // 0x29 = 0xA9.
    if (cp < 0x800) {
        buf[n++] = static_cast<char>(0xC0 | (cp >> 6));
    } else if (cp < 0x10000) {
        buf[n++] = static_cast<char>(0xE0 | (cp >> 12));
        buf[n++] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    } else {
        buf[n++] = static_cast<char>(0xF0 | (cp >> 18));
        buf[n++] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        buf[n++] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    }
    buf[n++] = static_cast<char>(0x80 | (cp & 0x3F));
    out.append(buf, n);
}

std::u32string toCodePoints(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        char32_t cp = 0;
        const std::size_t length = decodeUtf8At(s, i, cp);
        out.push_back(length == 0 ? kReplacementCharacter : cp);
        // Stepping one byte on failure resynchronises at the next byte, so each bad byte yields
        // one U+FFFD.
        i += length == 0 ? 1 : length;
    }
    return out;
}

bool isValidUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        char32_t cp = 0;
        const std::size_t length = decodeUtf8At(s, i, cp);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

} // namespace quiz
