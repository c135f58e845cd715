// The encodings and formats quiztool speaks besides UTF-8 CSV: code page 932 CSV in both
// directions, a byte order mark, standard input, rows of commas only, Moodle's GIFT, and
// export reading only the records it needs.

#include "tool_test_support.hpp"
#include "tools/quiztool/csv.hpp"
#include "tools/quiztool/gift.hpp"
#include "tools/quiztool/text_encoding.hpp"

#include "core/records/cp932.hpp"
#include "core/records/quiz_header.hpp"
#include "kinds/free_answer/free_answer_records.hpp"
#include "kinds/multiple_choice/multiple_choice_records.hpp"
#include "kinds/true_false/true_false_records.hpp"

#include <gtest/gtest.h>

#include <array>

namespace quiztool {
namespace {

using quiz::MemoryFileSystem;
using testing::put;
using testing::runTool;

// Header row of the true-false kind's CSV; the import and export tests below start their CSV text
// with it.
const std::string kSorenaHeader = "number,question,answer,explanation,picture\r\n";

// --- telling the encodings apart --------------------------------------------------------------

TEST(Encodings, DetectionAndTheFirstBadLine) {
    // Japanese text turned into code page 932 bytes, which are not valid UTF-8; the cases below
    // use it where code page 932 must be told apart from UTF-8.
    const std::string cp932 = quiz::toCp932("漢字,かな");
    struct Case {
        const char* what;
        std::string bytes;
        Encoding wanted;
        std::optional<Encoding> readAs; // nothing: refused
        // firstBadLine counts lines from 1 and gives 0 when every line is valid in that encoding,
        // as the ASCII case (0, 0) shows.
        std::size_t badUtf8Line, badCp932Line;
    };
    const std::vector<Case> cases = {
        {"ASCII", "a,b\r\nc\r\n", Encoding::Detect, Encoding::Utf8, 0, 0},
        {"UTF-8", "a\n漢字\n", Encoding::Detect, Encoding::Utf8, 0, 2},
        {"UTF-8 with a byte order mark",
         "\xEF\xBB\xBF"
         "a\n",
         Encoding::Detect, Encoding::Utf8, 0, 1},
        {"code page 932", "a\r\n" + cp932 + "\r\n", Encoding::Detect, Encoding::Cp932, 2, 0},
        {"neither", "a\n" + cp932 + "\n\xFF\n", Encoding::Detect, std::nullopt, 2, 3},
        {"code page 932 forced as UTF-8", cp932, Encoding::Utf8, std::nullopt, 1, 0},
        {"ASCII forced as code page 932", "a,b\n", Encoding::Cp932, Encoding::Cp932, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto decoded = decodeText(c.bytes, c.wanted);
        // A refused text gives no value at all, so the encoding is only compared when both sides
        // have one.
        ASSERT_EQ(decoded.has_value(), c.readAs.has_value());
        if (decoded) {
            EXPECT_EQ(decoded->encoding, *c.readAs);
        }
        EXPECT_EQ(firstBadLine(c.bytes, Encoding::Utf8), c.badUtf8Line);
        EXPECT_EQ(firstBadLine(c.bytes, Encoding::Cp932), c.badCp932Line);
    }
    // The byte order mark is removed from the decoded UTF-8 text, leaving only "a".
    EXPECT_EQ(decodeText("\xEF\xBB\xBF"
                         "a",
                         Encoding::Detect)
                  ->utf8,
              "a");
    // Detected code page 932 comes back as the UTF-8 text it was made from.
    EXPECT_EQ(decodeText(cp932, Encoding::Detect)->utf8, "漢字,かな");
}

TEST(Encodings, CodePage932OutputKeepsEveryLineBreakAsItIs) {
    // LF, CRLF and a lone CR each come out unchanged, with only the characters between them
    // converted.
    EXPECT_EQ(toCp932Exact("一\n二\r\n三\r"), quiz::toCp932("一") + "\n" + quiz::toCp932("二") +
                                                  "\r\n" + quiz::toCp932("三") + "\r");
}

// --- import ------------------------------------------------------------------------------

TEST(ImportFormats, CodePage932StandardInputAndByteOrderMarkGiveTheSameQuiz) {
    // The second question's text is quoted because it holds a CRLF. Its picture column is filled
    // while the first question's is left empty.
    const std::string csv = kSorenaHeader + "1,地球は丸い。,○,人工衛星から見ても丸い。,\r\n"
                                            "2,\"二行\r\nの問題\",×,,pic.jpg\r\n";
    MemoryFileSystem reference;
    reference.files["quiz.csv"] = csv;
    // The UTF-8 import made here is the reference: each case below must write the same true-false
    // file, byte for byte.
    ASSERT_EQ(runTool(reference, {"import", "sorena", "quiz.csv"}).status, 0);

    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::string file, input;
    };
    // The argument "-" reads standard input, which runTool takes as its third argument; those
    // cases leave quiz.csv out of the file system.
    const std::vector<Case> cases = {
        {"code page 932, detected", {"import", "sorena", "quiz.csv"}, quiz::toCp932(csv), ""},
        {"code page 932, named",
         {"import", "sorena", "--encoding", "cp932", "quiz.csv"},
         quiz::toCp932(csv),
         ""},
        {"standard input", {"import", "sorena", "-"}, "", csv},
        {"standard input in code page 932", {"import", "sorena", "-"}, "", quiz::toCp932(csv)},
        {"byte order mark", {"import", "sorena", "quiz.csv"}, "\xEF\xBB\xBF" + csv, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryFileSystem fs;
        if (!c.file.empty())
            fs.files["quiz.csv"] = c.file;
        // Each case gets a fresh file system, so nothing from an earlier case can make the
        // comparison pass.
        const auto r = runTool(fs, c.args, c.input);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "imported 2 questions\n");
        // Same bytes as the reference: encoding, input source and byte order mark make no
        // difference to the stored quiz.
        EXPECT_EQ(fs.at(quiz::kTrueFalseFile), reference.at(quiz::kTrueFalseFile));
    }
}

TEST(ImportFormats, RowsOfEmptyFieldsAreSkipped) {
    MemoryFileSystem fs;
    // Rows of commas only are skipped whatever their field count, and so is a row holding just one
    // quoted empty field; only question 1 remains.
    fs.files["quiz.csv"] = kSorenaHeader + ",,,,\r\n1,問題,○,,\r\n,,,,\r\n,,\r\n\"\"\r\n,,,,\r\n";
    const auto r = runTool(fs, {"import", "sorena", "quiz.csv"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "imported 1 question\n");
    // Exactly one record's length: the skipped rows wrote nothing.
    EXPECT_EQ(fs.at(quiz::kTrueFalseFile).size(), quiz::TrueFalseRecord::length);

    // A row with a blank (not empty) field is still checked.
    fs.files["quiz.csv"] = kSorenaHeader + ", ,,,\r\n";
    // A blank is content, so the row reaches the field checks and the import fails with status 1.
    EXPECT_EQ(runTool(fs, {"import", "sorena", "quiz.csv"}).status, 1);
}

TEST(ImportFormats, TextInNeitherEncodingIsRefusedNamingLinesAndEncodings) {
    MemoryFileSystem fs;
    fs.files["quiz.csv"] = kSorenaHeader + quiz::toCp932("1,問題,○,,\r\n") + "2,\xFF,x,,\r\n";
    auto r = runTool(fs, {"import", "sorena", "quiz.csv"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "quiz.csv: the file is neither UTF-8 (line 2 is not) nor code page 932 "
                     "(line 3 is not); save it in one of them\n");
    // A refused import writes no question file.
    EXPECT_FALSE(fs.exists(quiz::kTrueFalseFile));

    fs.files["quiz.csv"] = kSorenaHeader + "1," + quiz::toCp932("問題") + ",○,,\r\n";
    // With the encoding named there is no fallback, and the error gives the file and line in the
    // "file:line" form.
    r = runTool(fs, {"import", "sorena", "--encoding", "utf-8", "quiz.csv"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "quiz.csv:2: not valid UTF-8 (--encoding utf-8); nothing was written\n");
    EXPECT_FALSE(fs.exists(quiz::kTrueFalseFile));
}

TEST(ImportFormats, UsageErrorsOfTheNewOptions) {
    MemoryFileSystem fs;
    // Each pair is the arguments and the message. Every one is a usage error, status 2, wrapped in
    // the "quiztool: ... (see 'quiztool --help')" frame.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"import", "sorena", "a.csv", "--encoding", "latin1"},
         "unknown encoding 'latin1' (utf-8 or cp932)"},
        {{"import", "sorena", "a.csv", "--bom"}, "--bom belongs to the export command"},
        {{"show", "sorena", "1", "-o", "x"}, "--output belongs to the export command"},
        {{"header", "sorena", "--encoding", "cp932"},
         "--encoding belongs to the export and import commands"},
        {{"export", "sorena", "--format", "xml"},
         "unknown format 'xml' (csv, gift, moodle-xml or html)"},
        {{"export", "sorena", "--encoding", "cp932", "--bom"},
         "--bom is for UTF-8, not --encoding cp932"},
        {{"export", "sorena", "--encoding", "cp932", "--format", "gift"},
         "GIFT is written in UTF-8, not --encoding cp932"},
        {{"export", "sorena", "--format", "gift", "--bom"},
         "--bom is for CSV; GIFT is written without a byte order mark"},
        {{"export", "sorena", "--format", "moodle-xml", "--encoding", "cp932"},
         "Moodle XML is written in UTF-8, not --encoding cp932"},
        {{"export", "sorena", "--format", "moodle-xml", "--bom"},
         "--bom is for CSV; Moodle XML is written without a byte order mark"},
    };
    for (const auto& [args, error] : cases) {
        const auto r = runTool(fs, args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "quiztool: " + error + " (see 'quiztool --help')\n");
    }
    // Usage errors are reported before any file is touched, so the file system stays empty.
    EXPECT_TRUE(fs.files.empty());
}

// --- export ------------------------------------------------------------------------------

void writeSorena(MemoryFileSystem& fs, long long n, const std::string& question) {
    // Each record written by this helper has the answer true and a two-line explanation with a
    // CRLF, so exports must quote that field.
    quiz::TrueFalseRecord r;
    r.setQuestion(question);
    r.setAnswer(true);
    r.setExplanation("解説\r\n二行目");
    put(fs, quiz::kTrueFalseFile, n, r);
}

TEST(ExportFormats, ByteOrderMarkCodePage932AndOutputFile) {
    MemoryFileSystem fs;
    writeSorena(fs, 1, "地球は丸い。");
    writeSorena(fs, 3, "月は丸い。");
    const std::string utf8 = runTool(fs, {"export", "sorena"}).out;
    // Three rows: the header plus questions 1 and 3. Question 2 was never written and gives no
    // row.
    ASSERT_EQ(parseCsv(utf8).size(), 3u);

    // The byte order mark is only put in front of the same UTF-8 output.
    EXPECT_EQ(runTool(fs, {"export", "sorena", "--bom"}).out, "\xEF\xBB\xBF" + utf8);
    // Code page 932 export equals the UTF-8 export converted as a whole, line breaks included.
    EXPECT_EQ(runTool(fs, {"export", "sorena", "--encoding", "cp932"}).out, quiz::toCp932(utf8));
    EXPECT_EQ(runTool(fs, {"export", "sorena", "--encoding", "utf-8"}).out, utf8);

    // The Replace count before the run, so the file write below can be checked as exactly one
    // replacement.
    const int replaces = fs.calls[MemoryFileSystem::Op::Replace];
    const auto written = runTool(fs, {"export", "sorena", "-o", "out.csv", "--bom"});
    EXPECT_EQ(written.status, 0);
    // With an output file, standard output stays empty.
    EXPECT_EQ(written.out, "");
    EXPECT_EQ(fs.at("out.csv"), "\xEF\xBB\xBF" + utf8);
    EXPECT_EQ(fs.calls[MemoryFileSystem::Op::Replace], replaces + 1); // one whole replacement

    fs.files["out.csv"] = "old";
    // Replacing out.csv fails, so the export must report it and leave the old contents in place.
    fs.failOn(MemoryFileSystem::Op::Replace, "out.csv");
    // The "--output=" form works like "-o".
    const auto failed = runTool(fs, {"export", "sorena", "--output=out.csv"});
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.err, "quiztool: cannot write out.csv\n");
    EXPECT_EQ(fs.at("out.csv"), "old");
}

TEST(ExportFormats, BytesThatAreNoCharacterOfCodePage932AreWrittenAsQuestionMarks) {
    MemoryFileSystem fs;
    writeSorena(fs, 1, "正しい問題");
    writeSorena(fs, 2, "問題");
    // 解説 is 0x89 0xF0 0x90 0xE0: with 0xFF for its first byte, 0xF0 0x90 is a character of
    // the user-defined rows and 0xE0 begins a pair that the CR after it does not complete.
    fs.files[quiz::kTrueFalseFile][quiz::TrueFalseRecord::length + 102] = '\xFF';
    // Question 2's explanation now starts with 0xFF, so code page 932 export must meet the bad
    // byte yet still succeed.
    const auto r = runTool(fs, {"export", "sorena", "--encoding", "cp932", "-o", "out.csv"});
    EXPECT_EQ(r.status, 0);
    // One warning per bad byte, each naming file, question and field; the run's status stays 0.
    EXPECT_EQ(r.err, "quiztool: mondai3.txt: question 2: explanation: the byte 0xFF is no "
                     "character in code page 932; written as \"?\"\n"
                     "quiztool: mondai3.txt: question 2: explanation: the byte 0xE0 is no "
                     "character in code page 932; written as \"?\"\n");
    // Each bad byte becomes one "?", the valid pair between them passes through, and the
    // explanation stays quoted for its line break.
    EXPECT_NE(fs.at("out.csv").find("2," + quiz::toCp932("問題,○,") + "\"?\xF0\x90?\r\n"),
              std::string::npos);
}

TEST(ExportFormats, ReadsRecordsOnlyUpToTheQuestionLimitAndCreatesNothing) {
    MemoryFileSystem fs;
    writeSorena(fs, 2, "問題");
    // Question 1500 lies past the limit of 1000 questions; export warns about it and leaves it
    // out.
    writeSorena(fs, 1500, "範囲外の問題");
    fs.calls.clear();
    const auto r = runTool(fs, {"export", "sorena"});
    EXPECT_EQ(r.status, 0);
    // Header plus question 2: two rows.
    EXPECT_EQ(parseCsv(r.out).size(), 2u);
    EXPECT_EQ(r.err, "quiztool: mondai3.txt holds 1500 records; only questions 1 to 1000 are "
                     "exported\n");
    // The question file is read once, as far as the 1000th question (and the header once).
    EXPECT_EQ(fs.calls[MemoryFileSystem::Op::ReadPrefix], 1);
    // No single-record reads: everything comes from the one prefix read.
    EXPECT_EQ(fs.calls[MemoryFileSystem::Op::ReadAt], 0);

    // show reads the question file once, as export does; none past the limit.
    fs.calls.clear();
    const auto shown = runTool(fs, {"show", "sorena", "1000"});
    // 23 characters: "number: 1000" is 12, the line break 1, and "question: " 10.
    EXPECT_EQ(shown.out.substr(0, 23), "number: 1000\nquestion: ");
    EXPECT_EQ(fs.calls[MemoryFileSystem::Op::ReadAt], 0);
    EXPECT_EQ(fs.calls[MemoryFileSystem::Op::ReadPrefix], 1);
    fs.calls.clear();
    // Question 1500 is past the limit, so show refuses it as a usage error, status 2, without
    // reading a record.
    EXPECT_EQ(runTool(fs, {"show", "sorena", "1500"}).status, 2);
    EXPECT_EQ(fs.calls[MemoryFileSystem::Op::ReadAt], 0);

    // With no quiz files, export and show both succeed and create no file.
    MemoryFileSystem empty;
    EXPECT_EQ(runTool(empty, {"export", "nobuta"}).status, 0);
    EXPECT_EQ(runTool(empty, {"show", "nobuta", "4"}).status, 0);
    EXPECT_TRUE(empty.files.empty());
}

// --- GIFT --------------------------------------------------------------------------------

TEST(Gift, EscapesSpecialCharactersAndLineBreaks) {
    // Each of ~ = # { } : and the backslash gets a backslash in front.
    EXPECT_EQ(giftEscaped("a~b=c#d{e}f:g\\h"), "a\\~b\\=c\\#d\\{e\\}f\\:g\\\\h");
    // Each kind of line break (CRLF, LF, lone CR) becomes the two characters "\n".
    EXPECT_EQ(giftEscaped("一\r\n二\n三\r四"), "一\\n二\\n三\\n四");
    // "%" and "//" in the middle of a text stay as they are.
    EXPECT_EQ(giftEscaped("100% // ok"), "100% // ok");
}

TEST(Gift, EachKindAsMoodleReadsIt) {
    MemoryFileSystem fs;
    quiz::FreeAnswerQuestionRecord q;
    q.setQuestion("1+1=? {式}");
    q.setAnswer1("2");
    q.setPicture("math:1.jpg");
    quiz::FreeAnswerExtraRecord x;
    x.setAnswer2("");
    x.setAnswer3("ニ#");
    x.setExplanation("1+1=2\r\nです");
    put(fs, quiz::kFreeAnswerQuestionFile, 1, q);
    put(fs, quiz::kFreeAnswerExtraFile, 1, x);
    quiz::QuizHeader header;
    // The header names the quiz, and that name becomes the $CATEGORY line of the export below.
    ASSERT_TRUE(quiz::writeHeader(fs, "qcount2.txt", header, 1, "算数: 足し算"));
    // Expected: the picture goes in a "//" comment line, the question number becomes the name
    // ("::1::"), the empty answer2 is left out, and the explanation becomes "####" feedback.
    auto r = runTool(fs, {"export", "torema", "--format", "gift"});
    EXPECT_EQ(r.status, 0) << r.err;
    // A category is read as it is: GIFT's escapes are not taken there.
    EXPECT_EQ(r.out, "$CATEGORY: 算数: 足し算\n"
                     "\n"
                     "// picture: math\\:1.jpg\n"
                     "::1::1+1\\=? \\{式\\}{\n"
                     "=2\n"
                     "=ニ\\#\n"
                     "####1+1\\=2\\nです\n"
                     "}\n"
                     "\n");

    MemoryFileSystem choice;
    quiz::MultipleChoiceQuestionRecord c;
    c.setQuestion("三択");
    c.setChoice(1, "一");
    c.setChoice(2, "~二");
    c.setChoice(3, "三");
    c.setCorrect(2);
    put(choice, quiz::kMultipleChoiceQuestionFile, 4, c);
    // This run writes question 4 with correct 2 and question 5 with correct 4, though only three
    // choices exist.
    c.setCorrect(4); // no choice of that number: left out, with a warning
    put(choice, quiz::kMultipleChoiceQuestionFile, 5, c);
    r = runTool(choice, {"export", "nobuta", "--format", "gift"});
    // Choices keep their order, the correct one marked "=" and the others "~"; the "~" inside
    // choice 2 is escaped.
    EXPECT_EQ(r.out, "::4::三択{\n~一\n=\\~二\n~三\n}\n\n");
    EXPECT_EQ(r.err, "quiztool: mondai.txt: question 5: correct holds 4, not the number of a "
                     "choice; not exported\n");

    MemoryFileSystem marks;
    quiz::TrueFalseRecord t;
    t.setQuestion("○×");
    t.setAnswer(false);
    put(marks, quiz::kTrueFalseFile, 1, t);
    t.setAnswer(true);
    put(marks, quiz::kTrueFalseFile, 2, t);
    marks.files[quiz::kTrueFalseFile][quiz::TrueFalseRecord::length + 100] = 5; // neither ○ nor ×
    r = runTool(marks, {"export", "sorena", "--format", "gift"});
    // Only question 1 is exported (answer false gives FALSE); question 2, with its changed byte,
    // is refused with the warning below.
    EXPECT_EQ(r.out, "::1::○×{\nFALSE\n}\n\n");
    EXPECT_EQ(r.err, "quiztool: mondai3.txt: question 2: answer holds -251, neither -1 (○) nor 0 "
                     "(×); not exported\n");
}

// What GIFT's readers (Moodle, gift-pegjs) would take for something else at a text's start: a
// format marker anywhere, a weight in an answer or choice. "[moodle]", the format the text has
// anyway, is written in front; the readers take only the first marker.
TEST(Gift, ATextAReaderWouldTakeForAMarkerOrAWeightGetsItsOwnFormatInFront) {
    struct Case {
        const char* text;
        GiftPart part;
        const char* written;
    };
    // Short names for the two parts, to keep the case table readable; a weight is only looked for
    // in Answer.
    constexpr GiftPart text = GiftPart::Text;
    constexpr GiftPart answer = GiftPart::Answer;
    const std::vector<Case> cases = {
        {"%50%半分", answer, "[moodle]%50%半分"},
        {"%だけ", answer, "[moodle]%だけ"}, // gift-pegjs fails on any % it cannot read as a weight
        {"  %-10%x", answer, "[moodle]  %-10%x"},
        {"%50%半分", text, "%50%半分"}, // no weight in a question text or feedback
        {"100%", answer, "100%"},
        {"[html]<b>太字</b>", text, "[moodle][html]<b>太字</b>"},
        {"[markdown]*x*", answer, "[moodle][markdown]*x*"},
        {"[plain]", text, "[moodle][plain]"},
        {"\t[moodle]x", text, "[moodle]\t[moodle]x"},
        {"[html]{a}:", answer, "[moodle][html]\\{a\\}\\:"},
        {"[HTML]x", text, "[HTML]x"}, // the markers are read in lower case only
        {"[htm]x", text, "[htm]x"},
        {"x[html]", text, "x[html]"},
        {"\n[html]x", text, "\\n[html]x"}, // an escaped line break is no blank to skip
        {"a->b", text, "a->b"},            // only answers are taken for matching pairs
        {"", answer, ""},
    };
    // giftText both escapes and adds the front format; the "[html]{a}:" case shows escaping after
    // the added "[moodle]".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(giftText(c.text, c.part), c.written);
    }
}

// A category takes no GIFT escapes, and Moodle reads "/" as the step to a subcategory and "//"
// as a "/" of the name, trimming blanks around each name.
TEST(Gift, TheCategoryIsTheQuizNameAsOneCategory) {
    struct Case {
        std::string name;
        std::string line;
        std::size_t warnings;
    };
    // "/" is doubled. A blank goes in front of a leading slash and after a trailing one, so
    // Moodle's trimming keeps them. A backslash before ":", "\", "n" or "~" becomes "＼", one
    // before a digit or at the end is kept, and line breaks become blanks.
    const std::vector<Case> cases = {
        {"算数: 足し算", "算数: 足し算", 0},
        {"{#=~} 100% [html]", "{#=~} 100% [html]", 0},
        {"国語/算数", "国語//算数", 0},
        {"/先頭", " //先頭", 0},
        {"末尾/", "末尾// ", 0},
        {"/", " // ", 0},
        {"a//b", "a////b", 0},
        {"価格\\100", "価格\\100", 0}, // a backslash Moodle keeps as it is
        {"末尾\\", "末尾\\", 0},
        {"a\\:b", "a＼:b", 1},
        {"a\\\\b", "a＼\\b", 1},
        {"a\\nb\\~", "a＼nb＼~", 1},
        {"一\r\n二\n三\r四", "一 二 三 四", 1},
        {"a\\n/\nb", "a＼n// b", 2},
    };
    // Warnings come one per kind of problem, not one per change: "a\\nb\\~" changes two
    // backslashes yet warns once, and "a\\n/\nb" warns twice, once for the backslash and once for
    // the break.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> warnings;
        EXPECT_EQ(giftCategory(c.name, warnings), "$CATEGORY: " + c.line + "\n\n");
        EXPECT_EQ(warnings.size(), c.warnings);
    }
    std::vector<std::string> warnings;
    // The line-break warning comes before the backslash warning even though the backslash comes
    // first in the name.
    giftCategory("a\\=\r\nb", warnings);
    EXPECT_EQ(warnings,
              (std::vector<std::string>{"the quiz name holds a line break, which a category "
                                        "cannot hold; written as a blank",
                                        "the quiz name holds a backslash that Moodle would read "
                                        "as an escape in a category; written as '＼'"}));

    MemoryFileSystem fs;
    quiz::TrueFalseRecord t;
    t.setQuestion("問題");
    t.setAnswer(true);
    put(fs, quiz::kTrueFalseFile, 1, t);
    quiz::QuizHeader header;
    // The name both doubles its slash and gets a "＼"; the warning is reported against the header
    // file qcount.txt.
    ASSERT_TRUE(quiz::writeHeader(fs, "qcount.txt", header, 1, "理科\\#1/2"));
    const auto r = runTool(fs, {"export", "sorena", "--format", "gift"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "$CATEGORY: 理科＼#1//2\n\n::1::問題{\nTRUE\n}\n\n");
    EXPECT_EQ(r.err, "quiztool: qcount.txt: the quiz name holds a backslash that Moodle would "
                     "read as an escape in a category; written as '＼'\n");
}

// GIFT has no escape for "->": Moodle reads a short-answer question with it in any answer as
// a matching question, and gift-pegjs does so when the first answer holds it.
TEST(Gift, AnAcceptedAnswerWithAMatchArrowIsWrittenWithALookAlike) {
    MemoryFileSystem fs;
    quiz::FreeAnswerQuestionRecord q;
    q.setQuestion("[html]x->y は？");
    q.setAnswer1("a->b");
    quiz::FreeAnswerExtraRecord x;
    x.setAnswer2("%1%");
    x.setAnswer3("->");
    x.setExplanation("->は矢印");
    put(fs, quiz::kFreeAnswerQuestionFile, 1, q);
    put(fs, quiz::kFreeAnswerExtraFile, 1, x);
    const auto r = runTool(fs, {"export", "torema", "--format", "gift"});
    EXPECT_EQ(r.status, 0);
    // The question text gets "[moodle]" for its leading "[html]" but keeps its arrow, and so does
    // the explanation. answer1 and answer3 get the look-alike, and answer2 is protected from being
    // read as a weight.
    EXPECT_EQ(r.out, "::1::[moodle][html]x->y は？{\n"
                     "=a-＞b\n"
                     "=[moodle]%1%\n"
                     "=-＞\n"
                     "####->は矢印\n"
                     "}\n\n");
    EXPECT_EQ(r.err, "quiztool: mondai2.txt: question 1: answer1 holds '->', which GIFT would "
                     "read as a matching pair; written as '-＞'\n"
                     "quiztool: mondai2.txt: question 1: answer3 holds '->', which GIFT would "
                     "read as a matching pair; written as '-＞'\n");
}

// A choice list as gift-pegjs and Moodle read it: empty choices left out (Moodle drops them,
// gift-pegjs fails on them), the correct choice never first when it holds "->" (gift-pegjs
// would read a matching pair), a weight or a format marker at a choice's start neutralised.
TEST(Gift, ChoicesAsTheReadersTakeThem) {
    struct Case {
        std::array<const char*, 3> choices;
        std::int16_t correct;
        std::string lines; // "": not exported
        std::string warning;
    };
    // A correct choice holding "->" that would come first is written after the next choice that is
    // written: with choice1 empty and left out, choice2 moves after choice3. An arrow in a wrong
    // choice, even the first one, stays put, and a blank choice counts as empty.
    const std::vector<Case> cases = {
        {{"a->b", "c", "d"},
         1,
         "~c\n=a->b\n~d\n",
         "choice1 is the correct choice and holds '->', which GIFT would read as a matching pair "
         "in the first place; written after choice2"},
        {{"", "a->b", "d"},
         2,
         "~d\n=a->b\n",
         "choice2 is the correct choice and holds '->', which GIFT would read as a matching pair "
         "in the first place; written after choice3"},
        {{"a->b", "c", "d->e"}, 2, "~a->b\n=c\n~d->e\n", ""},
        {{"c", "a->b", "d"}, 2, "~c\n=a->b\n~d\n", ""},
        {{"一", "", "三"}, 1, "=一\n~三\n", ""},
        {{"一", "  ", "三"}, 3, "~一\n=三\n", ""},
        {{"%25%一", "[html]二", "%"}, 1, "=[moodle]%25%一\n~[moodle][html]二\n~[moodle]%\n", ""},
        {{"", "二", " "}, 2, "", "only one choice is filled in; not exported"},
        {{"一", " ", "三"}, 2, "", "choice2 is the correct choice but is empty; not exported"},
    };
    for (const Case& c : cases) {
        // The expected lines and warning name each case in a failure message.
        SCOPED_TRACE(c.lines + c.warning);
        MemoryFileSystem fs;
        quiz::MultipleChoiceQuestionRecord q;
        q.setQuestion("三択");
        for (int k = 1; k <= 3; ++k)
            q.setChoice(k, c.choices[static_cast<std::size_t>(k - 1)]);
        q.setCorrect(c.correct);
        put(fs, quiz::kMultipleChoiceQuestionFile, 1, q);
        const auto r = runTool(fs, {"export", "nobuta", "--format", "gift"});
        EXPECT_EQ(r.status, 0);
        // An empty expectation means the question is left out entirely: no "::1::" block at all.
        EXPECT_EQ(r.out, c.lines.empty() ? "" : "::1::三択{\n" + c.lines + "}\n\n");
        EXPECT_EQ(r.err,
                  c.warning.empty() ? "" : "quiztool: mondai.txt: question 1: " + c.warning + "\n");
    }
}

} // namespace
} // namespace quiztool
