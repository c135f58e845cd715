// quiztool results: switching the record on, the summary per learner, and the lines as they
// are; the lines themselves come from the programs' own rule (core/run/results_record.hpp).

#include "core/run/results_record.hpp"
#include "tool_test_support.hpp"

namespace quiztool::testing {
namespace {

const std::string kFile = "q/results-nobuta.csv";
const std::string kNew = "\xEF\xBB\xBF"
                         "date,program,quiz,asked,correct,rate,answer_time,missed,user\r\n";

quiz::RunResult run(const std::string& user, int correct, int asked, const std::string& rate) {
    return {"2026-12-13T10:00:00", "nobuta", "地理, 第1回", asked, correct, rate, 20, {}, user};
}

struct Folder {
    quiz::MemoryFileSystem fs;
    Folder() { fs.files["q/qcount.txt"] = std::string(32, '\0'); }
    ToolResult tool(std::vector<std::string> args) {
        args.insert(args.begin(), {"--dir", "q"});
        return runTool(fs, args);
    }
    // A run recorded as the program records it.
    void play(const quiz::RunResult& r) { fs.files[kFile] += quiz::resultLine(r); }
};

TEST(Results, EnableCreatesTheRecordOnceAndNothingElse) {
    Folder f;
    const auto before = f.fs.files.size();
    ToolResult r = f.tool({"results", "nobuta", "--enable"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "The results record is on: " + kFile + "\n");
    EXPECT_EQ(f.fs.at(kFile), kNew);
    EXPECT_EQ(f.fs.files.size(), before + 1);
    // Once on, it stays as it is, lines and all.
    f.play(run("sato", 3, 5, "60"));
    const std::string withLine = f.fs.at(kFile);
    r = f.tool({"results", "nobuta", "--enable"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "The results record is on already: " + kFile + "\n");
    EXPECT_EQ(f.fs.at(kFile), withLine);
}

TEST(Results, EnableThatCannotWriteIsAnError) {
    Folder f;
    f.fs.failOn(quiz::MemoryFileSystem::Op::Replace);
    const ToolResult r = f.tool({"results", "nobuta", "--enable"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "quiztool: cannot write " + kFile + "\n");
    EXPECT_FALSE(f.fs.exists(kFile));
}

TEST(Results, SummaryPerLearnerFromTheProgramsLines) {
    // The program plays in the current folder, where the teacher switched the record on.
    quiz::MemoryFileSystem fs;
    ASSERT_EQ(runTool(fs, {"results", "nobuta", "--enable"}).status, 0);
    for (const quiz::RunResult& r :
         {run("tanaka", 2, 5, "40"), run("sato", 4, 5, "80"), run("tanaka", 5, 5, "100"),
          run("tanaka", 3, 5, "60"), run("", 1, 1, "100")})
        ASSERT_EQ(quiz::recordRun(fs, r), quiz::RecordOutcome::Written);
    const ToolResult r = runTool(fs, {"results", "nobuta"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "(unknown user): 1 run, last rate 100 %, best rate 100 %\n"
                     "sato: 1 run, last rate 80 %, best rate 80 %\n"
                     "tanaka: 3 runs, last rate 60 %, best rate 100 %\n");
}

TEST(Results, LinesThatAreNotRunsAreSkippedAndNamed) {
    Folder f;
    f.fs.files[kFile] = kNew;
    f.play(run("sato", 1, 2, "50"));
    f.fs.files[kFile] += "2026-12-13T10:05:00,nobuta,地理"; // cut short by a full disk
    f.fs.files[kFile] += "\r\n2026-12-13,\"bad\"x\r\n";
    f.play(run("sato", 2, 2, "100"));
    const ToolResult r = f.tool({"results", "nobuta"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "quiztool: " + kFile + ":3: not a line of the results record, skipped\n" +
                         "quiztool: " + kFile + ":4: not a line of the results record, skipped\n");
    EXPECT_EQ(r.out, "sato: 2 runs, last rate 100 %, best rate 100 %\n");

    // --csv leaves them out too, and tells the same.
    const ToolResult lines = f.tool({"results", "nobuta", "--csv"});
    EXPECT_EQ(lines.status, 0);
    EXPECT_EQ(lines.err, r.err);
    EXPECT_EQ(lines.out, kNew.substr(3) + quiz::resultLine(run("sato", 1, 2, "50")) +
                             quiz::resultLine(run("sato", 2, 2, "100")));
}

TEST(Results, NoCellReachesASpreadsheetAsAFormula) {
    Folder f;
    f.fs.files[kFile] = kNew;
    // A line written before formulas were neutralised, then one written since.
    f.fs.files[kFile] += "2026-12-13T09:00:00,nobuta,=1+1,2,1,50,20,2,-sato\r\n";
    quiz::RunResult later = run("-sato", 2, 2, "100");
    later.quizName = "@地理";
    f.play(later);
    const std::string since = "2026-12-13T10:00:00,nobuta,'@地理,2,2,100,20,,'-sato\r\n";
    ASSERT_EQ(f.fs.at(kFile),
              kNew + "2026-12-13T09:00:00,nobuta,=1+1,2,1,50,20,2,-sato\r\n" + since);

    const ToolResult r = f.tool({"results", "nobuta", "--csv"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              kNew.substr(3) + "2026-12-13T09:00:00,nobuta,'=1+1,2,1,50,20,2,'-sato\r\n" + since);

    // The summary reads the learner's own name, whichever way the line was written.
    EXPECT_EQ(f.tool({"results", "nobuta"}).out,
              "-sato: 2 runs, last rate 100 %, best rate 100 %\n");
}

TEST(Results, CsvPassesTheLinesThroughWithoutTheByteOrderMark) {
    Folder f;
    f.fs.files[kFile] = kNew;
    f.play(run("sato", 1, 2, "50"));
    const ToolResult r = f.tool({"results", "nobuta", "--csv"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, f.fs.at(kFile).substr(3));
    EXPECT_EQ(r.out.substr(0, 4), "date");
    EXPECT_NE(r.out.find(",\"地理, 第1回\","), std::string::npos);

    f.fs.files[kFile] = kNew;
    EXPECT_EQ(f.tool({"results", "nobuta"}).out, "No runs are recorded yet.\n");
}

TEST(Results, WithoutARecordNothingIsMade) {
    Folder f;
    for (const char* option : {"", "--csv"}) {
        std::vector<std::string> args = {"results", "nobuta"};
        if (*option)
            args.emplace_back(option);
        const ToolResult r = f.tool(args);
        EXPECT_EQ(r.status, 1) << option;
        EXPECT_EQ(r.err,
                  "quiztool: there is no results record " + kFile +
                      "; a teacher switches it on with 'quiztool results nobuta --enable'\n");
        EXPECT_FALSE(f.fs.exists(kFile));
    }
}

TEST(Results, UsageErrors) {
    Folder f;
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"results"}, "results needs a kind"},
        {{"export", "nobuta", "--enable"}, "--enable belongs to the results command"},
        {{"header", "nobuta", "--csv"}, "--csv belongs to the results command"},
        {{"results", "nobuta", "--enable", "--csv"}, "--enable and --csv cannot be given together"},
        {{"results", "nobuta", "extra"}, "too many arguments for results: 'extra'"},
    };
    for (const auto& [args, message] : cases) {
        const ToolResult r = runTool(f.fs, args);
        EXPECT_EQ(r.status, 2) << message;
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
    }
}

} // namespace
} // namespace quiztool::testing
