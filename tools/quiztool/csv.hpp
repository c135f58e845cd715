#pragma once
// Reading comma-separated values as RFC 4180 has them: fields holding a comma, a quote or a
// line break are quoted, quotes inside doubled, and a line break inside a quoted field is
// kept. quiztool writes with the kit's one CSV writer (core/records/csv_writer.hpp), which
// puts an apostrophe in front of a text a spreadsheet would take for a formula; restoreCells
// takes it off again.

#include "core/records/csv_writer.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quiztool {

using quiz::csvField;
using quiz::csvRow;

struct CsvRow {
    std::size_t line = 0; // physical line where the row starts, 1-based
    std::vector<std::string> fields;
    std::string error; // why the row could not be read; empty when it is well formed
    // The cells restoreCells took the leading apostrophe from.
    std::size_t apostrophesTaken = 0;
};

// Splits CSV text into rows. A UTF-8 byte order mark at the start is skipped. Rows may end in
// CR LF, LF or CR, and the last one may have no end at all; an empty line is no row. Line
// breaks inside quoted fields are kept as they are. A malformed row (a quote inside an
// unquoted field, text after a closing quote, a quoted field never closed) comes with its
// error, and reading goes on at the next line.
std::vector<CsvRow> parseCsv(std::string_view text);

// Reading CSV in pieces, so that a file of any size is read with little memory: the rows that
// end inside one piece, and where the rest begins.
struct CsvPiece {
    std::vector<CsvRow> rows;
    std::size_t used = 0;     // the bytes those rows take, with any empty lines after them
    std::size_t nextLine = 1; // the line where the rest begins
};
// Reads the rows of `text`, which begins at the start of a row on line `firstLine` (a byte
// order mark there is not skipped). Unless the text is the end of the whole (`atEnd`), a row
// that reaches its end is left for the next piece, which begins with the text after `used`.
// The rows read piece by piece are those parseCsv reads from the whole text, their lines and
// errors too; with `atEnd`, the whole of `text` is used.
CsvPiece parseCsvPiece(std::string_view text, std::size_t firstLine, bool atEnd);

// Turns every cell of the rows into the text it stands for (quiz::restored): "'=1+1" is the
// text "=1+1". Each row counts the cells it took an apostrophe from.
void restoreCells(std::vector<CsvRow>& rows);

} // namespace quiztool
