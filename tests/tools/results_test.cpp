// quiztool results: switching the record on, the summary per learner, and the lines as they
// are; the lines themselves come from the programs' own rule (core/run/results_record.hpp).

#include "core/run/results_record.hpp"
#include "tool_test_support.hpp"
#include "tools/quiztool/results.hpp"

#include <algorithm>

namespace quiztool::testing {
namespace {

const std::string kFile = "q/results-nobuta.csv";
const std::string kFolder = "q/results-nobuta";
const std::string kNew = "\xEF\xBB\xBF"
                         "date,program,quiz,asked,correct,rate,answer_time,missed,user,"
                         "questions,wrong_answers,kind,learner\r\n";
// How a record began before the columns after "user" were added.
const std::string kOlder = "\xEF\xBB\xBF"
                           "date,program,quiz,asked,correct,rate,answer_time,missed,user\r\n";

quiz::RunResult run(const std::string& user, int correct, int asked, const std::string& rate) {
    return {"2026-12-13T10:00:00",
            "nobuta",
            "地理, 第1回",
            asked,
            correct,
            rate,
            20,
            {},
            user,
            {},
            {},
            false,
            ""};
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

TEST(Results, EnableMakesTheRecordsFolderOnceAndNothingElse) {
    Folder f;
    const auto before = f.fs.files;
    ToolResult r = f.tool({"results", "nobuta", "--enable"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "The results record is on: " + kFolder + "\n");
    EXPECT_TRUE(f.fs.isFolder(kFolder));
    EXPECT_EQ(f.fs.files, before);
    // Once on, it stays as it is, runs and all.
    f.fs.files[kFolder + "/a.csv"] = kNew + quiz::resultLine(run("sato", 3, 5, "60"));
    const auto withRun = f.fs.files;
    r = f.tool({"results", "nobuta", "--enable"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "The results record is on already: " + kFolder + "\n");
    EXPECT_EQ(f.fs.files, withRun);
}

TEST(Results, EnableThatCannotMakeTheFolderIsAnError) {
    Folder f;
    f.fs.failOn(quiz::MemoryFileSystem::Op::MakeFolder);
    ToolResult r = f.tool({"results", "nobuta", "--enable"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "quiztool: cannot make the folder " + kFolder + "\n");
    EXPECT_FALSE(f.fs.isFolder(kFolder));

    // Nor is anything made through a link in its place.
    f.fs.clearFailures();
    f.fs.links.insert(kFolder);
    r = f.tool({"results", "nobuta", "--enable"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "quiztool: cannot make the folder " + kFolder + "\n");
    EXPECT_TRUE(f.fs.folders.empty());
}

TEST(Results, EnableKeepsAnOlderRecordFileWhichIsReadFirst) {
    // The program plays in the current folder, where an older quiztool made the single file.
    quiz::MemoryFileSystem fs;
    fs.files["results-nobuta.csv"] = kNew;
    ASSERT_EQ(quiz::recordRun(fs, run("sato", 1, 5, "20")), quiz::RecordOutcome::Written);
    const std::string older = fs.at("results-nobuta.csv");
    const ToolResult r = runTool(fs, {"results", "nobuta", "--enable"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "The results record is on: results-nobuta\n"
                     "The runs recorded in results-nobuta.csv so far stay there and are read "
                     "with the new ones.\n");
    // From now on each run goes into the folder; the file stays as it was.
    ASSERT_EQ(quiz::recordRun(fs, run("sato", 4, 5, "80")), quiz::RecordOutcome::Written);
    EXPECT_EQ(fs.at("results-nobuta.csv"), older);
    const std::string name = quiz::runFileName(run("sato", 4, 5, "80"), quiz::thisWriter());
    EXPECT_EQ(fs.at("results-nobuta/" + name), kNew + quiz::resultLine(run("sato", 4, 5, "80")));
    EXPECT_EQ(runTool(fs, {"results", "nobuta"}).out,
              "sato: 2 runs, last rate 80 %, best rate 80 %\n");
    EXPECT_EQ(runTool(fs, {"results", "nobuta", "--csv"}).out,
              kNew.substr(3) + quiz::resultLine(run("sato", 1, 5, "20")) +
                  quiz::resultLine(run("sato", 4, 5, "80")));
}

TEST(Results, FolderFilesAreReadInNameOrderAndOnlyTheRecordsOwn) {
    Folder f;
    f.fs.folders.insert(kFolder);
    const auto put = [&](const std::string& name, const std::string& rate) {
        f.fs.files[kFolder + "/" + name] = kNew + quiz::resultLine(run("sato", 1, 1, rate));
    };
    // Listed out of order; a second run in one second of one program is "-2".
    put("20261213-100001-sato@pc-7-2.csv", "30");
    put("20261213-100001-sato@pc-7.csv", "20");
    put("20261212-235959-sato@pc-9.csv", "10");
    put("20261213-100001-sato@pc-7-3.csv", "40");
    // Not the record's: a writer's unfinished file, another kind of file, a folder.
    f.fs.files[kFolder + "/.20261214-000000-sato@pc-8.csv.Ab12Cd"] = kNew + "2026-12-14";
    f.fs.files[kFolder + "/notes.txt"] = "memo";
    f.fs.folders.insert(kFolder + "/old.csv");
    const ToolResult r = f.tool({"results", "nobuta", "--csv"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, kNew.substr(3) + quiz::resultLine(run("sato", 1, 1, "10")) +
                         quiz::resultLine(run("sato", 1, 1, "20")) +
                         quiz::resultLine(run("sato", 1, 1, "30")) +
                         quiz::resultLine(run("sato", 1, 1, "40")));
    EXPECT_EQ(f.tool({"results", "nobuta"}).out, "sato: 4 runs, last rate 40 %, best rate 40 %\n");
}

TEST(Results, AFileCutShortIsToldAndTheOtherRunsCount) {
    // A program killed half-way through a run's file, on a file system that writes in place.
    quiz::MemoryFileSystem fs;
    fs.folders.insert("results-nobuta");
    ASSERT_EQ(quiz::recordRun(fs, run("sato", 1, 2, "50")), quiz::RecordOutcome::Written);
    fs.crashAfter(0, kNew.size() + 12);
    EXPECT_THROW(quiz::recordRun(fs, run("tanaka", 2, 2, "100")), quiz::MemoryFileSystem::Crash);
    ASSERT_EQ(quiz::recordRun(fs, run("sato", 2, 2, "100")), quiz::RecordOutcome::Written);
    const std::string torn =
        "results-nobuta/" + quiz::runFileName(run("tanaka", 2, 2, "100"), quiz::thisWriter());
    ASSERT_EQ(fs.at(torn), kNew + "2026-12-13T1");

    const ToolResult r = runTool(fs, {"results", "nobuta"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "quiztool: " + torn + ":2: not a line of the results record, skipped\n");
    EXPECT_EQ(r.out, "sato: 2 runs, last rate 100 %, best rate 100 %\n");
}

TEST(Results, AFolderThatCannotBeReadIsAnError) {
    Folder f;
    f.fs.folders.insert(kFolder);
    f.fs.failOn(quiz::MemoryFileSystem::Op::List, kFolder);
    for (const char* option : {"", "--csv"}) {
        std::vector<std::string> args = {"results", "nobuta"};
        if (*option)
            args.emplace_back(option);
        const ToolResult r = f.tool(args);
        EXPECT_EQ(r.status, 1) << option;
        EXPECT_EQ(r.out, "") << option;
        EXPECT_EQ(r.err, "quiztool: cannot read " + kFolder + "\n") << option;
    }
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
    const std::string since = "2026-12-13T10:00:00,nobuta,'@地理,2,2,100,20,,'-sato,,,normal,\r\n";
    ASSERT_EQ(f.fs.at(kFile),
              kNew + "2026-12-13T09:00:00,nobuta,=1+1,2,1,50,20,2,-sato\r\n" + since);

    const ToolResult r = f.tool({"results", "nobuta", "--csv"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, kNew.substr(3) +
                         "2026-12-13T09:00:00,nobuta,'=1+1,2,1,50,20,2,'-sato,,,,\r\n" + since);

    // The summary reads the learner's own name, whichever way the line was written.
    EXPECT_EQ(f.tool({"results", "nobuta"}).out,
              "-sato: 2 runs, last rate 100 %, best rate 100 %\n");
}

// A record begun by an older program, its lines without the later columns, with lines added
// since: every line counts, and --csv gives each every column, the later ones empty.
TEST(Results, LinesWrittenBeforeTheLaterColumnsStillRead) {
    Folder f;
    f.fs.files[kFile] = kOlder + "2026-12-13T09:00:00,nobuta,地理,2,1,50,20,2,sato\r\n";
    f.play(run("sato", 2, 2, "100"));
    f.fs.folders.insert(kFolder);
    f.fs.files[kFolder + "/20261213-110000-sato@pc-1.csv"] =
        kOlder + "2026-12-13T11:00:00,nobuta,地理,2,0,0,20,1 2,tanaka\r\n";
    const ToolResult r = f.tool({"results", "nobuta", "--csv"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, kNew.substr(3) + "2026-12-13T09:00:00,nobuta,地理,2,1,50,20,2,sato,,,,\r\n" +
                         quiz::resultLine(run("sato", 2, 2, "100")) +
                         "2026-12-13T11:00:00,nobuta,地理,2,0,0,20,1 2,tanaka,,,,\r\n");
    EXPECT_EQ(f.tool({"results", "nobuta"}).out, "sato: 2 runs, last rate 100 %, best rate 100 %\n"
                                                 "tanaka: 1 run, last rate 0 %, best rate 0 %\n");
    // Fewer columns than the first ones, or more than there are, is no line of the record.
    f.fs.files[kFile] = kNew + "2026-12-13T09:00:00,nobuta,地理,2,1,50,20,2\r\n" +
                        quiz::resultLine(run("sato", 2, 2, "100")).insert(0, "x,");
    const ToolResult bad = f.tool({"results", "nobuta"});
    EXPECT_EQ(bad.err, "quiztool: " + kFile + ":2: not a line of the results record, skipped\n" +
                           "quiztool: " + kFile +
                           ":3: not a line of the results record, skipped\n");
}

// A run over the questions missed in the run before shows no rate of the whole quiz: it never
// makes the best rate, and is counted apart.
TEST(Results, ReviewRunsStayOutOfTheBestRate) {
    Folder f;
    f.fs.files[kFile] = kNew;
    quiz::RunResult review = run("sato", 2, 2, "100");
    review.review = true;
    f.play(run("sato", 3, 5, "60"));
    f.play(review);
    f.play(run("sato", 4, 5, "80"));
    f.play(review);
    f.play(review);
    review.user = "tanaka";
    review.rate = "50";
    f.play(review);
    const ToolResult r = f.tool({"results", "nobuta"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "sato: 2 runs, last rate 80 %, best rate 80 %; 3 review runs of missed "
                     "questions, last rate 100 %\n"
                     "tanaka: 1 review run of missed questions, last rate 50 %\n");
    // A kind no program writes is not a line of the record.
    f.fs.files[kFile] += "2026-12-13T10:00:00,nobuta,地理,2,2,100,20,,sato,,,again\r\n";
    EXPECT_EQ(f.tool({"results", "nobuta"}).err,
              "quiztool: " + kFile + ":8: not a line of the results record, skipped\n");
}

// The summary counts by the name a learner gave when the program asked, else by the login.
TEST(Results, SummaryByTheLearnersNameWhenGiven) {
    Folder f;
    f.fs.files[kFile] = kNew;
    quiz::RunResult named = run("pc-user", 1, 2, "50");
    named.learner = "12 山田";
    f.play(named);
    named.rate = "100";
    f.play(named);
    named.learner = "13 木村";
    f.play(named);
    f.play(run("pc-user", 0, 2, "0"));
    EXPECT_EQ(f.tool({"results", "nobuta"}).out,
              "12 山田: 2 runs, last rate 100 %, best rate 100 %\n"
              "13 木村: 1 run, last rate 100 %, best rate 100 %\n"
              "pc-user: 1 run, last rate 0 %, best rate 0 %\n");
}

TEST(Results, AskNameSwitchesTheQuestionAtTheStartOnAndOff) {
    Folder f;
    const std::string sw = "q/results-nobuta-ask-name.txt";
    const auto before = f.fs.files;
    ToolResult r = f.tool({"results", "nobuta", "--ask-name", "on"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "At each start the program asks for the learner's name: " + sw +
                         "\nThe results record is off: the names are noted once a teacher "
                         "switches it on with 'quiztool results nobuta --enable'.\n");
    EXPECT_EQ(f.fs.at(sw), "on\r\n");
    // On already: the file is left as it is; with the record on, nothing more to say.
    f.fs.files[sw] = "mine";
    f.fs.folders.insert(kFolder);
    r = f.tool({"results", "nobuta", "--ask-name=on"});
    EXPECT_EQ(r.out, "At each start the program asks for the learner's name: " + sw + "\n");
    EXPECT_EQ(f.fs.at(sw), "mine");
    for (int i = 0; i < 2; ++i) {
        r = f.tool({"results", "nobuta", "--ask-name", "off"});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "The program does not ask for the learner's name.\n");
        EXPECT_EQ(f.fs.files, before);
    }
    // A link or a folder in its place is never touched.
    f.fs.links.insert(sw);
    r = f.tool({"results", "nobuta", "--ask-name", "on"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "quiztool: " + sw + " is not a plain file; it is left as it is\n");
    EXPECT_FALSE(f.fs.exists(sw));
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
                  "quiztool: there is no results record " + kFolder +
                      "; a teacher switches it on with 'quiztool results nobuta --enable'\n");
        EXPECT_FALSE(f.fs.exists(kFile));
        EXPECT_FALSE(f.fs.isFolder(kFolder));
    }
}

// --- a record of any size, read in blocks ---------------------------------------------------

// Appends lines of one run each until the record reaches `size` bytes less `room`.
void fillUpTo(std::string& record, std::size_t size, std::size_t room, int& runs) {
    while (record.size() + room < size) {
        record += quiz::resultLine(run("u" + std::to_string(runs % 7), 1, 2, "50"));
        ++runs;
    }
}

// A run's line of exactly `bytes` bytes, CR LF included: the quiz name makes it up.
std::string lineOf(std::size_t bytes) {
    quiz::RunResult r = run("pad", 1, 2, "50");
    r.quizName = "";
    const std::size_t bare = quiz::resultLine(r).size();
    r.quizName = std::string(bytes - bare, 'q');
    return quiz::resultLine(r);
}

TEST(Results, ARecordIsReadInBlocksWithItsLinesCountedAcrossThem) {
    Folder f;
    std::string record = kNew;
    int runs = 0;
    fillUpTo(record, kBlockBytes, 300, runs);
    // The CR of this line is the last byte of the first block, its LF the first of the next.
    record += lineOf(kBlockBytes + 1 - record.size());
    ASSERT_EQ(record.substr(kBlockBytes - 1, 2), "\r\n");
    fillUpTo(record, 2 * kBlockBytes + 5000, 0, runs);
    std::size_t badLine = 1;
    for (const char c : record)
        badLine += c == '\n';
    record += "2026-12-13T10:05:00,nobuta,地理\r\n"; // cut short
    record += quiz::resultLine(run("last", 1, 2, "50"));
    f.fs.files[kFile] = record;

    const ToolResult r = f.tool({"results", "nobuta"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "quiztool: " + kFile + ":" + std::to_string(badLine) +
                         ": not a line of the results record, skipped\n");
    std::size_t counted = 0;
    for (const std::string name : {"u0", "u1", "u2", "u3", "u4", "u5", "u6", "pad", "last"}) {
        const std::size_t at = r.out.find(name + ": ");
        ASSERT_NE(at, std::string::npos) << name;
        counted += std::stoul(r.out.substr(at + name.size() + 2));
    }
    EXPECT_EQ(counted, static_cast<std::size_t>(runs) + 2);
    // Three blocks, and never the whole file at once.
    EXPECT_EQ(f.fs.calls[quiz::MemoryFileSystem::Op::ReadAt], 3);
    EXPECT_EQ(f.fs.calls[quiz::MemoryFileSystem::Op::ReadPrefix], 0);

    // --csv writes the same lines back, block by block.
    const ToolResult lines = f.tool({"results", "nobuta", "--csv"});
    EXPECT_EQ(lines.err, r.err);
    std::string expected = record.substr(3);
    expected.erase(expected.find("2026-12-13T10:05:00,nobuta,地理\r\n"),
                   std::string("2026-12-13T10:05:00,nobuta,地理\r\n").size());
    EXPECT_TRUE(lines.out == expected) << "--csv differs from the record";
}

TEST(Results, ALineTooLongIsToldAndSkippedToItsEnd) {
    Folder f;
    std::string record = kNew + quiz::resultLine(run("sato", 1, 2, "50"));
    // Line 3: a row of more than two blocks, with line breaks inside its quotes, one of them a
    // CR LF cut by the end of the second block.
    record += "2026-12-13T10:00:00,nobuta,\"";
    record.resize(2 * kBlockBytes - 1, 'x');
    record +=
        "\r\n" + std::string(1000, 'x') + "\n" + std::string(10, 'x') + "\",5,5,100,20,,x\r\n";
    record += quiz::resultLine(run("sato", 2, 2, "100")); // line 6
    record += "bad\r\n";                                  // line 7
    // Line 8: a whole run's line, but longer than any the programs write.
    record += lineOf(kLongestRecordLine + 100);
    record += quiz::resultLine(run("tanaka", 1, 1, "100")); // line 9
    f.fs.files[kFile] = record;
    const ToolResult r = f.tool({"results", "nobuta"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "quiztool: " + kFile + ":3: not a line of the results record, skipped\n" +
                         "quiztool: " + kFile + ":7: not a line of the results record, skipped\n" +
                         "quiztool: " + kFile + ":8: not a line of the results record, skipped\n");
    EXPECT_EQ(r.out, "sato: 2 runs, last rate 100 %, best rate 100 %\n"
                     "tanaka: 1 run, last rate 100 %, best rate 100 %\n");
}

TEST(Results, NamesAndRatesLongerThanKeptAreNoLines) {
    Folder f;
    quiz::RunResult longest = run(std::string(kLongestKeptText, 'n'), 1, 1, "100");
    quiz::RunResult tooLong = run(std::string(kLongestKeptText + 1, 'n'), 1, 1, "100");
    quiz::RunResult longRate = run("sato", 1, 1, std::string(kLongestKeptText + 1, '9'));
    f.fs.files[kFile] =
        kNew + quiz::resultLine(longest) + quiz::resultLine(tooLong) + quiz::resultLine(longRate);
    const ToolResult r = f.tool({"results", "nobuta"});
    EXPECT_EQ(r.err, "quiztool: " + kFile + ":3: not a line of the results record, skipped\n" +
                         "quiztool: " + kFile + ":4: not a line of the results record, skipped\n");
    EXPECT_EQ(r.out, longest.user + ": 1 run, last rate 100 %, best rate 100 %\n");
}

TEST(Results, TheSummaryCountsAtMostSoManyLearners) {
    Folder f;
    std::string record = kNew;
    const auto name = [](std::size_t n) {
        std::string digits = std::to_string(n);
        return "l" + std::string(6 - digits.size(), '0') + digits;
    };
    for (std::size_t n = 0; n <= kMostLearners; ++n)
        record += quiz::resultLine(run(name(n), 1, 2, "50"));
    record += quiz::resultLine(run(name(0), 2, 2, "100")); // met before the bound: counted
    record += quiz::resultLine(run(name(kMostLearners + 1), 2, 2, "100"));
    f.fs.files[kFile] = record;
    const ToolResult r = f.tool({"results", "nobuta"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "quiztool: the summary counts at most " + std::to_string(kMostLearners) +
                         " learners; 2 runs of further learners are left out\n");
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'),
              static_cast<std::ptrdiff_t>(kMostLearners));
    EXPECT_TRUE(r.out.starts_with(name(0) + ": 2 runs, last rate 100 %, best rate 100 %\n"));
    EXPECT_EQ(r.out.find(name(kMostLearners) + ":"), std::string::npos);
    // --csv keeps no learners: every run is there.
    const ToolResult lines = f.tool({"results", "nobuta", "--csv"});
    EXPECT_EQ(lines.err, "");
    EXPECT_EQ(lines.out, record.substr(3));
}

TEST(Results, UsageErrors) {
    Folder f;
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"results"}, "results needs a kind"},
        {{"export", "nobuta", "--enable"}, "--enable belongs to the results command"},
        {{"header", "nobuta", "--csv"}, "--csv belongs to the results command"},
        {{"results", "nobuta", "--enable", "--csv"}, "--enable and --csv cannot be given together"},
        {{"results", "nobuta", "--by-question", "--enable"},
         "--enable and --by-question cannot be given together"},
        {{"export", "nobuta", "--by-question"}, "--by-question belongs to the results command"},
        {{"results", "nobuta", "--ask-name", "yes"}, "--ask-name takes on or off, not 'yes'"},
        {{"results", "nobuta", "--ask-name", "on", "--csv"},
         "--ask-name and --csv cannot be given together"},
        {{"show", "nobuta", "1", "--ask-name", "on"}, "--ask-name belongs to the results command"},
        {{"results", "nobuta", "--ask-name"}, "--ask-name needs a value"},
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
