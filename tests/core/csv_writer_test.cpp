// The kit's CSV writer: quoting, rows, and the apostrophe that keeps a spreadsheet from
// taking a text for a formula, with the rule that takes it off again.

#include "core/records/csv_writer.hpp"

#include <gtest/gtest.h>

namespace quiz {
namespace {

struct FormulaCase {
    std::string text; // what the kit holds
    std::string cell; // what it writes for a spreadsheet
};

// Every character that starts a formula, alone and after apostrophes, and the texts that
// look close to one but are not.
const FormulaCase kFormulaCases[] = {
    {"=1+1", "'=1+1"},
    {"+81 3 1234", "'+81 3 1234"},
    {"-5", "'-5"},
    {"@SUM(A1:A9)", "'@SUM(A1:A9)"},
    {"\tタブ", "'\tタブ"},
    {"\r\n改行", "'\r\n改行"},
    {"=", "'="},
    {"'=x", "''=x"},
    {"''-x", "'''-x"},
    {"'\t", "''\t"},
    {"", ""},
    {"abc", "abc"},
    {"'abc", "'abc"},
    {"'", "'"},
    {"''", "''"},
    {"a=b", "a=b"},
    {" =x", " =x"},
    {"\n=x", "\n=x"},
    {"＝全角", "＝全角"},
    {"１－２", "１－２"},
    {"'a=b", "'a=b"},
};

TEST(CsvFormulas, AnApostropheGoesInFrontOfWhatASpreadsheetWouldEvaluate) {
    for (const FormulaCase& c : kFormulaCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(neutralised(c.text), c.cell);
        EXPECT_EQ(restored(c.cell), c.text);
        // Both ways: what is written reads back, and writing what is read gives the same cell.
        EXPECT_EQ(restored(neutralised(c.text)), c.text);
        EXPECT_EQ(neutralised(restored(c.cell)), c.cell);
    }
}

TEST(CsvFormulas, ACellNeverNeutralisedReadsAsItIs) {
    // Written by hand or by an older writer: the raw formula is still its own text.
    for (const std::string cell : {"=1+1", "-5", "@x", "\tx", "'abc", "abc", ""})
        EXPECT_EQ(restored(cell), cell) << cell;
}

struct FieldCase {
    std::string text;
    std::string written;
};

TEST(CsvWriter, QuotesOnlyWhatNeedsItAfterTheApostrophe) {
    const FieldCase cases[] = {
        {"", ""},
        {"東京", "東京"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"line\r\nbreak", "\"line\r\nbreak\""},
        {"\xEF\xBB\xBF"
         "a",
         "\"\xEF\xBB\xBF"
         "a\""},
        {"a\xEF\xBB\xBF", "a\xEF\xBB\xBF"},
        {"=1+1", "'=1+1"},
        {"=SUM(A1,B1)", "\"'=SUM(A1,B1)\""},
        {"-\"x\"", "\"'-\"\"x\"\"\""},
        {"\rx", "\"'\rx\""},
        {"'=x", "''=x"},
    };
    for (const FieldCase& c : cases)
        EXPECT_EQ(csvField(c.text), c.written) << c.text;
}

TEST(CsvWriter, RowsJoinFieldsWithCommasAndEndInCrLf) {
    EXPECT_EQ(csvRow({"1", "a,b", "", "x"}), "1,\"a,b\",,x\r\n");
    EXPECT_EQ(csvRow({"", ""}), ",\r\n");
    EXPECT_EQ(csvRow({""}), "\"\"\r\n"); // an empty line would read as no row at all
    EXPECT_EQ(csvRow({"=A1", "+1", "ok"}), "'=A1,'+1,ok\r\n");
    EXPECT_EQ(kUtf8ByteOrderMark, "\xEF\xBB\xBF");
}

} // namespace
} // namespace quiz
