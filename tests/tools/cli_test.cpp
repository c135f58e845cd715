// The real quiztool program run on real folders: what the shell sees (exit status, standard
// output and error), the files on disk, and the sample quizzes.

#include "core/records/cp932.hpp"
#include "core/records/file_system.hpp"
#include "core/records/quiz_header.hpp"
#include "kinds/free_answer/free_answer_records.hpp"
#include "kinds/multiple_choice/multiple_choice_records.hpp"
#include "kinds/true_false/true_false_records.hpp"
#include "program_run.hpp"
#include "tools/quiztool/csv.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <string>

namespace quiztool {
namespace {

namespace fs = std::filesystem;

using testing::kEnglish;
using testing::kJapanese;
using testing::ProgramRun;
using testing::readFile;
using testing::runQuiztool;
using testing::TempFolder;
using testing::writeFile;

// Folder of the sample quizzes, set by a build-time macro; the sample tests read <kind>.csv and
// README.md from it.
const std::string kSamples = QUIZTOOL_SAMPLES_DIR;

// Help goes to standard output with status 0 and nothing on standard error, while an unknown kind
// is a usage error: status 2, empty standard output, and one message on standard error that points
// to --help.
TEST(Cli, HelpAndUsageErrors) {
    const TempFolder dir;
    const ProgramRun help = runQuiztool(dir.path(), {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("import KIND FILE"), std::string::npos);
    EXPECT_EQ(help.err, "");

    const ProgramRun bad = runQuiztool(dir.path(), {"export", "nothing"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err, "quiztool: unknown kind 'nothing' (torema, sorena or nobuta) (see "
                       "'quiztool --help')\n");
    // Neither the help nor the refused export may leave any file in the folder.
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

// With no quiz files present, export gives only the header row, show of question 1 still succeeds,
// and header reports count 0 with an empty name; none of these reads may create a file.
TEST(Cli, ExportOfAnEmptyFolderCreatesNoFile) {
    const TempFolder dir;
    for (const char* kind : {"torema", "sorena", "nobuta"}) {
        const ProgramRun r = runQuiztool(dir.path(), {"export", kind});
        EXPECT_EQ(r.status, 0) << r.err;
        // parseCsv counts the header line as a row, so a size of 1 means no question rows.
        EXPECT_EQ(parseCsv(r.out).size(), 1u);
        const ProgramRun show = runQuiztool(dir.path(), {"show", kind, "1"});
        EXPECT_EQ(show.status, 0);
        const ProgramRun header = runQuiztool(dir.path(), {"header", kind});
        EXPECT_EQ(header.out, "count: 0\nname: \n");
    }
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

// A --dir that does not exist is a runtime error with status 1, unlike the usage errors, which
// exit with 2.
TEST(Cli, MissingFolderIsAnError) {
    const TempFolder dir;
    const ProgramRun r = runQuiztool(dir.path(), {"export", "sorena", "--dir", "nowhere"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "quiztool: nowhere is not a folder\n");
}

// Three multiple-choice records are written straight to disk, exported to CSV, then imported into
// a fresh folder; both record files must come back byte for byte, with no other file beside them.
TEST(Cli, RoundTripOnDiskGivesTheSameBytes) {
    const TempFolder original;
    quiz::FileSystem& disk = quiz::diskFileSystem();
    for (int n = 1; n <= 3; ++n) {
        quiz::MultipleChoiceQuestionRecord q;
        // Each question holds a comma, a CR LF and quotes, so the CSV has to quote the field and
        // double the quotes, and the round trip must undo both.
        q.setQuestion("問題" + std::to_string(n) + ",\r\n\"二行目\"");
        q.setChoice(1, "一");
        q.setChoice(2, "二");
        q.setChoice(3, "三");
        q.setCorrect(static_cast<std::int16_t>(n));
        // Only question 2 has a picture and question 3 has no explanation, so empty and filled
        // fields both make the trip.
        q.setPicture(n == 2 ? "b.jpg" : "");
        quiz::MultipleChoiceExplanationRecord x;
        x.setExplanation(n == 3 ? "" : "解説 " + std::to_string(n));
        ASSERT_TRUE(quiz::writeRecord(disk, original / quiz::kMultipleChoiceQuestionFile, n, q));
        ASSERT_TRUE(quiz::writeRecord(disk, original / quiz::kMultipleChoiceExplanationFile, n, x));
    }
    const ProgramRun exported = runQuiztool(original.path(), {"export", "nobuta"});
    ASSERT_EQ(exported.status, 0) << exported.err;

    const TempFolder copy;
    writeFile(copy.path() / "quiz.csv", exported.out);
    // The subfolder is made first, because import into a --dir that does not exist fails.
    fs::create_directory(copy.path() / "q");
    const ProgramRun imported =
        runQuiztool(copy.path(), {"import", "--dir", "q", "nobuta", "quiz.csv"});
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, "imported 3 questions\n");
    for (const char* f : {quiz::kMultipleChoiceQuestionFile, quiz::kMultipleChoiceExplanationFile})
        EXPECT_EQ(readFile(copy.path() / "q" / f), readFile(original.path() / f)) << f;
    // Exactly two entries: the import left nothing besides the two record files, such as a journal
    // or a temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(copy.path() / "q"), fs::directory_iterator()),
              2);
}

TEST(Cli, RejectedImportNamesFileAndLineAndLeavesTheFolderAlone) {
    const TempFolder dir;
    writeFile(dir.path() / "bad.csv", "number,question,answer,explanation,picture\n"
                                      "1,\"二行\n目\",○,,\n"
                                      "2,問題,△,,\n");
    const ProgramRun r = runQuiztool(dir.path(), {"import", "sorena", "bad.csv"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    // Each bad row is reported as file:line: reason, followed by a summary line with the count of
    // failing rows.
    EXPECT_EQ(r.err, "bad.csv:4: answer must be ○ or ×, not \"△\"\n"
                     "quiztool: bad.csv: 1 row fails the checks; nothing was written\n");
    EXPECT_FALSE(fs::exists(dir.path() / quiz::kTrueFalseFile));
}

// Directories placed where files must be written make the writes fail; the tool must report each
// failure with status 1 and never claim success.
TEST(Cli, WriteFailuresAreReportedNotHidden) {
    const TempFolder dir;
    writeFile(dir.path() / "ok.csv",
              "number,question,answer,explanation,picture\r\n1,問題,○,,\r\n");
    // A folder where the question file should be: it can be neither replaced nor written.
    fs::create_directory(dir.path() / quiz::kTrueFalseFile);
    // A directory named qcount.txt makes the later header write fail, as the expected message
    // below shows.
    fs::create_directory(dir.path() / "qcount.txt");
    const ProgramRun imported = runQuiztool(dir.path(), {"import", "sorena", "ok.csv"});
    EXPECT_EQ(imported.status, 1);
    EXPECT_EQ(imported.out, "");
    // The import fails before any record is stored and says that nothing was written.
    EXPECT_EQ(imported.err, "quiztool: cannot write mondai3.txt; nothing was written\n");

    const ProgramRun header = runQuiztool(dir.path(), {"header", "sorena", "--count", "1"});
    EXPECT_EQ(header.status, 1);
    EXPECT_EQ(header.err, "quiztool: cannot write qcount.txt\n");

    // The third argument is a shell redirection; every write to /dev/full fails for lack of space,
    // so the help cannot be printed and the tool must exit 1 instead of 0.
    const ProgramRun full = runQuiztool(dir.path(), {"--help"}, ">/dev/full");
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err, "quiztool: cannot write to standard output\n");
}

// Setting the count and name writes qcount2.txt with exactly the bytes that QuizHeader builds for
// the same values, and reading it back prints them.
TEST(Cli, HeaderRegistersAndShows) {
    const TempFolder dir;
    const ProgramRun set =
        runQuiztool(dir.path(), {"header", "torema", "--count", "12", "--name", "日本史"});
    EXPECT_EQ(set.status, 0) << set.err;
    quiz::QuizHeader expected;
    expected.setCount(12);
    expected.setName("日本史");
    EXPECT_EQ(readFile(dir.path() / "qcount2.txt"),
              std::string(expected.bytes.begin(), expected.bytes.end()));
    EXPECT_EQ(runQuiztool(dir.path(), {"header", "torema"}).out, "count: 12\nname: 日本史\n");

    // 1001 is one past the 1000-question limit the tool states elsewhere; the refusal must leave
    // the stored header as it was.
    const ProgramRun tooMany = runQuiztool(dir.path(), {"header", "torema", "--count", "1001"});
    EXPECT_EQ(tooMany.status, 2); // a bad option value is a usage error
    EXPECT_EQ(runQuiztool(dir.path(), {"header", "torema"}).out, "count: 12\nname: 日本史\n");
}

// After a valid count of 5 is stored, each bad value must exit 2 with nothing on standard output
// and leave the count at 5. The bad values are a negative count in either option form, "-0", text,
// a count above 1000, and a name holding an escape byte or a line break.
TEST(Cli, HeaderValuesAreCheckedAsTheEditorChecksThem) {
    const TempFolder dir;
    ASSERT_EQ(runQuiztool(dir.path(), {"header", "sorena", "--count", "5"}).status, 0);
    // A count below zero is a number no program can play or edit: refused, however written.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"header", "sorena", "--count", "-5"},
          {"header", "sorena", "--count=-5"},
          {"header", "sorena", "--count", "-0"},
          {"header", "sorena", "--count", "abc"},
          {"header", "sorena", "--count", "1001"},
          {"header", "sorena", "--name", "名前\x1B[2J"},
          {"header", "sorena", "--name", "一行目\n二行目"}}) {
        const ProgramRun r = runQuiztool(dir.path(), args);
        EXPECT_EQ(r.status, 2) << args.back();
        EXPECT_EQ(r.out, "");
        // The escape byte must not reach the terminal: the message has to show it in some other
        // form.
        EXPECT_EQ(r.err.find('\x1B'), std::string::npos) << "the character is named, not written";
        EXPECT_NE(r.err.find("(see 'quiztool --help')"), std::string::npos) << r.err;
    }
    EXPECT_EQ(runQuiztool(dir.path(), {"header", "sorena"}).out, "count: 5\nname: \n");
}

// -o may never name one of the quiz folder's own files, however the path reaches it: dot segments,
// a hard link, a symlink to the file or to the folder. Quiz files that do not exist yet (header,
// journal, results) are refused too, and each is named by its place inside the quiz folder.
TEST(Cli, ExportOutputNeverReplacesAQuizFile) {
    const TempFolder dir;
    fs::create_directory(dir.path() / "Q");
    quiz::FileSystem& disk = quiz::diskFileSystem();
    quiz::FreeAnswerQuestionRecord q;
    q.setQuestion("問題");
    q.setAnswer1("答え");
    ASSERT_TRUE(quiz::writeRecord(disk, dir / "Q/mondai2.txt", 1, q));
    const std::string question = readFile(dir.path() / "Q/mondai2.txt");
    // hard.txt is the same file under another name, so a comparison of paths alone would not catch
    // it.
    fs::create_hard_link(dir.path() / "Q/mondai2.txt", dir.path() / "hard.txt");
    fs::create_symlink("Q/mondai2.txt", dir.path() / "soft.txt");
    fs::create_directory_symlink("Q", dir.path() / "L");
    // output is what -o gets; replaced is the quiz file the error message must name for it.
    struct Case {
        std::string output;
        std::string replaced;
    };
    for (const Case& c :
         {Case{"Q/mondai2.txt", "Q/mondai2.txt"}, Case{"Q/./mondai2.txt", "Q/mondai2.txt"},
          Case{"./Q/../Q/mondai2.txt", "Q/mondai2.txt"}, Case{"hard.txt", "Q/mondai2.txt"},
          Case{"soft.txt", "Q/mondai2.txt"}, Case{"L/mondai2.txt", "Q/mondai2.txt"},
          // Not there yet: named in the quiz folder, however the folder is named.
          Case{"Q/qcount2.txt", "Q/qcount2.txt"},
          Case{"L/.mondai2.txt.journal", "Q/.mondai2.txt.journal"},
          Case{"L/results-nobuta.csv", "Q/results-nobuta.csv"}}) {
        const ProgramRun r =
            runQuiztool(dir.path(), {"--dir", "Q", "export", "torema", "-o", c.output});
        EXPECT_EQ(r.status, 1) << c.output;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "quiztool: writing " + c.output + " would replace " + c.replaced +
                             ", one of the quiz's own files; nothing was written (choose another "
                             "name or folder)\n");
    }
    // After all the refusals the question file is unchanged, and the files that did not exist were
    // not created.
    EXPECT_EQ(readFile(dir.path() / "Q/mondai2.txt"), question);
    EXPECT_FALSE(fs::exists(dir.path() / "Q/qcount2.txt"));
    EXPECT_FALSE(fs::exists(dir.path() / "Q/results-nobuta.csv"));

    // A file beside the quiz files under a name of its own is allowed; it gets the CSV with CR LF
    // line ends.
    const ProgramRun beside =
        runQuiztool(dir.path(), {"--dir", "Q", "export", "torema", "-o", "Q/quiz.csv"});
    EXPECT_EQ(beside.status, 0) << beside.err;
    EXPECT_EQ(readFile(dir.path() / "Q/quiz.csv"),
              "number,question,answer1,answer2,answer3,explanation,picture\r\n"
              "1,問題,答え,,,,\r\n");
}

// --- the sample quizzes ---------------------------------------------------------------------

struct Sample {
    // Given on the command line, and used to find <kind>.csv and <kind>.gift.
    std::string kind;
    std::string name; // the quiz name the samples' README suggests
};

// Lets googletest name a failing parameter by its kind alone.
void PrintTo(const Sample& s, std::ostream* os) {
    *os << s.kind;
}

class SampleQuiz : public ::testing::TestWithParam<Sample> {};

// Each sample must hold 9 to 13 rows (the header plus 8 to 12 questions), import with nothing on
// standard error, export back to the identical text, and accept the suggested name, which must
// appear in README.md.
TEST_P(SampleQuiz, ImportsWithoutErrorAndExportsBackUnchanged) {
    const Sample& s = GetParam();
    const std::string csvPath = kSamples + "/" + s.kind + ".csv";
    const std::string csv = readFile(csvPath);
    const auto rows = parseCsv(csv);
    ASSERT_GE(rows.size(), 9u);
    ASSERT_LE(rows.size(), 13u);

    const TempFolder dir;
    const ProgramRun imported = runQuiztool(dir.path(), {"import", s.kind, csvPath});
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.err, "");
    // rows.size() - 1 leaves out the header row; with 11 rows the tool must report 10 questions.
    EXPECT_EQ(imported.out, "imported " + std::to_string(rows.size() - 1) + " questions\n");
    EXPECT_EQ(runQuiztool(dir.path(), {"export", s.kind}).out, csv);

    const ProgramRun named =
        runQuiztool(dir.path(), {"header", s.kind, "--count", std::to_string(rows.size() - 1),
                                 "--name", s.name});
    EXPECT_EQ(named.status, 0) << named.err;
    EXPECT_NE(readFile(kSamples + "/README.md").find(s.name), std::string::npos);
}

// With its name set, each sample's GIFT export must match a stored fixture file byte for byte.
TEST_P(SampleQuiz, ExportsToGiftAsTheHandCheckedFixture) {
    const Sample& s = GetParam();
    const TempFolder dir;
    ASSERT_EQ(runQuiztool(dir.path(), {"import", s.kind, kSamples + "/" + s.kind + ".csv"}).status,
              0);
    ASSERT_EQ(runQuiztool(dir.path(), {"header", s.kind, "--name", s.name}).status, 0);
    const ProgramRun gift = runQuiztool(dir.path(), {"export", s.kind, "--format", "gift"});
    EXPECT_EQ(gift.status, 0);
    EXPECT_EQ(gift.err, "");
    EXPECT_EQ(gift.out, readFile(std::string(QUIZTOOL_FIXTURES_DIR) + "/" + s.kind + ".gift"));
}

// The sample, converted to code page 932 with an extra row of commas only, is fed through standard
// input as "-". It must import to the same quiz, which exports the original text as UTF-8 and the
// converted text with --encoding cp932.
TEST_P(SampleQuiz, ImportsFromStandardInputInCodePage932) {
    const Sample& s = GetParam();
    const TempFolder dir;
    const std::string csv = readFile(kSamples + "/" + s.kind + ".csv");
    // The appended row has only empty fields; since the export equals the original, it adds no
    // question.
    writeFile(dir.path() / "sjis.csv", quiz::toCp932(csv) + ",,,,,,,\r\n");
    const ProgramRun imported = runQuiztool(dir.path(), {"import", s.kind, "-"}, "<sjis.csv");
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(runQuiztool(dir.path(), {"export", s.kind}).out, csv);
    EXPECT_EQ(runQuiztool(dir.path(), {"export", s.kind, "--encoding", "cp932"}).out,
              quiz::toCp932(csv));
}

// The lambda names each instance by its kind, so a failure shows as, for example, .../torema.
INSTANTIATE_TEST_SUITE_P(Samples, SampleQuiz,
                         ::testing::Values(Sample{"torema", "世界の首都"},
                                           Sample{"sorena", "理科の○×クイズ"},
                                           Sample{"nobuta", "日本の地理と歴史"}),
                         [](const auto& p) { return p.param.kind; });

// --- version, language, files far larger than a quiz -------------------------------------

TEST(Cli, VersionIsTheProjectVersion) {
    const TempFolder dir;
    const ProgramRun r = runQuiztool(dir.path(), {"--version"});
    EXPECT_EQ(r.status, 0);
    // QUIZKIT_VERSION comes from the build, so the test follows the project version without edits.
    EXPECT_EQ(r.out, std::string("quiztool (quizkit) ") + QUIZKIT_VERSION + "\n");
}

// setlocale is only a check that the Japanese locale is installed; the fourth argument of
// runQuiztool sets the program's locale. Usage errors, rejected rows and help must then be in
// Japanese, while command and column names in the help stay as typed.
TEST(Cli, SpeaksJapaneseUnderAJapaneseLocale) {
    // The locale must exist for setlocale to take it: scripts/install-deps.sh generates it.
    ASSERT_NE(std::setlocale(LC_MESSAGES, kJapanese.c_str()), nullptr)
        << "the locale " << kJapanese << " is missing: run scripts/install-deps.sh";
    // Puts this test process back on the C message locale after the check.
    std::setlocale(LC_MESSAGES, "C");
    const TempFolder dir;
    const ProgramRun bad = runQuiztool(dir.path(), {"export", "nothing"}, {}, kJapanese);
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.err, "quiztool: 「nothing」という種類はありません。種類は torema、sorena、"
                       "nobuta のどれかです。使い方は quiztool --help で確かめてください\n");
    writeFile(dir.path() / "q.csv", "number,question,answer,explanation,picture\n1,,○,,\n");
    const ProgramRun rejected =
        runQuiztool(dir.path(), {"import", "sorena", "q.csv"}, {}, kJapanese);
    EXPECT_EQ(rejected.err,
              "q.csv:2: 問題が空です\n"
              "quiztool: q.csv: 1行が検査を通りませんでした。何も書き込んでいません\n");
    const ProgramRun help = runQuiztool(dir.path(), {"--help"}, {}, kJapanese);
    EXPECT_NE(help.out.find("使い方: quiztool"), std::string::npos);
    // The names the user types stay as they are.
    EXPECT_NE(help.out.find("\n  import KIND FILE  "), std::string::npos);
    EXPECT_NE(help.out.find("\n  torema  number,question,answer1"), std::string::npos);
    // Without the locale argument the help has no Japanese at all.
    EXPECT_EQ(runQuiztool(dir.path(), {"--help"}).out.find("使い方"), std::string::npos);
}

// After the first record is written, both free-answer files are grown to 20 GiB of holes. Export,
// show, GIFT and import must read only as far as a quiz can go, finish, and leave both file sizes
// unchanged.
TEST(Cli, SparseFilesOfManyGigabytesAreReadOnlyAsFarAsAQuizGoes) {
    const TempFolder dir;
    quiz::FileSystem& disk = quiz::diskFileSystem();
    quiz::FreeAnswerQuestionRecord q;
    q.setQuestion("最初の問題");
    q.setAnswer1("答え");
    ASSERT_TRUE(quiz::writeRecord(disk, dir / quiz::kFreeAnswerQuestionFile, 1, q));
    writeFile(dir.path() / quiz::kFreeAnswerExtraFile, "");
    // 20 << 30 bytes is 20 GiB, far beyond any quiz or the 16 MiB limit on a CSV.
    constexpr std::uintmax_t kSize = 20ull << 30; // holes: no disk space is taken
    for (const char* f : {quiz::kFreeAnswerQuestionFile, quiz::kFreeAnswerExtraFile})
        fs::resize_file(dir.path() / f, kSize);
    const ProgramRun exported = runQuiztool(dir.path(), {"export", "torema"});
    EXPECT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(exported.out, "number,question,answer1,answer2,answer3,explanation,picture\r\n"
                            "1,最初の問題,答え,,,,\r\n");
    // Question 1000 lies inside the holes, and showing it must still succeed.
    const ProgramRun shown = runQuiztool(dir.path(), {"show", "torema", "1000"});
    EXPECT_EQ(shown.status, 0) << shown.err;
    const ProgramRun gift = runQuiztool(dir.path(), {"export", "torema", "--format", "gift"});
    EXPECT_EQ(gift.out, "::1::最初の問題{\n=答え\n}\n\n");
    // The size check shows that reading did not truncate the file.
    EXPECT_EQ(fs::file_size(dir.path() / quiz::kFreeAnswerQuestionFile), kSize);

    // Import reads and rewrites only the records it stores, never the rest of the file. (This
    // short CSV is valid code page 932 as well, as "莠後▽逶ｮ": its encoding is named.)
    writeFile(dir.path() / "q.csv", "number,question,answer1,answer2,answer3,explanation,picture\n"
                                    "2,二つ目,答え2,,,,\n");
    const ProgramRun imported =
        runQuiztool(dir.path(), {"import", "torema", "--encoding", "utf-8", "q.csv"});
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(runQuiztool(dir.path(), {"export", "torema"}).out,
              "number,question,answer1,answer2,answer3,explanation,picture\r\n"
              "1,最初の問題,答え,,,,\r\n"
              "2,二つ目,答え2,,,,\r\n");
    // Record 2 was written in place: both files keep their 20 GiB size instead of being rewritten
    // whole.
    for (const char* f : {quiz::kFreeAnswerQuestionFile, quiz::kFreeAnswerExtraFile})
        EXPECT_EQ(fs::file_size(dir.path() / f), kSize) << f;
}

// Bytes that are valid in both UTF-8 and code page 932 but give different text are refused without
// --encoding. The error names the row's line and shows both readings, and nothing is written;
// naming cp932 then stores the code page 932 reading.
TEST(Cli, AFileThatReadsTwoWaysIsRefusedSayingHowToChoose) {
    const TempFolder dir;
    // "ﾎｳﾎｳ" in code page 932 is "γγ" in UTF-8.
    writeFile(dir.path() / "q.csv", "number,question,answer1,answer2,answer3,explanation,picture\n"
                                    "1,\xCE\xB3\xCE\xB3,a,,,,\n");
    const ProgramRun r = runQuiztool(dir.path(), {"import", "torema", "q.csv"}, {}, kJapanese);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "q.csv:2: このファイルは UTF-8 としても（\"1,γγ,a,,,,\"）シフトJISとしても"
                     "（\"1,ﾎｳﾎｳ,a,,,,\"）読めて、読み方によって文字が変わります。どちらで"
                     "保存したのか、--encoding utf-8 か --encoding cp932 で指定してください\n");
    EXPECT_FALSE(fs::exists(dir.path() / quiz::kFreeAnswerQuestionFile));
    const ProgramRun named =
        runQuiztool(dir.path(), {"import", "torema", "--encoding", "cp932", "q.csv"});
    EXPECT_EQ(named.status, 0) << named.err;
    EXPECT_NE(runQuiztool(dir.path(), {"show", "torema", "1"}).out.find("\nquestion: ﾎｳﾎｳ\n"),
              std::string::npos);
}

// A 20 GiB sparse CSV is refused from its size, without being read. /dev/zero on standard input
// never ends, so the 16 MiB limit must also hold while reading; neither attempt creates the
// true/false file.
TEST(Cli, ACsvOfManyGigabytesOrAnEndlessInputIsRefusedUnread) {
    const TempFolder dir;
    writeFile(dir.path() / "big.csv", "number,question,answer,explanation,picture\r\n");
    fs::resize_file(dir.path() / "big.csv", 20ull << 30); // holes: no disk space is taken
    const ProgramRun file = runQuiztool(dir.path(), {"import", "sorena", "big.csv"});
    EXPECT_EQ(file.status, 1);
    EXPECT_EQ(file.err, "quiztool: big.csv is larger than 16 MiB, far more than a quiz of 1000 "
                        "questions takes; it was not read, and nothing was written\n");

    const ProgramRun endless = runQuiztool(dir.path(), {"import", "sorena", "-"}, "</dev/zero");
    EXPECT_EQ(endless.status, 1);
    EXPECT_EQ(endless.err, "quiztool: (standard input) is larger than 16 MiB, far more than a "
                           "quiz of 1000 questions takes; it was not read, and nothing was "
                           "written\n");
    EXPECT_FALSE(fs::exists(dir.path() / quiz::kTrueFalseFile));
}

} // namespace
} // namespace quiztool
