/*
 * Tests of the CSV writer and reader. csvField quotes a field only when it holds a comma, a quote
 * or a line break, and doubles the quotes inside it; csvRow joins fields with commas and ends the
 * row with CR LF. parseCsv turns the whole text into rows, each with its fields, the line it
 * starts on and an error text. parseCsvPiece parses what it has been given so far and returns the
 * rows it finished, the bytes it used and the next line number, so a caller keeps the unused tail
 * for the next call. restoreCells removes the apostrophe that csvRow puts before formula-like
 * cells, and round trips check that writer and reader agree.
 */
#include "tools/quiztool/csv.hpp"

#include <gtest/gtest.h>

namespace quiztool {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// --- writing --------------------------------------------------------------------------------

struct FieldCase {
    std::string text;
    std::string written;
};

class CsvFieldQuoting : public ::testing::TestWithParam<FieldCase> {};

// Leading blanks and multibyte text stay unquoted; a comma, a quote or any of CR LF, lone LF or
// lone CR forces quotes, and the quotes inside are doubled.
TEST_P(CsvFieldQuoting, QuotesOnlyWhatNeedsIt) {
    EXPECT_EQ(csvField(GetParam().text), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(Cases, CsvFieldQuoting,
                         ::testing::Values(FieldCase{"", ""}, FieldCase{"東京", "東京"},
                                           FieldCase{"  leading blanks", "  leading blanks"},
                                           FieldCase{"a,b", "\"a,b\""},
                                           FieldCase{"say \"hi\"", "\"say \"\"hi\"\"\""},
                                           FieldCase{"\"", "\"\"\"\""},
                                           FieldCase{"line\r\nbreak", "\"line\r\nbreak\""},
                                           FieldCase{"lone\nlf", "\"lone\nlf\""},
                                           FieldCase{"lone\rcr", "\"lone\rcr\""}));

TEST(CsvRowWriting, JoinsWithCommasAndEndsInCrLf) {
    EXPECT_EQ(csvRow({"1", "a,b", "", "x"}), "1,\"a,b\",,x\r\n");
    EXPECT_EQ(csvRow({""}), "\"\"\r\n"); // an empty line would read as no row at all
}

// --- reading --------------------------------------------------------------------------------

struct ParseCase {
    // Used as the test name and printed by PrintTo.
    const char* name;
    std::string text;
    Rows rows;
    std::vector<std::size_t> lines; // where each row starts
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

class CsvParsing : public ::testing::TestWithParam<ParseCase> {};

// A row with an error fails here, so every case is well formed; both the fields and the 1-based
// start lines are compared.
TEST_P(CsvParsing, ReadsFieldsAndStartLines) {
    const ParseCase& c = GetParam();
    const std::vector<CsvRow> rows = parseCsv(c.text);
    Rows fields;
    std::vector<std::size_t> lines;
    for (const CsvRow& r : rows) {
        EXPECT_EQ(r.error, "") << "line " << r.line;
        fields.push_back(r.fields);
        lines.push_back(r.line);
    }
    EXPECT_EQ(fields, c.rows);
    EXPECT_EQ(lines, c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvParsing,
    ::testing::Values(
        ParseCase{"CrLfRows", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}, {1, 2}},
        ParseCase{"LfOnlyRows", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}, {1, 2}},
        ParseCase{"CrOnlyRows", "a\rb\r", {{"a"}, {"b"}}, {1, 2}},
        ParseCase{"NoFinalLineEnd", "a,b\r\nc", {{"a", "b"}, {"c"}}, {1, 2}},
        ParseCase{"ByteOrderMarkSkipped",
                  "\xEF\xBB\xBFnumber,question\r\n",
                  {{"number", "question"}},
                  {1}},
        ParseCase{"ByteOrderMarkOnlyAtStart",
                  "a\r\n\xEF\xBB\xBF"
                  "b\r\n",
                  {{"a"},
                   {"\xEF\xBB\xBF"
                    "b"}},
                  {1, 2}},
        ParseCase{"QuotedComma", "\"a,b\",c\r\n", {{"a,b", "c"}}, {1}},
        ParseCase{"DoubledQuotes", "\"say \"\"hi\"\"\",\"\"\"\"\r\n", {{"say \"hi\"", "\""}}, {1}},
        ParseCase{
            "CrLfInsideQuotedField", "\"x\r\ny\",z\r\nq\r\n", {{"x\r\ny", "z"}, {"q"}}, {1, 3}},
        ParseCase{"LfInsideQuotedFieldOfLfFile",
                  "\"x\ny\n\nz\",w\nq\n",
                  {{"x\ny\n\nz", "w"}, {"q"}},
                  {1, 5}},
        ParseCase{"EmptyFields", ",,\r\n\"\",b,\r\n", {{"", "", ""}, {"", "b", ""}}, {1, 2}},
        ParseCase{"BlanksKept", " a , b \r\n", {{" a ", " b "}}, {1}},
        ParseCase{"EmptyLinesAreNoRows", "a\r\n\r\n\nb\r\n\r\n", {{"a"}, {"b"}}, {1, 4}},
        ParseCase{"QuotedEmptyFieldIsARow", "\"\"\r\n", {{""}}, {1}},
        ParseCase{"NothingAtAll", "", {}, {}},
        ParseCase{"OnlyAByteOrderMark", "\xEF\xBB\xBF", {}, {}},
        ParseCase{"MultiByteText", "問題,\"答え,こたえ\"\n", {{"問題", "答え,こたえ"}}, {1}}),
    [](const auto& p) { return std::string(p.param.name); });

struct BadCase {
    const char* name;
    std::string text;
    // The line the bad row starts on.
    std::size_t badLine;
    std::string reason;
    Rows goodRowsAfter; // rows read after the bad one
};

void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}

class CsvMalformed : public ::testing::TestWithParam<BadCase> {};

TEST_P(CsvMalformed, ReportsTheRowAndGoesOn) {
    const BadCase& c = GetParam();
    const std::vector<CsvRow> rows = parseCsv(c.text);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].line, 1u);
    EXPECT_EQ(rows[0].error, "");
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[1].line, c.badLine);
    EXPECT_NE(rows[1].error.find(c.reason), std::string::npos) << rows[1].error;
    Rows after;
    for (std::size_t i = 2; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].error, "");
        after.push_back(rows[i].fields);
    }
    EXPECT_EQ(after, c.goodRowsAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, CsvMalformed,
                         ::testing::Values(BadCase{"QuoteInsideUnquotedField",
                                                   "h\r\na\"b,c\r\nd\r\n",
                                                   2,
                                                   "field 1: a quote inside",
                                                   {{"d"}}},
                                           BadCase{"TextAfterClosingQuote",
                                                   "h\r\nx,\"ab\"c,d\r\ne,f\r\n",
                                                   2,
                                                   "field 2: text after the closing quote",
                                                   {{"e", "f"}}},
                                           BadCase{"QuotedFieldNeverClosed",
                                                   "h\r\n\"open\r\nmore,text\r\n",
                                                   2,
                                                   "field 1: a quoted field is never closed",
                                                   {}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(CsvMalformed, UnclosedQuoteAfterAGoodMultiLineRowStartsOnItsOwnLine) {
    const std::vector<CsvRow> rows = parseCsv("h\r\n\"a\r\nb\"\r\nx,\"open\r\n");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].fields, std::vector<std::string>{"a\r\nb"});
    EXPECT_EQ(rows[2].line, 4u);
    EXPECT_NE(rows[2].error.find("field 2: a quoted field is never closed"), std::string::npos);
}

// --- reading in pieces ----------------------------------------------------------------------

TEST(CsvPieces, ReadPieceByPieceTheRowsAreThoseOfTheWhole) {
    // Every cut of these texts into pieces of every size: a cut inside a CR LF, inside a
    // doubled quote, inside a quoted field, right after a closing quote.
    const std::string texts[] = {
        "a,b\r\nc,d\r\n",
        "a\rb\r\n\r\n\nc",
        "\"x\r\ny\",\"say \"\"hi\"\"\"\r\nq,\r\n,\r\n",
        "\"\"\r\n\"a\"\"\"\r\n",
        "h\r\na\"b,c\r\nd\r\n",
        "h\r\nx,\"ab\"c,d\r\ne,f\r\n",
        "h\r\nx,\"ab\"c\r",
        "h\r\n\"open\r\nmore,text\r\n",
        "h\r\n\"a\r\nb\"\r\nx,\"open\r\n",
        "\"x\ny\n\nz\",w\nq\n",
        "問題,\"答え,こたえ\"\n末尾,\"",
    };
    // Each text is cut into pieces of every size from 1 to its whole length. The unused bytes are
    // carried into the next call together with the returned line number, and the rows must equal
    // those of a single parseCsv call with nothing left over.
    for (const std::string& text : texts) {
        const std::vector<CsvRow> whole = parseCsv(text);
        for (std::size_t size = 1; size <= text.size(); ++size) {
            SCOPED_TRACE(::testing::PrintToString(text) + " in pieces of " + std::to_string(size));
            std::vector<CsvRow> rows;
            std::string carried;
            std::size_t line = 1;
            for (std::size_t at = 0; at < text.size(); at += size) {
                carried += text.substr(at, size);
                // The final flag is set on the last piece; a 10-byte text in pieces of 4 calls at
                // 0, 4 and 8, and only the call at 8 is final.
                CsvPiece piece = parseCsvPiece(carried, line, at + size >= text.size());
                rows.insert(rows.end(), piece.rows.begin(), piece.rows.end());
                carried.erase(0, piece.used);
                line = piece.nextLine;
            }
            EXPECT_EQ(carried, "");
            ASSERT_EQ(rows.size(), whole.size());
            for (std::size_t r = 0; r < rows.size(); ++r) {
                EXPECT_EQ(rows[r].fields, whole[r].fields) << "row " << r;
                EXPECT_EQ(rows[r].line, whole[r].line) << "row " << r;
                EXPECT_EQ(rows[r].error, whole[r].error) << "row " << r;
            }
        }
    }
}

// When more input may follow, parseCsvPiece keeps back any row whose end could still change. used
// counts only the bytes of finished rows and consumed empty lines, and nextLine is the line after
// them.
TEST(CsvPieces, ARowThatMayGoOnIsLeftForTheNextPiece) {
    struct Case {
        std::string text;
        std::size_t rows;
        std::size_t used;
        std::size_t nextLine;
    };
    const Case cases[] = {
        {"a,b\r\nc", 1, 5, 2},    // the last row may go on
        {"a,b\r\nc,", 1, 5, 2},   // an empty last field may get text
        {"a,b\r", 0, 0, 1},       // the CR may be the first half of a CR LF
        {"a,b\r\n\r", 1, 5, 2},   // so may that of an empty line
        {"a,b\r\n\r\n", 1, 7, 3}, // empty lines are used up
        {"\"x,y\"", 0, 0, 1},     // the quote may be the first of a doubled one
        {"\"x\r\ny", 0, 0, 1},    // a quoted field not closed yet
        {"a\r\n\"x\"y", 1, 3, 2}, // text after a closing quote up to an end not seen yet
        {"a\nb\nc\n", 3, 6, 4},
    };
    for (const Case& c : cases) {
        const CsvPiece piece = parseCsvPiece(c.text, 1, false);
        EXPECT_EQ(piece.rows.size(), c.rows) << ::testing::PrintToString(c.text);
        EXPECT_EQ(piece.used, c.used) << ::testing::PrintToString(c.text);
        EXPECT_EQ(piece.nextLine, c.nextLine) << ::testing::PrintToString(c.text);
    }
    // The end of the whole: every byte is used.
    const CsvPiece last = parseCsvPiece("a\r\n\"open", 7, true);
    ASSERT_EQ(last.rows.size(), 2u);
    EXPECT_EQ(last.rows[1].line, 8u);
    EXPECT_NE(last.rows[1].error, "");
    EXPECT_EQ(last.used, 8u);
}

// --- both ways ------------------------------------------------------------------------------

TEST(CsvRoundTrip, WrittenRowsReadBackUnchanged) {
    // The fields need quoting, quote doubling and line breaks of each kind; written and read back,
    // they must come out unchanged and without errors.
    const Rows rows = {{"1", "a,b", "\"quoted\"", "", "  x  "},
                       {"2", "line\r\nbreak", "lone\nlf", ",", "\"\""},
                       {"3", "○", "×", "東京,とうきょう", "末尾"}};
    std::string text;
    for (const auto& r : rows)
        text += csvRow(r);
    const std::vector<CsvRow> read = parseCsv(text);
    ASSERT_EQ(read.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(read[i].error, "");
        EXPECT_EQ(read[i].fields, rows[i]);
    }
    EXPECT_EQ(read[2].line, 5u); // row 2 spans three lines: its lone LF breaks a line too
}

// csvRow puts an apostrophe before a field starting with =, +, -, @, tab or CR, and before one
// where leading apostrophes come before such a character ("'=x" becomes "''=x"). "'" and "'abc"
// stay as they are, and "a=b" is untouched because = is not first. restoreCells then takes the
// added apostrophe away.
TEST(CsvRoundTrip, FormulasReadBackAsTheirTextsOnceRestored) {
    const Rows rows = {{"=1+1", "+1", "-1", "@x", "\tタブ", "\r改行", "\r\n改行"},
                       {"'", "'=x", "''+x", "'abc", "a=b", "", "=\"q\",r"}};
    std::string text;
    for (const auto& r : rows)
        text += csvRow(r);
    EXPECT_EQ(text, "'=1+1,'+1,'-1,'@x,'\tタブ,\"'\r改行\",\"'\r\n改行\"\r\n"
                    "',''=x,'''+x,'abc,a=b,,\"'=\"\"q\"\",r\"\r\n");
    std::vector<CsvRow> read = parseCsv(text);
    ASSERT_EQ(read.size(), rows.size());
    // Before restoreCells the reader returns the cell as written.
    EXPECT_EQ(read[0].fields[0], "'=1+1"); // as a spreadsheet shows it
    restoreCells(read);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(read[i].error, "");
        EXPECT_EQ(read[i].fields, rows[i]);
    }
}

} // namespace
} // namespace quiztool
