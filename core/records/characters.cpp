/*
 * isInvisible joins a noncharacter test that covers every plane with a binary search of
 * kInvisible; characterName uses it to choose between drawing a character and naming its code
 * point, and firstControlCharacter scans a text on its own.
 */
#include "core/records/characters.hpp"

#include "core/records/utf8.hpp"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace quiz {
namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// Sorted, not overlapping. The general categories Cc, Cf, Zs (but U+0020), Zl and Zp, with the
// characters that draw as nothing although their category says otherwise.
constexpr Range kInvisible[] = {
    {0x0000, 0x001F},   {0x007F, 0x00A0},   {0x00AD, 0x00AD},   {0x034F, 0x034F},
    {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
    {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x115F, 0x1160},   {0x1680, 0x1680},
    {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x2000, 0x200F},   {0x2028, 0x202F},
    {0x205F, 0x206F},   {0x3000, 0x3000},   {0x3164, 0x3164},   {0xFDD0, 0xFDEF},
    {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFFF},
    {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

} // namespace

bool isInvisible(char32_t cp) {
    // The last two code points of every plane are noncharacters.
    if ((cp & 0xFFFE) == 0xFFFE)
        return true;
    // upper_bound finds the first range that starts after cp, so only the range before it can hold
    // cp, which needs kInvisible sorted and without overlaps: for U+2029 it stops at {0x205F,
    // 0x206F}, and {0x2028, 0x202F} holds it.
    const auto after = std::upper_bound(std::begin(kInvisible), std::end(kInvisible), cp,
                                        [](char32_t c, const Range& r) { return c < r.first; });
    return after != std::begin(kInvisible) && cp <= std::prev(after)->last;
}

std::string codePointName(char32_t cp) {
    char text[16];
    // %04X pads a short code point to four digits and prints a longer one whole: 0xAD gives
    // "U+00AD", 0x1F600 gives "U+1F600".
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(cp));
    return text;
}

std::string characterName(char32_t cp) {
    if (isInvisible(cp))
        return codePointName(cp);
    std::string drawn;
    appendUtf8(drawn, cp);
    return drawn;
}

std::optional<char32_t> firstControlCharacter(std::string_view utf8, bool multiLine) {
    const std::u32string cps = toCodePoints(utf8);
    for (std::size_t i = 0; i < cps.size(); ++i) {
        const char32_t cp = cps[i];
        if (cp >= 0x20 && cp != 0x7F)
            continue;
        // In a multi-line box a CR directly followed by LF is passed over here and the LF on the
        // next round, while a lone CR is returned.
        const bool crLf = cp == U'\r' && i + 1 < cps.size() && cps[i + 1] == U'\n';
        if (multiLine && (cp == U'\n' || crLf))
            continue;
        return cp;
    }
    return std::nullopt;
}

} // namespace quiz
