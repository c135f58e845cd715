// Export and import against an in-memory folder: round trips that must give back the very
// same bytes, rejected imports that must leave every byte alone, and the corners of
// reading foreign or incomplete files.

#include "tool_test_support.hpp"
#include "tools/quiztool/csv.hpp"
#include "tools/quiztool/text_encoding.hpp"

#include "core/records/cp932.hpp"
#include "kinds/free_answer/free_answer_records.hpp"
#include "kinds/multiple_choice/multiple_choice_records.hpp"
#include "kinds/true_false/true_false_records.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <streambuf>
#include <tuple>

namespace quiztool {
namespace {

using quiz::MemoryFileSystem;
using testing::put;
using testing::repeat;
using testing::runTool;

// --- quizzes written as the editor writes them ----------------------------------------------

void writeToremaQuiz(MemoryFileSystem& fs) {
    struct Q {
        std::string question, answer1, answer2, answer3, explanation, picture;
    };
    // The texts hold a comma and double quotes that CSV must quote, CR LF inside fields and a
    // leading blank; the third question fills its fields: 75 full-width characters take the 150
    // question bytes, 25 the 50 of an answer, 50 the 100 of the explanation.
    const std::vector<Q> qs = {
        {"日本の首都は？", "東京", "とうきょう", "トウキョウ", "国会議事堂があります。", ""},
        {"  字下げした問題,\"引用\"付き", "答え, です", "", "", "一行目\r\n二行目", "map.jpg"},
        {repeat("長", 75), repeat("答", 25), repeat("二", 25), repeat("3", 50), repeat("解", 50),
         repeat("p", 50)},
        {"最後の問題\r\n改行あり", "A", "", "c", "", ""},
    };
    // Question i goes to record i + 1 of both files: the question file holds question, answer1 and
    // picture, the extra file explanation, answer2 and answer3.
    for (std::size_t i = 0; i < qs.size(); ++i) {
        quiz::FreeAnswerQuestionRecord q;
        q.setQuestion(qs[i].question);
        q.setAnswer1(qs[i].answer1);
        q.setPicture(qs[i].picture);
        quiz::FreeAnswerExtraRecord x;
        x.setExplanation(qs[i].explanation);
        x.setAnswer2(qs[i].answer2);
        x.setAnswer3(qs[i].answer3);
        put(fs, quiz::kFreeAnswerQuestionFile, static_cast<long long>(i + 1), q);
        put(fs, quiz::kFreeAnswerExtraFile, static_cast<long long>(i + 1), x);
    }
}

void writeSorenaQuiz(MemoryFileSystem& fs) {
    struct Q {
        std::string question;
        bool right;
        std::string explanation, picture;
    };
    // The third question's 50 full-width characters fill the 100-byte question field; the second
    // explanation needs quoting for its comma, CR LF and quotes.
    const std::vector<Q> qs = {
        {"地球は丸い。", true, "人工衛星から見ても丸いです。", ""},
        {"クジラは魚だ。", false, "ほ乳類です,\r\n\"念のため\"", "whale.png"},
        {repeat("長", 50), true, repeat("解", 50), repeat("p", 20)},
        {" 先頭の空白", false, "", ""},
    };
    for (std::size_t i = 0; i < qs.size(); ++i) {
        quiz::TrueFalseRecord r;
        r.setQuestion(qs[i].question);
        r.setAnswer(qs[i].right);
        r.setExplanation(qs[i].explanation);
        r.setPicture(qs[i].picture);
        put(fs, quiz::kTrueFalseFile, static_cast<long long>(i + 1), r);
    }
}

void writeNobutaQuiz(MemoryFileSystem& fs) {
    struct Q {
        std::string question, c1, c2, c3;
        std::int16_t correct;
        std::string explanation, picture;
    };
    // The correct choice is 1, 2 and 3 in turn, and the second question mixes quotes, a comma and
    // CR LF.
    const std::vector<Q> qs = {
        {"いちばん高い山は？", "富士山", "北岳", "槍ヶ岳", 1, "3776メートルです。", ""},
        {"\"いちばん\"長い川は,\r\nどれ？", "利根川", "信濃川", "石狩川", 2, "", "river.bmp"},
        {repeat("問", 50), repeat("一", 15), repeat("二", 15), repeat("三", 15), 3,
         repeat("解", 50), repeat("p", 20)},
    };
    for (std::size_t i = 0; i < qs.size(); ++i) {
        quiz::MultipleChoiceQuestionRecord q;
        q.setQuestion(qs[i].question);
        q.setChoice(1, qs[i].c1);
        q.setChoice(2, qs[i].c2);
        q.setChoice(3, qs[i].c3);
        q.setCorrect(qs[i].correct);
        q.setPicture(qs[i].picture);
        quiz::MultipleChoiceExplanationRecord x;
        x.setExplanation(qs[i].explanation);
        put(fs, quiz::kMultipleChoiceQuestionFile, static_cast<long long>(i + 1), q);
        put(fs, quiz::kMultipleChoiceExplanationFile, static_cast<long long>(i + 1), x);
    }
}

// A kind's name on the command line, the function that writes its sample quiz, and the quiz files
// of that kind, which the round trips compare byte for byte.
struct KindCase {
    std::string kind;
    void (*write)(MemoryFileSystem&);
    std::vector<std::string> files;
};

void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.kind;
}

// The order torema, sorena, nobuta matters: JapaneseHeaderRow picks entries by index.
const std::vector<KindCase> kKinds = {
    {"torema", writeToremaQuiz, {quiz::kFreeAnswerQuestionFile, quiz::kFreeAnswerExtraFile}},
    {"sorena", writeSorenaQuiz, {quiz::kTrueFalseFile}},
    {"nobuta",
     writeNobutaQuiz,
     {quiz::kMultipleChoiceQuestionFile, quiz::kMultipleChoiceExplanationFile}},
};

class RoundTrip : public ::testing::TestWithParam<KindCase> {};

TEST_P(RoundTrip, ExportThenImportIntoAnEmptyFolderGivesTheSameBytes) {
    const KindCase& c = GetParam();
    MemoryFileSystem original;
    c.write(original);
    const auto exported = runTool(original, {"export", c.kind});
    ASSERT_EQ(exported.status, 0) << exported.err;
    // The sample quizzes hold nothing export has to change, so it warns of nothing.
    EXPECT_EQ(exported.err, "");

    MemoryFileSystem fresh;
    fresh.files["quiz.csv"] = exported.out;
    const auto imported = runTool(fresh, {"import", c.kind, "quiz.csv"});
    ASSERT_EQ(imported.status, 0) << imported.err;
    // Rows parsed from the export, less the header row, give the count import must report.
    const auto rows = parseCsv(exported.out).size() - 1;
    EXPECT_EQ(imported.out, "imported " + std::to_string(rows) + " questions\n");

    // The CSV is removed first, so the size check proves import wrote exactly the kind's own files
    // and nothing else.
    fresh.files.erase("quiz.csv");
    EXPECT_EQ(fresh.files.size(), c.files.size()) << "import wrote some other file";
    for (const std::string& f : c.files) {
        ASSERT_TRUE(fresh.exists(f)) << f;
        EXPECT_EQ(fresh.at(f), original.at(f)) << f << " differs";
    }
}

// Names each instance after its kind.
INSTANTIATE_TEST_SUITE_P(Kinds, RoundTrip, ::testing::ValuesIn(kKinds),
                         [](const auto& p) { return p.param.kind; });

// --- export ---------------------------------------------------------------------------------

TEST(Export, WritesHeaderAndRowsAsCsvWithoutFillBlanks) {
    MemoryFileSystem fs;
    writeSorenaQuiz(fs);
    const auto r = runTool(fs, {"export", "sorena"});
    ASSERT_EQ(r.status, 0);
    // Trailing fill blanks are dropped, the leading blank of question 4 is kept, and the field
    // with a comma, CR LF and quotes is quoted with each quote doubled.
    EXPECT_EQ(r.out,
              std::string("number,question,answer,explanation,picture\r\n"
                          "1,地球は丸い。,○,人工衛星から見ても丸いです。,\r\n"
                          "2,クジラは魚だ。,×,\"ほ乳類です,\r\n\"\"念のため\"\"\",whale.png\r\n") +
                  "3," + repeat("長", 50) + ",○," + repeat("解", 50) + "," + repeat("p", 20) +
                  "\r\n" + "4, 先頭の空白,×,,\r\n");
}

// With no quiz files, export writes just the header row and creates none of them.
TEST(Export, MissingFilesAreAnEmptyQuizAndAreNotCreated) {
    for (const char* kind : {"torema", "sorena", "nobuta"}) {
        MemoryFileSystem fs;
        const auto r = runTool(fs, {"export", kind});
        EXPECT_EQ(r.status, 0) << kind;
        EXPECT_EQ(parseCsv(r.out).size(), 1u) << kind << ": only the header row";
        EXPECT_TRUE(fs.files.empty()) << kind << ": export created a file";
    }
}

// Without the explanation file, every explanation reads as empty while the question file's fields
// come out as stored; 4 rows are the header and 3 questions.
TEST(Export, MissingSecondFileReadsAsEmptyFieldsAndIsNotCreated) {
    MemoryFileSystem fs;
    writeNobutaQuiz(fs);
    fs.files.erase(quiz::kMultipleChoiceExplanationFile);
    const auto r = runTool(fs, {"export", "nobuta"});
    ASSERT_EQ(r.status, 0);
    const auto rows = parseCsv(r.out);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1].fields, (std::vector<std::string>{"1", "いちばん高い山は？", "富士山", "北岳",
                                                        "槍ヶ岳", "1", "", ""}));
    EXPECT_FALSE(fs.exists(quiz::kMultipleChoiceExplanationFile));
}

TEST(Export, ShortSecondFileReadsPastItsEndAsEmpty) {
    MemoryFileSystem fs;
    writeToremaQuiz(fs);
    // Cut to one record, the extra file has nothing for question 2 onward: their answer2 (field 3)
    // and explanation (field 5) read as empty, and the file is neither extended nor changed.
    fs.files[quiz::kFreeAnswerExtraFile].resize(
        quiz::FreeAnswerExtraRecord::length); // question 1 only
    const std::string before = fs.at(quiz::kFreeAnswerExtraFile);
    const auto rows = parseCsv(runTool(fs, {"export", "torema"}).out);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[1].fields[3], "とうきょう");
    EXPECT_EQ(rows[2].fields[3], "");
    EXPECT_EQ(rows[2].fields[5], "");
    EXPECT_EQ(fs.at(quiz::kFreeAnswerExtraFile), before);
}

// Questions 1, 2 and 4 are zero bytes and question 5 holds only blanks, so only question 3 is
// exported, under its own number.
TEST(Export, SkipsAbsentQuestionsAndKeepsNumbers) {
    MemoryFileSystem fs;
    quiz::TrueFalseRecord r;
    r.setQuestion("三問目");
    r.setAnswer(true);
    put(fs, quiz::kTrueFalseFile, 3, r);
    quiz::TrueFalseRecord blank; // blanks only: not present, even with an explanation
    blank.setQuestion("   ");
    blank.setExplanation("解説だけ");
    put(fs, quiz::kTrueFalseFile, 5, blank);
    const auto rows = parseCsv(runTool(fs, {"export", "sorena"}).out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].fields[0], "3");
}

// Record 1001 lies beyond the 1000 questions export reads; it is left out, and the warning names
// how many records the file holds.
TEST(Export, ReadsAForeignFileOnlyUpToTheQuestionLimit) {
    MemoryFileSystem fs;
    quiz::TrueFalseRecord r;
    r.setQuestion("千問目");
    put(fs, quiz::kTrueFalseFile, 1000, r);
    r.setQuestion("千一問目");
    put(fs, quiz::kTrueFalseFile, 1001, r);
    const auto out = runTool(fs, {"export", "sorena"});
    const auto rows = parseCsv(out.out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].fields[0], "1000");
    EXPECT_EQ(out.err, "quiztool: mondai3.txt holds 1001 records; only questions 1 to 1000 are "
                       "exported\n");
}

TEST(Export, AFinalRecordCutShortStillCountsWhileItsQuestionIsThere) {
    MemoryFileSystem fs;
    quiz::TrueFalseRecord r;
    r.setQuestion("一問目");
    put(fs, quiz::kTrueFalseFile, 1, r);
    // An 11-byte record is appended: its question text is "2" followed by zero bytes, and since
    // that is not empty the question still counts and exports as "2".
    fs.files[quiz::kTrueFalseFile] += std::string("2") + std::string(10, '\0');
    const auto rows = parseCsv(runTool(fs, {"export", "sorena"}).out);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].fields[0], "2");
    EXPECT_EQ(rows[2].fields[1], "2");
}

TEST(Export, ReadsEveryRecordAcrossBlocksInFewReads) {
    // 150 questions, read in blocks: the extra file ends inside the second block, and the
    // question file's last record is cut short.
    MemoryFileSystem fs;
    // 150 question records but only 70 extra records, so the extra file ends partway and the later
    // explanations are empty.
    constexpr int kQuestions = 150, kExtras = 70;
    for (int n = 1; n <= kQuestions; ++n) {
        quiz::FreeAnswerQuestionRecord q;
        q.setQuestion("問" + std::to_string(n));
        q.setAnswer1("答" + std::to_string(n));
        put(fs, quiz::kFreeAnswerQuestionFile, n, q);
        if (n <= kExtras) {
            quiz::FreeAnswerExtraRecord x;
            x.setExplanation("解" + std::to_string(n));
            put(fs, quiz::kFreeAnswerExtraFile, n, x);
        }
    }
    std::string& questions = fs.files[quiz::kFreeAnswerQuestionFile];
    // A question record is 300 bytes (question 150, answer1 50, picture 100), so removing half of
    // one leaves the last record its whole question field and it is still exported.
    questions.resize(questions.size() - quiz::FreeAnswerQuestionRecord::length / 2);
    // Clears the call counters so that only the export's reads are counted.
    fs.calls.clear();
    const auto out = runTool(fs, {"export", "torema"});
    ASSERT_EQ(out.status, 0) << out.err;
    const auto rows = parseCsv(out.out);
    ASSERT_EQ(rows.size(), kQuestions + 1u);
    for (int n = 1; n <= kQuestions; ++n) {
        const auto& f = rows[static_cast<std::size_t>(n)].fields;
        EXPECT_EQ(f[0], std::to_string(n));
        EXPECT_EQ(f[1], "問" + std::to_string(n));
        EXPECT_EQ(f[5], n <= kExtras ? "解" + std::to_string(n) : "") << n;
    }
    // Three blocks of the question file and two of the extra file; not a read per record.
    EXPECT_LE(fs.calls[MemoryFileSystem::Op::ReadAt], 5);
}

TEST(Export, SorenaAnswerOtherThanMinusOneOrZeroIsWrittenAsTheNumberWithAWarning) {
    MemoryFileSystem fs;
    quiz::TrueFalseRecord r;
    r.setQuestion("外国のファイル");
    // Puts 5 in the 16-bit answer at byte offset 100 of the record.
    quiz::Int16{100}.set(r.view(), 5);
    put(fs, quiz::kTrueFalseFile, 2, r);
    const auto out = runTool(fs, {"export", "sorena"});
    EXPECT_EQ(out.status, 0);
    // The answer cell holds the number 5 itself and the row is still exported; only a warning goes
    // to standard error.
    EXPECT_EQ(out.out, "number,question,answer,explanation,picture\r\n2,外国のファイル,5,,\r\n");
    EXPECT_NE(out.err.find("quiztool: mondai3.txt: question 2: answer holds 5"), std::string::npos)
        << out.err;
}

TEST(Export, UnreadableFileIsAnError) {
    MemoryFileSystem fs;
    writeToremaQuiz(fs);
    // failOn makes reading the extra file fail; export must then print nothing and exit 1 instead
    // of writing a partial CSV.
    fs.failOn(MemoryFileSystem::Op::ReadPrefix, quiz::kFreeAnswerExtraFile);
    const auto r = runTool(fs, {"export", "torema"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "quiztool: cannot read mdkai.txt: opening or reading it failed\n");
}

TEST(Export, DirectoryPrefixesTheQuizFiles) {
    MemoryFileSystem fs;
    quiz::TrueFalseRecord r;
    r.setQuestion("フォルダの中");
    put(fs, "quiz/mondai3.txt", 1, r);
    // --dir works with and without a trailing slash, standing before the command.
    for (const char* dir : {"quiz", "quiz/"}) {
        const auto rows = parseCsv(runTool(fs, {"export", "--dir", dir, "sorena"}).out);
        ASSERT_EQ(rows.size(), 2u) << dir;
        EXPECT_EQ(rows[1].fields[1], "フォルダの中");
    }
}

// --- the output of export never replaces a quiz file ---------------------------------------

class OutputOverQuizFile : public ::testing::TestWithParam<std::string> {};

TEST_P(OutputOverQuizFile, IsRefusedAndTheFileKeepsItsBytes) {
    const std::string& name = GetParam();
    MemoryFileSystem fs;
    writeNobutaQuiz(fs);
    // Each file name of the kit is placed in Q, even those that belong to other kinds or are not
    // quiz data.
    fs.files["Q/" + name] = "the quiz's own bytes";
    // nobuta's export, so that the journals here are none it settles on opening the folder.
    for (const std::string& output : {"Q/" + name, "./Q/" + name}) {
        const auto r = runTool(fs, {"--dir", "Q", "export", "nobuta", "-o", output});
        EXPECT_EQ(r.status, 1) << output;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "quiztool: writing " + output + " would replace Q/" + name +
                             ", one of the quiz's own files; nothing was written (choose another "
                             "name or folder)\n");
        EXPECT_EQ(fs.at("Q/" + name), "the quiz's own bytes");
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFileOfTheKit, OutputOverQuizFile,
                         ::testing::Values("mondai2.txt", "mdkai.txt", "mondai3.txt", "mondai.txt",
                                           "nbkai.txt", "qcount2.txt", "qcount.txt", "bg2.txt",
                                           "bg.txt", "bg.jpg", "torema-judging.txt",
                                           "results-torema.csv", "results-sorena.csv",
                                           "results-nobuta.csv", "results-torema-ask-name.txt",
                                           ".mondai2.txt.journal", ".qcount.txt.journal",
                                           ".quizkit.lock"));

TEST(Export, OutputNamingAQuizFileNotYetThereIsRefusedToo) {
    // An output path that lands on a quiz file's name is refused even when no such file exists
    // yet; the path is resolved through ., .. and the folder given with --dir, which may end in a
    // slash.
    for (const auto& [dir, output, replaced] :
         std::vector<std::tuple<std::string, std::string, std::string>>{
             {"", "mondai3.txt", "mondai3.txt"},
             {"", "./mondai3.txt", "mondai3.txt"},
             {"Q", "Q/mondai3.txt", "Q/mondai3.txt"},
             {"Q/", "Q/./mondai3.txt", "Q/mondai3.txt"},
             {"Q", "Q/sub/../qcount.txt", "Q/qcount.txt"},
             // The temporary file of an interrupted replace, which the next program removes.
             {"Q", "Q/.bg.txt.a1B2c3", "Q/.bg.txt.a1B2c3"}}) {
        MemoryFileSystem fs;
        writeSorenaQuiz(fs); // in the current folder
        const auto before = fs.files;
        const auto r =
            runTool(fs, {"--dir", dir.empty() ? "." : dir, "export", "sorena", "-o", output});
        EXPECT_EQ(r.status, 1) << output;
        // With --dir ".", the message names the file with "./" in front.
        EXPECT_NE(r.err.find("would replace " + (dir.empty() ? "./" + replaced : replaced)),
                  std::string::npos)
            << r.err;
        // The whole folder must be unchanged, not only the file named.
        EXPECT_EQ(fs.files, before) << output;
    }
}

TEST(Export, OutputIntoAResultsFolderIsRefused) {
    // Every file there is a learner's run, whatever its name.
    MemoryFileSystem fs;
    writeSorenaQuiz(fs);
    // Registers results-nobuta as an existing folder; the quiz itself lies in the current folder,
    // given as ".".
    fs.folders.insert("./results-nobuta");
    const auto before = fs.files;
    // A new file name inside that folder and a path with ./ in front are refused alike.
    for (const std::string output : {"results-nobuta/new.csv", "./results-nobuta/x"}) {
        const auto r = runTool(fs, {"--dir", ".", "export", "sorena", "-o", output});
        EXPECT_EQ(r.status, 1) << output;
        EXPECT_NE(r.err.find("would replace ./results-nobuta/"), std::string::npos) << r.err;
        EXPECT_EQ(fs.files, before) << output;
    }
}

TEST(Export, OutputBesideTheQuizOrNamedLikeAQuizFileElsewhereIsWritten) {
    // The output is written when it sits beside the quiz under another name, carries a quiz file's
    // name in another folder, or only begins with a quiz file's name.
    for (const std::string output : {"Q/quiz.csv", "mondai3.txt", "other/mondai3.txt",
                                     "Q/mondai3.txt.csv", "Q/.mondai3.txt.journal.csv"}) {
        MemoryFileSystem fs;
        quiz::TrueFalseRecord r;
        r.setQuestion("問題");
        put(fs, "Q/mondai3.txt", 1, r);
        // The export lands in the named file, which holds the header row and the one question.
        const auto exported = runTool(fs, {"--dir", "Q", "export", "sorena", "-o", output});
        EXPECT_EQ(exported.status, 0) << output << ": " << exported.err;
        ASSERT_TRUE(fs.exists(output)) << output;
        EXPECT_EQ(parseCsv(fs.at(output)).size(), 2u) << output;
    }
}

// --- import ---------------------------------------------------------------------------------

const std::string kSorenaHeader = "number,question,answer,explanation,picture\r\n";

TEST(Import, RejectedImportChangesNoByteAndReportsEveryFailingRow) {
    MemoryFileSystem fs;
    writeToremaQuiz(fs);
    const auto before = fs.files;
    // Rows are checked one by one and each failure is reported with the CSV's physical line, so
    // the quoted fields of row 2 push later rows down; checking goes on past a failure, and
    // nothing is written when any row fails.
    fs.files["new.csv"] = "number,question,answer1,answer2,answer3,explanation,picture\r\n"
                          "1,正しい行,答え,,,,\r\n"                             // line 2: fine
                          "2,\"二行の\r\n問題\",答え,,,\"解説\r\nも二行\",\r\n" // lines 3-5: fine
                          "3,,答え,,,,\r\n"                                     // line 6: empty
                          "1001,問題,答え,,,,\r\n"                              // line 7: number
                          "5,問題,答え,,,,\r\n"                                 // line 8: fine
                          "6,問題,答え\r\n"                                     // line 9: too few
                          "2,重複,答え,,,,\r\n"                                 // line 10: repeat
                          "8,\"開いたまま,答え,,,,\r\n"; // line 11: never closed
    const auto r = runTool(fs, {"import", "torema", "new.csv"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "new.csv:6: question is empty\n"
                     "new.csv:7: number must be a whole number from 1 to 1000, not \"1001\"\n"
                     "new.csv:9: expected 7 fields, found 3\n"
                     "new.csv:10: number 2 was already given on line 3\n"
                     "new.csv:11: field 2: a quoted field is never closed\n"
                     "quiztool: new.csv: 5 rows fail the checks; nothing was written\n");
    // With the CSV removed, the folder must equal its state before the import.
    fs.files.erase("new.csv");
    EXPECT_EQ(fs.files, before);
}

TEST(Import, WrongHeaderRowIsRefused) {
    // A header row is refused when a column is missing, extra, renamed, out of order, quoted
    // together or empty, when English and Japanese names are mixed, or when a Japanese name has a
    // blank or a longer form.
    for (const std::string header :
         {"number,question,answer,explanation\r\n",
          "Number,question,answer,explanation,picture\r\n",
          "question,number,answer,explanation,picture\r\n", "\"number,question\",answer\r\n", "",
          "number,question,answer,explanation,picture,extra\r\n",
          // Japanese names: all of them, in order, or none.
          "番号,問題,answer,explanation,picture\r\n", "number,問題,正解,解説,画像\r\n",
          "番号,問題,正解,解説\r\n", "問題,番号,正解,解説,画像\r\n",
          "番号,問題,正解,解説,画像,\r\n", "番号 ,問題,正解,解説,画像\r\n",
          "問題番号,問題,正解,解説,画像\r\n"}) {
        MemoryFileSystem fs;
        // Each header is followed by one valid row, so the header row alone is what fails.
        fs.files["q.csv"] = header + "1,問題,○,,\r\n";
        const auto r = runTool(fs, {"import", "sorena", "q.csv"});
        EXPECT_EQ(r.status, 1) << header;
        EXPECT_EQ(r.err, "q.csv:1: the header row must name the columns in this order, all in "
                         "English or all in Japanese: number,question,answer,explanation,picture "
                         "or 番号,問題,正解,解説,画像\n")
            << header;
        // Only the CSV is in the folder; no quiz file was created.
        EXPECT_EQ(fs.files.size(), 1u);
    }
}

// A header row of the Japanese column names, as a teacher writes it (the editor's labels, with
// half-width or full-width digits), imports as the English one does; export still writes the
// English names.
struct JapaneseHeader {
    KindCase kind;
    // The header row without its line end, which the test adds.
    std::string header;
};

void PrintTo(const JapaneseHeader& c, std::ostream* os) {
    *os << c.kind.kind << " " << c.header;
}

class JapaneseHeaderRow : public ::testing::TestWithParam<JapaneseHeader> {};

TEST_P(JapaneseHeaderRow, ImportsAsTheEnglishOneDoes) {
    const JapaneseHeader& c = GetParam();
    MemoryFileSystem original;
    c.kind.write(original);
    const std::string exported = runTool(original, {"export", c.kind.kind}).out;
    // firstRowEnd is the offset just past the first CR LF, so the export's own header row is
    // swapped for the Japanese one and every data row is kept.
    const std::size_t firstRowEnd = exported.find("\r\n") + 2;

    MemoryFileSystem fresh;
    fresh.files["問題.csv"] = c.header + "\r\n" + exported.substr(firstRowEnd);
    const auto imported = runTool(fresh, {"import", c.kind.kind, "問題.csv"});
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.err, "");
    for (const std::string& f : c.kind.files)
        EXPECT_EQ(fresh.at(f), original.at(f)) << f << " differs";
    // After the import, export writes the English header row again and so equals the first export.
    EXPECT_EQ(runTool(fresh, {"export", c.kind.kind}).out, exported);

    // The same file as a spreadsheet saves it in code page 932: the header row is read in the
    // file's encoding like every other row.
    MemoryFileSystem cp932;
    // toCp932Exact converts the whole file, the Japanese header row included, to code page 932.
    cp932.files["問題.csv"] = toCp932Exact(fresh.at("問題.csv"));
    const auto fromCp932 =
        runTool(cp932, {"import", c.kind.kind, "--encoding", "cp932", "問題.csv"});
    ASSERT_EQ(fromCp932.status, 0) << fromCp932.err;
    for (const std::string& f : c.kind.files)
        EXPECT_EQ(cp932.at(f), original.at(f)) << f << " differs";
}

// Full-width digits in 正解１ or 選択肢１ count as the half-width ones, and both may be mixed within one
// header row.
INSTANTIATE_TEST_SUITE_P(
    Kinds, JapaneseHeaderRow,
    ::testing::Values(JapaneseHeader{kKinds[0], "番号,問題,正解1,正解2,正解3,解説,画像"},
                      JapaneseHeader{kKinds[0], "番号,問題,正解１,正解２,正解３,解説,画像"},
                      JapaneseHeader{kKinds[1], "番号,問題,正解,解説,画像"},
                      JapaneseHeader{kKinds[2], "番号,問題,選択肢1,選択肢2,選択肢3,正解,解説,画像"},
                      JapaneseHeader{kKinds[2],
                                     "番号,問題,選択肢１,選択肢2,選択肢３,正解,解説,画像"}));

TEST(Import, ARowUnderAJapaneseHeaderRowIsCheckedAsEver) {
    MemoryFileSystem fs;
    fs.files["q.csv"] = "番号,問題,正解,解説,画像\r\n1,,○,,\r\n";
    const auto r = runTool(fs, {"import", "sorena", "q.csv"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "q.csv:2: question is empty\n"
                     "quiztool: q.csv: 1 row fails the checks; nothing was written\n");
}

TEST(Import, AcceptsByteOrderMarkAndLfOnlyLineEnds) {
    MemoryFileSystem withCrLf;
    // The same question with CR LF line ends, as the reference for the file below.
    withCrLf.files["q.csv"] = kSorenaHeader + "1,\"一行目\r\n二行目\",○,解説,\r\n";
    ASSERT_EQ(runTool(withCrLf, {"import", "sorena", "q.csv"}).status, 0);

    MemoryFileSystem withLf;
    // A UTF-8 byte order mark, LF for every line end, and no line end after the last row.
    withLf.files["q.csv"] = "\xEF\xBB\xBFnumber,question,answer,explanation,picture\n"
                            "1,\"一行目\n二行目\",○,解説,";
    const auto r = runTool(withLf, {"import", "sorena", "q.csv"});
    ASSERT_EQ(r.status, 0) << r.err;
    // A lone LF is stored as CR LF, as the field layer stores every line break.
    EXPECT_EQ(withLf.at(quiz::kTrueFalseFile), withCrLf.at(quiz::kTrueFalseFile));
}

TEST(Import, TellsOfCharactersAQuizFileStoresAsAnotherAndStillImports) {
    MemoryFileSystem fs;
    // Row 2 holds 〜 twice and − once in the question, 〜 in answer1 and − in answer2; each
    // character is told once per cell, in the column order question, answer1, answer2.
    fs.files["q.csv"] = "number,question,answer1,answer2,answer3,explanation,picture\r\n"
                        "1,1〜3は？ 〜 −,1〜3,1−3,,,\r\n"
                        "2,ふつうの問題,答え,,,,\r\n";
    const auto r = runTool(fs, {"import", "torema", "q.csv", "--encoding", "utf-8"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "imported 2 questions\n");
    // Once per character, column and row; row 3 changes nothing.
    EXPECT_EQ(r.err, "q.csv:2: question: 〜 (U+301C) is stored as ～ (U+FF5E), which is the same "
                     "character in a quiz file\n"
                     "q.csv:2: question: − (U+2212) is stored as － (U+FF0D), which is the same "
                     "character in a quiz file\n"
                     "q.csv:2: answer1: 〜 (U+301C) is stored as ～ (U+FF5E), which is the same "
                     "character in a quiz file\n"
                     "q.csv:2: answer2: − (U+2212) is stored as － (U+FF0D), which is the same "
                     "character in a quiz file\n");
    // Stored as code page 932 has them: 0x81 0x60 for the wave dash, read back as ～.
    EXPECT_EQ(fs.at(quiz::kFreeAnswerQuestionFile).substr(150, 6), "1\x81\x60"
                                                                   "3  ");
    // Offset 150 above is question 1's answer1, right after its 150-byte question field; export
    // reads the stored characters back as ～ and －, so its CSV differs from the one imported.
    EXPECT_NE(runTool(fs, {"export", "torema"}).out.find("1～3は？ ～ －,1～3,1－3"),
              std::string::npos);
}

TEST(Import, WritesEveryFieldAndKeepsOtherQuestions) {
    MemoryFileSystem fs;
    writeNobutaQuiz(fs);
    // A multiple choice question record is 212 bytes and an explanation record 100, so questions 1
    // and 3 start at 0 and 424 and explanation 3 at 200.
    const std::string q1 = fs.at(quiz::kMultipleChoiceQuestionFile).substr(0, 212);
    const std::string q3 = fs.at(quiz::kMultipleChoiceQuestionFile).substr(424, 212);
    const std::string x3 = fs.at(quiz::kMultipleChoiceExplanationFile).substr(200, 100);
    // Only question 2 is imported, so records 1 and 3 of both files must keep their bytes.
    fs.files["q.csv"] = "number,question,choice1,choice2,choice3,correct,explanation,picture\r\n"
                        "2,新しい問題,あ,い,う,3,,\r\n";
    ASSERT_EQ(runTool(fs, {"import", "nobuta", "q.csv"}).status, 0);

    quiz::MultipleChoiceQuestionRecord expected;
    expected.setQuestion("新しい問題");
    expected.setChoice(1, "あ");
    expected.setChoice(2, "い");
    expected.setChoice(3, "う");
    expected.setCorrect(3);
    expected.setPicture("");
    quiz::MultipleChoiceExplanationRecord expectedX;
    expectedX.setExplanation(""); // the old explanation and picture are overwritten with blanks
    const std::string& questions = fs.at(quiz::kMultipleChoiceQuestionFile);
    const std::string& explanations = fs.at(quiz::kMultipleChoiceExplanationFile);
    // The file keeps exactly three records: replacing a question inside it neither grows nor
    // shrinks it.
    ASSERT_EQ(questions.size(), 3u * 212);
    EXPECT_EQ(questions.substr(0, 212), q1);
    EXPECT_EQ(questions.substr(212, 212),
              std::string(expected.bytes.begin(), expected.bytes.end()));
    EXPECT_EQ(questions.substr(424, 212), q3);
    EXPECT_EQ(explanations.substr(100, 100),
              std::string(expectedX.bytes.begin(), expectedX.bytes.end()));
    EXPECT_EQ(explanations.substr(200, 100), x3);
}

TEST(Import, QuestionPastTheEndExtendsTheFileWithZeros) {
    MemoryFileSystem fs;
    fs.files["q.csv"] = kSorenaHeader + "3,三問目,×,,\r\n";
    ASSERT_EQ(runTool(fs, {"import", "sorena", "q.csv"}).status, 0);
    const std::string& file = fs.at(quiz::kTrueFalseFile);
    // A true/false record is 222 bytes, so importing question 3 into no file writes 3 × 222 = 666
    // bytes, with records 1 and 2 all zeros.
    ASSERT_EQ(file.size(), 3u * 222);
    EXPECT_EQ(file.substr(0, 444), std::string(444, '\0'));
    // Record 3 starts at 444 with its question field; 三問目 takes 6 bytes in code page 932.
    EXPECT_EQ(quiz::fromCp932(file.substr(444, 6)), "三問目");
    EXPECT_EQ(file.substr(444 + 100, 2), std::string(2, '\0')); // × is stored as 0
}

TEST(Import, HeaderRowAloneWritesNothing) {
    MemoryFileSystem fs;
    fs.files["q.csv"] = kSorenaHeader;
    const auto r = runTool(fs, {"import", "sorena", "q.csv"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "imported 0 questions\n");
    // Only the CSV remains: no quiz file was created for zero rows.
    EXPECT_EQ(fs.files.size(), 1u);
}

TEST(Import, MissingCsvIsAnError) {
    MemoryFileSystem fs;
    const auto r = runTool(fs, {"import", "sorena", "none.csv"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "quiztool: cannot read none.csv\n");
    EXPECT_TRUE(fs.files.empty());
}

TEST(Import, ReadOnlyFolderIsReportedAsAFailure) {
    MemoryFileSystem fs;
    fs.files["q.csv"] = kSorenaHeader + "1,問題,○,,\r\n";
    // readOnlyFolder refuses to create files, so the lock import needs before writing cannot be
    // made, and import stops with status 1.
    fs.readOnlyFolder = true;
    const auto r = runTool(fs, {"import", "sorena", "q.csv"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "quiztool: the folder cannot be written, so its lock file .quizkit.lock "
                     "cannot be made; nothing was written (check the folder's permissions)\n");
    EXPECT_EQ(fs.files.size(), 1u);
}

TEST(Import, FailedSecondFileLeavesBothAsTheyWere) {
    MemoryFileSystem fs;
    writeToremaQuiz(fs);
    const auto before = fs.files;
    fs.files["q.csv"] = "number,question,answer1,answer2,answer3,explanation,picture\r\n"
                        "1,書きかえ,答え,,,,\r\n";
    // The extra file is read-only while the question file is writable; the question file must not
    // be left rewritten alone, and the message names both files.
    fs.readOnly.insert(quiz::kFreeAnswerExtraFile);
    const auto r = runTool(fs, {"import", "torema", "q.csv"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "quiztool: cannot write mondai2.txt, mdkai.txt; nothing was written\n");
    fs.files.erase("q.csv");
    EXPECT_EQ(fs.files, before);
}

// Bytes that code page 932 reads as "ﾎｳﾎｳ" and UTF-8 as "γγ": both are characters a quiz may
// hold, and nothing tells which one the author saved.
const std::string kTwoWays = "\xCE\xB3\xCE\xB3";

TEST(Import, AFileThatReadsTwoWaysIsNotGuessedAt) {
    MemoryFileSystem fs;
    // The header row ends with LF only, the two-way bytes stand in the question and ○ is in UTF-8;
    // those ○ bytes allow only one reading, so the file imports without --encoding.
    fs.files["q.csv"] = kSorenaHeader.substr(0, kSorenaHeader.size() - 2) + "\n" + "1,a" +
                        kTwoWays + ",\xE2\x97\x8B,,\n";
    // "○" in UTF-8 is not code page 932: this file reads one way only.
    EXPECT_EQ(runTool(fs, {"import", "sorena", "q.csv"}).status, 0);

    MemoryFileSystem two;
    two.files["q.csv"] = "number,question,answer1,answer2,answer3,explanation,picture\r\n"
                         "1,plain,a,,,,\r\n"
                         "2," +
                         kTwoWays + ",a,,,,\r\n";
    const auto r = runTool(two, {"import", "torema", "q.csv"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "q.csv:3: the file can be read two ways, as UTF-8 (\"2,γγ,a,,,,\") and as "
                     "code page 932 (\"2,ﾎｳﾎｳ,a,,,,\"), and there is no telling which is meant; "
                     "say which with --encoding utf-8 or --encoding cp932\n");
    // Refused, the import leaves only the CSV in the folder.
    EXPECT_EQ(two.files.size(), 1u);

    // Named, it is read as asked.
    for (const auto& [encoding, question] :
         {std::pair<std::string, std::string>{"utf-8", "γγ"}, {"cp932", "ﾎｳﾎｳ"}}) {
        // Given --encoding, the file imports, and export shows question 2 (row [2], field 1) as
        // read in that encoding.
        MemoryFileSystem named;
        named.files["q.csv"] = two.at("q.csv");
        const auto imported = runTool(named, {"import", "torema", "--encoding", encoding, "q.csv"});
        ASSERT_EQ(imported.status, 0) << imported.err;
        EXPECT_EQ(parseCsv(runTool(named, {"export", "torema"}).out)[2].fields[1], question)
            << encoding;
    }
}

TEST(Import, TwoReadingsNeedBothValidAndDifferent) {
    // A text whose two readings agree gives no result; a backslash and a tilde count as agreeing
    // here.
    EXPECT_EQ(twoReadings("number,question\r\n1,plain ASCII \\ ~\r\n"), std::nullopt);
    EXPECT_EQ(twoReadings("\xEF\xBB\xBF" + kTwoWays), std::nullopt); // the mark says UTF-8
    // Code page 932 kanji after an ASCII line, and UTF-8 kanji, each have only one valid reading,
    // so neither gives a result.
    EXPECT_EQ(twoReadings("a\n" + quiz::toCp932("漢字")), std::nullopt);
    EXPECT_EQ(twoReadings("a\n漢字"), std::nullopt);
    // line is 1-based and counts line breaks: the two-way bytes stand on the third line, and
    // asUtf8 and asCp932 hold that line without its line end.
    const auto two = twoReadings("a\r\nb\r\nc" + kTwoWays + "\r\n");
    ASSERT_TRUE(two);
    EXPECT_EQ(two->line, 3u);
    EXPECT_EQ(two->asUtf8, "cγγ");
    EXPECT_EQ(two->asCp932, "cﾎｳﾎｳ");
    // Detect gives nothing for bytes with two readings, while naming an encoding decodes them.
    EXPECT_EQ(decodeText(kTwoWays, Encoding::Detect), std::nullopt);
    EXPECT_EQ(decodeText(kTwoWays, Encoding::Utf8)->utf8, "γγ");
    EXPECT_EQ(decodeText(kTwoWays, Encoding::Cp932)->utf8, "ﾎｳﾎｳ");
}

// An endless standard input: as many bytes as are asked for, counted.
class EndlessInput : public std::streambuf {
public:
    // The bytes handed out so far, growing by the buffer size at each refill.
    std::uint64_t given = 0;

protected:
    // Each time the stream runs dry it fills the 4096-byte buffer with 'x' again and counts it, so
    // the input never ends.
    int_type underflow() override {
        std::fill(std::begin(buffer_), std::end(buffer_), 'x');
        setg(buffer_, buffer_, buffer_ + sizeof buffer_);
        given += sizeof buffer_;
        return traits_type::to_int_type(buffer_[0]);
    }

private:
    char buffer_[4096];
};

TEST(Import, ACsvLargerThanTheLimitIsRefusedUnread) {
    // kCsvLimit >> 20 is the limit in MiB; it must be 16 for the messages and the help text
    // checked here.
    const std::string limit = std::to_string(kCsvLimit >> 20);
    EXPECT_EQ(limit, "16");
    EXPECT_NE(helpText().find("A CSV larger than 16 MiB is\nrefused unread"), std::string::npos);

    MemoryFileSystem fs;
    // The header row plus kCsvLimit blanks is just over the limit.
    fs.files["big.csv"] = kSorenaHeader + std::string(kCsvLimit, ' ');
    fs.calls.clear();
    auto r = runTool(fs, {"import", "sorena", "big.csv"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "quiztool: big.csv is larger than 16 MiB, far more than a quiz of 1000 "
                     "questions takes; it was not read, and nothing was written\n");
    // No ReadPrefix call happened: the file's size alone decided the refusal.
    EXPECT_EQ(fs.calls[MemoryFileSystem::Op::ReadPrefix], 0) << "the size alone decides";
    EXPECT_EQ(fs.files.size(), 1u);

    // At the limit it is read (and here fails its checks as any file would).
    fs.files["big.csv"].resize(kCsvLimit);
    // Cut to exactly kCsvLimit bytes the file is read, and its rows of blanks then fail the
    // checks.
    r = runTool(fs, {"import", "sorena", "big.csv"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.find("larger than"), std::string::npos) << r.err.substr(0, 200);
    fs.files.erase("big.csv");

    EndlessInput endless;
    // Standard input ("-") has no size known in advance, so reading must stop once past the limit:
    // at most one 4096-byte buffer plus one byte beyond it, as the check on given shows.
    std::istream in(&endless);
    std::ostringstream out, err;
    EXPECT_EQ(run({"import", "sorena", "-"}, fs, in, out, err), kExitDataError);
    EXPECT_EQ(err.str(), "quiztool: (standard input) is larger than 16 MiB, far more than a quiz "
                         "of 1000 questions takes; it was not read, and nothing was written\n");
    EXPECT_LE(endless.given, kCsvLimit + 4096 + 1);
    EXPECT_TRUE(fs.files.empty());
}

TEST(Import, UnreadableQuizFileStopsBeforeWriting) {
    MemoryFileSystem fs;
    writeSorenaQuiz(fs);
    const auto before = fs.files;
    fs.files["q.csv"] = kSorenaHeader + "9,問題,○,,\r\n";
    // Import reads the existing quiz file before writing, since the questions the CSV does not
    // name must be kept; when that read fails it stops and the folder stays as it was.
    fs.failOn(MemoryFileSystem::Op::ReadPrefix, quiz::kTrueFalseFile);
    const auto r = runTool(fs, {"import", "sorena", "q.csv"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "quiztool: cannot read mondai3.txt\n");
    fs.files.erase("q.csv");
    EXPECT_EQ(fs.files, before);
}

// --- a damaged quiz -------------------------------------------------------------------------

// The bytes of a text field: `bytes` filled with blanks to the field's width.
std::string field(const std::string& bytes, std::size_t width) {
    // Pads bytes with blanks to width; bytes must be no longer than width.
    return bytes + std::string(width - bytes.size(), ' ');
}

// Two torema questions as a damaged or foreign writer left them: control characters in texts,
// a lone LF, bytes that decode to nothing in code page 932 (a lone first byte of a pair, 0x80,
// 0xFF), and an explanation of lone LFs that fills its field.
void writeDamagedToremaQuiz(MemoryFileSystem& fs) {
    // Question records lay out question, answer1 and picture at 150, 50 and 100 bytes, 300 in all;
    // record 1 holds an escape sequence and a lone LF, a tab and CR LF where one line is expected,
    // and record 2 is clean.
    fs.files[quiz::kFreeAnswerQuestionFile] = field("Q1\x1B[2J\nend", 150) + field("x\ty", 50) +
                                              field("p\r\n.png", 100) + field("Q2", 150) +
                                              field("a", 50) + field("", 100);
    // Extra records lay out explanation, answer2 and answer3 at 100, 50 and 50 bytes; question 2's
    // explanation is 50 pairs of "a\n", exactly 100 bytes.
    fs.files[quiz::kFreeAnswerExtraFile] = field("ok", 100) + field("ab\x81", 50) +
                                           field("\x80\xFF" + quiz::toCp932("問"), 50) +
                                           repeat("a\n", 50) + field("", 50) + field("", 50);
}

// Every undecodable byte and control character becomes ?, a lone LF in a text that may break lines
// becomes CR LF; question 2's 50 LFs would need 150 bytes as CR LF, so it is cut to 100: 33
// "a\r\n" (99 bytes) and one "a".
const std::string kDamagedCsv = "number,question,answer1,answer2,answer3,explanation,picture\r\n"
                                "1,\"Q1?[2J\r\nend\",x?y,ab?,??問,ok,p??.png\r\n"
                                "2,Q2,a,,,\"" +
                                repeat("a\r\n", 33) + "a\",\r\n";

// Warnings follow the CSV's column order within each question and name the file each field came
// from; CR and LF in the picture are warned of as control characters, since a picture is one line.
const std::string kDamagedWarnings =
    "quiztool: mondai2.txt: question 1: question: U+001B is a control character, which the "
    "question editor does not take; written as \"?\"\n"
    "quiztool: mondai2.txt: question 1: question: a line feed (U+000A) without a carriage "
    "return before it; written as CR LF, the line break a quiz file holds\n"
    "quiztool: mondai2.txt: question 1: answer1: U+0009 is a control character, which the "
    "question editor does not take; written as \"?\"\n"
    "quiztool: mdkai.txt: question 1: answer2: the byte 0x81 is no character in code page 932; "
    "written as \"?\"\n"
    "quiztool: mdkai.txt: question 1: answer3: the byte 0x80 is no character in code page 932; "
    "written as \"?\"\n"
    "quiztool: mdkai.txt: question 1: answer3: the byte 0xFF is no character in code page 932; "
    "written as \"?\"\n"
    "quiztool: mondai2.txt: question 1: picture: U+000D is a control character, which the "
    "question editor does not take; written as \"?\"\n"
    "quiztool: mondai2.txt: question 1: picture: U+000A is a control character, which the "
    "question editor does not take; written as \"?\"\n"
    "quiztool: mdkai.txt: question 2: explanation: a line feed (U+000A) without a carriage "
    "return before it; written as CR LF, the line break a quiz file holds\n"
    "quiztool: mdkai.txt: question 2: explanation: with CR LF for its line breaks the text is "
    "longer than its field of 100 bytes; what does not fit is left out\n";

TEST(DamagedQuiz, ExportTellsEachChangeAndWritesWhatImportTakesBack) {
    MemoryFileSystem damaged;
    writeDamagedToremaQuiz(damaged);
    const auto exported = runTool(damaged, {"export", "torema"});
    ASSERT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(exported.out, kDamagedCsv);
    EXPECT_EQ(exported.err, kDamagedWarnings);

    MemoryFileSystem fresh;
    fresh.files["quiz.csv"] = exported.out;
    const auto imported = runTool(fresh, {"import", "torema", "quiz.csv"});
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, "imported 2 questions\n");
    // The exported CSV holds only text a quiz file can store, so import warns of nothing.
    EXPECT_EQ(imported.err, "");
    // Stored as the editor stores each text: nothing is left to change or tell.
    EXPECT_EQ(fresh.at(quiz::kFreeAnswerQuestionFile).substr(0, 150), field("Q1?[2J\r\nend", 150));
    EXPECT_EQ(fresh.at(quiz::kFreeAnswerExtraFile).substr(200, 100), repeat("a\r\n", 33) + "a");

    // A second export gives the same CSV with no warnings: after one round trip nothing more
    // changes.
    const auto again = runTool(fresh, {"export", "torema"});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, kDamagedCsv);
    EXPECT_EQ(again.err, "");
}

TEST(DamagedQuiz, TheCodePage932ExportWritesTheSameCellsAndTellsTheSame) {
    MemoryFileSystem damaged;
    writeDamagedToremaQuiz(damaged);
    const auto exported = runTool(damaged, {"export", "torema", "--encoding", "cp932"});
    ASSERT_EQ(exported.status, 0) << exported.err;
    // The code page 932 output is the UTF-8 CSV converted, and the warnings are the same.
    EXPECT_EQ(exported.out, quiz::toCp932(kDamagedCsv));
    EXPECT_EQ(exported.err, kDamagedWarnings);

    MemoryFileSystem fresh;
    fresh.files["quiz.csv"] = exported.out;
    ASSERT_EQ(runTool(fresh, {"import", "torema", "quiz.csv", "--encoding", "cp932"}).status, 0);
    EXPECT_EQ(runTool(fresh, {"export", "torema"}).out, kDamagedCsv);
}

TEST(DamagedQuiz, EachChangeIsToldOncePerCell) {
    MemoryFileSystem fs;
    quiz::TrueFalseRecord r;
    // Three U+0001 and one U+0002 in one question: each becomes ?, and each code point is warned
    // of once for the cell.
    r.setQuestion("\x01\x01\x02 \x01");
    r.setAnswer(true);
    put(fs, quiz::kTrueFalseFile, 1, r);
    const auto exported = runTool(fs, {"export", "sorena"});
    ASSERT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(exported.out, kSorenaHeader + "1,??? ?,○,,\r\n");
    EXPECT_EQ(exported.err,
              "quiztool: mondai3.txt: question 1: question: U+0001 is a control character, which "
              "the question editor does not take; written as \"?\"\n"
              "quiztool: mondai3.txt: question 1: question: U+0002 is a control character, which "
              "the question editor does not take; written as \"?\"\n");
}

// --- the apostrophe in front of a formula ---------------------------------------------------

TEST(Import, TellsOnceHowManyApostrophesInFrontOfAFormulaItLeftOut) {
    MemoryFileSystem fs;
    fs.files["q.csv"] = "number,question,answer1,answer2,answer3,explanation,picture\r\n"
                        "1,ふつう,a,,,'ふつう,\r\n"
                        "2,'=1+1,'-2,,,'@x,\r\n"
                        "3,'+3,''=4,,,,\r\n";
    const auto r = runTool(fs, {"import", "torema", "q.csv"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "q.csv:3: note: 5 cells begin with the apostrophe that export writes in front "
                     "of = + - @, a tab or a CR, so that a spreadsheet does not take the text for "
                     "a formula; the apostrophes are left out (the first on line 3)\n");
    const auto shown = runTool(fs, {"show", "torema", "3"});
    // Only one apostrophe is taken off, so ''=4 becomes '=4.
    EXPECT_NE(shown.out.find("question: +3\nanswer1: '=4\n"), std::string::npos) << shown.out;

    // A single such cell gets the singular wording and no mention of where the first stands.
    fs.files["q.csv"] = "number,question,answer1,answer2,answer3,explanation,picture\r\n"
                        "1,'-1 deg,a,,,,\r\n";
    EXPECT_EQ(runTool(fs, {"import", "torema", "q.csv"}).err,
              "q.csv:2: note: 1 cell begins with the apostrophe that export writes in front of "
              "= + - @, a tab or a CR, so that a spreadsheet does not take the text for a "
              "formula; the apostrophe is left out\n");
}

TEST(Import, NoNoteOfApostrophesWhenTheImportFails) {
    MemoryFileSystem fs;
    // Row 2 has an empty question, so the import fails and writes nothing, and the apostrophe note
    // for row 1 is not printed.
    fs.files["q.csv"] = kSorenaHeader + "1,'=1+1,○,,\r\n2,,○,,\r\n";
    const auto r = runTool(fs, {"import", "sorena", "q.csv"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.find("apostrophe"), std::string::npos) << r.err;
}

} // namespace
} // namespace quiztool
