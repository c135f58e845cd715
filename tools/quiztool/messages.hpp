#pragma once
// quiztool's messages and help in the user's language, through gettext: the text domain
// "quiztool", with Japanese in po/ja.po. Without a catalogue (or under the C locale) every
// text stays the English it is written in.

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text for translation where it is declared; tr() translates it where it is used.
#define N_(text) text

namespace quiztool {

// The translation of `id`, or `id` itself.
const char* tr(const char* id);
// The translation of `one` or `many`, whichever fits the count n.
const char* trn(const char* one, const char* many, unsigned long n);

// The pattern with {1}, {2}, ... replaced by the arguments, in order of their numbers.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> args);

// Takes the language from the environment (LC_ALL, LC_MESSAGES, LANG) and finds the
// catalogues: next to the program in a build tree (locale/), in share/locale beside the
// program's bin/ folder when installed, else under the install prefix.
void setUpMessages();

} // namespace quiztool
