#pragma once
// Code page 932 as tables (core/records/cp932_table.cpp, generated from glibc's iconv "CP932" by
// tools/cp932_table/generate.cpp). The codec (core/records/cp932.cpp) reads them; nothing
// else should need to.

#include <cstddef>
#include <cstdint>

namespace quiz::cp932_table {

// A code point no byte or pair decodes to (U+FFFF, a noncharacter).
inline constexpr std::uint16_t kNone = 0xFFFF;

// What each byte decodes to alone: a code point, or kNone (not a character, or the first byte of
// a pair). Every byte below 0x80 decodes to itself.
extern const std::uint16_t kSingleBytes[256];

// For a byte that starts a pair, its row of kPairs; -1 for every other byte.
extern const std::int8_t kLeadRow[256];

// The second byte of a pair runs from 0x40 to 0xFC; any other second byte is not a character.
inline constexpr unsigned kFirstTrail = 0x40;
inline constexpr unsigned kTrailCount = 0xFC - 0x40 + 1;

// What each pair decodes to: kPairs[kLeadRow[first]][second - kFirstTrail], kNone when the
// pair is not a character.
extern const std::uint16_t kPairs[][kTrailCount];
extern const std::size_t kLeadCount;

// Encoding reads the tables above backwards: the first byte, or the first pair in byte order
// (the rows 0xED and 0xEE after all others), that decodes to a code point. These code points
// encode otherwise: to `bytes` (a byte below 0x100, or first byte << 8 | second byte; 0 when
// there is none).
struct EncodingException {
    std::uint16_t codePoint;
    std::uint16_t bytes;
};
extern const EncodingException kEncodingExceptions[];
extern const std::size_t kEncodingExceptionCount;

} // namespace quiz::cp932_table
