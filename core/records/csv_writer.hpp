#pragma once
// Comma-separated values as the kit writes them for people (quiztool's export, the results
// record): RFC 4180 fields, quoted only when they have to be, rows ended by CR LF. quiztool
// reads them back with its parser (tools/quiztool/csv.hpp).

#include <string>
#include <string_view>
#include <vector>

namespace quiz {

// What a UTF-8 text may begin with to tell a spreadsheet its encoding.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// One field, quoted only when it has to be: when it holds a comma, a quote, a CR or an LF,
// or begins with a byte order mark (which a reader would skip at the start of a text).
// Quotes inside are doubled.
std::string csvField(std::string_view text);

// One row: the fields joined by commas, ended by CR LF. A row of one empty field is written
// as "", since an empty line is no row.
std::string csvRow(const std::vector<std::string>& fields);

} // namespace quiz
