// The results record: a line per finished run in a folder whose teacher switched it on, in a
// file of its own in the record's folder or added to an older record file, and nothing
// anywhere else; a run that cannot be noted never stops play.

#include "core/records/csv_writer.hpp"
#include "core/run/results_record.hpp"
#include "kinds/multiple_choice/multiple_choice_program.hpp"
#include "kinds/true_false/true_false_program.hpp"
#include "support/program_fixture.hpp"
#include "support/torema_fixture.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

namespace quiz::testing {
namespace {

const std::string kRecord = "results-sorena.csv";
// What newResultsRecord() writes, so every expected record file starts with it: a fixed byte
// prefix and then a header row of thirteen columns ending in CRLF. Each result line below fills
// those columns in the same order.
const std::string kStart = "\xEF\xBB\xBF"
                           "date,program,quiz,asked,correct,rate,answer_time,missed,user,"
                           "questions,wrong_answers,kind,learner\r\n";

// Fixture for the true-false program. quiz() writes the statements and scripts the randoms so that
// draws are known in advance. answer() then picks the button from the current question's number.
struct Sorena : ProgramFixture<TrueFalseProgram> {
    // `count` statements; odd numbers are right (○), even ones wrong (×). The draws come in
    // number order.
    void quiz(int count, const std::string& name = "理科") {
        for (int n = 1; n <= count; ++n) {
            TrueFalseRecord r;
            r.setQuestion("文" + std::to_string(n));
            r.setAnswer(n % 2 == 1);
            writeRecord(fs, kTrueFalseFile, n, r);
            // Each random is the middle of the n-th of `count` equal slices of [0,1). For example,
            // count 2 pushes 0.25 and then 0.75.
            platform.randoms.push_back((n - 1 + 0.5) / count);
        }
        setHeader(count, name);
    }
    void answer(bool correct) {
        // Matches the rule quiz() wrote, where odd statements are ○. currentNumber must already be
        // set, so ask() has to come first.
        const bool right = *run().currentNumber % 2 == 1;
        // For question 2, right is false, so answer(true) clicks wrongButton (×), which is the
        // correct reply to that statement.
        player().onClick(right == correct ? true_false_player::rightButton
                                          : true_false_player::wrongButton);
    }
    // Creates only the older record file, with its header. The tests that want the record's folder
    // make it themselves.
    void switchOn() { fs.files[kRecord] = newResultsRecord(); }
};

// Right, wrong and time-out give asked 3 and correct 1. The rate is 1 of 3 to one decimal (33.3).
// Missed numbers are space-separated, and the wrong_answers column is empty because this kind has
// no typed answers.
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
    // The line's answer_time column also reads 20.
    t.ticks(20); // 3 timed out, and the run ends
    ASSERT_TRUE(t.c(player::endPicture).visible);
    EXPECT_EQ(t.file(kRecord),
              kStart + "2026-12-13T09:30:05,sorena,理科,3,1,33.3,20,2 3,sato,1 2 3,,normal,\r\n");
    EXPECT_TRUE(t.platform.messages.empty());
}

// With neither the record file nor the folder, no record file is made under any program's name,
// and the engine never even attempts an append.
TEST(ResultsRecord, NoRecordNoFile) {
    Sorena t;
    t.quiz(1);
    t.start();
    t.ask();
    t.answer(true);
    ASSERT_TRUE(t.c(player::perfectPicture).visible);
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
    // Restarting in the middle of a run leaves the record as just its header. Only the whole
    // second run adds a line: 2 of 2 gives a rate of 100, with no decimal and an empty missed
    // column.
    t.player().onMenu(menu::restart); // left half-way: not a finished run
    EXPECT_EQ(t.file(kRecord), kStart);
    t.ask();
    t.answer(true);
    t.ask();
    t.answer(true);
    EXPECT_EQ(t.file(kRecord),
              kStart + "2026-12-13T09:30:05,sorena,理科,2,2,100,20,,sato,2 1,,normal,\r\n");
}

// The review run adds a second line of its own, with kind "review" and asked and questions
// counting only the reviewed question.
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
    // The review line's date is read when it is written, so setting now here changes only that
    // second line.
    t.platform.now = "2026-12-13T09:31:00";
    t.player().onMenu(menu::reviewMissed);
    t.ask();
    t.answer(true);
    EXPECT_EQ(t.file(kRecord),
              kStart + "2026-12-13T09:30:05,sorena,理科,2,1,50,20,1,sato,1 2,,normal,\r\n" +
                  "2026-12-13T09:31:00,sorena,理科,1,1,100,20,,sato,1,,review,\r\n");
}

// Each failed append gives exactly one message per finished run. The end picture still shows and
// the ask button stays disabled, as in a run that was noted. The file is never changed.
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
        EXPECT_TRUE(t.c(player::perfectPicture).visible);
        EXPECT_FALSE(t.c(player::ask).enabled);
        // The count grows by one per round, so the message comes once per run and not only once
        // per session.
        ASSERT_EQ(t.platform.messages.size(), std::size_t(round));
        EXPECT_EQ(
            t.platform.messages.back().text,
            "成績を記録できませんでした（results-sorena.csv）。クイズはこのまま続けられます。");
        EXPECT_EQ(t.platform.messages.back().caption, "mondai");
        t.player().onMenu(menu::restart);
    }
    EXPECT_EQ(t.file(kRecord), kStart);
}

TEST(ResultsRecord, ATornAppendLeavesWhatItWroteAndIsTold) {
    Sorena t;
    t.quiz(1);
    t.switchOn();
    // The append stops after 10 bytes. Those bytes stay after the header with nothing rolled back,
    // and the failure is reported once.
    t.fs.failMidWrite(MemoryFileSystem::Op::Append, kRecord, 10);
    t.start();
    t.ask();
    t.answer(true);
    EXPECT_EQ(t.file(kRecord), kStart + "2026-12-13");
    EXPECT_EQ(t.platform.messages.size(), 1u);
}

// A run finished in the multiple-choice program leaves sorena's existing record at its header and
// creates no nobuta record.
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
    // Row 0 is choice 1, but the correct one is 2. With one question the run ends on this wrong
    // answer.
    t.player().onListClick(multiple_choice_player::choiceList, 0);
    EXPECT_FALSE(t.c(player::ask).enabled); // the run has finished
    EXPECT_EQ(t.file("results-sorena.csv"), kStart);
    EXPECT_FALSE(t.fs.exists("results-nobuta.csv"));
}

// Cases: trailing blanks of the quiz name are dropped but leading ones are kept; a cell with a
// comma or quote is quoted with quotes doubled; answer time 0 becomes the no-limit word; the
// review flag gives "review"; a cell starting with =, @ or ' gets a leading apostrophe.
TEST(ResultLine, HoldsEachFieldAsCsvNeeds) {
    struct Case {
        RunResult run;
        std::string line;
    };
    // The RunResult fields in order: when, program, quiz, asked, correct, rate text, answer time,
    // missed, user, questions, typed misses, review flag, learner.
    const Case cases[] = {
        {{"2026-01-02T03:04:05",
          "torema",
          "世界の首都                ",
          10,
          9,
          "90",
          30,
          {4},
          "tanaka",
          {4, 1},
          {{4, "ぱり"}},
          false,
          "田中 一郎"},
         "2026-01-02T03:04:05,torema,世界の首都,10,9,90,30,4,tanaka,4 1,\"4,ぱり\",normal,田中 "
         "一郎\r\n"},
        {{"2026-01-02T03:04:05",
          "nobuta",
          "  A, \"B\"",
          3,
          0,
          "0",
          0,
          {3, 1, 2},
          "o'neil",
          {3, 1, 2},
          {},
          true,
          ""},
         "2026-01-02T03:04:05,nobuta,\"  A, \"\"B\"\"\",3,0,0,無制限,3 1 2,o'neil,3 1 "
         "2,,review,\r\n"},
        {{"2026-01-02T03:04:05", "sorena", "", 1, 1, "100", 5, {}, "", {}, {}, false, ""},
         "2026-01-02T03:04:05,sorena,,1,1,100,5,,,,,normal,\r\n"},
        // A spreadsheet opening the record takes no cell for a formula.
        {{"2026-01-02T03:04:05",
          "sorena",
          "=HYPERLINK(\"x\")",
          1,
          1,
          "100",
          5,
          {},
          "@sato",
          {},
          {},
          false,
          "=1+1"},
         "2026-01-02T03:04:05,sorena,\"'=HYPERLINK(\"\"x\"\")\",1,1,100,5,,'@sato,,,normal,'=1+"
         "1\r\n"},
        {{"2026-01-02T03:04:05", "sorena", "'-", 1, 1, "100", 5, {}, "'o", {}, {}, false, ""},
         "2026-01-02T03:04:05,sorena,''-,1,1,100,5,,'o,,,normal,\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resultLine(c.run), c.line);
}

// The wrong answers typed are kept exactly, whatever they hold: commas, quotes, line breaks,
// blanks at either end, a formula's first character, characters outside code page 932.
TEST(ResultLine, WrongAnswersTypedAreKeptAsTyped) {
    struct Case {
        std::vector<TypedMiss> misses;
        std::string cell; // as the line's last cell stands for it
    };
    // Each miss adds its number and then its text, comma-joined. Each text is escaped as a CSV
    // field within the cell, so "a,b" becomes "\"a,b\"" and a leading = gains an apostrophe.
    const Case cases[] = {
        {{}, ""},
        {{{2, "とうきょう"}, {5, "おおさか"}}, "2,とうきょう,5,おおさか"},
        {{{1, "a,b"}, {1, "\"q\""}}, "1,\"a,b\",1,\"\"\"q\"\"\""},
        {{{3, " 〜 "}, {4, ""}, {7, "𠮷"}}, "3, 〜 ,4,,7,𠮷"},
        {{{9, "=1+1"}}, "9,'=1+1"},
        {{{6, "x\ny"}}, "6,\"x\ny\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(typedMissesCell(c.misses), c.cell);
        RunResult run;
        run.typedMisses = c.misses;
        const std::string line = resultLine(run);
        // In the line the whole cell is escaped once more, followed by the kind and an empty
        // learner column.
        EXPECT_TRUE(line.ends_with("," + csvField(c.cell) + ",normal,\r\n")) << line;
    }
}

// What torema notes of each wrong answer: the number and the text typed, not a time-up.
TEST(ResultsRecord, ToremaNotesTheQuestionsAskedAndTheWrongAnswersTyped) {
    // A torema run records the draw order 2 1 3. Only the typed wrong answer enters typedMisses;
    // the time-out on 3 counts as missed but adds nothing typed.
    Torema t;
    t.numberedQuiz(3, "算数");
    for (const double r : {0.5, 0.1, 0.9})
        t.platform.randoms.push_back(r); // 2, 1, 3
    t.fs.files["results-torema.csv"] = newResultsRecord();
    t.start();
    t.ask();
    t.type(" に,\"2\" ");
    t.confirm(); // wrong: typed as it is
    t.ask();
    t.answer(true);
    t.ask();
    t.ticks(20); // 3 times out: nothing typed
    ASSERT_TRUE(t.run().over());
    EXPECT_EQ(t.run().asked, (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(t.run().typedMisses, (std::vector<TypedMiss>{{2, " に,\"2\" "}}));
    // The typed text is escaped inside the cell and then the cell again in the line, so each quote
    // typed ends up as four.
    EXPECT_TRUE(t.file("results-torema.csv")
                    .ends_with(",2 3,sato,2 1 3,\"2,\"\" に,\"\"\"\"2\"\"\"\" \"\"\",normal,\r\n"))
        << t.file("results-torema.csv");
}

// --- the record's folder: a file per run ----------------------------------------------------

const std::string kFolder = "results-sorena";
// The line for one run of a single statement answered right, as the Sorena fixture writes it.
const std::string kLine = "2026-12-13T09:30:05,sorena,理科,1,1,100,20,,sato,1,,normal,\r\n";

// The file a run of the fixture's user at its time writes, the `attempt`th name tried.
std::string runFile(int attempt = 1) {
    // Only when and user are filled. The machine and process come from thisWriter(), so the name
    // is the one the engine in this process makes.
    RunResult run;
    run.when = "2026-12-13T09:30:05";
    run.user = "sato";
    return kFolder + "/" + runFileName(run, thisWriter(), attempt);
}

// One statement, answered right: a finished run.
void playOnce(Sorena& t) {
    t.ask();
    t.answer(true);
    ASSERT_TRUE(t.c(player::perfectPicture).visible);
    t.player().onMenu(menu::restart);
}

// With the folder present, each run writes a new file holding header and line, and append is never
// used. Two runs in the same second both want the first name, so the second takes attempt 2.
TEST(ResultsFolder, EachFinishedRunWritesAFileOfItsOwn) {
    Sorena t;
    t.quiz(1);
    t.platform.randoms.push_back(0.5);
    ASSERT_TRUE(t.fs.makeFolder(kFolder));
    t.start();
    playOnce(t);
    // A second run in the same second gets the next name.
    playOnce(t);
    EXPECT_EQ(t.file(runFile()), kStart + kLine);
    EXPECT_EQ(t.file(runFile(2)), kStart + kLine);
    EXPECT_EQ(t.fs.list(kFolder)->size(), 2u);
    EXPECT_EQ(t.fs.calls[MemoryFileSystem::Op::Append], 0);
    EXPECT_TRUE(t.platform.messages.empty());
}

// When both the folder and the older file exist, the folder takes the line and the older file
// keeps only its header.
TEST(ResultsFolder, TheFolderTakesTheRunsFromAnOlderRecordFile) {
    Sorena t;
    t.quiz(1);
    t.switchOn();
    ASSERT_TRUE(t.fs.makeFolder(kFolder));
    t.start();
    playOnce(t);
    EXPECT_EQ(t.file(kRecord), kStart);
    EXPECT_EQ(t.file(runFile()), kStart + kLine);
}

// Names held by a file, a folder or a link are each passed over, so the run lands at attempt 4.
// The other file's text is left as it was.
TEST(ResultsFolder, ANameTakenByAnythingIsPassedOver) {
    Sorena t;
    t.quiz(1);
    ASSERT_TRUE(t.fs.makeFolder(kFolder));
    t.fs.files[runFile()] = "someone else's";
    t.fs.folders.insert(runFile(2));
    t.fs.links.insert(runFile(3));
    t.start();
    playOnce(t);
    EXPECT_EQ(t.file(runFile()), "someone else's");
    EXPECT_FALSE(t.fs.exists(runFile(2)));
    EXPECT_FALSE(t.fs.exists(runFile(3)));
    EXPECT_EQ(t.file(runFile(4)), kStart + kLine);
}

TEST(ResultsFolder, ARunThatCannotBeWrittenIsToldNamingTheFolder) {
    const std::string told =
        "成績を記録できませんでした（フォルダー results-sorena）。クイズはこのまま続けられます。";
    {
        Sorena t;
        t.quiz(1);
        ASSERT_TRUE(t.fs.makeFolder(kFolder));
        // Failing every Replace stops the run file from being written: one message naming the
        // folder, and the folder stays empty.
        t.fs.failOn(MemoryFileSystem::Op::Replace);
        t.start();
        playOnce(t);
        ASSERT_EQ(t.platform.messages.size(), 1u);
        EXPECT_EQ(t.platform.messages[0].text, told);
        EXPECT_EQ(t.fs.list(kFolder)->size(), 0u);
    }
    {
        // A link in place of the folder is never written through, nor is the older file
        // written instead.
        Sorena t;
        t.quiz(1);
        t.switchOn();
        // The folder name exists but is a link. The engine neither writes into it nor falls back
        // to the older record file, and makes no Replace call.
        t.fs.folders.insert(kFolder);
        t.fs.links.insert(kFolder);
        t.start();
        playOnce(t);
        ASSERT_EQ(t.platform.messages.size(), 1u);
        EXPECT_EQ(t.platform.messages[0].text, told);
        EXPECT_EQ(t.file(kRecord), kStart);
        EXPECT_EQ(t.fs.calls[MemoryFileSystem::Op::Replace], 0);
    }
}

TEST(ResultsFolder, AWriterKilledHalfWayLeavesNoOtherRunTouched) {
    Sorena t;
    t.quiz(1);
    t.platform.randoms.push_back(0.5);
    ASSERT_TRUE(t.fs.makeFolder(kFolder));
    t.start();
    playOnce(t);
    const auto before = t.fs.files;
    // The crash is thrown out of answer() while the second run's file is being written.
    t.fs.crashAfter(0, 7);
    t.ask();
    EXPECT_THROW(t.answer(true), MemoryFileSystem::Crash);
    // Only the killed run's own file is touched.
    auto after = t.fs.files;
    // Erasing that one file must leave exactly the first run's state, so nothing else was created
    // or changed.
    EXPECT_EQ(after.erase(runFile(2)), 1u);
    EXPECT_EQ(after, before);
}

// Cases: date and time lose their separators, and an empty time gives zeros. User and machine keep
// letters, digits, dot, underscore and hyphen; every other byte is percent-escaped. Attempt 1 adds
// no suffix. Each escaped part is cut to 64 bytes, and a cut never splits an escaped character: 20
// m plus four escaped 猫 is 56 bytes, and a fifth would make 65.
TEST(RunFileName, DateTimeUserMachineAndProcessWithNothingButSafeBytes) {
    struct Case {
        std::string when, user, machine;
        long long process;
        int attempt;
        std::string name;
    };
    const std::string longUser(70, 'u');
    const Case cases[] = {
        {"2026-12-13T09:30:05", "sato", "pc01", 4242, 1, "20261213-093005-sato@pc01-4242.csv"},
        {"2026-12-13T09:30:05", "sato", "pc01", 4242, 3, "20261213-093005-sato@pc01-4242-3.csv"},
        {"2026-01-02T03:04:05", "田中", "pc.school_1-a", 7, 1,
         "20260102-030405-%E7%94%B0%E4%B8%AD@pc.school_1-a-7.csv"},
        {"2026-01-02T03:04:05", "a b/c\\d", "x:y@z", 1, 1,
         "20260102-030405-a%20b%2Fc%5Cd@x%3Ay%40z-1.csv"},
        {"2026-01-02T03:04:05", "", "", 1, 1, "20260102-030405-@-1.csv"},
        {"", "..", "%", 1, 1, "00000000-000000-..@%25-1.csv"},
        // Cut to 64 bytes before a character that does not fit whole.
        {"2026-01-02T03:04:05", longUser, std::string(20, 'm') + "猫猫猫猫猫", 1, 1,
         "20260102-030405-" + std::string(64, 'u') + "@" + std::string(20, 'm') +
             "%E7%8C%AB%E7%8C%AB%E7%8C%AB%E7%8C%AB-1.csv"},
        {"2026-01-02T03:04:05", "u", std::string(62, 'm') + "猫", 1, 1,
         "20260102-030405-u@" + std::string(62, 'm') + "-1.csv"},
    };
    for (const Case& c : cases) {
        RunResult run;
        run.when = c.when;
        run.user = c.user;
        EXPECT_EQ(runFileName(run, RecordWriter{c.machine, c.process}, c.attempt), c.name);
    }
    // This program: the machine's name and the process's number.
    EXPECT_EQ(thisWriter().process, static_cast<long long>(::getpid()));
}

// The memory file system's append fails on a missing file without creating it. It fails on a
// read-only file too, leaving the contents as they were.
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
