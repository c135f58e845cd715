#pragma once
// UTF-8, the program's own text: splitting it into code points, checking it and writing
// code points back as UTF-8.

#include <string>
#include <string_view>

namespace quiz {

// What a byte that is not valid UTF-8 (or a character that cannot be decoded) becomes.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Splits UTF-8 text into code points; an invalid byte gives U+FFFD.
std::u32string toCodePoints(std::string_view utf8);
// Whether the bytes are well-formed UTF-8 throughout.
bool isValidUtf8(std::string_view utf8);
// Appends the UTF-8 bytes of one code point.
void appendUtf8(std::string& out, char32_t cp);

} // namespace quiz
