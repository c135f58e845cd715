#pragma once
// Gentle judging of typed answers: two texts count as equal when they agree after full- and
// half-width forms, katakana and hiragana, upper and lower case and the blanks around them
// are set aside. ICU does the folding (its objects are made the first time a text is folded);
// where ICU is not at hand, tables made from it (gentle_match_tables.cpp).

#include <string>
#include <string_view>

namespace quiz {

// `text` (UTF-8) folded for gentle comparison: Unicode NFKC, case folding, katakana turned
// into hiragana, then leading and trailing blanks (U+0020, U+3000) removed. Long vowel marks
// and voiced marks survive: ｶﾞ, ガ and が all fold to が, ヴ and ｳﾞ to ゔ; 〜 (wave dash) stays
// apart from ~. When ICU cannot make its objects the text comes back unchanged.
std::string foldForGentleMatch(std::string_view text);

// Makes ICU's objects for gentle judging and runs them once, so that the first gentle judgement
// does not wait for them (some 25 ms). Safe on any thread, alongside judging, any number of
// times; what a judgement decides does not change.
void prepareGentleMatch();

} // namespace quiz
