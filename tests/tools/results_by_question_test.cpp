// quiztool results KIND --by-question: each question's runs from the lines the programs write
// (core/run/results_record.hpp), the hardest first, with torema's wrong answers typed most.

#include "core/run/results_record.hpp"
#include "tool_test_support.hpp"
#include "tools/quiztool/results_by_question.hpp"

namespace quiztool::testing {
namespace {

const std::string kFolder = "q/results-torema";

struct Record {
    quiz::MemoryFileSystem fs;
    int runs = 0;
    Record() {
        fs.files["q/qcount.txt"] = std::string(32, '\0');
        fs.folders.insert(kFolder);
        fs.folders.insert("q/results-nobuta");
    }
    // A run as the program notes it, in a file of its own.
    void play(std::vector<int> asked, std::vector<int> missed,
              std::vector<quiz::TypedMiss> typed = {}, const std::string& program = "torema") {
        quiz::RunResult r;
        r.when = "2026-12-13T10:00:00";
        r.program = program;
        r.user = "sato";
        r.asked = static_cast<int>(asked.size());
        r.correct = r.asked - static_cast<int>(missed.size());
        r.rate = quiz::rateText(r.correct, r.asked);
        r.questions = std::move(asked);
        r.missed = std::move(missed);
        r.typedMisses = std::move(typed);
        add(program, quiz::resultLine(r));
    }
    // A line as it stands, in a run's file of its own.
    void add(const std::string& program, const std::string& line) {
        ++runs;
        fs.files["q/results-" + program + "/20261213-100000-sato@pc-" + std::to_string(runs) +
                 ".csv"] = quiz::newResultsRecord() + line;
    }
    ToolResult tool(std::vector<std::string> args) {
        args.insert(args.begin(), {"--dir", "q"});
        return runTool(fs, args);
    }
};

TEST(ResultsByQuestion, HardestFirstWithTheWrongAnswersTypedMost) {
    Record r;
    r.play({1, 2, 3, 4}, {2, 3}, {{2, "おおさか"}, {3, "x"}});
    r.play({2, 1, 3, 4}, {2, 4}, {{2, "きょうと"}, {4, "〜"}});
    r.play({3, 2, 1}, {3, 2}, {{3, "y"}, {2, "おおさか"}});
    r.play({2, 5}, {2, 5}, {{2, "なら"}, {5, "～"}});
    // 4 times the wave dash as a Linux input method types it and as code page 932 reads back:
    // one answer, shown as first typed.
    r.play({4}, {4}, {{4, "～"}});
    r.play({5}, {}, {});
    r.play({1, 5}, {}, {});
    const ToolResult t = r.tool({"results", "torema", "--by-question"});
    EXPECT_EQ(t.status, 0);
    EXPECT_EQ(t.err, "");
    // 2: 0 of 4; 3: 1 of 3; 4: 1 of 3, asked as often as 3, so by number; 5: 2 of 3; 1: 4 of 4.
    // Wrong answers as often as one another come in the order of their stored text.
    EXPECT_EQ(t.out,
              "Question  Asked  Right  Rate (%)  Wrong answers given most\n"
              "       2      4      0         0  \"おおさか\" (2), \"きょうと\" (1), \"なら\" (1)\n"
              "       3      3      1      33.3  \"x\" (1), \"y\" (1)\n"
              "       4      3      1      33.3  \"〜\" (2)\n"
              "       5      3      2      66.6  \"～\" (1)\n"
              "       1      4      4       100\n");
}

TEST(ResultsByQuestion, CsvHoldsEveryWrongAnswerExactlyAsTyped) {
    Record r;
    r.play({7, 8}, {7, 8}, {{7, "=1+1"}, {8, " a,\"b\" "}});
    r.play({7}, {7}, {{7, "=1+1"}});
    const ToolResult t = r.tool({"results", "torema", "--by-question", "--csv"});
    EXPECT_EQ(t.status, 0);
    EXPECT_EQ(t.err, "");
    EXPECT_EQ(t.out, "\xEF\xBB\xBF"
                     "Question,Asked,Right,Rate (%),Wrong answer 1,Times 1,Wrong answer 2,Times "
                     "2,Wrong answer 3,Times 3\r\n"
                     "7,2,0,0,'=1+1,2,,,,\r\n"
                     "8,1,0,0,\" a,\"\"b\"\" \",1,,,,\r\n");
    // The table shows a line break as \n, on its one line.
    r.play({9}, {9}, {{9, "a\nb"}});
    EXPECT_NE(r.tool({"results", "torema", "--by-question"}).out.find("\"a\\nb\" (1)"),
              std::string::npos);
}

TEST(ResultsByQuestion, OtherProgramsHaveNoWrongAnswersTyped) {
    Record r;
    r.play({2, 1}, {1}, {}, "nobuta");
    EXPECT_EQ(r.tool({"results", "nobuta", "--by-question"}).out,
              "Question  Asked  Right  Rate (%)\n"
              "       1      1      0         0\n"
              "       2      1      1       100\n");
    EXPECT_EQ(r.tool({"results", "nobuta", "--by-question", "--csv"}).out,
              "\xEF\xBB\xBFQuestion,Asked,Right,Rate (%)\r\n1,1,0,0\r\n2,1,1,100\r\n");
}

// A run over the questions missed before measures none of them: it is not counted.
TEST(ResultsByQuestion, ReviewRunsAreNotCounted) {
    Record r;
    r.play({1, 2}, {2}, {}, "nobuta");
    quiz::RunResult review;
    review.program = "nobuta";
    review.asked = 1;
    review.correct = 1;
    review.rate = "100";
    review.questions = {2};
    review.review = true;
    r.add("nobuta", quiz::resultLine(review));
    EXPECT_EQ(r.tool({"results", "nobuta", "--by-question"}).out,
              "Question  Asked  Right  Rate (%)\n"
              "       2      1      0         0\n"
              "       1      1      1       100\n");
}

TEST(ResultsByQuestion, OlderLinesAreNotCountedAndBadOnesAreTold) {
    Record r;
    // A line of a program that did not note the questions asked: nothing to count.
    r.add("nobuta", "2026-12-13T09:00:00,nobuta,地理,2,1,50,20,2,sato\r\n");
    EXPECT_EQ(r.tool({"results", "nobuta", "--by-question"}).out,
              "No run notes the questions it asked yet.\n");
    // Numbers that name no question, and a cell of wrong answers that is not one.
    r.add("torema", "2026-12-13T09:00:00,torema,t,1,0,0,20,1,sato,0,\r\n");
    r.add("torema", "2026-12-13T09:00:00,torema,t,1,0,0,20,x,sato,1,\r\n");
    r.add("torema", "2026-12-13T09:00:00,torema,t,1,0,0,20,1,sato,1,\"1,a,2\"\r\n");
    r.add("torema", "2026-12-13T09:00:00,torema,t,1,0,0,20,1,sato,1,\"1,\"\"a\"\r\n");
    r.play({1}, {1}, {{1, "b"}});
    const ToolResult t = r.tool({"results", "torema", "--by-question"});
    EXPECT_EQ(t.status, 0);
    for (int n = 2; n <= 5; ++n)
        EXPECT_NE(t.err.find("-" + std::to_string(n) + ".csv:2: not a line of the results record"),
                  std::string::npos)
            << t.err;
    EXPECT_EQ(t.out, "Question  Asked  Right  Rate (%)  Wrong answers given most\n"
                     "       1      1      0         0  \"b\" (1)\n");
}

} // namespace
} // namespace quiztool::testing
