// The checks every imported row passes before anything is written: the question editor's
// rules per kind, plus room in code page 932 for every text.

#include "tool_test_support.hpp"
#include "tools/quiztool/columns.hpp"
#include "tools/quiztool/csv.hpp"

#include "core/records/program_files.hpp"
#include "kinds/multiple_choice/multiple_choice_records.hpp"

#include <gtest/gtest.h>

namespace quiztool {
namespace {

using testing::repeat;
using testing::runTool;

const std::string kFull = "あ"; // one full-width character: two bytes in code page 932
const std::string kEmoji = "\xF0\x9F\x98\x80";

// A row each kind accepts; a case changes one of its cells.
std::vector<std::string> goodRow(const std::string& kind) {
    if (kind == "torema")
        return {"1", "日本の首都は？", "東京", "", "", "", ""};
    if (kind == "sorena")
        return {"1", "地球は丸い。", "○", "", ""};
    return {"1", "いちばん高い山は？", "富士山", "北岳", "槍ヶ岳", "1", "", ""};
}

struct RuleCase {
    std::string kind;
    std::string column;
    std::string value;
    bool accepted;
    std::string reason; // part of the message when rejected
};

void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.kind << " " << c.column << " of " << quiztool::editorLength(c.value) << " characters ("
        << c.value.size() << " bytes UTF-8)";
}

class ImportRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ImportRule, RowIsCheckedAsTheEditorChecksIt) {
    const RuleCase& c = GetParam();
    const KindLayout& layout = layoutOf(*quiz::programByName(c.kind));
    std::vector<std::string> row = goodRow(c.kind);
    const std::vector<std::string> names = layout.columnNames();
    const auto at = std::find(names.begin(), names.end(), c.column);
    ASSERT_NE(at, names.end());
    row[static_cast<std::size_t>(at - names.begin())] = c.value;

    quiz::MemoryFileSystem fs;
    fs.files["q.csv"] = csvRow(names) + csvRow(row);
    const auto r = runTool(fs, {"import", c.kind, "q.csv"});
    if (c.accepted) {
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "imported 1 question\n");
        EXPECT_EQ(r.err, "");
    } else {
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("q.csv:2: " + c.reason), std::string::npos) << r.err;
        EXPECT_EQ(fs.files.size(), 1u) << "a rejected row wrote a quiz file";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Torema, ImportRule,
    ::testing::Values(
        RuleCase{"torema", "question", repeat(kFull, 75), true, ""},
        RuleCase{"torema", "question", repeat(kFull, 76), false, "question has 76 characters"},
        RuleCase{"torema", "question", repeat("a", 73) + "\r\n", true, ""},
        RuleCase{"torema", "question", repeat("a", 74) + "\n", false, "question has 76 characters"},
        RuleCase{"torema", "question", "   ", false, "question is empty"},
        RuleCase{"torema", "question", "", false, "question is empty"},
        RuleCase{"torema", "answer1", repeat(kFull, 25), true, ""},
        RuleCase{"torema", "answer1", repeat(kFull, 26), false, "answer1 has 26 characters"},
        RuleCase{"torema", "answer1", "café", false, "answer1: \"é\" (U+00E9) cannot be stored"},
        RuleCase{"torema", "answer2", repeat(kFull, 25), true, ""},
        RuleCase{"torema", "answer2", repeat(kFull, 26), false,
                 "answer2 takes 52 bytes in code page 932; its field holds 50"},
        RuleCase{"torema", "answer2", repeat("a", 50), true, ""},
        RuleCase{"torema", "answer3", "smile" + kEmoji, false,
                 "answer3: \"" + kEmoji + "\" (U+1F600)"},
        RuleCase{"torema", "explanation", repeat(kFull, 50), true, ""},
        RuleCase{"torema", "explanation", repeat(kFull, 49) + "\r\n" + "a", false,
                 "explanation takes 101 bytes"},
        RuleCase{"torema", "picture", repeat("p", 50), true, ""},
        RuleCase{"torema", "picture", repeat("p", 51), false, "picture has 51 characters"},
        RuleCase{"torema", "number", "1000", true, ""},
        RuleCase{"torema", "number", " 7 ", true, ""},
        RuleCase{"torema", "number", "2.5", false, "number must be a whole number from 1 to 1000"},
        RuleCase{"torema", "number", "abc", false, "number must be a whole number"},
        RuleCase{"torema", "number", "0", false, "number must be a whole number"},
        RuleCase{"torema", "number", "1001", false, "number must be a whole number"},
        RuleCase{"torema", "number", "", false, "number must be a whole number"},
        RuleCase{"torema", "number", "１", false, "number must be a whole number"}));

INSTANTIATE_TEST_SUITE_P(
    Sorena, ImportRule,
    ::testing::Values(
        RuleCase{"sorena", "answer", "×", true, ""},
        RuleCase{"sorena", "answer", "o", false, "answer must be ○ or ×, not \"o\""},
        RuleCase{"sorena", "answer", "x", false, "answer must be ○ or ×"},
        RuleCase{"sorena", "answer", "", false, "answer must be ○ or ×"},
        RuleCase{"sorena", "answer", "○ ", false, "answer must be ○ or ×"},
        RuleCase{"sorena", "answer", "-1", false, "answer must be ○ or ×"},
        RuleCase{"sorena", "question", repeat(kFull, 50), true, ""},
        RuleCase{"sorena", "question", repeat(kFull, 51), false, "question has 51 characters"},
        RuleCase{"sorena", "question", "é", false, "question: \"é\" (U+00E9)"},
        RuleCase{"sorena", "explanation", repeat(kFull, 51), false,
                 "explanation has 51 characters"},
        RuleCase{"sorena", "picture", repeat("p", 20), true, ""},
        RuleCase{"sorena", "picture", repeat("p", 21), false, "picture has 21 characters"},
        // Twenty full-width characters pass the editor's count but not the 20-byte field.
        RuleCase{"sorena", "picture", repeat(kFull, 20), false, "picture takes 40 bytes"},
        RuleCase{"sorena", "number", "1.5", false, "number must be a whole number"}));

INSTANTIATE_TEST_SUITE_P(
    Nobuta, ImportRule,
    ::testing::Values(
        RuleCase{"nobuta", "correct", "3", true, ""},
        RuleCase{"nobuta", "correct", " 2 ", true, ""},
        RuleCase{"nobuta", "correct", "2.0", true, ""},
        RuleCase{"nobuta", "correct", "0", false,
                 "correct must be a number from 1 to 3, not \"0\""},
        RuleCase{"nobuta", "correct", "4", false, "correct must be a number from 1 to 3"},
        RuleCase{"nobuta", "correct", "1.5", false, "correct must be a number from 1 to 3"},
        RuleCase{"nobuta", "correct", "", false, "correct must be a number from 1 to 3"},
        RuleCase{"nobuta", "correct", "二", false, "correct must be a number from 1 to 3"},
        RuleCase{"nobuta", "choice1", repeat(kFull, 15), true, ""},
        RuleCase{"nobuta", "choice1", repeat(kFull, 16), false, "choice1 has 16 characters"},
        RuleCase{"nobuta", "choice2", repeat("c", 16), false, "choice2 has 16 characters"},
        RuleCase{"nobuta", "choice3", repeat(kFull, 16), false, "choice3 has 16 characters"},
        RuleCase{"nobuta", "choice2", "naïve", false, "choice2: \"ï\" (U+00EF)"},
        RuleCase{"nobuta", "question", repeat(kFull, 51), false, "question has 51 characters"},
        RuleCase{"nobuta", "question", " ", false, "question is empty"},
        RuleCase{"nobuta", "explanation", repeat(kFull, 50), true, ""},
        RuleCase{"nobuta", "explanation", repeat(kFull, 51), false, "explanation has 51"},
        RuleCase{"nobuta", "picture", repeat("p", 21), false, "picture has 21 characters"},
        RuleCase{"nobuta", "picture", kEmoji, false, "picture: \"" + kEmoji + "\""}));

TEST(ImportRule, CorrectWrittenWithBlanksOrAsDecimalIsStoredAsTheNumber) {
    for (const std::string text : {" 2 ", "2.0", "+2"}) {
        quiz::MemoryFileSystem fs;
        std::vector<std::string> row = goodRow("nobuta");
        row[5] = text;
        fs.files["q.csv"] = csvRow(layoutOf(quiz::ProgramId::Nobuta).columnNames()) + csvRow(row);
        ASSERT_EQ(runTool(fs, {"import", "nobuta", "q.csv"}).status, 0) << text;
        quiz::MultipleChoiceQuestionRecord rec;
        ASSERT_TRUE(quiz::readRecord(fs, quiz::kMultipleChoiceQuestionFile, 1, rec));
        EXPECT_EQ(rec.correct(), 2) << text;
    }
}

TEST(ImportRule, EveryProblemOfARowIsReported) {
    quiz::MemoryFileSystem fs;
    fs.files["q.csv"] = csvRow(layoutOf(quiz::ProgramId::Sorena).columnNames()) +
                        csvRow({"0", repeat(kFull, 51), "?", "é", repeat("p", 21)});
    const auto r = runTool(fs, {"import", "sorena", "q.csv"});
    EXPECT_EQ(r.status, 1);
    for (const char* reason :
         {"q.csv:2: number must", "q.csv:2: question has 51", "q.csv:2: answer must",
          "q.csv:2: explanation: \"é\"", "q.csv:2: picture has 21"})
        EXPECT_NE(r.err.find(reason), std::string::npos) << reason << "\n" << r.err;
}

// --- the text rules the checks are made of --------------------------------------------------

TEST(TextRules, EditorLengthCountsCharactersAndLineBreaksAsTwo) {
    EXPECT_EQ(editorLength(""), 0u);
    EXPECT_EQ(editorLength("abc"), 3u);
    EXPECT_EQ(editorLength("日本語"), 3u);
    EXPECT_EQ(editorLength("a\r\nb"), 4u);
    EXPECT_EQ(editorLength("a\nb"), 4u);
    EXPECT_EQ(editorLength("\n\n"), 4u);
    EXPECT_EQ(editorLength(kEmoji), 1u);
}

TEST(TextRules, WholeNumbers) {
    EXPECT_EQ(wholeNumber("12"), 12);
    EXPECT_EQ(wholeNumber("  12  "), 12);
    EXPECT_EQ(wholeNumber("2.0"), 2);
    EXPECT_EQ(wholeNumber("-3"), -3);
    for (const char* bad : {"", " ", "2.5", "abc", "1e3", "12a", "1 2", "."})
        EXPECT_EQ(wholeNumber(bad), std::nullopt) << bad;
}

TEST(TextRules, Utf8Validity) {
    EXPECT_TRUE(isValidUtf8("abc 日本 ○× " + kEmoji));
    for (const std::string& bad : {std::string("\xFF"), std::string("\xE6\x97"), // cut
                                   std::string("\xC0\xAF"),                      // overlong
                                   std::string("\xED\xA0\x80"),                  // surrogate
                                   std::string("\xF4\x90\x80\x80"), std::string("a\x80")})
        EXPECT_FALSE(isValidUtf8(bad)) << ::testing::PrintToString(bad);
}

TEST(TextRules, TrailingBlanksOnly) {
    EXPECT_EQ(trimTrailingBlanks("  a b  "), "  a b");
    EXPECT_EQ(trimTrailingBlanks("a\r\n  "), "a\r\n");
    EXPECT_EQ(trimTrailingBlanks("   "), "");
    EXPECT_EQ(trimTrailingBlanks("全角\u3000"), "全角\u3000"); // only U+0020 is a fill blank
}

} // namespace
} // namespace quiztool
