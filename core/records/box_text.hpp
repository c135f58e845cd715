#pragma once
// Conversions between the texts of input boxes and labels and numbers.

#include <cstdint>
#include <string>
#include <string_view>

namespace quiz {

// The decimal number the text begins with, after leading blanks: an optional sign, digits,
// an optional decimal point with digits. Reading stops at the first character that cannot
// continue the number; a text that does not begin with a number gives 0. No exponent is
// read ("1e400" is 1). A number too large for a double gives the largest double of its sign.
double leadingNumber(std::string_view text);

// The value of a text that is exactly a plain decimal number (sign, digits, point, digits),
// with the same rule for numbers too large for a double.
double plainNumberValue(std::string_view number);

// x rounded to the nearest whole number, a half going to the even neighbour.
double roundHalfEven(double x);

// The record number or count taken from a box: RoundHalfEven of LeadingNumber.
long long boxNumber(std::string_view text);

// Whether the text, after leading blanks, begins with a number in half-width digits (as
// LeadingNumber reads it), so that LeadingNumber gives that number rather than 0.
bool beginsWithNumber(std::string_view text);

// Whether the whole text, blanks around it allowed, is a plain decimal number written in
// half-width digits (an optional sign and an optional decimal point included).
bool isPlainNumber(std::string_view text);

// A whole number clamped into the range of a 16-bit field.
std::int16_t toInt16(long long value);

// Plain decimal text: a minus sign for negatives, no blank, no separator.
std::string decimalText(long long value);

// A number as the editor writes it back into its number box and the settings file writes a
// bare item: a whole number below 10^15 in size as decimalText has it ("3", "-1"), any other
// with up to 15 significant digits ("3.5", "1e+15").
std::string numberText(double value);

} // namespace quiz
