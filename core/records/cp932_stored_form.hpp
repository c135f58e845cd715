#pragma once
// Characters that code page 932 stores as another character: typed one way (as input methods
// on Linux type them), read back from a quiz file the other way. 〜 (U+301C, WAVE DASH) is
// stored as 0x8160, which reads back as ～ (U+FF5E, FULLWIDTH TILDE); a pupil who types 〜
// against an answer stored as ～ has typed the same answer. Whatever compares a typed text
// with a stored one compares their stored forms.

#include <string>
#include <string_view>

namespace quiz {

struct StoredForm {
    char32_t typed;  // a character code page 932 holds...
    char32_t stored; // ...and the character it reads back as
};

// Every character whose code page 932 round trip gives another character; every other
// character that code page 932 holds reads back as itself (a test holds this to the codec).
inline constexpr StoredForm kCp932StoredForms[] = {
    {U'\u00A2', U'\uFFE0'}, // ¢ → ￠
    {U'\u00A3', U'\uFFE1'}, // £ → ￡
    {U'\u00A5', U'\u005C'}, // ¥ → backslash (0x5C, shown as ¥ by Japanese fonts)
    {U'\u00AC', U'\uFFE2'}, // ¬ → ￢
    {U'\u2014', U'\u2015'}, // — (em dash) → ― (horizontal bar)
    {U'\u2016', U'\u2225'}, // ‖ → ∥
    {U'\u203E', U'\u007E'}, // ‾ (overline) → ~
    {U'\u2212', U'\uFF0D'}, // − (minus sign) → －
    {U'\u301C', U'\uFF5E'}, // 〜 (wave dash) → ～
};

// The character as it reads back once stored; the character itself when it is not one of
// the table's (characters that code page 932 cannot hold included: they are never stored).
char32_t storedForm(char32_t cp);

// The UTF-8 text with every character in its stored form.
std::string asStored(std::string_view utf8);

// The characters of the text that storing would change, each once, in the order they first
// appear.
std::u32string changedByStoring(std::string_view utf8);

} // namespace quiz
