// The numbers taken from input boxes, compared with a plain reference reader: the leading
// number, the record number rounded half to even and clamped, and the plain-number test.

#include "core/records/box_text.hpp"
#include "fuzz/fuzz_check.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

using namespace quiz;

namespace {

bool digit(char c) {
    return c >= '0' && c <= '9';
}

// The number at the start of `s`: sign, digits, point, digits, at least one digit in all.
// Its length, 0 when there is none.
std::size_t referenceLength(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < s.size() && digit(s[i]))
        ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        std::size_t j = i + 1;
        std::size_t fraction = 0;
        while (j < s.size() && digit(s[j]))
            ++j, ++fraction;
        if (digits + fraction > 0)
            i = j;
        digits += fraction;
    }
    return digits > 0 ? i : 0;
}

struct Reference {
    std::optional<double> value; // nothing when the value is out of the range of a double
    bool overflow = false;
    bool negative = false;
};

Reference referenceNumber(std::string_view text) {
    std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return {0.0};
    std::string_view s = text.substr(start);
    const std::size_t len = referenceLength(s);
    if (len == 0)
        return {0.0};
    s = s.substr(0, len);
    bool negative = false;
    if (s.front() == '+' || s.front() == '-') {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    std::string digits(s);
    if (digits.front() == '.')
        digits.insert(digits.begin(), '0');
    if (digits.back() == '.')
        digits.pop_back();
    double v = 0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    FUZZ_CHECK(ptr == digits.data() + digits.size());
    if (ec == std::errc::result_out_of_range) {
        // Too large for a double when the whole part alone has more than 308 digits.
        const std::size_t point = digits.find('.');
        const std::string whole = digits.substr(0, point);
        const std::size_t firstNonZero = whole.find_first_not_of('0');
        Reference r;
        r.negative = negative;
        r.overflow = firstNonZero != std::string::npos && whole.size() - firstNonZero > 308;
        return r;
    }
    FUZZ_CHECK(ec == std::errc());
    return {negative ? -v : v};
}

long long referenceRound(double v) {
    const double f = std::floor(v);
    const double d = v - f;
    double r = f;
    if (d > 0.5 || (d == 0.5 && std::fmod(f, 2.0) != 0))
        r = f + 1;
    // Clamped to plus or minus 2^62, far beyond any record number.
    constexpr double bound = 4611686018427387904.0;
    if (r <= -bound)
        return -4611686018427387904LL;
    if (r >= bound)
        return 4611686018427387904LL;
    return static_cast<long long>(r);
}

bool referencePlain(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return false;
    const std::string_view core = text.substr(first, text.find_last_not_of(' ') - first + 1);
    return referenceLength(core) == core.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double lead = leadingNumber(text);
    const long long number = boxNumber(text);
    FUZZ_CHECK(std::isfinite(lead));
    FUZZ_CHECK(isPlainNumber(text) == referencePlain(text));

    const Reference ref = referenceNumber(text);
    if (ref.value) {
        FUZZ_CHECK(lead == *ref.value);
        FUZZ_CHECK(number == referenceRound(*ref.value));
    } else if (ref.overflow) {
        // Too large for a double: the largest double of its sign, so above every limit.
        const double largest = std::numeric_limits<double>::max();
        FUZZ_CHECK(lead == (ref.negative ? -largest : largest));
        FUZZ_CHECK(number == referenceRound(lead));
    } else {
        // Too small: zero or a subnormal, and the record number is 0.
        FUZZ_CHECK(std::fabs(lead) < 1e-300);
        FUZZ_CHECK(number == 0);
    }
    const std::int16_t clamped = toInt16(number);
    FUZZ_CHECK(clamped == std::clamp<long long>(number, -32768, 32767));
    return 0;
}
