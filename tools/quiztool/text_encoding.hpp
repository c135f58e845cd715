#pragma once
// The encodings quiztool reads and writes CSV in: UTF-8, as most programs save text, and code
// page 932, as a spreadsheet saves CSV by default on a Japanese system.

#include "core/records/csv_writer.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quiztool {

enum class Encoding {
    Detect, // import: UTF-8 when the bytes are valid UTF-8, code page 932 otherwise; a
            // file that reads as different text in each (twoReadings) is not guessed at
    Utf8,
    Cp932,
};

// "utf-8" or "cp932" (either case; also "utf8"); nothing for any other name.
std::optional<Encoding> encodingByName(std::string_view name);
const char* encodingName(Encoding encoding); // "UTF-8", "code page 932"

// The number of the first line (1-based; lines end in LF) that is not valid in `encoding`;
// 0 when every line is. A UTF-8 byte order mark at the start is no fault.
std::size_t firstBadLine(std::string_view bytes, Encoding encoding);

// Bytes of a CSV file as UTF-8 text, and the encoding they were read in.
struct DecodedText {
    std::string utf8;
    Encoding encoding = Encoding::Utf8;
};

// The first line (1-based; lines end in LF) of bytes without a byte order mark that are valid
// both as UTF-8 and as code page 932 and read as different text in each, with that line read
// both ways (its line end left out): "ﾎｳﾎｳ" in code page 932 is the bytes of "γγ" in UTF-8.
// Nothing when the bytes read one way only, or as the same text both ways (ASCII).
struct TwoReadings {
    std::size_t line = 0;
    std::string asUtf8;
    std::string asCp932;
};
std::optional<TwoReadings> twoReadings(std::string_view bytes);

// Reads the bytes in `wanted` (Detect: UTF-8 when valid, else code page 932). Nothing when
// they are not valid in it (Detect: in neither, or in both as different text); firstBadLine and
// twoReadings tell where.
std::optional<DecodedText> decodeText(std::string_view bytes, Encoding wanted);

} // namespace quiztool

namespace quiztool {

using quiz::kUtf8ByteOrderMark;

// UTF-8 text in code page 932, every character as it stands (a lone LF stays a lone LF).
// Characters code page 932 cannot hold become "?": check with firstUnholdable first.
std::string toCp932Exact(std::string_view utf8);

} // namespace quiztool
