// The results record: a line per finished run in a folder whose teacher switched it on, and
// nothing anywhere else; a line that cannot be added never stops play.

#include "core/run/results_record.hpp"
#include "kinds/multiple_choice/multiple_choice_program.hpp"
#include "kinds/true_false/true_false_program.hpp"
#include "support/program_fixture.hpp"

#include <gtest/gtest.h>

namespace quiz::testing {
namespace {

const std::string kRecord = "results-sorena.csv";
const std::string kStart = "\xEF\xBB\xBF"
                           "date,program,quiz,asked,correct,rate,answer_time,missed,user\r\n";

struct Sorena : ProgramFixture<TrueFalseProgram> {
    // `count` statements; odd numbers are right (○), even ones wrong (×). The draws come in
    // number order.
    void quiz(int count, const std::string& name = "理科") {
        for (int n = 1; n <= count; ++n) {
            TrueFalseRecord r;
            r.setQuestion("文" + std::to_string(n));
            r.setAnswer(n % 2 == 1);
            writeRecord(fs, kTrueFalseFile, n, r);
            platform.randoms.push_back((n - 1 + 0.5) / count);
        }
        setHeader(count, name);
    }
    void answer(bool correct) {
        const bool right = *run().currentNumber % 2 == 1;
        player().onClick(right == correct ? "Command2" : "Command3");
    }
    void switchOn() { fs.files[kRecord] = newResultsRecord(); }
};

TEST(ResultsRecord, AFinishedRunAddsItsLine) {
    Sorena t;
    t.quiz(3);
    t.switchOn();
    t.start();
    t.ask();
    t.answer(true); // 1 right
    t.ask();
    t.answer(false); // 2 wrong
    t.ask();
    t.ticks(20); // 3 timed out, and the run ends
    ASSERT_TRUE(t.c("syuryo").visible);
    EXPECT_EQ(t.file(kRecord), kStart + "2026-12-13T09:30:05,sorena,理科,3,1,33.3,20,2 3,sato\r\n");
    EXPECT_TRUE(t.platform.messages.empty());
}

TEST(ResultsRecord, NoRecordNoFile) {
    Sorena t;
    t.quiz(1);
    t.start();
    t.ask();
    t.answer(true);
    ASSERT_TRUE(t.c("perfect").visible);
    EXPECT_FALSE(t.fs.exists(kRecord));
    EXPECT_FALSE(t.fs.exists("results-torema.csv"));
    EXPECT_FALSE(t.fs.exists("results-nobuta.csv"));
    EXPECT_EQ(t.fs.calls[MemoryFileSystem::Op::Append], 0);
}

TEST(ResultsRecord, OnlyFinishedRunsAreNoted) {
    Sorena t;
    t.quiz(2);
    t.platform.randoms.push_back(0.25); // the second run draws 1, then 2
    t.platform.randoms.push_back(0.75);
    t.switchOn();
    t.start();
    t.ask();
    t.answer(true);
    t.player().onMenu("mnurestart"); // left half-way: not a finished run
    EXPECT_EQ(t.file(kRecord), kStart);
    t.ask();
    t.answer(true);
    t.ask();
    t.answer(true);
    EXPECT_EQ(t.file(kRecord), kStart + "2026-12-13T09:30:05,sorena,理科,2,2,100,20,,sato\r\n");
}

TEST(ResultsRecord, AReviewRunIsNotedWithTheQuestionsItAsked) {
    Sorena t;
    t.quiz(2);
    t.switchOn();
    t.start();
    t.ask();
    t.answer(false); // 1 missed
    t.ask();
    t.answer(true);
    t.platform.randoms.push_back(0.1);
    t.platform.now = "2026-12-13T09:31:00";
    t.player().onMenu("mnumiss");
    t.ask();
    t.answer(true);
    EXPECT_EQ(t.file(kRecord), kStart + "2026-12-13T09:30:05,sorena,理科,2,1,50,20,1,sato\r\n" +
                                   "2026-12-13T09:31:00,sorena,理科,1,1,100,20,,sato\r\n");
}

TEST(ResultsRecord, AFailedLineIsToldOncePerRunAndPlayGoesOn) {
    Sorena t;
    t.quiz(1);
    t.platform.randoms.push_back(0.5);
    t.switchOn();
    t.fs.failOn(MemoryFileSystem::Op::Append, kRecord);
    t.start();
    for (int round = 1; round <= 2; ++round) {
        t.ask();
        t.answer(true);
        EXPECT_TRUE(t.c("perfect").visible);
        EXPECT_FALSE(t.c("Command1").enabled);
        ASSERT_EQ(t.platform.messages.size(), std::size_t(round));
        EXPECT_EQ(
            t.platform.messages.back().text,
            "成績を記録できませんでした（results-sorena.csv）。クイズはこのまま続けられます。");
        EXPECT_EQ(t.platform.messages.back().caption, "mondai");
        t.player().onMenu("mnurestart");
    }
    EXPECT_EQ(t.file(kRecord), kStart);
}

TEST(ResultsRecord, ATornAppendLeavesWhatItWroteAndIsTold) {
    Sorena t;
    t.quiz(1);
    t.switchOn();
    t.fs.failMidWrite(MemoryFileSystem::Op::Append, kRecord, 10);
    t.start();
    t.ask();
    t.answer(true);
    EXPECT_EQ(t.file(kRecord), kStart + "2026-12-13");
    EXPECT_EQ(t.platform.messages.size(), 1u);
}

TEST(ResultsRecord, EachProgramWritesItsOwnRecord) {
    ProgramFixture<MultipleChoiceProgram> t;
    MultipleChoiceQuestionRecord q;
    q.setQuestion("問");
    q.setChoice(1, "甲");
    q.setChoice(2, "乙");
    q.setChoice(3, "丙");
    q.setCorrect(2);
    writeRecord(t.fs, kMultipleChoiceQuestionFile, 1, q);
    t.setHeader(1, "地理");
    t.fs.files["results-sorena.csv"] = newResultsRecord();
    t.start();
    t.ask();
    t.player().onListClick("List1", 0);
    EXPECT_FALSE(t.c("Command1").enabled); // the run has finished
    EXPECT_EQ(t.file("results-sorena.csv"), kStart);
    EXPECT_FALSE(t.fs.exists("results-nobuta.csv"));
}

TEST(ResultLine, HoldsEachFieldAsCsvNeeds) {
    struct Case {
        RunResult run;
        std::string line;
    };
    const Case cases[] = {
        {{"2026-01-02T03:04:05",
          "torema",
          "世界の首都                ",
          10,
          9,
          "90",
          30,
          {4},
          "tanaka"},
         "2026-01-02T03:04:05,torema,世界の首都,10,9,90,30,4,tanaka\r\n"},
        {{"2026-01-02T03:04:05", "nobuta", "  A, \"B\"", 3, 0, "0", 0, {3, 1, 2}, "o'neil"},
         "2026-01-02T03:04:05,nobuta,\"  A, \"\"B\"\"\",3,0,0,無制限,3 1 2,o'neil\r\n"},
        {{"2026-01-02T03:04:05", "sorena", "", 1, 1, "100", 5, {}, ""},
         "2026-01-02T03:04:05,sorena,,1,1,100,5,,\r\n"},
        // A spreadsheet opening the record takes no cell for a formula.
        {{"2026-01-02T03:04:05", "sorena", "=HYPERLINK(\"x\")", 1, 1, "100", 5, {}, "@sato"},
         "2026-01-02T03:04:05,sorena,\"'=HYPERLINK(\"\"x\"\")\",1,1,100,5,,'@sato\r\n"},
        {{"2026-01-02T03:04:05", "sorena", "'-", 1, 1, "100", 5, {}, "'o"},
         "2026-01-02T03:04:05,sorena,''-,1,1,100,5,,'o\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resultLine(c.run), c.line);
}

TEST(MemoryAppend, AddsOnlyToAFileThatExists) {
    MemoryFileSystem fs;
    EXPECT_FALSE(fs.append("a.csv", "x\r\n"));
    EXPECT_FALSE(fs.exists("a.csv"));
    fs.files["a.csv"] = "h\r\n";
    EXPECT_TRUE(fs.append("a.csv", "x\r\n"));
    EXPECT_EQ(fs.at("a.csv"), "h\r\nx\r\n");
    fs.readOnly.insert("a.csv");
    EXPECT_FALSE(fs.append("a.csv", "y\r\n"));
    EXPECT_EQ(fs.at("a.csv"), "h\r\nx\r\n");
}

} // namespace
} // namespace quiz::testing
