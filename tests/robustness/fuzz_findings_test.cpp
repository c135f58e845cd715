// Cases the fuzz targets found (fuzz/), kept as plain tests: each failed before its fix.

#include "tools/quiztool/csv.hpp"

#include <gtest/gtest.h>

namespace quiztool {
namespace {

// fuzz_csv: a row written by csvRow must read back as the same row.
TEST(FuzzFindings, CsvRowsReadBackAsWritten) {
    const std::vector<std::vector<std::string>> cases[] = {
        // A row of one empty field was written as an empty line, which is no row.
        {{""}, {"", ""}},
        {{"a"}, {""}, {"b"}},
        // A first field that begins with a byte order mark lost it: the reader skips a mark
        // at the start of the text.
        {{"\xEF\xBB\xBFx", "y"}},
        {{"\xEF\xBB\xBF"}},
    };
    for (const auto& rows : cases) {
        std::string text;
        for (const auto& row : rows)
            text += csvRow(row);
        const std::vector<CsvRow> back = parseCsv(text);
        ASSERT_EQ(back.size(), rows.size()) << text;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            EXPECT_EQ(back[r].error, "");
            EXPECT_EQ(back[r].fields, rows[r]) << text;
        }
    }
}

TEST(FuzzFindings, CsvWriterStillQuotesOnlyWhatNeedsIt) {
    EXPECT_EQ(csvRow({"", ""}), ",\r\n");
    EXPECT_EQ(csvRow({""}), "\"\"\r\n");
    EXPECT_EQ(csvField("a\xEF\xBB\xBF"), "a\xEF\xBB\xBF");
    EXPECT_EQ(csvField("\xEF\xBB\xBF"
                       "a"),
              "\"\xEF\xBB\xBF"
              "a\"");
}

} // namespace
} // namespace quiztool
