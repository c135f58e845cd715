#pragma once
// Comma-separated values as the kit writes them for people (quiztool's export, the results
// record): RFC 4180 fields, quoted only when they have to be, rows ended by CR LF, and no cell
// that a spreadsheet would take for a formula. quiztool reads them back with its parser
// (tools/quiztool/csv.hpp) and restores each cell.

#include <string>
#include <string_view>
#include <vector>

namespace quiz {

// What a UTF-8 text may begin with to tell a spreadsheet its encoding.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
// The text with the byte order mark in front: how a UTF-8 CSV for a spreadsheet begins.
std::string withByteOrderMark(std::string text);

// A spreadsheet evaluates a cell that begins with = + - @, a TAB or a CR (a formula, or what
// it makes one of). Such a text is written with one apostrophe in front, which a spreadsheet
// shows as a plain text. So that the writing can be undone, a text that begins with
// apostrophes followed by one of those characters gets one more apostrophe too:
//   "=1+1" is written "'=1+1", "'=x" is written "''=x", "'abc" and "a=b" stay as they are.
std::string neutralised(std::string_view text);
// The text a written cell stands for: one apostrophe fewer when the cell begins with
// apostrophes followed by = + - @, a TAB or a CR; any other cell as it is. It undoes
// neutralised, and leaves a cell that was never neutralised ("=x", "'abc") as it is.
std::string restored(std::string_view cell);

// One field: the text neutralised, then quoted only when it has to be, that is when it holds
// a comma, a quote, a CR or an LF, or begins with a byte order mark (which a reader would
// skip at the start of a text). Quotes inside are doubled.
std::string csvField(std::string_view text);

// One row: the fields joined by commas, ended by CR LF. A row of one empty field is written
// as "", since an empty line is no row.
std::string csvRow(const std::vector<std::string>& fields);

} // namespace quiz
