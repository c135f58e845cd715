#pragma once
// Characters as the editors' boxes and the messages see them: which control characters no box
// holds, which characters draw as nothing (or turn the text around them), and how a message
// names a character so that the reader sees which one it means.

#include <optional>
#include <string>
#include <string_view>

namespace quiz {

// Whether the character draws as nothing or as something that is not itself, so that drawn in
// a message it would be missed or would disturb the text around it: control characters, format
// and direction controls (U+200B to U+200F, U+202A to U+202E, U+2066 to U+2069, U+FEFF, ...),
// the line and paragraph separators, every blank but the ordinary one (U+0020), the
// replacement and object characters (U+FFFC, U+FFFD), variation selectors and
// noncharacters.
bool isInvisible(char32_t cp);

// "U+202E": the code point, in at least four upper-case hexadecimal digits.
std::string codePointName(char32_t cp);

// How a message names a character: the character itself ("𠮷"), or its code point ("U+202E")
// when it is invisible.
std::string characterName(char32_t cp);

// The first character of the UTF-8 text that a text box of the editors does not hold: a
// control character (U+0000 to U+001F, U+007F). A box of several lines holds line breaks, LF
// and CR LF; a box of one line holds none. A CR not followed by LF is no line break a box
// stores. Nothing when the box holds every character.
std::optional<char32_t> firstControlCharacter(std::string_view utf8, bool multiLine);

} // namespace quiz
