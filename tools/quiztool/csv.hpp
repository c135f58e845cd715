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
};

// Splits CSV text into rows. A UTF-8 byte order mark at the start is skipped. Rows may end in
// CR LF, LF or CR, and the last one may have no end at all; an empty line is no row. Line
// breaks inside quoted fields are kept as they are. A malformed row (a quote inside an
// unquoted field, text after a closing quote, a quoted field never closed) comes with its
// error, and reading goes on at the next line.
std::vector<CsvRow> parseCsv(std::string_view text);

// Turns every cell of the rows into the text it stands for (quiz::restored): "'=1+1" is the
// text "=1+1".
void restoreCells(std::vector<CsvRow>& rows);

} // namespace quiztool
