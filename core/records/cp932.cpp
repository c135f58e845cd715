#include "core/records/cp932.hpp"

#include "core/records/utf8.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <iconv.h>

namespace quiz {
namespace {

// One iconv descriptor per direction and thread, opened on first use.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (ok())
            iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return cd_; }
    void reset() const {
        if (ok())
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }

private:
    iconv_t cd_;
};

const Converter& encoder() {
    thread_local Converter c("CP932", "UTF-8");
    return c;
}

const Converter& decoder() {
    thread_local Converter c("UTF-8", "CP932");
    return c;
}

// What iconv makes of each character is remembered, so that it is asked once per character
// and process rather than once per character converted: a table entry per code point (encoding)
// and per byte and byte pair (decoding), 0 while unknown. Threads that race on an entry store
// the same value.
constexpr std::uint32_t kUnknown = 0;
constexpr std::uint32_t kNone = 1;       // encoding: no bytes; decoding: not a character (EILSEQ)
constexpr std::uint32_t kIncomplete = 2; // decoding a single byte: the first of a pair (EINVAL)
constexpr std::uint32_t kOther = 3;      // an answer the tables cannot hold: ask iconv each time
constexpr std::uint32_t kFound = 0x80000000; // | the bytes (encoding) or the code point

std::atomic<std::uint32_t> encodedChars[0x10000];
std::atomic<std::uint32_t> decodedBytes[0x100];
std::atomic<std::uint32_t> decodedPairs[0x10000];

// The code page 932 bytes of one character.
struct Unit {
    char bytes[8];
    std::size_t size = 0;
    std::string_view view() const { return {bytes, size}; }
};

// Asks iconv for the bytes of one character; false when it has none.
bool encodeWithIconv(const Converter& conv, char32_t cp, Unit& unit) {
    std::string in;
    appendUtf8(in, cp);
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    char* outPtr = unit.bytes;
    std::size_t outLeft = sizeof unit.bytes;
    conv.reset();
    const std::size_t r = iconv(conv.get(), &inPtr, &inLeft, &outPtr, &outLeft);
    if (r == static_cast<std::size_t>(-1) || inLeft != 0)
        return false;
    // Flush any shift state (none for CP932, but harmless).
    iconv(conv.get(), nullptr, nullptr, &outPtr, &outLeft);
    unit.size = static_cast<std::size_t>(outPtr - unit.bytes);
    return true;
}

// The code page 932 bytes of one character; false when it has none.
bool encodeOne(char32_t cp, Unit& unit) {
    if (cp < 0x80) {
        unit.bytes[0] = static_cast<char>(cp);
        unit.size = 1;
        return true;
    }
    if (cp == kReplacementCharacter || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0xFFFF)
        return false;
    std::atomic<std::uint32_t>& entry = encodedChars[cp];
    const std::uint32_t known = entry.load(std::memory_order_relaxed);
    if (known == kNone)
        return false;
    if (known & kFound) {
        unit.size = (known >> 16) & 0xFF;
        unit.bytes[0] = static_cast<char>((known >> 8) & 0xFF);
        unit.bytes[1] = static_cast<char>(known & 0xFF);
        return true;
    }
    const Converter& conv = encoder();
    if (!conv.ok())
        return false;
    if (!encodeWithIconv(conv, cp, unit)) {
        entry.store(kNone, std::memory_order_relaxed);
        return false;
    }
    if (unit.size == 1 || unit.size == 2) {
        const auto b0 = static_cast<unsigned char>(unit.bytes[0]);
        const auto b1 = unit.size == 2 ? static_cast<unsigned char>(unit.bytes[1]) : 0u;
        entry.store(kFound | static_cast<std::uint32_t>(unit.size) << 16 | b0 << 8 | b1,
                    std::memory_order_relaxed);
    }
    return true;
}

// Calls f(bytes) for each character of the text in its code page 932 form, with
// unknown characters as "?" and a lone LF as CR LF.
template <typename F> void forEachEncoded(std::string_view utf8, F&& f) {
    const std::u32string cps = toCodePoints(utf8);
    for (std::size_t i = 0; i < cps.size(); ++i) {
        const char32_t cp = cps[i];
        Unit unit;
        std::string_view bytes;
        if (cp == U'\r' && i + 1 < cps.size() && cps[i + 1] == U'\n') {
            bytes = "\r\n"; // a line break is one unit: never cut between CR and LF
            ++i;
        } else if (cp == U'\n') {
            bytes = "\r\n";
        } else if (encodeOne(cp, unit)) {
            bytes = unit.view();
        } else {
            bytes = "?";
        }
        if (!f(bytes))
            return;
    }
}

// What iconv makes of `in` (one byte or one pair) alone, as a table entry.
std::uint32_t decodeWithIconv(const Converter& conv, std::string in) {
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    char buf[16];
    char* outPtr = buf;
    std::size_t outLeft = sizeof buf;
    conv.reset();
    const std::size_t r = iconv(conv.get(), &inPtr, &inLeft, &outPtr, &outLeft);
    const int error = errno;
    const std::string_view out(buf, static_cast<std::size_t>(outPtr - buf));
    conv.reset();
    if (r == static_cast<std::size_t>(-1)) {
        if (!out.empty() || inLeft != in.size())
            return kOther;
        return error == EINVAL ? kIncomplete : error == EILSEQ ? kNone : kOther;
    }
    // One whole character: exactly the UTF-8 of one code point.
    const std::u32string cps = toCodePoints(out);
    if (inLeft != 0 || cps.size() != 1)
        return kOther;
    std::string again;
    appendUtf8(again, cps[0]);
    if (again != out)
        return kOther;
    return kFound | cps[0];
}

std::uint32_t decodedByte(const Converter& conv, unsigned char b) {
    std::atomic<std::uint32_t>& entry = decodedBytes[b];
    std::uint32_t known = entry.load(std::memory_order_relaxed);
    if (known == kUnknown) {
        known = decodeWithIconv(conv, std::string(1, static_cast<char>(b)));
        entry.store(known, std::memory_order_relaxed);
    }
    return known;
}

std::uint32_t decodedPair(const Converter& conv, unsigned char lead, unsigned char trail) {
    std::atomic<std::uint32_t>& entry = decodedPairs[lead << 8 | trail];
    std::uint32_t known = entry.load(std::memory_order_relaxed);
    if (known == kUnknown) {
        known = decodeWithIconv(conv, {static_cast<char>(lead), static_cast<char>(trail)});
        if (known == kIncomplete) // longer than a pair: not a character this table can hold
            known = kOther;
        entry.store(known, std::memory_order_relaxed);
    }
    return known;
}

// Whether iconv decodes every byte below 0x80 alone to the same character.
bool asciiUnchanged(const Converter& conv) {
    static std::atomic<int> answer{0}; // 0 unknown, 1 yes, 2 no
    int known = answer.load(std::memory_order_relaxed);
    if (known == 0) {
        known = 1;
        for (unsigned char b = 0; b < 0x80; ++b)
            if (decodedByte(conv, b) != (kFound | b))
                known = 2;
        answer.store(known, std::memory_order_relaxed);
    }
    return known == 1;
}

// Decodes with iconv over the whole text; a byte sequence that is not valid code page 932
// (a double-byte character cut at the end included) becomes U+FFFD, one byte at a time.
void decodeAllWithIconv(const Converter& conv, std::string_view bytes, std::string& out) {
    conv.reset();
    std::string in(bytes);
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    char buf[512];
    while (inLeft > 0) {
        char* outPtr = buf;
        std::size_t outLeft = sizeof buf;
        const std::size_t r = iconv(conv.get(), &inPtr, &inLeft, &outPtr, &outLeft);
        out.append(buf, static_cast<std::size_t>(outPtr - buf));
        if (r != static_cast<std::size_t>(-1))
            break;
        if (errno == E2BIG)
            continue;
        // EILSEQ (not a CP932 sequence) or EINVAL (cut at the end): one byte becomes U+FFFD.
        appendUtf8(out, kReplacementCharacter);
        ++inPtr;
        --inLeft;
        conv.reset();
    }
}

} // namespace

std::string toCp932(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    forEachEncoded(utf8, [&](std::string_view bytes) {
        out += bytes;
        return true;
    });
    return out;
}

std::string toFixedCp932(std::string_view utf8, std::size_t width) {
    std::string out;
    out.reserve(width);
    forEachEncoded(utf8, [&](std::string_view bytes) {
        if (out.size() + bytes.size() > width)
            return false;
        out += bytes;
        return true;
    });
    out.resize(width, ' ');
    return out;
}

std::size_t cp932Length(std::string_view utf8) {
    std::size_t n = 0;
    forEachEncoded(utf8, [&](std::string_view bytes) {
        n += bytes.size();
        return true;
    });
    return n;
}

std::vector<char32_t> unholdableCharacters(std::string_view utf8) {
    std::vector<char32_t> out;
    for (char32_t cp : toCodePoints(utf8)) {
        Unit unit;
        if (!encodeOne(cp, unit) && std::find(out.begin(), out.end(), cp) == out.end())
            out.push_back(cp);
    }
    return out;
}

std::string fromCp932(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 3 / 2);
    const Converter& conv = decoder();
    if (!conv.ok()) {
        for (unsigned char c : bytes)
            appendUtf8(out, c < 0x80 ? c : kReplacementCharacter);
        return out;
    }
    // Code page 932 holds no state between characters: each is a byte or a pair of bytes, and
    // iconv's answer for it alone is its answer within the text.
    const bool ascii = asciiUnchanged(conv);
    std::size_t i = 0;
    while (i < bytes.size()) {
        if (ascii) {
            // A run of bytes below 0x80 (the blanks that fill every field) is copied as it is.
            std::size_t end = i;
            while (end < bytes.size() && static_cast<unsigned char>(bytes[end]) < 0x80)
                ++end;
            out.append(bytes.data() + i, end - i);
            i = end;
            if (i == bytes.size())
                break;
        }
        const auto b = static_cast<unsigned char>(bytes[i]);
        std::uint32_t known = decodedByte(conv, b);
        std::size_t taken = 1;
        if (known == kIncomplete && i + 1 < bytes.size()) {
            known = decodedPair(conv, b, static_cast<unsigned char>(bytes[i + 1]));
            taken = 2;
        }
        if (known & kFound) {
            appendUtf8(out, known & ~kFound);
            i += taken;
        } else if (known == kOther) {
            decodeAllWithIconv(conv, bytes.substr(i), out);
            return out;
        } else {
            // Not a character, or a pair cut at the end: one byte becomes U+FFFD.
            appendUtf8(out, kReplacementCharacter);
            ++i;
        }
    }
    return out;
}

} // namespace quiz
