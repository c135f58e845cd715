// Texts from data reach the teacher's terminal only as text: what quiztool prints for people
// (show, header, the results summary and table, and the warnings quoting data) never carries a
// control character, a C1 control, a direction override or a byte that is not UTF-8 from a
// quiz file, a header or the results record; the CSV outputs keep every cell as it is.

#include "core/records/utf8.hpp"
#include "core/run/results_record.hpp"
#include "kinds/free_answer/free_answer_records.hpp"
#include "tool_test_support.hpp"
#include "tools/quiztool/columns.hpp"
#include "tools/quiztool/csv.hpp"
#include "tools/quiztool/terminal_text.hpp"

#include <gtest/gtest.h>

#include <cstring>

namespace quiztool::testing {
namespace {

// Whether a terminal would print the text and obey none of it: well-formed UTF-8 whose only
// control character is the LF quiztool ends its lines with, without DEL, C1 controls and the
// characters that turn the text around them.
::testing::AssertionResult safeForATerminal(const std::string& text) {
    if (!quiz::isValidUtf8(text))
        return ::testing::AssertionFailure() << "not UTF-8: " << ::testing::PrintToString(text);
    for (const char32_t cp : quiz::toCodePoints(text)) {
        const bool control = (cp < 0x20 && cp != U'\n') || (cp >= 0x7F && cp <= 0x9F);
        const bool direction = cp == 0x061C || cp == 0x200E || cp == 0x200F ||
                               (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
        if (control || direction)
            return ::testing::AssertionFailure() << "U+" << std::hex << static_cast<unsigned>(cp)
                                                 << " in " << ::testing::PrintToString(text);
    }
    return ::testing::AssertionSuccess();
}

// --- one text -------------------------------------------------------------------------------

struct Shown {
    std::string label;
    std::string text;
    std::string shown;
};

void PrintTo(const Shown& c, std::ostream* os) {
    *os << c.label;
}

class TerminalText : public ::testing::TestWithParam<Shown> {};

TEST_P(TerminalText, ShowsWhatATerminalWouldObeyAndKeepsTheRest) {
    const Shown& c = GetParam();
    const std::string shown = terminalText(c.text);
    EXPECT_EQ(shown, c.shown);
    EXPECT_TRUE(safeForATerminal(shown));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TerminalText,
    ::testing::Values(
        Shown{"ClearScreen", "\x1B[2J", "<U+001B>[2J"},
        Shown{"TitleSet", "\x1B]0;x\x07", "<U+001B>]0;x<U+0007>"},
        Shown{"LineBreaks", "a\rb\nc\r\nd", "a\\rb\\nc\\r\\nd"},
        Shown{"TabAndDelete", "a\tb\x7F", "a<U+0009>b<U+007F>"},
        Shown{"C1Csi",
              "\xC2\x9B"
              "2J",
              "<U+009B>2J"},
        Shown{"RightToLeftOverride",
              "abc\xE2\x80\xAE"
              "txt.exe",
              "abc<U+202E>txt.exe"},
        Shown{"LineSeparatorAndZeroWidth",
              "a\xE2\x80\xA8"
              "b\xE2\x80\x8B",
              "a<U+2028>b<U+200B>"},
        // Each byte that begins no UTF-8 character, the 8-bit CSI too.
        Shown{"NotUtf8", "a\xFF\x9B[2J\xE3\x81", "a\\xFF\\x9B[2J\\xE3\\x81"},
        // Ordinary text stays as it is: Japanese, blanks of every width, a variation selector.
        Shown{"Japanese", "日本の　首都は？ ｶﾀｶﾅ〜", "日本の　首都は？ ｶﾀｶﾅ〜"},
        Shown{"Blanks",
              "a\xC2\xA0"
              "b\xE2\x80\x83"
              "c",
              "a\xC2\xA0"
              "b\xE2\x80\x83"
              "c"},
        Shown{"VariationSelector", "葛\xF3\xA0\x84\x80", "葛\xF3\xA0\x84\x80"},
        Shown{"Empty", "", ""}),
    [](const auto& p) { return p.param.label; });

// --- through the commands -------------------------------------------------------------------

// A hostile text, as the bytes of a field of a quiz file (code page 932) and as the UTF-8 of
// the results record.
struct Hostile {
    std::string label;
    std::string bytes;
};

void PrintTo(const Hostile& c, std::ostream* os) {
    *os << c.label;
}

const std::vector<Hostile> kInQuizFiles = {
    {"ClearScreen", "\x1B[2J"},
    {"TitleSet", "\x1B]0;x\x07"},
    {"CarriageReturn", "ok\rforged"},
    {"LineFeed", "ok\nquestion: forged"},
    {"Delete", "a\x7F"},
    // 0x9B is the first byte of a pair in code page 932: alone it is no character.
    {"EightBitCsi", "\x9B[2J"},
    {"NotCodePage932", "\x80\xFF"},
};

const std::vector<Hostile> kInTheRecord = {
    {"ClearScreen", "\x1B[2J"},
    {"TitleSet", "\x1B]0;x\x07"},
    {"CarriageReturn", "ok\rforged"},
    {"LineFeed", "ok\nforged: 9 runs, last rate 100 %, best rate 100 %"},
    {"C1Csi", "\xC2\x9B"
              "2J"},
    {"RightToLeftOverride", "\xE2\x80\xAE"
                            "abc"},
    {"NotUtf8", "\xFF\x9B[2J"},
};

void expectSafe(const ToolResult& r) {
    EXPECT_TRUE(safeForATerminal(r.out)) << "stdout";
    EXPECT_TRUE(safeForATerminal(r.err)) << "stderr";
}

// The bytes in a field of a record, as a foreign or damaged writer may have left them.
template <typename Field, typename Record>
void putBytes(Record& record, const Field& field, const std::string& bytes) {
    ASSERT_LE(bytes.size(), field.width);
    std::memset(record.view().data() + field.offset, ' ', field.width);
    std::memcpy(record.view().data() + field.offset, bytes.data(), bytes.size());
}

class HostileQuizText : public ::testing::TestWithParam<Hostile> {};

TEST_P(HostileQuizText, ShowHeaderAndExportWarningsPrintNoneOfIt) {
    const std::string& bytes = GetParam().bytes;
    quiz::MemoryFileSystem fs;
    quiz::FreeAnswerQuestionRecord q;
    putBytes(q, q.questionField, "Q" + bytes);
    putBytes(q, q.answer1Field, bytes);
    putBytes(q, q.pictureField, bytes + ".png"); // a picture that is not there
    put(fs, quiz::kFreeAnswerQuestionFile, 1, q);
    std::string header(32, ' ');
    header.replace(0, 2, "\x01\x00", 2);
    header.replace(2, bytes.size(), bytes);
    fs.files["qcount2.txt"] = header;

    const ToolResult shown = runTool(fs, {"show", "torema", "1"});
    EXPECT_EQ(shown.status, 0) << shown.err;
    expectSafe(shown);
    // One line per column: nothing in a field starts a line of its own.
    EXPECT_EQ(std::count(shown.out.begin(), shown.out.end(), '\n'),
              std::ssize(layoutOf(quiz::ProgramId::Torema).columns));

    const ToolResult named = runTool(fs, {"header", "torema"});
    EXPECT_EQ(named.status, 0) << named.err;
    expectSafe(named);
    EXPECT_EQ(std::count(named.out.begin(), named.out.end(), '\n'), 2);

    // The warnings of the exports, which name the picture and what a field held.
    for (const char* format : {"csv", "gift", "moodle-xml"}) {
        const ToolResult exported = runTool(fs, {"export", "torema", "--format", format});
        EXPECT_EQ(exported.status, 0) << format << ": " << exported.err;
        EXPECT_TRUE(safeForATerminal(exported.err)) << format;
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, HostileQuizText, ::testing::ValuesIn(kInQuizFiles),
                         [](const auto& p) { return p.param.label; });

TEST(HostileQuizText, ShowNamesWhatTheFieldHolds) {
    quiz::MemoryFileSystem fs;
    quiz::FreeAnswerQuestionRecord q;
    putBytes(q, q.questionField, "\x1B]0;x\x07 \x80");
    putBytes(q, q.answer1Field, "A\r\nB");
    put(fs, quiz::kFreeAnswerQuestionFile, 1, q);
    const ToolResult r = runTool(fs, {"show", "torema", "1"});
    EXPECT_NE(r.out.find("question: <U+001B>]0;x<U+0007> <U+FFFD>\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("answer1: A\\r\\nB\n"), std::string::npos) << r.out;
}

class HostileRecordText : public ::testing::TestWithParam<Hostile> {};

TEST_P(HostileRecordText, TheSummaryAndTheTablePrintNoneOfIt) {
    const std::string& text = GetParam().bytes;
    quiz::MemoryFileSystem fs;
    fs.files["qcount2.txt"] = std::string(32, '\0');
    fs.folders.insert("results-torema");
    quiz::RunResult run;
    run.when = "2026-12-13T10:00:00";
    run.program = "torema";
    run.quizName = text;
    run.user = text;
    run.learner = "12 " + text;
    run.asked = 1;
    run.correct = 0;
    run.rate = "0";
    run.questions = {1};
    run.missed = {1};
    run.typedMisses = {{1, text}};
    const std::string line = quiz::resultLine(run);
    fs.files["results-torema/20261213-100000-a.csv"] = quiz::newResultsRecord() + line;
    // Another learner known only by the login name, and a rate no program writes.
    run.learner = "";
    run.rate = text;
    fs.files["results-torema/20261213-100000-b.csv"] =
        quiz::newResultsRecord() + quiz::resultLine(run);
    // A file named with the text, holding a line that is not a run's: told by its name.
    fs.files["results-torema/" + text + ".csv"] = quiz::newResultsRecord() + "x,y\r\n";

    const ToolResult summary = runTool(fs, {"results", "torema"});
    expectSafe(summary);
    EXPECT_EQ(std::count(summary.out.begin(), summary.out.end(), '\n'), 2) << summary.out;
    EXPECT_NE(summary.err.find("not a line of the results record"), std::string::npos);

    // The headings and question 1 with its wrong answer; a wrong answer that is not UTF-8 is
    // no run's, and then no run notes its questions.
    const ToolResult table = runTool(fs, {"results", "torema", "--by-question"});
    expectSafe(table);
    EXPECT_EQ(std::count(table.out.begin(), table.out.end(), '\n'), quiz::isValidUtf8(text) ? 2 : 1)
        << table.out;

    // The CSV outputs keep the text as it is: their cells are quoted.
    const ToolResult csv = runTool(fs, {"results", "torema", "--csv"});
    std::vector<CsvRow> rows = parseCsv(csv.out);
    restoreCells(rows);
    ASSERT_EQ(rows.size(), 3u) << csv.out;
    EXPECT_EQ(rows[1].fields[quiz::kFirstResultColumns + 3], "12 " + text);
}

INSTANTIATE_TEST_SUITE_P(Texts, HostileRecordText, ::testing::ValuesIn(kInTheRecord),
                         [](const auto& p) { return p.param.label; });

} // namespace
} // namespace quiztool::testing
