#pragma once
// Texts that come from data (a quiz's texts and name, a learner's name in the results record,
// the name of a file found in a folder) as quiztool prints them for people: on the one line
// they are given, and with nothing in them that a terminal would obey.

#include <string>
#include <string_view>

namespace quiztool {

// The text as it is safe to print: CR and LF as \r and \n; every other control character (C0,
// DEL, C1, TAB as well), format and direction character (U+200B to U+200F, U+202A to U+202E,
// U+2066 to U+2069, ...), line and paragraph separator and noncharacter by its code point, as
// <U+001B>; a byte that is not UTF-8 as \xFF. Every other character stays as it is: Japanese
// text, blanks of every width (U+3000 too) and variation selectors. Machine-readable output
// (CSV) keeps its cells as they are and does not go through this.
std::string terminalText(std::string_view text);

} // namespace quiztool
