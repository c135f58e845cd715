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
// One character that takes four bytes in UTF-8; the cases below expect code page 932 to refuse it,
// and editorLength counts it as one.
const std::string kEmoji = "\xF0\x9F\x98\x80";

// A row each kind accepts; a case changes one of its cells.
std::vector<std::string> goodRow(const std::string& kind) {
    // Cells follow each kind's columnNames() order, which the tests rely on. Any kind other than
    // torema or sorena gets the nobuta row, whose index 5 is the correct choice, 1.
    if (kind == "torema")
        return {"1", "日本の首都は？", "東京", "", "", "", ""};
    if (kind == "sorena")
        return {"1", "地球は丸い。", "○", "", ""};
    return {"1", "いちばん高い山は？", "富士山", "北岳", "槍ヶ岳", "1", "", ""};
}

// An accepted case expects a one-question import. For a rejected case, reason must appear after
// "q.csv:2: ", the data row below the header.
struct RuleCase {
    std::string kind;
    std::string column;
    std::string value;
    bool accepted;
    std::string reason; // part of the message when rejected
};

// Describes a case by its length in editor characters and in UTF-8 bytes rather than writing the
// value out, so control characters and long repeats never reach the test output.
void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.kind << " " << c.column << " of " << quiztool::editorLength(c.value) << " characters ("
        << c.value.size() << " bytes UTF-8)";
}

class ImportRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ImportRule, RowIsCheckedAsTheEditorChecksIt) {
    const RuleCase& c = GetParam();
    // The result of programByName is dereferenced unchecked, so every kind named in the cases must
    // be known.
    const KindLayout& layout = layoutOf(*quiz::programByName(c.kind));
    std::vector<std::string> row = goodRow(c.kind);
    const std::vector<std::string> names = layout.columnNames();
    // The column is found by name, so a case does not depend on position. ASSERT_NE ends the case
    // when the name is missing, before the row is indexed.
    const auto at = std::find(names.begin(), names.end(), c.column);
    ASSERT_NE(at, names.end());
    row[static_cast<std::size_t>(at - names.begin())] = c.value;

    quiz::MemoryFileSystem fs;
    fs.files["q.csv"] = csvRow(names) + csvRow(row);
    // Named as UTF-8: a short row of Japanese is often valid code page 932 as well, and a file
    // that reads two ways is refused before any row is checked.
    const auto r = runTool(fs, {"import", c.kind, "--encoding", "utf-8", "q.csv"});
    if (c.accepted) {
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "imported 1 question\n");
        EXPECT_EQ(r.err, "");
    } else {
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("q.csv:2: " + c.reason), std::string::npos) << r.err;
        // Afterwards the folder holds only q.csv, so every check ran before any quiz file was
        // made.
        EXPECT_EQ(fs.files.size(), 1u) << "a rejected row wrote a quiz file";
    }
}

// Boundaries, traced: a question of 75 full-width characters passes and 76 fails. A line break
// counts as two, so 73 letters plus CRLF is 75 and passes, while 74 plus LF is 76 and fails.
// answer2 is limited by field room, with full-width counting two, so 26 full-width characters take
// 52 of its 50. number accepts 1000 and blanks around 7, but not 1001, 0, 2.5 or a full-width
// digit.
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
        // A question no answer could ever match is refused, as in the editor.
        RuleCase{"torema", "answer1", "", false, "answer1 is empty"},
        RuleCase{"torema", "answer1", "  ", false, "answer1 is empty"},
        RuleCase{"torema", "answer1", "café", false, "answer1: \"é\" (U+00E9) cannot be stored"},
        RuleCase{"torema", "answer2", repeat(kFull, 25), true, ""},
        RuleCase{"torema", "answer2", repeat(kFull, 26), false,
                 "answer2 does not fit its field, which holds 25 full-width or 50 half-width "
                 "characters; this text takes the room of 52 half-width ones"},
        RuleCase{"torema", "answer2", repeat("a", 50), true, ""},
        RuleCase{"torema", "answer3", "smile" + kEmoji, false,
                 "answer3: \"" + kEmoji + "\" (U+1F600)"},
        RuleCase{"torema", "explanation", repeat(kFull, 50), true, ""},
        RuleCase{"torema", "explanation", repeat(kFull, 49) + "\r\n" + "a", false,
                 "explanation does not fit its field, which holds 50 full-width or 100 "
                 "half-width characters; this text takes the room of 101"},
        RuleCase{"torema", "picture", repeat("p", 50), true, ""},
        RuleCase{"torema", "picture", repeat("p", 51), false, "picture has 51 characters"},
        RuleCase{"torema", "number", "1000", true, ""},
        RuleCase{"torema", "number", " 7 ", true, ""},
        RuleCase{"torema", "number", "2.5", false, "number must be a whole number from 1 to 1000"},
        RuleCase{"torema", "number", "abc", false, "number must be a whole number"},
        RuleCase{"torema", "number", "0", false, "number must be a whole number"},
        RuleCase{"torema", "number", "1001", false, "number must be a whole number"},
        RuleCase{"torema", "number", "", false, "number must be a whole number"},
        RuleCase{"torema", "number", "１", false, "number must be a whole number"},
        // What no box of the editor holds: control characters, and line breaks where the box
        // has one line. They are named by their code points, never written out.
        RuleCase{"torema", "question", std::string("q\0x", 3), false,
                 "question: U+0000 is a control character"},
        RuleCase{"torema", "answer1", "\x1B[31m答え", false,
                 "answer1: U+001B is a control character"},
        RuleCase{"torema", "answer2", "鳴る\a", false, "answer2: U+0007 is a control character"},
        RuleCase{"torema", "picture", "a\tb.jpg", false, "picture: U+0009 is a control character"},
        RuleCase{"torema", "answer3", "del\x7F", false, "answer3: U+007F is a control character"},
        RuleCase{"torema", "answer1", "一\r\n二", false,
                 "answer1: a line break (U+000D) cannot be stored"},
        RuleCase{"torema", "answer2", "一\n二", false,
                 "answer2: a line break (U+000A) cannot be stored"},
        RuleCase{"torema", "picture", "a.jpg\r\n", false,
                 "picture: a line break (U+000D) cannot be stored"},
        RuleCase{"torema", "explanation", "一\n二\r\n三", true, ""},
        RuleCase{"torema", "explanation", "一\r二", false,
                 "explanation: a carriage return (U+000D) without a line feed after it"},
        RuleCase{"torema", "explanation", "解説\x1B", false,
                 "explanation: U+001B is a control character"},
        // Invisible characters code page 932 cannot hold are named by code point alone.
        RuleCase{"torema", "question", "\u202Eどれ？", false,
                 "question: U+202E cannot be stored in code page 932"},
        RuleCase{"torema", "answer1", "a\u200Bb", false,
                 "answer1: U+200B cannot be stored in code page 932"},
        RuleCase{"torema", "number", "1\x1B", false,
                 "number must be a whole number from 1 to 1000, not \"1<U+001B>\""},
        RuleCase{"torema", "number", "\u202E2", false,
                 "number must be a whole number from 1 to 1000, not \"<U+202E>2\""}));

// answer must be exactly ○ or ×, with no trailing blank. picture is limited both by its
// 20-character count and by a 20-byte field, so 20 full-width characters pass the count but take
// room 40.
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
        RuleCase{"sorena", "picture", repeat(kFull, 20), false,
                 "picture does not fit its field, which holds 10 full-width or 20 half-width "
                 "characters; this text takes the room of 40"},
        RuleCase{"sorena", "number", "1.5", false, "number must be a whole number"},
        RuleCase{"sorena", "question", "二行の\r\n問題", true, ""},
        RuleCase{"sorena", "question", "ベル\a", false, "question: U+0007 is a control character"},
        RuleCase{"sorena", "explanation", "x\x1F", false,
                 "explanation: U+001F is a control character"},
        RuleCase{"sorena", "picture", "a\nb", false,
                 "picture: a line break (U+000A) cannot be stored"},
        RuleCase{"sorena", "answer", "○\x1B", false, "answer must be ○ or ×, not \"○<U+001B>\""}));

// correct goes through whole-number parsing, so " 2 " and 2.0 pass while 1.5, 0, 4 and 二 fail.
// Each choice holds 15 characters on a single line; only question and explanation take line
// breaks.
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
        RuleCase{"nobuta", "picture", kEmoji, false, "picture: \"" + kEmoji + "\""},
        RuleCase{"nobuta", "question", "二行の\n問題", true, ""},
        RuleCase{"nobuta", "explanation", "一\r\n二", true, ""},
        RuleCase{"nobuta", "choice1", "一\r\n二", false,
                 "choice1: a line break (U+000D) cannot be stored"},
        RuleCase{"nobuta", "choice3", std::string("\0", 1), false,
                 "choice3: U+0000 is a control character"},
        RuleCase{"nobuta", "correct", "2\t", false,
                 "correct must be a number from 1 to 3, not \"2<U+0009>\""}));

// Each spelling is imported into a fresh folder and record 1 is read back; the stored correct
// field must be the number 2, whatever spelling the cell used. row[5] is nobuta's correct column.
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

// The five cells each break a different rule: number 0, a 51-character question, answer ?,
// explanation é and a 21-character picture. Each must give its own line, so one failure does not
// stop the other checks of the row.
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

// multiLine must be true exactly for the question and explanation columns of every kind, matching
// the line-break cases above.
TEST(ImportRule, ColumnsHaveSeveralLinesWhereTheEditorsBoxesDo) {
    for (const quiz::ProgramId id :
         {quiz::ProgramId::Torema, quiz::ProgramId::Sorena, quiz::ProgramId::Nobuta}) {
        for (const Column& column : layoutOf(id).columns)
            EXPECT_EQ(column.multiLine,
                      column.role == Role::Question || column.role == Role::Explanation)
                << quiz::programName(id) << " " << column.name;
    }
}

TEST(ImportRule, ATextCutAtAZeroByteIsRefusedNotStoredShort) {
    // The field layer reads a text only up to its first zero byte: "q\0x" would come back "q".
    constexpr char kRow[] = "1,q\0x,○,,\r\n";
    quiz::MemoryFileSystem fs;
    fs.files["q.csv"] = csvRow(layoutOf(quiz::ProgramId::Sorena).columnNames()) +
                        std::string(kRow, sizeof kRow - 1);
    const auto r = runTool(fs, {"import", "sorena", "q.csv"});
    EXPECT_EQ(r.status, 1);
    // The whole error output is compared: one line naming the control character, then the summary
    // saying that nothing was written.
    EXPECT_EQ(r.err, "q.csv:2: question: U+0000 is a control character, which the question "
                     "editor does not take; it cannot be stored\n"
                     "quiztool: q.csv: 1 row fails the checks; nothing was written\n");
    EXPECT_EQ(fs.files.size(), 1u);
}

// --- the text rules the checks are made of --------------------------------------------------

TEST(TextRules, EditorLengthCountsCharactersAndLineBreaksAsTwo) {
    // Code points are counted, and each line break counts two whether it is CRLF or a lone LF, so
    // "\n\n" is 4.
    EXPECT_EQ(editorLength(""), 0u);
    EXPECT_EQ(editorLength("abc"), 3u);
    EXPECT_EQ(editorLength("日本語"), 3u);
    EXPECT_EQ(editorLength("a\r\nb"), 4u);
    EXPECT_EQ(editorLength("a\nb"), 4u);
    EXPECT_EQ(editorLength("\n\n"), 4u);
    EXPECT_EQ(editorLength(kEmoji), 1u);
}

// Blanks around the number, a minus sign and a zero fraction are accepted. Empty text, a fraction,
// letters, an exponent, an inner blank or a lone point give nullopt.
TEST(TextRules, WholeNumbers) {
    EXPECT_EQ(wholeNumber("12"), 12);
    EXPECT_EQ(wholeNumber("  12  "), 12);
    EXPECT_EQ(wholeNumber("2.0"), 2);
    EXPECT_EQ(wholeNumber("-3"), -3);
    for (const char* bad : {"", " ", "2.5", "abc", "1e3", "12a", "1 2", "."})
        EXPECT_EQ(wholeNumber(bad), std::nullopt) << bad;
}

// Mixed ASCII, Japanese, ○× and the four-byte character must all be valid; every string in the bad
// list must be refused.
TEST(TextRules, Utf8Validity) {
    EXPECT_TRUE(isValidUtf8("abc 日本 ○× " + kEmoji));
    for (const std::string& bad : {std::string("\xFF"), std::string("\xE6\x97"), // cut
                                   std::string("\xC0\xAF"),                      // overlong
                                   std::string("\xED\xA0\x80"),                  // surrogate
                                   std::string("\xF4\x90\x80\x80"), std::string("a\x80")})
        EXPECT_FALSE(isValidUtf8(bad)) << ::testing::PrintToString(bad);
}

// Only U+0020 at the end is removed. Leading blanks, a CRLF before the trailing blanks and a
// trailing full-width blank all stay, and an all-blank text becomes empty.
TEST(TextRules, TrailingBlanksOnly) {
    EXPECT_EQ(trimTrailingBlanks("  a b  "), "  a b");
    EXPECT_EQ(trimTrailingBlanks("a\r\n  "), "a\r\n");
    EXPECT_EQ(trimTrailingBlanks("   "), "");
    EXPECT_EQ(trimTrailingBlanks("全角\u3000"), "全角\u3000"); // only U+0020 is a fill blank
}

} // namespace
} // namespace quiztool
