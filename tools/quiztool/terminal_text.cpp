#include "tools/quiztool/terminal_text.hpp"

#include "core/records/characters.hpp"
#include "core/records/utf8.hpp"

#include <cstdio>

namespace quiztool {
namespace {

// Characters quiz::isInvisible names that draw as themselves on a terminal and do nothing
// else: the blanks other than U+0020, and the variation selectors that follow a character.
bool drawsAsItself(char32_t cp) {
    return cp == 0x00A0 || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A) || cp == 0x202F ||
           cp == 0x205F || cp == 0x3000 || (cp >= 0xFE00 && cp <= 0xFE0F) ||
           (cp >= 0xE0100 && cp <= 0xE01EF);
}

// The length of the one UTF-8 character at the start of `text`; 0 when its first byte begins
// none.
std::size_t characterLength(std::string_view text, char32_t& cp) {
    for (std::size_t length = 1; length <= 4 && length <= text.size(); ++length) {
        const std::string_view unit = text.substr(0, length);
        if (quiz::isValidUtf8(unit)) {
            cp = quiz::toCodePoints(unit).front();
            return length;
        }
    }
    return 0;
}

// Appends the character as it is safe to print.
void appendShown(std::string& out, char32_t cp) {
    if (cp == U'\r')
        out += "\\r";
    else if (cp == U'\n')
        out += "\\n";
    else if (quiz::isInvisible(cp) && !drawsAsItself(cp))
        out += "<" + quiz::codePointName(cp) + ">";
    else
        quiz::appendUtf8(out, cp);
}

} // namespace

std::string terminalText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    if (quiz::isValidUtf8(text)) { // the text as nearly every text is: no byte to tell apart
        for (const char32_t cp : quiz::toCodePoints(text))
            appendShown(out, cp);
        return out;
    }
    while (!text.empty()) {
        char32_t cp = 0;
        const std::size_t length = characterLength(text, cp);
        if (length == 0) {
            char byte[8];
            std::snprintf(byte, sizeof byte, "\\x%02X", static_cast<unsigned char>(text[0]));
            out += byte;
            text.remove_prefix(1);
            continue;
        }
        appendShown(out, cp);
        text.remove_prefix(length);
    }
    return out;
}

} // namespace quiztool
