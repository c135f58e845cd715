/*
 * Checks reading and writing of the one-line settings file, which holds three items: mode, colour
 * and show-answer. parseSettings turns bytes into a SettingsRecord in which each item keeps its
 * form (absent, text or number) and its text as written. readSettings, writeSettings and the save
 * functions work through a MemoryFileSystem; saving one item rewrites the line with the other
 * items in the form they were read. colourValue and showAnswerValue turn an item into a number, or
 * nullopt when its form or range does not fit.
 */
#include "core/records/memory_file_system.hpp"
#include "core/settings/settings_file.hpp"

#include <gtest/gtest.h>

namespace quiz {
namespace {

using Form = SettingsItem::Form;

constexpr const char* kFile = "bg.txt";

// One file's bytes and the form and text expected for each of the three items. The show-answer
// item is checked by its number instead of its text.
struct ParseCase {
    const char* name;
    const char* bytes;
    Form mode;
    const char* modeText;
    Form colour;
    const char* colourText;
    Form show;
    double showValue;
};

// Lets gtest label each parameter by its name instead of printing the raw bytes.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

class ParseSettings : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseSettings, ReadsItemsInTheirForms) {
    const ParseCase& c = GetParam();
    const SettingsRecord r = parseSettings(c.bytes);
    EXPECT_EQ(r.mode.form, c.mode);
    EXPECT_EQ(r.mode.text, c.modeText);
    EXPECT_EQ(r.colour.form, c.colour);
    EXPECT_EQ(r.colour.text, c.colourText);
    EXPECT_EQ(r.showAnswer.form, c.show);
    EXPECT_DOUBLE_EQ(r.showAnswer.number, c.showValue);
}

// Quoted items are text, and bare digits are a number while other bare items are text. Nothing
// between commas, or no item at all, is absent. Blanks before an item are skipped, and anything
// after a closing quote up to the comma is ignored. A lone LF separates items, while the first
// CRLF ends the record, so later lines are never read.
INSTANTIATE_TEST_SUITE_P(
    Files, ParseSettings,
    ::testing::Values(
        ParseCase{"red", "\"red\",\"\",0\r\n", Form::Text, "red", Form::Text, "", Form::Number, 0},
        ParseCase{"random", "\"random\",\"12640511\",1\r\n", Form::Text, "random", Form::Text,
                  "12640511", Form::Number, 1},
        ParseCase{"absentItems", ",,1\r\n", Form::Absent, "", Form::Absent, "", Form::Number, 1},
        ParseCase{"oneItem", "\"wall\"\r\n", Form::Text, "wall", Form::Absent, "", Form::Absent, 0},
        ParseCase{"noLineEnd", "\"wall\"", Form::Text, "wall", Form::Absent, "", Form::Absent, 0},
        ParseCase{"bareColour", "\"red\",12640511,0\r\n", Form::Text, "red", Form::Number,
                  "12640511", Form::Number, 0},
        ParseCase{"bareText", "red,abc,x\r\n", Form::Text, "red", Form::Text, "abc", Form::Text, 0},
        ParseCase{"blanksBeforeItems", "  \"blue\",  \"5\",  1\r\n", Form::Text, "blue", Form::Text,
                  "5", Form::Number, 1},
        ParseCase{"junkAfterQuote", "\"red\"xyz,\"1\",0\r\n", Form::Text, "red", Form::Text, "1",
                  Form::Number, 0},
        ParseCase{"lfOnly", "\"a\"\n\"b\"\n1\n", Form::Text, "a", Form::Text, "b", Form::Number, 1},
        ParseCase{"unclosedQuote", "\"red", Form::Text, "red", Form::Absent, "", Form::Absent, 0},
        ParseCase{"empty", "", Form::Absent, "", Form::Absent, "", Form::Absent, 0},
        ParseCase{"moreLines", "\"red\",\"\",1\r\n\"blue\",\"\",0\r\n", Form::Text, "red",
                  Form::Text, "", Form::Number, 1}));

// A missing file reads as the all-absent record, and reading does not create it.
TEST(SettingsFile, MissingFileReadsAllAbsentAndIsNotCreated) {
    MemoryFileSystem fs;
    EXPECT_EQ(readSettings(fs, kFile), SettingsRecord{});
    EXPECT_FALSE(fs.exists(kFile));
}

// Saving from no file writes mode and colour quoted and the show flag bare.
TEST(SettingsFile, BackgroundChoiceWithNoFileWritesQuotedItems) {
    MemoryFileSystem fs;
    ASSERT_TRUE(saveBackgroundMode(fs, kFile, "red", "", 0));
    EXPECT_EQ(fs.at(kFile), "\"red\",\"\",0\r\n");
}

struct ShowAnswerCase {
    const char* name;
    // The null pointer means no file exists, rather than an empty one.
    const char* before; // nullptr: no file
    int flag2;
    const char* after;
};

void PrintTo(const ShowAnswerCase& c, std::ostream* os) {
    *os << c.name;
}

class SaveShowAnswer : public ::testing::TestWithParam<ShowAnswerCase> {};

TEST_P(SaveShowAnswer, KeepsItemsOneAndTwoInTheirForm) {
    const ShowAnswerCase& c = GetParam();
    MemoryFileSystem fs;
    if (c.before)
        fs.files[kFile] = c.before;
    ASSERT_TRUE(saveShowAnswer(fs, kFile, c.flag2));
    EXPECT_EQ(fs.at(kFile), c.after);
}

// Saving the flag keeps items 1 and 2 exactly as read: quoted stays quoted, bare stays bare, and
// absent stays empty. The third item is replaced whatever it held before.
INSTANTIATE_TEST_SUITE_P(
    Files, SaveShowAnswer,
    ::testing::Values(ShowAnswerCase{"noFileOn", nullptr, 1, ",,1\r\n"},
                      ShowAnswerCase{"noFileOff", nullptr, 0, ",,0\r\n"},
                      ShowAnswerCase{"randomOff", "\"random\",\"12640511\",1\r\n", 0,
                                     "\"random\",\"12640511\",0\r\n"},
                      ShowAnswerCase{"bareColourStaysBare", "\"red\",12640511,0\r\n", 1,
                                     "\"red\",12640511,1\r\n"},
                      ShowAnswerCase{"oneItem", "\"wall\"\r\n", 1, "\"wall\",,1\r\n"},
                      ShowAnswerCase{"emptyFile", "", 1, ",,1\r\n"},
                      ShowAnswerCase{"thirdItemNotRead", "\"red\",\"\",junk\r\n", 0,
                                     "\"red\",\"\",0\r\n"}));

// On a read-only file both saves report false and the bytes stay unchanged.
TEST(SettingsFile, FailedWriteKeepsOldContents) {
    MemoryFileSystem fs;
    fs.files[kFile] = "\"red\",\"\",0\r\n";
    fs.readOnly.insert(kFile);
    EXPECT_FALSE(saveBackgroundMode(fs, kFile, "blue", "", 1));
    EXPECT_FALSE(saveShowAnswer(fs, kFile, 1));
    EXPECT_EQ(fs.at(kFile), "\"red\",\"\",0\r\n");
}

// Absent gives 0. A whole decimal number, as text or number, gives its value. Empty, non-digit,
// negative, fractional and too-large values give nullopt; 16777216 is already out of range.
TEST(SettingsFile, ColourValues) {
    EXPECT_EQ(colourValue(SettingsItem::absent()), 0);
    EXPECT_EQ(colourValue(SettingsItem::ofText("12640511")), 12640511);
    EXPECT_EQ(colourValue(SettingsItem::ofNumber(255)), 255);
    EXPECT_EQ(colourValue(SettingsItem::ofText("")), std::nullopt);
    EXPECT_EQ(colourValue(SettingsItem::ofText("red")), std::nullopt);
    EXPECT_EQ(colourValue(SettingsItem::ofText("16777216")), std::nullopt);
    EXPECT_EQ(colourValue(SettingsItem::ofText("-1")), std::nullopt);
    EXPECT_EQ(colourValue(SettingsItem::ofText("1.5")), std::nullopt);
}

// A bare number too large for a double is still a number: above every limit where it is
// applied, and written back bare, digit for digit, when another item is stored.
TEST(SettingsFile, NumbersTooLargeForADoubleStayNumbers) {
    // Four hundred nines lie beyond a double's range. The colour still reads as a number with its
    // digits kept, though it has no colour value. The show-answer item, minus those digits, is a
    // number whose value is neither 0 nor 1.
    const std::string huge(400, '9');
    const std::string line = "\"red\"," + huge + ",-" + huge + "\r\n";
    const SettingsRecord r = parseSettings(line);
    EXPECT_TRUE(r.colour.isNumber());
    EXPECT_EQ(r.colour.text, huge);
    EXPECT_EQ(colourValue(r.colour), std::nullopt);
    EXPECT_EQ(colourValue(SettingsItem::ofText(huge)), std::nullopt);
    EXPECT_TRUE(r.showAnswer.isNumber());
    EXPECT_NE(showAnswerValue(r.showAnswer), 0.0);
    EXPECT_NE(showAnswerValue(r.showAnswer), 1.0);
    MemoryFileSystem fs;
    fs.files[kFile] = line;
    EXPECT_TRUE(saveShowAnswer(fs, kFile, 1));
    EXPECT_EQ(fs.at(kFile), "\"red\"," + huge + ",1\r\n");
    // No exponent is read: "1e400" is text.
    EXPECT_TRUE(parseSettings("\"red\",1e400,1").colour.isText("1e400"));
}

// Text comparison keeps letter case. A bare 5 is a number, so it never matches as text.
TEST(SettingsFile, ModeNamesCompareWithLetterCase) {
    const SettingsRecord r = parseSettings("\"RED\",\"\",0\r\n");
    EXPECT_FALSE(r.mode.isText("red"));
    EXPECT_TRUE(parseSettings("\"red\"").mode.isText("red"));
    EXPECT_FALSE(parseSettings("5,,").mode.isText("5"));
}

// Only a number gives its value. Absent counts as 0, and text, even "1", gives nullopt.
TEST(SettingsFile, ShowAnswerValue) {
    EXPECT_EQ(showAnswerValue(SettingsItem::absent()), 0.0);
    EXPECT_EQ(showAnswerValue(SettingsItem::ofNumber(1)), 1.0);
    EXPECT_EQ(showAnswerValue(SettingsItem::ofText("1")), std::nullopt);
}

// Text is written in the file's own encoding and read back to the same string. The empty colour
// and show items are written as nothing between commas.
TEST(SettingsFile, ShiftJisTextItemRoundTrips) {
    MemoryFileSystem fs;
    SettingsRecord r;
    r.mode = SettingsItem::ofText("赤");
    ASSERT_TRUE(writeSettings(fs, kFile, r));
    EXPECT_EQ(fs.at(kFile), "\"\x90\xD4\",,\r\n");
    EXPECT_TRUE(readSettings(fs, kFile).mode.isText("赤"));
}

} // namespace
} // namespace quiz
