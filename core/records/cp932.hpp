#pragma once
// Conversion between the program's own text (UTF-8) and code page 932 (Shift-JIS),
// the encoding of every text stored in the quiz files.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quiz {

// Converts UTF-8 text to code page 932. A character that code page 932 cannot hold
// (and a byte that is not valid UTF-8) is stored as "?"; the conversion never fails.
// A line break is stored as CR LF: a lone LF becomes CR LF.
std::string toCp932(std::string_view utf8);

// The bytes of a fixed-width field: the text in code page 932, cut after the last whole
// character that fits, then filled with blanks (0x20). The result is always `width` bytes,
// even when the cut would otherwise fall inside a double-byte character.
std::string toFixedCp932(std::string_view utf8, std::size_t width);

// Decodes code page 932 bytes to UTF-8. A byte sequence that is not valid code page 932
// (a double-byte character cut at the end included) decodes to U+FFFD; never fails.
std::string fromCp932(std::string_view bytes);

// The characters of the UTF-8 text that code page 932 cannot hold, each once, in the order
// they first appear (a byte that is not valid UTF-8 counts as U+FFFD); empty when it holds
// them all. Whatever stores a text checks with this first instead of letting "?" stand in.
std::vector<char32_t> unholdableCharacters(std::string_view utf8);

// Number of bytes the text takes in code page 932 (after the conversion of toCp932).
std::size_t cp932Length(std::string_view utf8);

} // namespace quiz
