// The header command (show and register the count and name), the show command, and the
// reading of the command line.

#include "tool_test_support.hpp"

#include "core/records/cp932.hpp"
#include "core/records/quiz_header.hpp"
#include "kinds/true_false/true_false_records.hpp"

#include <gtest/gtest.h>

namespace quiztool {
namespace {

using quiz::MemoryFileSystem;
using testing::put;
using testing::repeat;
using testing::runTool;

// Builds the exact bytes of a quiz header for a count and a name by going through
// quiz::QuizHeader, so every check below compares whole files with what the record type itself
// writes, not with bytes made by hand.
std::string headerBytes(std::int16_t count, std::string_view name) {
    quiz::QuizHeader h;
    h.setCount(count);
    h.setName(name);
    return std::string(h.bytes.begin(), h.bytes.end());
}

// --- header ---------------------------------------------------------------------------------

TEST(Header, ShowsCountAndNameWithoutFillBlanks) {
    MemoryFileSystem fs;
    // The leading blank belongs to the stored name and is printed, which is why two spaces follow
    // "name:"; the blanks that fill the rest of the name field are not printed.
    fs.files["qcount2.txt"] = headerBytes(12, " 日本史");
    // torema reads its header from qcount2.txt, so the header is placed under that name.
    const auto r = runTool(fs, {"header", "torema"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "count: 12\nname:  日本史\n");
    EXPECT_EQ(r.err, "");
}

TEST(Header, SorenaAndNobutaShareTheirHeaderFile) {
    MemoryFileSystem fs;
    // A negative count is stored and shown as it is: reading the header does not range-check it,
    // although --count refuses such a value when writing.
    fs.files["qcount.txt"] = headerBytes(-3, "共通");
    EXPECT_EQ(runTool(fs, {"header", "sorena"}).out, "count: -3\nname: 共通\n");
    EXPECT_EQ(runTool(fs, {"header", "nobuta"}).out, "count: -3\nname: 共通\n");
    // torema's header lives in qcount2.txt, which is absent here, so it reads as count 0 and an
    // empty name even though qcount.txt exists beside it.
    EXPECT_EQ(runTool(fs, {"header", "torema"}).out, "count: 0\nname: \n");
}

TEST(Header, ShowingAMissingHeaderCreatesNothing) {
    MemoryFileSystem fs;
    const auto r = runTool(fs, {"header", "nobuta"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "count: 0\nname: \n");
    // Reading a header that does not exist prints zeros and must not create the file.
    EXPECT_TRUE(fs.files.empty());
}

TEST(Header, RegistersCountAndNameAsTheEditorWritesThem) {
    MemoryFileSystem fs;
    const auto r = runTool(fs, {"header", "torema", "--count", "12", "--name", "日本史"});
    EXPECT_EQ(r.status, 0) << r.err;
    // After writing, the command prints the stored values in the same form a plain show uses.
    EXPECT_EQ(r.out, "count: 12\nname: 日本史\n");
    // Byte equality with headerBytes means the name is padded and the count laid out as QuizHeader
    // lays them out.
    EXPECT_EQ(fs.at("qcount2.txt"), headerBytes(12, "日本史"));
    // Only the header file is in the folder afterwards; nothing else written during the update is
    // left behind.
    EXPECT_EQ(fs.files.size(), 1u);
}

TEST(Header, AnOptionNotGivenKeepsTheStoredValue) {
    MemoryFileSystem fs;
    // A name stored by a foreign writer: a byte that does not decode, and zero bytes after it.
    std::string stored = headerBytes(7, "");
    // Count 7, then the 30 name bytes from offset 2 are replaced by one byte and 29 zero bytes;
    // the text appended after the header must also come through untouched.
    stored.replace(2, 30, std::string("\x81", 1) + std::string(29, '\0'));
    fs.files["qcount.txt"] = stored + "rest of a longer file";
    // Only --count is given, so the name bytes must be written back as they were and not decoded
    // and encoded again.
    ASSERT_EQ(runTool(fs, {"header", "sorena", "--count", "9"}).status, 0);
    std::string expected = stored + "rest of a longer file";
    // Counts 7 and 9 differ only in the first byte of the stored header, so patching that byte
    // alone gives the expected file.
    expected[0] = 9;
    EXPECT_EQ(fs.at("qcount.txt"), expected) << "the name bytes must stay as they were";

    // The --name=VALUE form: now the whole name field is rewritten with the new name and its fill,
    // while the count 9 set by the previous step and the appended tail stay.
    ASSERT_EQ(runTool(fs, {"header", "sorena", "--name=理科"}).status, 0);
    EXPECT_EQ(fs.at("qcount.txt"), headerBytes(9, "理科") + "rest of a longer file");
}

struct CountCase {
    std::string text;
    // Holds the count expected in the file when the text is accepted.
    std::optional<std::int16_t> stored; // nothing: refused
};

// Lets gtest print a case as its quoted text when a parameterized test fails.
void PrintTo(const CountCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class HeaderCount : public ::testing::TestWithParam<CountCase> {};

// As the editor's total box takes it: half-width digits, from 0 to 1000, and no other form.
TEST_P(HeaderCount, IsANumberUpToAThousandRoundedHalfToEven) {
    // Every case starts from count 5 and name 名前, so a refused value can be checked to leave both
    // exactly as they were.
    const CountCase& c = GetParam();
    MemoryFileSystem fs;
    fs.files["qcount.txt"] = headerBytes(5, "名前");
    const auto r = runTool(fs, {"header", "sorena", "--count", c.text});
    if (c.stored) {
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(fs.at("qcount.txt"), headerBytes(*c.stored, "名前"));
    } else {
        EXPECT_EQ(r.status, 2); // a bad option value is a usage error
        EXPECT_EQ(r.out, "");
        // rfind with position 0 checks that the message starts with this prefix.
        EXPECT_EQ(r.err.rfind("quiztool: --count ", 0), 0u) << r.err;
        // The refusal takes exactly one line of standard error.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
        EXPECT_EQ(fs.at("qcount.txt"), headerBytes(5, "名前"));
    }
}

// "007" is accepted as 7, so leading zeros are allowed; blanks, a decimal point, a sign, a unit
// after the digits, full-width digits, letters and the empty text are refused, as are 1001 and
// 1000.5, just past the top.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeaderCount,
    ::testing::Values(CountCase{"12", 12}, CountCase{"1000", 1000}, CountCase{"0", 0},
                      CountCase{"007", 7}, CountCase{" 7 ", std::nullopt},
                      CountCase{"2.5", std::nullopt}, CountCase{"999.9", std::nullopt},
                      CountCase{"-5", std::nullopt}, CountCase{"-100000", std::nullopt},
                      CountCase{"1001", std::nullopt}, CountCase{"1000.5", std::nullopt},
                      CountCase{"abc", std::nullopt}, CountCase{"", std::nullopt},
                      CountCase{"12件", std::nullopt}, CountCase{"１２", std::nullopt}));

// A name has 30 bytes in code page 932, a full-width character taking 2 and a half-width one 1: 15
// full-width, 30 half-width, or 14 full-width plus 2 half-width (28 + 2 = 30) fit, and one byte
// more is refused.
TEST(Header, NameMustFitCodePage932AndThirtyBytes) {
    struct Case {
        std::string name;
        bool accepted;
    };
    // Besides length, a name is refused for a character with no code page 932 form (é, an emoji,
    // U+202E), for bytes that are not valid UTF-8, and for control characters including line
    // breaks, tab and NUL; the full-width space U+3000 is accepted.
    for (const Case& c :
         {Case{repeat("名", 15), true}, Case{repeat("a", 30), true},
          Case{repeat("名", 14) + "ab", true}, Case{repeat("名", 16), false},
          Case{repeat("a", 31), false}, Case{repeat("名", 15) + "a", false}, Case{"Café", false},
          Case{"\xF0\x9F\x8E\x89", false}, Case{"bad\xFF", false},
          // The editor's name box has one line and holds no control character.
          Case{"a\x1B[2Jb", false}, Case{"ベル\a", false}, Case{"一\r\n二", false},
          Case{"一\n二", false}, Case{"タブ\t", false}, Case{std::string("a\0b", 3), false},
          Case{"\u202E名前", false}, Case{"全角\u3000空白", true}}) {
        // A fresh empty folder for each case, so a refusal can be checked to have created no file
        // at all.
        MemoryFileSystem fs;
        const auto r = runTool(fs, {"header", "torema", "--name", c.name});
        if (c.accepted) {
            EXPECT_EQ(r.status, 0) << c.name;
            // Accepted names are written with count 0, since no header existed before.
            EXPECT_EQ(fs.at("qcount2.txt"), headerBytes(0, c.name));
        } else {
            EXPECT_EQ(r.status, 2) << c.name; // a bad option value is a usage error
            EXPECT_EQ(r.err.rfind("quiztool: --name", 0), 0u) << r.err;
            EXPECT_TRUE(fs.files.empty()) << c.name;
        }
    }
}

TEST(Header, ACharacterTheNameBoxDoesNotHoldIsNamedByItsCodePoint) {
    struct Case {
        std::string name;
        std::string message;
    };
    // Control characters and line breaks each get their own wording; a character outside code page
    // 932 is named by code point, and é is quoted as well while U+202E is not.
    for (const Case& c : {
             Case{"a\x1B[2Jb", "--name: U+001B is a control character, which the question editor "
                               "does not take; it cannot be stored"},
             Case{"ベル\a", "--name: U+0007 is a control character, which the question editor "
                            "does not take; it cannot be stored"},
             Case{"一\r\n二", "--name: a line break (U+000D) cannot be stored: the question "
                              "editor holds this text on one line"},
             Case{"\u202E名前", "--name: U+202E cannot be stored in code page 932"},
             Case{"名前\xC3\xA9",
                  "--name: \"\xC3\xA9\" (U+00E9) cannot be stored in code page 932"},
         }) {
        MemoryFileSystem fs;
        // An existing header, so each refused name can be checked to leave it byte for byte.
        fs.files["qcount2.txt"] = headerBytes(4, "前の名前");
        const auto r = runTool(fs, {"header", "torema", "--name", c.name});
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        // Every usage error ends with the pointer to --help.
        EXPECT_EQ(r.err, "quiztool: " + c.message + " (see 'quiztool --help')\n");
        EXPECT_EQ(fs.at("qcount2.txt"), headerBytes(4, "前の名前"));
    }
}

TEST(Header, ExecutedWithoutTheCommandLineTheValuesAreStillChecked) {
    MemoryFileSystem fs;
    // execute runs an Invocation built in code, with no parseArguments step; the checks on count
    // and name still apply there and return kExitUsageError.
    Invocation inv;
    inv.command = Command::Header;
    inv.count = "-5";
    inv.name = "名前";
    // out and err are reused for all three calls, so err grows; each find looks for its message
    // anywhere in the collected text.
    std::ostringstream out, err;
    EXPECT_EQ(execute(inv, fs, out, err), kExitUsageError);
    EXPECT_NE(err.str().find("--count must be"), std::string::npos) << err.str();
    inv.count = "5";
    inv.name = "a\x1B";
    EXPECT_EQ(execute(inv, fs, out, err), kExitUsageError);
    EXPECT_NE(err.str().find("--name: U+001B"), std::string::npos) << err.str();
    // Neither refused call wrote anything, not even the header file.
    EXPECT_TRUE(fs.files.empty());
    inv.name = "名前";
    EXPECT_EQ(execute(inv, fs, out, err), kExitOk);
    EXPECT_EQ(fs.at("qcount2.txt"), headerBytes(5, "名前"));
}

TEST(Header, WriteFailureIsAnError) {
    MemoryFileSystem fs;
    fs.files["qcount.txt"] = headerBytes(5, "名前");
    fs.readOnly.insert("qcount.txt");
    // The header file is read-only, so writing count 6 fails: that is exit status 1, not the usage
    // status 2, and nothing reaches standard output.
    const auto r = runTool(fs, {"header", "nobuta", "--count", "6"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "quiztool: cannot write qcount.txt\n");
}

// --- show -----------------------------------------------------------------------------------

TEST(Show, PrintsEveryFieldOfTheQuestion) {
    MemoryFileSystem fs;
    quiz::TrueFalseRecord r;
    r.setQuestion("  二行の\r\n問題");
    r.setAnswer(true);
    r.setExplanation("解説");
    r.setPicture("a.jpg");
    // The record goes to question 2 of d/mondai3.txt, and --dir d makes show read from that
    // folder.
    put(fs, "d/mondai3.txt", 2, r);
    const auto out = runTool(fs, {"show", "sorena", "2", "--dir", "d"});
    EXPECT_EQ(out.status, 0);
    // Each field on its one line: the line break as \r\n.
    EXPECT_EQ(out.out, "number: 2\nquestion:   二行の\\r\\n問題\nanswer: ○\nexplanation: 解説\n"
                       "picture: a.jpg\n");
    EXPECT_EQ(out.err, "");
}

TEST(Show, ForeignAnswerValueIsShownAsTheNumberWithAWarning) {
    MemoryFileSystem fs;
    quiz::TrueFalseRecord r;
    r.setQuestion("問題");
    // Writes 1 into the 16-bit answer at byte offset 100 of the record, a value other than the -1
    // and 0 that stand for ○ and ×.
    quiz::Int16{100}.set(r.view(), 1);
    put(fs, "mondai3.txt", 1, r);
    const auto out = runTool(fs, {"show", "sorena", "1"});
    EXPECT_EQ(out.status, 0);
    // The raw number is printed in place of ○ or ×; the warning goes to standard error and the
    // exit status stays 0.
    EXPECT_NE(out.out.find("answer: 1\n"), std::string::npos);
    EXPECT_NE(out.err.find("answer holds 1"), std::string::npos);
}

TEST(Show, AbsentQuestionShowsEmptyFieldsWithANoteAndCreatesNothing) {
    MemoryFileSystem fs;
    const auto out = runTool(fs, {"show", "nobuta", "5"});
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.out, "number: 5\nquestion: \nchoice1: \nchoice2: \nchoice3: \ncorrect: 0\n"
                       "explanation: \npicture: \n");
    // A question whose text is empty is not present: show still lists every field, empty and with
    // correct 0, and says so in a note on standard error.
    EXPECT_EQ(out.err, "quiztool: note: question 5 is not present (its question is empty)\n");
    EXPECT_TRUE(fs.files.empty());
}

// --- the command line -----------------------------------------------------------------------

TEST(Arguments, OptionsMayStandAnywhere) {
    // The same import with --dir before the command, between the command and the kind, and at the
    // end in the --dir=q form must parse alike.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--dir", "q", "import", "nobuta", "f.csv"},
          {"import", "--dir", "q", "nobuta", "f.csv"},
          {"import", "nobuta", "f.csv", "--dir=q"}}) {
        const auto parsed = parseArguments(args);
        ASSERT_TRUE(parsed.invocation) << parsed.error;
        EXPECT_EQ(parsed.invocation->command, Command::Import);
        EXPECT_EQ(parsed.invocation->program, quiz::ProgramId::Nobuta);
        EXPECT_EQ(parsed.invocation->dir, "q");
        EXPECT_EQ(parsed.invocation->csvPath, "f.csv");
    }
    // "-名前-" begins with a dash but is taken as the value of --name because it follows an option
    // that needs one; --count=2 shows the joined form.
    const auto header = parseArguments({"--name", "-名前-", "header", "sorena", "--count=2"});
    ASSERT_TRUE(header.invocation) << header.error;
    EXPECT_EQ(header.invocation->name, "-名前-");
    EXPECT_EQ(header.invocation->count, "2");
}

TEST(Arguments, HelpDocumentsEveryCommandAndOption) {
    MemoryFileSystem fs;
    // --help, the help command, -h, and --help after a full command all print helpText and exit 0.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"help"}, {"-h"}, {"export", "torema", "--help"}}) {
        const auto r = runTool(fs, args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, helpText());
    }
    const std::string help = helpText();
    // The help must name each command's usage, the options, the header row of each kind's CSV and
    // the exit statuses.
    for (const char* word :
         {"export KIND", "import KIND FILE", "header KIND", "show KIND N", "--dir", "--count",
          "--name", "number,question,answer1,answer2,answer3,explanation,picture",
          "number,question,answer,explanation,picture",
          "number,question,choice1,choice2,choice3,correct,explanation,picture", "Exit status"})
        EXPECT_NE(help.find(word), std::string::npos) << word;
    EXPECT_TRUE(fs.files.empty());
}

// The arguments of one case and the message expected after "quiztool: ".
struct UsageCase {
    std::vector<std::string> args;
    std::string message;
};

// Prints the arguments separated by blanks, for gtest failure messages.
void PrintTo(const UsageCase& c, std::ostream* os) {
    for (const auto& a : c.args)
        *os << a << ' ';
}

class UsageError : public ::testing::TestWithParam<UsageCase> {};

// Every usage error exits with 2, prints nothing to standard output, writes one line of the form
// quiztool: MESSAGE (see 'quiztool --help') and leaves the folder empty.
TEST_P(UsageError, ExitsWithTwoAndOneLine) {
    MemoryFileSystem fs;
    const auto r = runTool(fs, GetParam().args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "quiztool: " + GetParam().message + " (see 'quiztool --help')\n");
    EXPECT_TRUE(fs.files.empty());
}

// --dir with no value and --dir= with an empty one get different messages, a second --dir is
// refused, and --count or --name given to another command is refused even when its value is well
// formed.
INSTANTIATE_TEST_SUITE_P(
    Cases, UsageError,
    ::testing::Values(
        UsageCase{{}, "no command given"}, UsageCase{{"--dir", "q"}, "no command given"},
        UsageCase{{"frob", "torema"}, "unknown command 'frob'"},
        UsageCase{{"export"}, "export needs a kind: torema, sorena or nobuta"},
        UsageCase{{"export", "quiz"}, "unknown kind 'quiz' (torema, sorena or nobuta)"},
        UsageCase{{"export", "torema", "more"}, "too many arguments for export: 'more'"},
        UsageCase{{"import", "sorena"}, "import needs the CSV file to read"},
        UsageCase{{"show", "sorena"}, "show needs a question number"},
        UsageCase{{"export", "sorena", "--count", "3"}, "--count belongs to the header command"},
        UsageCase{{"import", "sorena", "f", "--name=x"}, "--name belongs to the header command"},
        UsageCase{{"export", "sorena", "--verbose"}, "unknown option --verbose"},
        UsageCase{{"export", "sorena", "--dir"}, "--dir needs a value"},
        UsageCase{{"export", "sorena", "--dir="}, "--dir needs a folder"},
        UsageCase{{"--dir", "a", "--dir", "b", "export", "sorena"}, "--dir is given twice"},
        // Values of header's options are checked with the command line.
        UsageCase{{"header", "sorena", "--name", "bad\xFF"}, "--name is not valid UTF-8"},
        UsageCase{{"header", "sorena", "--name", std::string(31, 'a')},
                  "--name does not fit: a quiz name holds 15 full-width or 30 half-width "
                  "characters; this one takes the room of 31 half-width ones"},
        UsageCase{{"header", "sorena", "--count", "3", "--name", "a\nb"},
                  "--name: a line break (U+000A) cannot be stored: the question editor holds "
                  "this text on one line"}));

// Every number on the command line is half-width digits within its range, as the editor's
// number boxes take it: a sign, a blank, a point, full-width digits or any other form is a
// usage error like a word, and nothing is written.
std::string numberMessage(std::string_view what, std::string_view low, std::string_view high,
                          std::string_view value) {
    // Builds the message every refused number gets: the option or item, its range, and the value
    // quoted exactly as given.
    return std::string(what) + " must be a whole number from " + std::string(low) + " to " +
           std::string(high) + " in half-width digits, not \"" + std::string(value) + "\"";
}

std::vector<UsageCase> numericOptionCases() {
    std::vector<UsageCase> cases;
    // "-0" and "1e2" stand for numbers in range but are refused for their form;
    // "99999999999999999999999" is too large for any built-in integer and must still get the range
    // message.
    for (const std::string value : {"-5", "-0", "+5", " 5", "5 ", "１２", "1e2", "0x10", "1.0", "",
                                    "abc", "1001", "99999999999999999999999"}) {
        // Each value is tried as a separate argument and in the --count=VALUE form.
        cases.push_back(
            {{"header", "torema", "--count", value}, numberMessage("--count", "0", "1000", value)});
        cases.push_back({{"header", "sorena", "--count=" + value},
                         numberMessage("--count", "0", "1000", value)});
    }
    // (A value that begins with "-" is read as an option there.)
    for (const std::string value : {"+1", "0", "1001", " 1", "１", "x", "1.5"})
        cases.push_back(
            {{"show", "sorena", value}, numberMessage("the question number", "1", "1000", value)});
    // 4294967295 is the largest unsigned 32-bit value, so 4294967296 is one past the range of
    // --shuffle.
    for (const std::string value : {"-1", "+3", "4294967296", "3 ", "0x3"})
        cases.push_back({{"print", "nobuta", "-o", "w.pdf", "--shuffle", value},
                         numberMessage("--shuffle", "0", "4294967295", value)});
    // The answer time is one of a fixed set, so "05" and "5.0" are refused although they equal 5,
    // "7" is refused as not listed, and these get their own message.
    for (const std::string value : {"-5", "+5", "05", "5.0", "7"})
        cases.push_back({{"export", "torema", "--format", "html", "--answer-time", value},
                         "unknown answer time '" + value +
                             "' (seconds: 5, 10, 15, 20, 30, 60; 0 for no limit)"});
    return cases;
}

// The generated cases join the UsageError suite under the NumericOptions prefix.
INSTANTIATE_TEST_SUITE_P(NumericOptions, UsageError, ::testing::ValuesIn(numericOptionCases()));

TEST(NumericOptions, TakeEveryNumberOfTheirRange) {
    // "007" is accepted and printed back as 7; stoi and to_string turn the text into the form the
    // tool prints.
    for (const std::string count : {"0", "1000", "007"}) {
        MemoryFileSystem fs;
        const auto r = runTool(fs, {"header", "torema", "--count", count});
        EXPECT_EQ(r.status, 0) << count << r.err;
        EXPECT_EQ(r.out, "count: " + std::to_string(std::stoi(count)) + "\nname: \n");
    }
    MemoryFileSystem fs;
    // Both ends of the question number range are accepted, even with no quiz file present.
    EXPECT_EQ(runTool(fs, {"show", "sorena", "1000"}).status, 0);
    EXPECT_EQ(runTool(fs, {"show", "sorena", "1"}).status, 0);
}

} // namespace
} // namespace quiztool
