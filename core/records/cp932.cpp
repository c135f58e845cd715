#include "core/records/cp932.hpp"

#include "core/records/cp932_table.hpp"
#include "core/records/utf8.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

namespace quiz {
namespace {

namespace table = cp932_table;

// The bytes of each BMP code point: 0 when code page 932 has none, a byte below 0x100, or the
// first byte << 8 | the second. Made from the decoding tables the first time it is needed.
using EncodingTable = std::array<std::uint16_t, 0x10000>;

EncodingTable makeEncodingTable() {
    EncodingTable bytes{};
    const auto note = [&](std::uint16_t cp, unsigned value) {
        if (cp != table::kNone && bytes[cp] == 0)
            bytes[cp] = static_cast<std::uint16_t>(value);
    };
    for (unsigned b = 0x80; b < 0x100; ++b)
        note(table::kSingleBytes[b], b);
    for (const bool necSelected : {false, true})
        for (unsigned lead = 0x80; lead < 0x100; ++lead)
            if (table::kLeadRow[lead] >= 0 && (lead == 0xED || lead == 0xEE) == necSelected)
                for (unsigned t = 0; t < table::kTrailCount; ++t)
                    note(table::kPairs[table::kLeadRow[lead]][t],
                         lead << 8 | (t + table::kFirstTrail));
    for (std::size_t i = 0; i < table::kEncodingExceptionCount; ++i)
        bytes[table::kEncodingExceptions[i].codePoint] = table::kEncodingExceptions[i].bytes;
    return bytes;
}

const EncodingTable& encodingTable() {
    static const EncodingTable bytes = makeEncodingTable();
    return bytes;
}

// The code page 932 bytes of one character.
struct Unit {
    char bytes[2];
    std::size_t size = 0;
    std::string_view view() const { return {bytes, size}; }
};

// The code page 932 bytes of one character; false when it has none.
bool encodeOne(char32_t cp, Unit& unit) {
    if (cp < 0x80) {
        unit.bytes[0] = static_cast<char>(cp);
        unit.size = 1;
        return true;
    }
    if (cp > 0xFFFF)
        return false;
    const std::uint16_t bytes = encodingTable()[cp];
    if (bytes == 0)
        return false;
    if (bytes < 0x100) {
        unit.bytes[0] = static_cast<char>(bytes);
        unit.size = 1;
    } else {
        unit.bytes[0] = static_cast<char>(bytes >> 8);
        unit.bytes[1] = static_cast<char>(bytes & 0xFF);
        unit.size = 2;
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

// The code point of the pair, or kNone when it is not a character.
std::uint16_t decodePair(unsigned char lead, unsigned char trail) {
    const int row = table::kLeadRow[lead];
    if (row < 0 || trail < table::kFirstTrail || trail - table::kFirstTrail >= table::kTrailCount)
        return table::kNone;
    return table::kPairs[row][trail - table::kFirstTrail];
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
    // Code page 932 holds no state between characters: each is a byte or a pair of bytes.
    std::size_t i = 0;
    while (i < bytes.size()) {
        // A run of bytes below 0x80 (the blanks that fill every field) is copied as it is.
        std::size_t end = i;
        while (end < bytes.size() && static_cast<unsigned char>(bytes[end]) < 0x80)
            ++end;
        out.append(bytes.data() + i, end - i);
        i = end;
        if (i == bytes.size())
            break;
        const auto b = static_cast<unsigned char>(bytes[i]);
        std::uint16_t cp = table::kSingleBytes[b];
        std::size_t taken = 1;
        if (cp == table::kNone && table::kLeadRow[b] >= 0 && i + 1 < bytes.size()) {
            cp = decodePair(b, static_cast<unsigned char>(bytes[i + 1]));
            taken = 2;
        }
        if (cp != table::kNone) {
            appendUtf8(out, cp);
            i += taken;
        } else {
            // Not a character, or a pair cut at the end: one byte becomes U+FFFD.
            appendUtf8(out, kReplacementCharacter);
            ++i;
        }
    }
    return out;
}

} // namespace quiz
