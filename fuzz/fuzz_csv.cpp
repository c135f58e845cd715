// quiztool's CSV reader on any bytes, and rows written by the CSV writer read back as they
// were written.

#include "fuzz/fuzz_check.hpp"
#include "tools/quiztool/csv.hpp"

#include <cstdint>
#include <string>
#include <vector>

using namespace quiztool;

namespace {

void readAnyBytes(std::string_view text) {
    const std::vector<CsvRow> rows = parseCsv(text);
    std::size_t lastLine = 0;
    for (const CsvRow& row : rows) {
        FUZZ_CHECK(row.line > lastLine);
        // Only a row cut by a quoted field that is never closed may come without fields.
        FUZZ_CHECK(!row.fields.empty() || !row.error.empty());
        lastLine = row.line;
    }
}

// Rows made from the bytes: 0x00 ends a field, 0x01 ends a row. The first byte picks the
// line ends of the text written: CR LF (as the writer has them), LF alone, and whether the
// last row ends with one.
void writeAndReadBack(std::string_view input) {
    if (input.empty())
        return;
    const bool lfOnly = input[0] & 1;
    const bool lastEnded = input[0] & 2;
    input.remove_prefix(1);
    std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
    for (char c : input) {
        if (c == '\0') {
            rows.back().emplace_back();
        } else if (c == '\1') {
            rows.emplace_back(1);
        } else {
            rows.back().back() += c;
        }
    }
    std::string text;
    for (const auto& row : rows) {
        std::string line = csvRow(row);
        FUZZ_CHECK(line.ends_with("\r\n"));
        if (lfOnly)
            line.replace(line.size() - 2, 2, "\n");
        text += line;
    }
    if (!lastEnded)
        text.resize(text.size() - (lfOnly ? 1 : 2));

    std::vector<CsvRow> back = parseCsv(text);
    restoreCells(back); // the writer puts an apostrophe in front of a formula
    FUZZ_CHECK(back.size() == rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        FUZZ_CHECK(back[r].error.empty());
        FUZZ_CHECK(back[r].fields == rows[r]);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    readAnyBytes(text);
    writeAndReadBack(text);
    return 0;
}
