// The record fields on any bytes and any text: decoding never fails and gives UTF-8, encoding
// always fills exactly its field and touches nothing else, and text that code page 932 holds
// reads back as written (cut after the last whole character that fits, filled with blanks).

#include "core/records/cp932.hpp"
#include "core/records/fields.hpp"
#include "core/records/utf8.hpp"
#include "fuzz/fuzz_check.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

using namespace quiz;

namespace {

constexpr std::uint8_t kGuard = 0xA5;
constexpr std::size_t kGuardBytes = 3;

// A record with guard bytes around a field of `width` bytes.
struct GuardedField {
    explicit GuardedField(std::size_t width)
        : bytes(width + 2 * kGuardBytes, kGuard), field{kGuardBytes, width} {}
    std::vector<std::uint8_t> bytes;
    FixedText field;

    bool guardsIntact() const {
        return std::all_of(bytes.begin(), bytes.begin() + kGuardBytes,
                           [](std::uint8_t b) { return b == kGuard; }) &&
               std::all_of(bytes.end() - kGuardBytes, bytes.end(),
                           [](std::uint8_t b) { return b == kGuard; });
    }
    std::string set(std::string_view text) {
        field.set(bytes, text);
        FUZZ_CHECK(guardsIntact());
        return std::string(bytes.begin() + kGuardBytes, bytes.end() - kGuardBytes);
    }
    std::string get() const { return field.get(bytes); }
};

// The characters of `text` as they read back from code page 932, each in one unit: a CR LF
// pair is one unit.
std::vector<std::u32string> units(std::string_view text) {
    const std::u32string cps = toCodePoints(text);
    std::vector<std::u32string> out;
    for (std::size_t i = 0; i < cps.size(); ++i) {
        if (cps[i] == U'\r' && i + 1 < cps.size() && cps[i + 1] == U'\n') {
            out.push_back(U"\r\n");
            ++i;
        } else {
            out.push_back(std::u32string(1, fuzz::cp932Folded(cps[i])));
        }
    }
    return out;
}

void decodeAnyBytes(std::size_t width, std::string_view raw) {
    GuardedField f(width);
    std::copy_n(raw.begin(), std::min(raw.size(), width), f.bytes.begin() + kGuardBytes);
    const std::string text = f.get();
    FUZZ_CHECK(fuzz::isUtf8(text));
    FUZZ_CHECK(text.find('\0') == std::string::npos);
    // Written back and read again, the text settles after one trip.
    f.set(text);
    const std::string once = f.get();
    const std::string stored = f.set(once);
    FUZZ_CHECK(f.get() == once);
    FUZZ_CHECK(stored.size() == width);

    // The 16-bit fields: read and written back byte for byte.
    if (raw.size() >= 2) {
        std::uint8_t two[2] = {static_cast<std::uint8_t>(raw[0]),
                               static_cast<std::uint8_t>(raw[1])};
        const std::int16_t v = Int16{0}.get(two);
        std::uint8_t again[2] = {0, 0};
        Int16{0}.set(again, v);
        FUZZ_CHECK(again[0] == two[0] && again[1] == two[1]);
        FUZZ_CHECK(Flag16{0}.get(two) == (v != 0));
    }
}

void encodeAnyText(std::size_t width, std::string_view text) {
    const std::string fixed = toFixedCp932(text, width);
    FUZZ_CHECK(fixed.size() == width);
    GuardedField f(width);
    FUZZ_CHECK(f.set(text) == fixed);
    const std::string back = f.get();
    FUZZ_CHECK(fuzz::isUtf8(back));

    // Only text that code page 932 holds, with no zero byte (the end of a field's text) and
    // no lone LF (stored as CR LF), is expected back as it was.
    if (!fuzz::isUtf8(text) || !unholdableCharacters(text).empty() ||
        text.find('\0') != std::string_view::npos)
        return;
    const std::vector<std::u32string> written = units(text);
    for (const std::u32string& u : written)
        if (u == U"\n")
            return;
    const std::vector<std::u32string> read = units(back);
    // The longest run of whole characters that fits, then blanks up to the width.
    std::size_t kept = 0;
    std::size_t bytes = 0;
    for (const std::u32string& u : written) {
        std::string utf8;
        for (char32_t c : u)
            appendUtf8(utf8, c);
        const std::size_t n = cp932Length(utf8);
        if (bytes + n > width)
            break;
        bytes += n;
        ++kept;
    }
    FUZZ_CHECK(read.size() == kept + (width - bytes));
    for (std::size_t i = 0; i < kept; ++i)
        FUZZ_CHECK(read[i] == written[i]);
    for (std::size_t i = kept; i < read.size(); ++i)
        FUZZ_CHECK(read[i] == U" ");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    // The first byte picks the width, from 1 to 160 bytes (the widest field holds 150).
    const std::size_t width = data[0] % 160 + 1;
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    decodeAnyBytes(width, rest);
    encodeAnyText(width, rest);
    return 0;
}
