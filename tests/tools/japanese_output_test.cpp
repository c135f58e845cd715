// Under a Japanese locale quiztool speaks Japanese on every line: its help, labels, messages
// and warnings, each command run as the real program. A line passes when, with the data it
// quotes taken out, it still holds kana or kanji and names no column in English; only the
// help's lines of bare command syntax and its list of the English column names are exempt.
// Output that is data alone (the CSV export writes) stays byte for byte as in English.

#include "program_run.hpp"

#include "core/records/file_system.hpp"
#include "core/records/record_file.hpp"
#include "core/records/utf8.hpp"
#include "kinds/multiple_choice/multiple_choice_records.hpp"
#include "kinds/true_false/true_false_records.hpp"
#include "tools/quiztool/columns.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace quiztool {
namespace {

namespace fs = std::filesystem;

using testing::kEnglish;
using testing::kJapanese;
using testing::ProgramRun;
using testing::runQuiztool;
using testing::TempFolder;
using testing::writeFile;

constexpr quiz::ProgramId kPrograms[] = {quiz::ProgramId::Torema, quiz::ProgramId::Sorena,
                                         quiz::ProgramId::Nobuta};

// The quiz's own texts this test stores: what the program shows of them is data.
const std::vector<std::string> kData = {"地球は丸い。", "クジラは魚だ。", "日本史", "外国の問題"};

bool holdsKanaOrKanji(std::string_view text) {
    for (const char32_t cp : quiz::toCodePoints(text))
        if ((cp >= U'\u3041' && cp <= U'\u30FF') || (cp >= U'\u4E00' && cp <= U'\u9FFF') ||
            (cp >= U'\uFF66' && cp <= U'\uFF9F'))
            return true;
    return false;
}

// The header row a kind's CSV begins with: "number,question,...".
std::string englishHeaderRow(quiz::ProgramId id) {
    std::string names;
    for (const std::string& n : layoutOf(id).columnNames())
        names += (names.empty() ? "" : ",") + n;
    return names;
}

// The line without the data it quotes: the texts between double quotes, the quiz's texts and
// the English header row a message asks for.
std::string withoutData(std::string line) {
    std::vector<std::string> data = kData;
    for (const quiz::ProgramId id : kPrograms)
        data.push_back(englishHeaderRow(id));
    for (const std::string& text : data)
        for (std::size_t at; (at = line.find(text)) != std::string::npos;)
            line.erase(at, text.size());
    return std::regex_replace(line, std::regex("\"[^\"]*\""), "\"\"");
}

// The help's lines that are syntax alone: a command as it is typed ("  results KIND --csv")
// and the English column names, which a header row holds as they stand.
bool isSyntax(const std::string& line) {
    static const std::regex command("  [a-z]+ KIND( \\[?--[a-z-]+( [A-Z]+| on\\|off)?\\]?)*");
    if (std::regex_match(line, command))
        return true;
    for (const quiz::ProgramId id : kPrograms) {
        std::string kind(quiz::programName(id));
        kind.resize(8, ' ');
        if (line == "  " + kind + englishHeaderRow(id))
            return true;
    }
    return false;
}

// Why the line is not Japanese; nothing when it is.
std::string untranslated(const std::string& line) {
    if (line.empty() || isSyntax(line))
        return {};
    const std::string rest = withoutData(line);
    if (!holdsKanaOrKanji(rest))
        return "no Japanese";
    for (const quiz::ProgramId id : kPrograms)
        for (const std::string& name : layoutOf(id).columnNames()) {
            const std::regex word("(^|[^A-Za-z0-9_-])" + name + "($|[^A-Za-z0-9_])");
            if (std::regex_search(rest, word))
                return "the English column name " + name;
        }
    return {};
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

TEST(JapaneseOutput, CatchesALineLeftInEnglish) {
    for (const std::string line :
         {"q.csv:2: question is empty", "count: 2", "quiztool: note: question 3 is not present",
          "q.csv:2: question が空です", "question: 地球は丸い。", "name: 日本史",
          "q.csv:2: \"ﾎｳﾎｳ\" is not allowed"})
        EXPECT_NE(untranslated(line), "") << line;
    for (const std::string line :
         {"q.csv:2: 問題が空です", "総問題数: 2", "問題: 地球は丸い。", "  results KIND --csv",
          "  results KIND --by-question [--csv]", "  results KIND --ask-name on|off",
          "  sorena  number,question,answer,explanation,picture",
          "解説: ", "--enable と --csv はいっしょに指定できません"})
        EXPECT_EQ(untranslated(line), "") << line;
}

struct Case {
    std::string what;
    std::vector<std::string> args;
    std::string redirect = {};
    bool dataOut = false; // standard output is data, the same in every language
};

// A quiz folder with something to say about it: a sorena quiz of two questions; beside it
// `foreign`, whose records hold what the editor never writes, `big`, with more records than a
// quiz holds, and `linked`, whose question file is a link.
void makeFolders(const TempFolder& dir) {
    writeFile(dir.path() / "quiz.csv", "number,question,answer,explanation,picture\n"
                                       "1,地球は丸い。,○,,\n"
                                       "2,クジラは魚だ。,×,,whale.png\n");
    ASSERT_EQ(runQuiztool(dir.path(), {"import", "sorena", "quiz.csv"}).status, 0);
    ASSERT_EQ(
        runQuiztool(dir.path(), {"header", "sorena", "--count", "2", "--name", "日本史"}).status,
        0);

    quiz::FileSystem& disk = quiz::diskFileSystem();
    fs::create_directories(dir.path() / "foreign");
    quiz::TrueFalseRecord odd;
    odd.setQuestion("外国の問題");
    quiz::Int16{100}.set(odd.view(), 1); // the answer is neither ○ (-1) nor × (0)
    ASSERT_TRUE(
        quiz::writeRecord(disk, dir / ("foreign/" + std::string(quiz::kTrueFalseFile)), 1, odd));
    quiz::MultipleChoiceQuestionRecord choice;
    choice.setQuestion("外国の問題");
    for (int k = 1; k <= 3; ++k)
        choice.setChoice(k, std::string(1, static_cast<char>('a' + k - 1)));
    choice.setCorrect(4);
    ASSERT_TRUE(quiz::writeRecord(
        disk, dir / ("foreign/" + std::string(quiz::kMultipleChoiceQuestionFile)), 1, choice));
    // Record 2 of foreign/mondai3.txt: an explanation holding a byte no character is made of.
    std::string bytes = testing::readFile(dir.path() / "foreign" / quiz::kTrueFalseFile);
    quiz::TrueFalseRecord second;
    second.setQuestion("外国の問題");
    second.setAnswer(true);
    bytes += std::string(second.view().begin(), second.view().end());
    bytes[quiz::TrueFalseRecord::length + 102] = '\xFF';
    writeFile(dir.path() / "foreign" / quiz::kTrueFalseFile, bytes);

    fs::create_directories(dir.path() / "big");
    writeFile(dir.path() / "big" / quiz::kTrueFalseFile, "");
    fs::resize_file(dir.path() / "big" / quiz::kTrueFalseFile,
                    1001 * quiz::TrueFalseRecord::length);

    fs::create_directories(dir.path() / "linked");
    fs::create_symlink(dir.path() / quiz::kTrueFalseFile,
                       dir.path() / "linked" / quiz::kTrueFalseFile);

    // CSVs to import that fail in every way a row or a file can.
    writeFile(dir.path() / "bad.csv",
              "number,question,answer,explanation,picture\n"
              "1,,○,,\n" // empty question
              "2,0123456789012345678901234567890123456789012345678901234567890,○,,\n" // too long
              "3,abc,○,,ＡＡＡＡＡＡＡＡＡＡa\n" // past its field
              "4,caf\xC3\xA9,○,,\n"              // not storable
              "5,bell\a,○,,\n"                   // control character
              "6,abc,○,,\"a\nb\"\n"              // line break
              "7,\"a\rb\",○,,\n"                 // a lone CR
              "1001,abc,○,,\n"                   // number
              "8,abc,maybe,,\n"                  // not ○ nor ×
              "9,abc\n"                          // fields
              "2,abc,○,,\n"                      // repeated number
              "10,a\"b,○,,\n"                    // stray quote
              "11,\"a\"b,○,,\n"                  // after the quote
              "12,\"never closed,○,,\n");
    writeFile(dir.path() / "header.csv", "番号,question,answer,explanation,picture\n1,abc,○,,\n");
    writeFile(dir.path() / "choice.csv", "number,question,choice1,choice2,choice3,correct,"
                                         "explanation,picture\n1,abc,a,b,c,4,,\n");
    writeFile(dir.path() / "wave.csv",
              "number,question,answer,explanation,picture\n3,\xE3\x80\x9C,○,,\n"); // 〜
    writeFile(dir.path() / "neither.csv", "number,question\n\xFF\n");
    // "ﾎｳﾎｳ" in code page 932 is "γγ" in UTF-8.
    writeFile(
        dir.path() / "twoways.csv",
        "number,question,answer1,answer2,answer3,explanation,picture\n1,\xCE\xB3\xCE\xB3,a,,,,\n");
    writeFile(dir.path() / "big.csv", "number,question,answer,explanation,picture\n");
    fs::resize_file(dir.path() / "big.csv", 17u << 20);
}

const std::vector<Case> kCases = {
    {"help", {"--help"}},
    {"no command", {}},
    {"unknown command", {"frob", "sorena"}},
    {"no kind", {"export"}},
    {"unknown kind", {"export", "nothing"}},
    {"no question number", {"show", "sorena"}},
    {"question number 0", {"show", "sorena", "0"}},
    {"question number past the limit", {"show", "sorena", "1001"}},
    {"no CSV file", {"import", "sorena"}},
    {"too many arguments", {"export", "sorena", "more"}},
    {"unknown option", {"export", "sorena", "--verbose"}},
    {"option without a value", {"export", "sorena", "--dir"}},
    {"empty folder option", {"export", "sorena", "--dir="}},
    {"option twice", {"--dir", "a", "--dir", "b", "export", "sorena"}},
    {"header option elsewhere", {"export", "sorena", "--count", "3"}},
    {"export option elsewhere", {"show", "sorena", "1", "--bom"}},
    {"encoding option elsewhere", {"header", "sorena", "--encoding", "utf-8"}},
    {"results option elsewhere", {"export", "sorena", "--csv"}},
    {"results options together", {"results", "sorena", "--enable", "--csv"}},
    {"unknown encoding", {"export", "sorena", "--encoding", "latin1"}},
    {"unknown format", {"export", "sorena", "--format", "xml"}},
    {"byte order mark in code page 932", {"export", "sorena", "--encoding", "cp932", "--bom"}},
    {"GIFT in code page 932", {"export", "sorena", "--format", "gift", "--encoding", "cp932"}},
    {"output without a name", {"export", "sorena", "-o", ""}},
    {"count not a number", {"header", "sorena", "--count", "abc"}},
    {"count too large", {"header", "sorena", "--count", "1001"}},
    {"name not storable", {"header", "sorena", "--name", "caf\xC3\xA9"}},
    {"name too long", {"header", "sorena", "--name", std::string(31, 'a')}},
    {"name with a line break", {"header", "sorena", "--name", "a\nb"}},
    {"name with a control character", {"header", "sorena", "--name", "a\x1B"}},
    {"folder missing", {"--dir", "nowhere", "export", "sorena"}},
    {"header", {"header", "sorena"}},
    {"header registered", {"header", "sorena", "--count", "2", "--name", "日本史"}},
    {"show", {"show", "sorena", "2"}},
    {"show absent", {"show", "sorena", "5"}},
    {"show foreign answer", {"--dir", "foreign", "show", "sorena", "1"}},
    {"export", {"export", "sorena"}, {}, true},
    {"export foreign answer", {"--dir", "foreign", "export", "sorena"}, {}, true},
    {"export of bytes no character of code page 932",
     {"--dir", "foreign", "export", "sorena", "--encoding", "cp932"},
     {},
     true},
    {"export of too many records", {"--dir", "big", "export", "sorena"}, {}, true},
    {"GIFT foreign answers",
     {"--dir", "foreign", "export", "sorena", "--format", "gift"},
     {},
     true},
    {"GIFT foreign choice", {"--dir", "foreign", "export", "nobuta", "--format", "gift"}, {}, true},
    {"export over a quiz file", {"export", "sorena", "-o", quiz::kTrueFalseFile}},
    {"export to a full disk", {"export", "sorena"}, ">/dev/full"},
    {"import refused rows", {"import", "sorena", "bad.csv"}},
    {"import mixed header row", {"import", "sorena", "header.csv"}},
    {"import wrong choice", {"import", "nobuta", "choice.csv"}},
    {"import missing file", {"import", "sorena", "missing.csv"}},
    {"import neither encoding", {"import", "sorena", "neither.csv"}},
    {"import two readings", {"import", "torema", "twoways.csv"}},
    {"import not the named encoding", {"import", "sorena", "neither.csv", "--encoding", "utf-8"}},
    {"import too large", {"import", "sorena", "big.csv"}},
    {"import too large from standard input", {"import", "sorena", "-"}, "</dev/zero"},
    {"import through a link", {"--dir", "linked", "import", "sorena", "wave.csv"}},
    {"import with a stored form", {"import", "sorena", "wave.csv"}},
    {"results without a record", {"results", "sorena"}},
    {"results switched on", {"results", "sorena", "--enable"}},
    {"results on already", {"results", "sorena", "--enable"}},
    {"results without runs", {"results", "sorena"}},
    {"results as CSV", {"results", "sorena", "--csv"}, {}, true},
    {"results by question without runs", {"results", "sorena", "--by-question"}},
    {"results by question as CSV", {"results", "sorena", "--by-question", "--csv"}},
};

TEST(JapaneseOutput, EveryLineOfEveryCommandIsJapanese) {
    // The locale must exist for setlocale to take it: scripts/install-deps.sh generates it.
    ASSERT_NE(std::setlocale(LC_MESSAGES, kJapanese.c_str()), nullptr)
        << "the locale " << kJapanese << " is missing: run scripts/install-deps.sh";
    std::setlocale(LC_MESSAGES, "C");
    // Two folders alike, one for each language: a command that changes its folder changes
    // both in the same way.
    const TempFolder english;
    const TempFolder japanese;
    makeFolders(english);
    makeFolders(japanese);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const ProgramRun en = runQuiztool(english.path(), c.args, c.redirect, kEnglish);
        const ProgramRun ja = runQuiztool(japanese.path(), c.args, c.redirect, kJapanese);
        EXPECT_EQ(ja.status, en.status);
        EXPECT_NE(ja.out + ja.err, "") << "nothing to check";
        if (c.dataOut)
            EXPECT_EQ(ja.out, en.out);
        else
            EXPECT_NE(ja.out + ja.err, en.out + en.err) << "nothing was translated";
        for (const std::string& line : linesOf((c.dataOut ? "" : ja.out) + ja.err))
            EXPECT_EQ(untranslated(line), "") << line;
    }
}

} // namespace
} // namespace quiztool
