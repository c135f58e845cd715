// Texts a spreadsheet would take for a formula: export writes them with an apostrophe in
// front, import takes it off, and the results record and its --csv output do the same.

#include "core/records/cp932.hpp"
#include "core/run/results_record.hpp"
#include "kinds/free_answer/free_answer_records.hpp"
#include "kinds/multiple_choice/multiple_choice_records.hpp"
#include "kinds/true_false/true_false_records.hpp"
#include "tool_test_support.hpp"
#include "tools/quiztool/csv.hpp"

#include <gtest/gtest.h>

namespace quiztool {
namespace {

using quiz::MemoryFileSystem;
using testing::put;
using testing::runTool;

// Beginnings a spreadsheet evaluates, apostrophes in front of them, and texts close to them.
// (A TAB is no character of a question: import refuses it as the editor does, so it goes
// both ways only as CSV, in csv_test.cpp.)
const std::vector<std::string> kTexts = {
    "=1+1", "+81 は国番号", "-5 度", "@ここ", "\r\n改行で始まる", "'", "'=1+1", "''-2", "'ふつう"};

// The same for a box of one line.
std::string oneLine(const std::string& text) {
    return text.starts_with("\r") ? "'@" : text;
}

void writeQuizzes(MemoryFileSystem& fs) {
    for (std::size_t i = 0; i < kTexts.size(); ++i) {
        const auto n = static_cast<long long>(i + 1);
        const std::string& t = kTexts[i];
        quiz::TrueFalseRecord tf;
        tf.setQuestion(t);
        tf.setAnswer(i % 2 == 0);
        tf.setExplanation(t);
        tf.setPicture("");
        put(fs, quiz::kTrueFalseFile, n, tf);

        quiz::FreeAnswerQuestionRecord fa;
        fa.setQuestion(t);
        fa.setAnswer1(oneLine(t));
        fa.setPicture("");
        quiz::FreeAnswerExtraRecord fx;
        fx.setExplanation(t);
        fx.setAnswer2("=2");
        fx.setAnswer3("");
        put(fs, quiz::kFreeAnswerQuestionFile, n, fa);
        put(fs, quiz::kFreeAnswerExtraFile, n, fx);

        quiz::MultipleChoiceQuestionRecord mc;
        mc.setQuestion(t);
        mc.setChoice(1, oneLine(t));
        mc.setChoice(2, "-1");
        mc.setChoice(3, "+1");
        mc.setCorrect(2);
        mc.setPicture("");
        quiz::MultipleChoiceExplanationRecord mx;
        mx.setExplanation(t);
        put(fs, quiz::kMultipleChoiceQuestionFile, n, mc);
        put(fs, quiz::kMultipleChoiceExplanationFile, n, mx);
    }
}

struct Way {
    const char* name;
    std::vector<std::string> exportOptions;
    std::vector<std::string> importOptions;
};

TEST(Formulas, ExportThenImportGivesTheSameBytesInEveryEncoding) {
    const Way ways[] = {{"utf-8", {}, {}},
                        {"utf-8 with a byte order mark", {"--bom"}, {}},
                        {"code page 932", {"--encoding", "cp932"}, {"--encoding", "cp932"}}};
    const std::pair<std::string, std::vector<std::string>> kinds[] = {
        {"torema", {quiz::kFreeAnswerQuestionFile, quiz::kFreeAnswerExtraFile}},
        {"sorena", {quiz::kTrueFalseFile}},
        {"nobuta", {quiz::kMultipleChoiceQuestionFile, quiz::kMultipleChoiceExplanationFile}}};
    MemoryFileSystem original;
    writeQuizzes(original);
    for (const Way& way : ways) {
        for (const auto& [kind, files] : kinds) {
            SCOPED_TRACE(kind + " in " + way.name);
            std::vector<std::string> args = {"export", kind};
            args.insert(args.end(), way.exportOptions.begin(), way.exportOptions.end());
            const auto exported = runTool(original, args);
            ASSERT_EQ(exported.status, 0) << exported.err;

            MemoryFileSystem fresh;
            fresh.files["quiz.csv"] = exported.out;
            args = {"import", kind, "quiz.csv"};
            args.insert(args.end(), way.importOptions.begin(), way.importOptions.end());
            const auto imported = runTool(fresh, args);
            ASSERT_EQ(imported.status, 0) << imported.err;
            EXPECT_EQ(imported.out, "imported 9 questions\n");
            for (const std::string& f : files)
                EXPECT_EQ(fresh.at(f), original.at(f)) << f << " differs";
        }
    }
}

TEST(Formulas, ExportPutsOneApostropheInFrontOfEachFormula) {
    MemoryFileSystem fs;
    writeQuizzes(fs);
    const auto r = runTool(fs, {"export", "sorena"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "number,question,answer,explanation,picture\r\n"
                     "1,'=1+1,○,'=1+1,\r\n"
                     "2,'+81 は国番号,×,'+81 は国番号,\r\n"
                     "3,'-5 度,○,'-5 度,\r\n"
                     "4,'@ここ,×,'@ここ,\r\n"
                     "5,\"'\r\n改行で始まる\",○,\"'\r\n改行で始まる\",\r\n"
                     "6,',×,',\r\n"
                     "7,''=1+1,○,''=1+1,\r\n"
                     "8,'''-2,×,'''-2,\r\n"
                     "9,'ふつう,○,'ふつう,\r\n");
    // The code page 932 export holds the same cells.
    EXPECT_EQ(runTool(fs, {"export", "sorena", "--encoding", "cp932"}).out, quiz::toCp932(r.out));
}

TEST(Formulas, ImportTakesTheApostropheOffBeforeItChecks) {
    // A question of 50 characters with its apostrophe is 51 cells long: the check counts the
    // text, not the cell. A number written as a formula stays a bad number.
    MemoryFileSystem fs;
    fs.files["q.csv"] = "number,question,answer,explanation,picture\r\n"
                        "1,'=" +
                        testing::repeat("式", 49) +
                        ",○,'-解説,\r\n"
                        "'=2,問,○,,\r\n";
    auto r = runTool(fs, {"import", "sorena", "q.csv"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("q.csv:3: number must be a whole number from 1 to 1000, not \"=2\""),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find("q.csv:2:"), std::string::npos) << r.err;

    fs.files["q.csv"] = "number,question,answer,explanation,picture\r\n"
                        "1,'=" +
                        testing::repeat("式", 49) + ",○,'-解説,\r\n";
    r = runTool(fs, {"import", "sorena", "q.csv"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto shown = runTool(fs, {"show", "sorena", "1"});
    EXPECT_NE(shown.out.find("question: =" + testing::repeat("式", 49) + "\n"), std::string::npos)
        << shown.out;
    EXPECT_NE(shown.out.find("explanation: -解説\n"), std::string::npos) << shown.out;
}

} // namespace
} // namespace quiztool
