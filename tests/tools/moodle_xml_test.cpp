// Moodle XML export in memory: the escaping every text goes through, the category, each kind's
// question as Moodle's import reads it, embedded pictures, and what cannot be exported.
// moodle_xml_check.py reads the real program's output back with an XML parser.

#include "tool_test_support.hpp"

#include "tools/quiztool/moodle_xml.hpp"

#include "core/records/folder_file.hpp"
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

// Arguments shared by the tests that export the true/false kind; the picture test copies them and
// adds --dir.
const std::vector<std::string> kSorenaXml = {"export", "sorena", "--format", "moodle-xml"};

// Builds the exact expected text of one <answer> element with its empty HTML feedback; the
// expected outputs below give the right answer fraction "100" and a wrong one "0".
std::string answerXml(std::string_view fraction, std::string_view format, std::string_view text) {
    return "    <answer fraction=\"" + std::string(fraction) + "\" format=\"" +
           std::string(format) + "\">\n      <text>" + std::string(text) +
           "</text>\n      <feedback format=\"html\">\n        <text></text>\n"
           "      </feedback>\n    </answer>\n";
}

TEST(MoodleXml, EscapesMarkupAndLeavesOutWhatXmlCannotHold) {
    struct Case {
        std::string text;
        std::string escaped;
        std::size_t removed;
    };
    // removed counts the characters dropped; a byte that is not UTF-8 is replaced with U+FFFD
    // rather than dropped, so it counts 0. The apostrophe stays as it is, while the double quote
    // becomes &quot;.
    const std::vector<Case> cases = {
        {"a&b<c>d\"e'f", "a&amp;b&lt;c&gt;d&quot;e'f", 0},
        {"&amp;", "&amp;amp;", 0},
        {"]]>", "]]&gt;", 0},
        {"一\r\n二\n三\t", "一&#13;\n二\n三\t", 0}, // a bare CR would be read as LF
        {std::string("a\x01\x1F\x7F", 4) + "b",
         "a\x7F"
         "b",
         2},
        {"\xEF\xBF\xBE\xEF\xBF\xBF"
         "x",
         "x", 2},                    // U+FFFE, U+FFFF
        {"\xFF", "\xEF\xBF\xBD", 0}, // not UTF-8: U+FFFD
        {"～－∥", "～－∥", 0},       // as code page 932 reads them
        {"", "", 0},
    };
    // Each case resets the count before the call and checks it afterwards, so one case's removals
    // never carry into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::size_t removed = 0;
        EXPECT_EQ(xmlEscaped(c.text, &removed), c.escaped);
        EXPECT_EQ(removed, c.removed);
    }
    // A CRLF pair, a bare LF and a lone CR each become a single <br>, and markup is escaped after
    // the breaks are put in.
    EXPECT_EQ(htmlText("一\r\n二\n三\r四<b>&"), "一<br>二<br>三<br>四&lt;b&gt;&amp;");
    // Two CRLF pairs give two breaks, not four: CR followed by LF is taken as one break.
    EXPECT_EQ(htmlText("\r\n\r\n"), "<br><br>");
    std::size_t removed = 0;
    // A control character is dropped and counted through the same pointer as in xmlEscaped, while
    // the newline beside it still becomes a break.
    EXPECT_EQ(htmlText("a\x02\nb", &removed), "a<br>b");
    EXPECT_EQ(removed, 1u);
    // Each UTF-8 byte is percent-encoded (画 is E7 94 BB), and the space becomes %20.
    EXPECT_EQ(urlEncoded("画像 1.png"), "%E7%94%BB%E5%83%8F%201.png");
    // Reserved and quoting characters are encoded, "/" included, so a picture name is always a
    // single path segment.
    EXPECT_EQ(urlEncoded("a&b%#?/\"'.jpg"), "a%26b%25%23%3F%2F%22%27.jpg");
    // The unreserved set (letters, digits and -._~) passes through unchanged.
    EXPECT_EQ(urlEncoded("Az09-._~"), "Az09-._~");
}

// Moodle reads a single "/" of a category as the step to a subcategory and "//" as a "/" of
// the name, trimming blanks around each name.
TEST(MoodleXml, TheCategoryIsTheQuizNameAsOneCategory) {
    // Each "/" is doubled. A name that begins or ends with "/" gets a blank on that outer side,
    // and each line break (CRLF counted once) becomes a single space.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"理科の○×クイズ", "理科の○×クイズ"},
        {"国語/算数", "国語//算数"},
        {"/先頭", " //先頭"},
        {"末尾/", "末尾// "},
        {"<&\">", "&lt;&amp;&quot;&gt;"},
        {"一\r\n二\n三", "一 二 三"},
    };
    for (const auto& [name, path] : cases) {
        SCOPED_TRACE(name);
        const std::string start = moodleXmlStart(name);
        // The document starts with the XML declaration, <quiz>, and a category question before any
        // real question.
        EXPECT_TRUE(start.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n"
                                      "  <question type=\"category\">\n"));
        EXPECT_NE(start.find("<text>$course$/top/" + path + "</text>"), std::string::npos) << start;
    }
}

TEST(MoodleXml, ATrueFalseQuestionWhole) {
    MemoryFileSystem fs;
    quiz::TrueFalseRecord t;
    t.setQuestion("水は<100℃>で\r\nふっとうする & こおる");
    t.setAnswer(false);
    t.setExplanation("1気圧では\"100℃\"");
    put(fs, quiz::kTrueFalseFile, 1, t);
    quiz::QuizHeader header;
    // The header gives a count of 1 and a quiz name holding "/", which becomes the category path
    // "理科//実験".
    ASSERT_TRUE(quiz::writeHeader(fs, "qcount.txt", header, 1, "理科/実験"));
    const auto r = runTool(fs, kSorenaXml);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    // The name is the record number plus the question with its line break turned into a space,
    // here cut after 20 characters and ended with "…". The question text goes through htmlText and
    // then XML escaping, so "<" is written as &amp;lt;. An answer of false puts fraction 100 on
    // "false".
    EXPECT_EQ(r.out, moodleXmlStart("理科/実験") +
                         "  <question type=\"truefalse\">\n"
                         "    <name>\n"
                         "      <text>1 水は&lt;100℃&gt;で ふっとうする &amp; こ…</text>\n"
                         "    </name>\n"
                         "    <questiontext format=\"html\">\n"
                         "      <text>水は&amp;lt;100℃&amp;gt;で&lt;br&gt;ふっとうする "
                         "&amp;amp; こおる</text>\n"
                         "    </questiontext>\n"
                         "    <generalfeedback format=\"html\">\n"
                         "      <text>1気圧では&amp;quot;100℃&amp;quot;</text>\n"
                         "    </generalfeedback>\n"
                         "    <defaultgrade>1</defaultgrade>\n"
                         "    <penalty>1.0000000</penalty>\n"
                         "    <hidden>0</hidden>\n" +
                         answerXml("0", "moodle_auto_format", "true") +
                         answerXml("100", "moodle_auto_format", "false") + "  </question>\n\n" +
                         moodleXmlEnd());
}

TEST(MoodleXml, ShortAnswersAndChoicesAsMoodleReadsThem) {
    MemoryFileSystem fs;
    quiz::FreeAnswerQuestionRecord q;
    q.setQuestion("2*3=?");
    q.setAnswer1("6");
    quiz::FreeAnswerExtraRecord x;
    // An empty answer2 produces no <answer> element: only "6" and answer3 appear below.
    x.setAnswer2("");
    x.setAnswer3("2*3 <six>");
    put(fs, quiz::kFreeAnswerQuestionFile, 1, q);
    put(fs, quiz::kFreeAnswerExtraFile, 1, x);
    auto r = runTool(fs, {"export", "torema", "--format", "moodle-xml"});
    EXPECT_EQ(r.status, 0) << r.err;
    // No quiz name: the program's.
    EXPECT_TRUE(r.out.starts_with(moodleXmlStart("torema"))) << r.out;
    EXPECT_NE(r.out.find("  <question type=\"shortanswer\">\n"), std::string::npos);
    EXPECT_NE(r.out.find("    <hidden>0</hidden>\n    <usecase>0</usecase>\n" +
                         answerXml("100", "moodle_auto_format", "6") +
                         // "*" is any text to Moodle; "\*" the character itself.
                         answerXml("100", "moodle_auto_format", "2\\*3 &lt;six&gt;") +
                         "  </question>\n"),
              std::string::npos)
        << r.out;
    // With the explanation left empty, no generalfeedback element is written at all.
    EXPECT_EQ(r.out.find("generalfeedback"), std::string::npos); // no explanation, no feedback

    MemoryFileSystem choice;
    quiz::MultipleChoiceQuestionRecord c;
    c.setQuestion("三択");
    c.setChoice(1, "<一>");
    c.setChoice(2, "");
    c.setChoice(3, "三\r\n行");
    c.setCorrect(3);
    // The record goes at position 2, and that position is the number that opens the question's
    // name.
    put(choice, quiz::kMultipleChoiceQuestionFile, 2, c);
    r = runTool(choice, {"export", "nobuta", "--format", "moodle-xml"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(
        r.out.find("  <question type=\"multichoice\">\n    <name>\n      <text>2 三択</text>"),
        std::string::npos);
    // The empty choice2 is left out. Choice texts are HTML, so "<一>" is escaped twice, and the
    // correct choice 3 is the second answer written, with fraction 100.
    EXPECT_NE(r.out.find("    <single>true</single>\n    <shuffleanswers>1</shuffleanswers>\n"
                         "    <answernumbering>123</answernumbering>\n" +
                         answerXml("0", "html", "&amp;lt;一&amp;gt;") +
                         answerXml("100", "html", "三&lt;br&gt;行") + "  </question>\n"),
              std::string::npos)
        << r.out;
}

// A question Moodle cannot take is left out with the reason, as GIFT export leaves it out; an
// empty record is no question at all.
TEST(MoodleXml, WhatCannotBeAQuestionIsLeftOutWithAWarning) {
    MemoryFileSystem marks;
    quiz::TrueFalseRecord t;
    t.setQuestion("○×");
    put(marks, quiz::kTrueFalseFile, 1, t);
    // The empty record 3 is skipped without a word: the only warning is about question 1.
    put(marks, quiz::kTrueFalseFile, 3, quiz::TrueFalseRecord{}); // empty, between questions
    // Byte 100 of the file is overwritten with 5, which the warning below reports as the answer of
    // question 1.
    marks.files[quiz::kTrueFalseFile][100] = 5;                   // neither ○ nor ×
    auto r = runTool(marks, kSorenaXml);
    EXPECT_EQ(r.status, 0);
    // When no question can be exported, the output is the category alone, and the exit status is
    // still 0.
    EXPECT_EQ(r.out, moodleXmlStart("sorena") + moodleXmlEnd());
    EXPECT_EQ(r.err, "quiztool: mondai3.txt: question 1: answer holds 5, neither -1 (○) nor 0 "
                     "(×); not exported\n");

    struct Case {
        std::array<const char*, 3> choices;
        std::int16_t correct;
        std::string warning;
    };
    // correct outside 1 to 3, a correct choice holding only a blank, and a single filled choice
    // are each refused with their own reason.
    const std::vector<Case> cases = {
        {{"一", "二", "三"}, 4, "correct holds 4, not the number of a choice; not exported"},
        {{"一", "二", "三"}, 0, "correct holds 0, not the number of a choice; not exported"},
        {{"一", " ", "三"}, 2, "choice2 is the correct choice but is empty; not exported"},
        {{"", "二", ""}, 2, "only one choice is filled in; not exported"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        MemoryFileSystem fs;
        quiz::MultipleChoiceQuestionRecord q;
        q.setQuestion("三択");
        for (int k = 1; k <= 3; ++k)
            q.setChoice(k, c.choices[static_cast<std::size_t>(k - 1)]);
        q.setCorrect(c.correct);
        put(fs, quiz::kMultipleChoiceQuestionFile, 1, q);
        r = runTool(fs, {"export", "nobuta", "--format", "moodle-xml"});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, moodleXmlStart("nobuta") + moodleXmlEnd());
        EXPECT_EQ(r.err, "quiztool: mondai.txt: question 1: " + c.warning + "\n");
    }

    // A free-answer question whose answer fields are all left empty is refused.
    MemoryFileSystem free;
    quiz::FreeAnswerQuestionRecord q;
    q.setQuestion("答えのない問題");
    put(free, quiz::kFreeAnswerQuestionFile, 1, q);
    r = runTool(free, {"export", "torema", "--format", "moodle-xml"});
    EXPECT_EQ(r.out, moodleXmlStart("torema") + moodleXmlEnd());
    EXPECT_EQ(r.err, "quiztool: mondai2.txt: question 1: no answer is given; not exported\n");
}

TEST(MoodleXml, AControlCharacterIsLeftOutAndToldOncePerColumn) {
    MemoryFileSystem fs;
    quiz::TrueFalseRecord t;
    // The literal is split because "\x01b" would be read as one escape. Both control characters
    // are dropped, but the question column is reported once.
    t.setQuestion("a\x01"
                  "b\x02");
    t.setExplanation("c\x1B");
    t.setAnswer(true);
    put(fs, quiz::kTrueFalseFile, 1, t);
    const auto r = runTool(fs, kSorenaXml);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("<text>ab</text>"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("<text>c</text>"), std::string::npos) << r.out;
    EXPECT_EQ(r.err, "quiztool: mondai3.txt: question 1: question holds a control character, "
                     "which XML cannot hold; written without it\n"
                     "quiztool: mondai3.txt: question 1: explanation holds a control character, "
                     "which XML cannot hold; written without it\n");
}

TEST(MoodleXml, APictureIsEmbeddedOrLeftOutWithAWarning) {
    MemoryFileSystem fs;
    quiz::TrueFalseRecord t;
    t.setQuestion("絵");
    t.setAnswer(true);
    const std::vector<std::string> pictures = {"a b.png", "sub/c.jpg", "none.png",
                                               "bad.png", "huge.png",  "sub/"};
    // Record i + 1 under quiz/ names pictures[i], so the warnings below refer to questions 3 to 6.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        t.setPicture(pictures[i]);
        put(fs, "quiz/" + std::string(quiz::kTrueFalseFile), static_cast<long long>(i) + 1, t);
    }
    fs.files["quiz/a b.png"] = "abc";
    fs.files["quiz/sub/c.jpg"] = "\xFF\xD8";
    fs.files["quiz/bad.png"] = "x";
    // Reading bad.png fails even though the file exists.
    fs.failOn(MemoryFileSystem::Op::ReadPrefix, "quiz/bad.png");
    // One byte over kLargestPictureFile, which the warning states as 16 MiB.
    fs.files["quiz/huge.png"] = std::string(quiz::kLargestPictureFile + 1, 'x');
    // The name ends in "/", so it is reported as not a regular file even though the key holds
    // data.
    fs.files["quiz/sub/"] = "not a file name";
    auto args = kSorenaXml;
    args.insert(args.end(), {"--dir", "quiz"});
    const auto r = runTool(fs, args);
    EXPECT_EQ(r.status, 0);
    // The src is URL-encoded and the alt text keeps the raw name; the file is embedded under its
    // base name with path "/".
    EXPECT_NE(r.out.find("<text>絵&lt;br&gt;&lt;img src=&quot;@@PLUGINFILE@@/a%20b.png&quot; "
                         "alt=&quot;a b.png&quot;&gt;</text>\n"
                         "      <file name=\"a b.png\" path=\"/\" encoding=\"base64\">YWJj</file>\n"
                         "    </questiontext>"),
              std::string::npos)
        << r.out;
    // A picture in a subfolder is embedded and referenced by its base name alone, c.jpg.
    EXPECT_NE(r.out.find("@@PLUGINFILE@@/c.jpg&quot; alt=&quot;c.jpg&quot;&gt;</text>\n"
                         "      <file name=\"c.jpg\" path=\"/\" encoding=\"base64\">/9g=</file>"),
              std::string::npos);
    // Every question is there; only two have a picture.
    std::size_t questions = 0, files = 0;
    // at is advanced past each match, so every question is counted exactly once.
    for (std::size_t at = 0; (at = r.out.find("type=\"truefalse\"", at)) != std::string::npos; ++at)
        ++questions;
    for (std::size_t at = 0; (at = r.out.find("<file ", at)) != std::string::npos; ++at)
        ++files;
    EXPECT_EQ(questions, pictures.size());
    EXPECT_EQ(files, 2u);
    EXPECT_EQ(r.err, "quiztool: quiz/mondai3.txt: question 3: the picture none.png is left out: it "
                     "is not there; exported without it\n"
                     "quiztool: quiz/mondai3.txt: question 4: the picture bad.png is left out: "
                     "opening or reading it failed; exported without it\n"
                     "quiztool: quiz/mondai3.txt: question 5: the picture huge.png is left out: it "
                     "is larger than 16 MiB; exported without it\n"
                     "quiztool: quiz/mondai3.txt: question 6: the picture sub/ is left out: it is "
                     "not a regular file; exported without it\n");
}

TEST(MoodleXml, AnEmptyQuizIsTheCategoryAloneAndCreatesNothing) {
    for (const char* kind : {"torema", "sorena", "nobuta"}) {
        SCOPED_TRACE(kind);
        MemoryFileSystem fs;
        const auto r = runTool(fs, {"export", kind, "--format", "moodle-xml"});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out, moodleXmlStart(kind) + moodleXmlEnd());
        // Export writes only to the output stream, so the quiz's file system is left with no
        // files.
        EXPECT_TRUE(fs.files.empty());
    }
}

} // namespace
} // namespace quiztool
