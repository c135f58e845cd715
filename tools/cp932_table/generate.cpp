// Writes core/records/cp932_table.cpp, the code page 932 tables of the kit's codec, from what
// glibc's iconv makes of code page 932 ("CP932"). Run from the top of the clone:
//
//   c++ -std=c++20 -O2 tools/cp932_table/generate.cpp -o cp932-table-generate
//   ./cp932-table-generate > core/records/cp932_table.cpp
//   clang-format -i core/records/cp932_table.cpp
//
// The codec's test holds the tables to iconv over every byte, byte pair and BMP code point, so a
// glibc that answers otherwise shows up there. The generator stops with a message on an answer
// the tables cannot hold (a character of more than two bytes, one outside the BMP, ...).

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iconv.h>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr std::uint16_t kNone = 0xFFFF; // U+FFFF: a noncharacter, never decoded

[[noreturn]] void fail(const char* what, unsigned value) {
    std::fprintf(stderr, "cp932 table: %s (0x%X)\n", what, value);
    std::exit(1);
}

iconv_t open(const char* to, const char* from) {
    const iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        fail("iconv cannot convert", 0);
    return cd;
}

enum class Decoded { character, none, incomplete };

// What iconv makes of `in` alone: one UTF-32 code point, not a character (EILSEQ), or the start
// of a longer sequence (EINVAL).
Decoded decode(iconv_t cd, std::string in, std::uint32_t& cp, unsigned what) {
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    char out[16];
    char* outPtr = out;
    std::size_t outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    const std::size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    const int error = errno;
    const std::size_t made = static_cast<std::size_t>(outPtr - out);
    if (r == static_cast<std::size_t>(-1)) {
        if (made != 0 || inLeft != in.size())
            fail("part of a sequence decoded", what);
        if (error == EILSEQ)
            return Decoded::none;
        if (error == EINVAL)
            return Decoded::incomplete;
        fail("unexpected iconv error", what);
    }
    if (inLeft != 0 || made != 4)
        fail("not exactly one character", what);
    const auto* b = reinterpret_cast<const unsigned char*>(out);
    cp = std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 | b[3];
    if (cp > 0xFFFF || cp == kNone)
        fail("decodes outside the BMP", what);
    return Decoded::character;
}

// The bytes iconv encodes `cp` to, empty when it has none.
std::string encode(iconv_t cd, std::uint32_t cp) {
    char in[4] = {static_cast<char>(cp >> 24), static_cast<char>(cp >> 16),
                  static_cast<char>(cp >> 8), static_cast<char>(cp)};
    char* inPtr = in;
    std::size_t inLeft = sizeof in;
    char out[16];
    char* outPtr = out;
    std::size_t outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
        return {};
    iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
    return std::string(out, static_cast<std::size_t>(outPtr - out));
}

void printValues(const std::vector<std::uint16_t>& values) {
    for (std::size_t i = 0; i < values.size(); ++i)
        std::printf("%s0x%04X,", i % 12 == 0 ? "\n    " : " ", values[i]);
    std::printf("\n");
}

} // namespace

int main() {
    const iconv_t decoder = open("UTF-32BE", "CP932");
    const iconv_t encoder = open("CP932", "UTF-32BE");

    // Decoding: each byte alone, then each pair after a byte that starts one.
    std::vector<std::uint16_t> singles(256, kNone);
    std::vector<int> leadRow(256, -1);
    std::vector<unsigned> leads;
    for (unsigned b = 0; b < 256; ++b) {
        std::uint32_t cp = 0;
        switch (decode(decoder, std::string(1, static_cast<char>(b)), cp, b)) {
        case Decoded::character:
            singles[b] = static_cast<std::uint16_t>(cp);
            break;
        case Decoded::incomplete:
            leadRow[b] = static_cast<int>(leads.size());
            leads.push_back(b);
            break;
        case Decoded::none:
            break;
        }
        if (b < 0x80 && singles[b] != b)
            fail("a byte below 0x80 is not itself", b);
    }
    std::vector<std::uint16_t> pairs;
    for (const unsigned lead : leads) {
        for (unsigned trail = 0; trail < 256; ++trail) {
            std::uint32_t cp = 0;
            const std::string in{static_cast<char>(lead), static_cast<char>(trail)};
            const Decoded d = decode(decoder, in, cp, lead << 8 | trail);
            if (d == Decoded::incomplete)
                fail("a sequence longer than two bytes", lead << 8 | trail);
            const bool inRow = trail >= 0x40 && trail <= 0xFC;
            if (d == Decoded::character && !inRow)
                fail("a second byte outside 0x40 to 0xFC", lead << 8 | trail);
            if (inRow)
                pairs.push_back(d == Decoded::character ? static_cast<std::uint16_t>(cp) : kNone);
        }
    }

    // Encoding: what the codec gets by reading the decoding tables backwards (the first byte or
    // pair, in byte order, that decodes to a code point; NEC's selection of IBM's characters,
    // rows 0xED and 0xEE, after all others), and every code point where iconv encodes otherwise.
    std::map<std::uint32_t, std::uint16_t> backwards;
    for (unsigned b = 0; b < 256; ++b)
        if (singles[b] != kNone)
            backwards.emplace(singles[b], static_cast<std::uint16_t>(b));
    for (const bool necSelected : {false, true})
        for (std::size_t row = 0; row < leads.size(); ++row)
            if ((leads[row] == 0xED || leads[row] == 0xEE) == necSelected)
                for (unsigned t = 0; t < 189; ++t)
                    if (const std::uint16_t cp = pairs[row * 189 + t]; cp != kNone)
                        backwards.emplace(cp,
                                          static_cast<std::uint16_t>(leads[row] << 8 | (t + 0x40)));
    std::vector<std::pair<std::uint32_t, std::uint16_t>> exceptions;
    for (std::uint32_t cp = 0x80; cp <= 0xFFFF; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF)
            continue;
        const std::string bytes = encode(encoder, cp);
        if (bytes.size() > 2)
            fail("encodes to more than two bytes", cp);
        std::uint16_t value = 0;
        for (const char c : bytes)
            value = static_cast<std::uint16_t>(value << 8 | static_cast<unsigned char>(c));
        if (bytes.size() == 1 && value == 0)
            fail("encodes to a zero byte", cp);
        if (bytes.size() == 2 && value < 0x100)
            fail("encodes to a pair starting with a zero byte", cp);
        const auto found = backwards.find(cp);
        const std::uint16_t expected = found == backwards.end() ? 0 : found->second;
        if (value != expected)
            exceptions.emplace_back(cp, value);
    }

    std::printf("// Generated by tools/cp932_table/generate.cpp from glibc's iconv \"CP932\"; do "
                "not edit.\n"
                "// To regenerate, see the comment at the top of that file.\n\n"
                "#include \"core/records/cp932_table.hpp\"\n\n"
                "namespace quiz::cp932_table {\n\n");
    std::printf("const std::uint16_t kSingleBytes[256] = {");
    printValues(singles);
    std::printf("};\n\nconst std::int8_t kLeadRow[256] = {");
    for (unsigned b = 0; b < 256; ++b)
        std::printf("%s%d,", b % 16 == 0 ? "\n    " : " ", leadRow[b]);
    std::printf("\n};\n\nconst std::uint16_t kPairs[%zu][kTrailCount] = {", leads.size());
    for (std::size_t row = 0; row < leads.size(); ++row) {
        std::printf("\n    // 0x%02X\n    {", leads[row]);
        printValues({pairs.begin() + static_cast<long>(row * 189),
                     pairs.begin() + static_cast<long>((row + 1) * 189)});
        std::printf("    },");
    }
    std::printf("\n};\n\nconst std::size_t kLeadCount = %zu;\n\n", leads.size());
    std::printf("const EncodingException kEncodingExceptions[] = {");
    for (std::size_t i = 0; i < exceptions.size(); ++i)
        std::printf("%s{0x%04X, 0x%04X},", i % 4 == 0 ? "\n    " : " ", exceptions[i].first,
                    exceptions[i].second);
    std::printf("\n};\n\nconst std::size_t kEncodingExceptionCount = %zu;\n\n", exceptions.size());
    std::printf("} // namespace quiz::cp932_table\n");
    if (leads.size() > 127)
        fail("too many lead bytes", static_cast<unsigned>(leads.size()));
    iconv_close(decoder);
    iconv_close(encoder);
    return 0;
}
