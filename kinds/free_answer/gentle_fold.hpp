#pragma once
// The folding of gentle judging without ICU, from tables generated from ICU: where ICU is not at
// hand (the WebAssembly build) foldForGentleMatch is this, and the tests hold it to ICU's folding.

#include <string>
#include <string_view>

namespace quiz {

// The text without the blanks (U+0020) that fill a record field, before and after it. Inline,
// so that the desktop's folding with ICU does not bring the tables into the programs.
inline std::string_view withoutFillBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos
               ? std::string_view()
               : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Is what foldForGentleMatch (kinds/free_answer/gentle_match.hpp) gives with ICU: NFKC, case
// folding, katakana to hiragana, leading and trailing U+0020 and U+3000 removed. Text that is
// not UTF-8 is read as ICU reads it: each broken part of a sequence as one U+FFFD.
std::string foldForGentleMatchWithTables(std::string_view text);

// Makes the lookup tables foldForGentleMatchWithTables reads (they are made on first use
// otherwise). Safe on any thread, alongside folding, any number of times.
void prepareGentleFoldTables();

} // namespace quiz
