/*
 * Reads numbers out of box texts and writes them back. numberLength is the one scanner:
 * leadingNumber, beginsWithNumber and isPlainNumber all measure with it, so they agree on what
 * counts as a number. boxNumber rounds leadingNumber's value half to even and clamps it into a
 * long long, toInt16 narrows further, and numberText writes a value back.
 */
#include "core/records/box_text.hpp"

#include <cmath>
#include <cstdio>
#include <limits>

namespace quiz {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Length of the number at the start of `s` (sign, digits, point, digits), 0 when none.
std::size_t numberLength(std::string_view s) {
    // A sign, digits, then a point with optional digits are accepted, but a digit must stand on
    // one side of the point: "-12.5x" gives 5, ".5" gives 2 and "5." gives 2 with the point kept,
    // while "-", "." and "-." give 0.
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    const std::size_t intStart = i;
    while (i < s.size() && isDigit(s[i]))
        ++i;
    const bool intDigits = i > intStart;
    bool fracDigits = false;
    if (i < s.size() && s[i] == '.') {
        std::size_t j = i + 1;
        while (j < s.size() && isDigit(s[j]))
            ++j;
        fracDigits = j > i + 1;
        if (intDigits || fracDigits)
            i = j;
    }
    return intDigits || fracDigits ? i : 0;
}

} // namespace

double leadingNumber(std::string_view text) {
    std::size_t start = 0;
    // Only blanks (U+0020) are skipped, so a text that starts with a TAB reads as 0, while "
    // 3.7cm" gives 3.7.
    while (start < text.size() && text[start] == ' ')
        ++start;
    const std::string_view rest = text.substr(start);
    const std::size_t len = numberLength(rest);
    if (len == 0)
        return 0.0;
    return plainNumberValue(rest.substr(0, len));
}

double plainNumberValue(std::string_view number) {
    const std::string digits(number);
    const double v = std::strtod(digits.c_str(), nullptr);
    // Too large for a double: the largest one of its sign, so that it stays above every limit
    // (and a negative one below every limit) instead of reading as 0.
    if (std::isinf(v))
        return std::copysign(std::numeric_limits<double>::max(), v);
    return v;
}

double roundHalfEven(double x) {
    if (!std::isfinite(x))
        return 0.0;
    return std::nearbyint(x); // the default rounding mode rounds a half to even
}

long long boxNumber(std::string_view text) {
    const double r = roundHalfEven(leadingNumber(text));
    // A result beyond half the long long range in either direction is held at that bound, so the
    // cast below always gets a value it can hold: a 400-digit number reads as the largest double
    // and comes out as hi.
    constexpr double lo = static_cast<double>(std::numeric_limits<long long>::min() / 2);
    constexpr double hi = static_cast<double>(std::numeric_limits<long long>::max() / 2);
    if (r < lo)
        return static_cast<long long>(lo);
    if (r > hi)
        return static_cast<long long>(hi);
    return static_cast<long long>(r);
}

bool beginsWithNumber(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    return first != std::string_view::npos && numberLength(text.substr(first)) != 0;
}

bool isPlainNumber(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return false;
    const auto last = text.find_last_not_of(' ');
    const std::string_view core = text.substr(first, last - first + 1);
    return numberLength(core) == core.size();
}

std::int16_t toInt16(long long value) {
    if (value < std::numeric_limits<std::int16_t>::min())
        return std::numeric_limits<std::int16_t>::min();
    if (value > std::numeric_limits<std::int16_t>::max())
        return std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(value);
}

std::string decimalText(long long value) {
    return std::to_string(value);
}

std::string numberText(double value) {
    // 3.0 gives "3"; 2.5 and 1e15 fail one of the tests and go through %.15g, giving "2.5" and
    // "1e+15".
    if (std::nearbyint(value) == value && std::fabs(value) < 1e15)
        return decimalText(static_cast<long long>(value));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    return buf;
}

} // namespace quiz
