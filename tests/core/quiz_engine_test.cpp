// The quiz run engine on its own: whole runs of each program's kind under that program's
// rules, played through the run record and typed answers, with no window controller.

#include "core/records/memory_file_system.hpp"
#include "core/run/quiz_engine.hpp"
#include "core/shell/program_profile.hpp"
#include "kinds/free_answer/free_answer_kind.hpp"
#include "kinds/free_answer/player_design.hpp"
#include "kinds/multiple_choice/multiple_choice_kind.hpp"
#include "kinds/multiple_choice/player_design.hpp"
#include "kinds/true_false/player_design.hpp"
#include "kinds/true_false/true_false_kind.hpp"
#include "support/fake_platform.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace quiz::testing {
namespace {

// Question n of each program's quiz: torema accepts "答n", sorena's odd statements are ○,
// nobuta's right choice is the second of "甲n", "乙n", "丙n".
void writeQuestion(ProgramId id, FileSystem& fs, int n) {
    const std::string k = std::to_string(n);
    switch (id) {
    case ProgramId::Torema: {
        FreeAnswerQuestionRecord q;
        q.setQuestion("問" + k);
        q.setAnswer1("答" + k);
        FreeAnswerExtraRecord e;
        e.setExplanation("解説" + k);
        writeRecord(fs, kFreeAnswerQuestionFile, n, q);
        writeRecord(fs, kFreeAnswerExtraFile, n, e);
        return;
    }
    case ProgramId::Sorena: {
        TrueFalseRecord r;
        r.setQuestion("文" + k);
        r.setAnswer(n % 2 == 1);
        writeRecord(fs, kTrueFalseFile, n, r);
        return;
    }
    case ProgramId::Nobuta: {
        MultipleChoiceQuestionRecord q;
        q.setQuestion("問" + k);
        q.setChoice(1, "甲" + k);
        q.setChoice(2, "乙" + k);
        q.setChoice(3, "丙" + k);
        q.setCorrect(2);
        writeRecord(fs, kMultipleChoiceQuestionFile, n, q);
        return;
    }
    }
}

// An answer to `q` that its kind judges right or wrong, read from the question record alone.
GivenAnswer answerTo(const DrawnQuestion& q, bool right) {
    if (!q.acceptedAnswers.empty())
        return TypedAnswer{right ? trimBlanks(q.acceptedAnswers.front()) : "ちがう"};
    if (!q.choices.empty()) {
        for (std::size_t k = 0; k < q.choices.size(); ++k)
            if ((trimBlanks(q.choices[k]) == q.correctChoiceText) == right)
                return PickedChoice{static_cast<int>(k)};
    }
    const Mark correct = q.correctMark.value_or(Mark::Right);
    return right ? correct : (correct == Mark::Right ? Mark::Wrong : Mark::Right);
}

const ui::WindowDesign& designOf(ProgramId id) {
    switch (id) {
    case ProgramId::Torema:
        return freeAnswerPlayerDesign();
    case ProgramId::Sorena:
        return trueFalsePlayerDesign();
    case ProgramId::Nobuta:
        break;
    }
    return multipleChoicePlayerDesign();
}

const PlayerControls& controlsOf(ProgramId id) {
    switch (id) {
    case ProgramId::Torema:
        return free_answer_player::controls;
    case ProgramId::Sorena:
        return true_false_player::controls;
    case ProgramId::Nobuta:
        break;
    }
    return multiple_choice_player::controls;
}

// One program's engine over a quiz of `count` questions in memory.
struct Rig {
    Rig(ProgramId program, int count, int answerSeconds = 0)
        : id(program), window(designOf(program)), kind(makeKind()),
          engine(programProfile(program).rules, controlsOf(program), *kind, vars,
                 PlayerContext{window, platform, fs}) {
        for (int n = 1; n <= count; ++n)
            writeQuestion(id, fs, n);
        vars.answerSeconds = answerSeconds;
        engine.questionLimit = count;
        engine.run.totalQuestions = count;
    }

    std::unique_ptr<QuestionKind> makeKind() {
        switch (id) {
        case ProgramId::Torema:
            return std::make_unique<FreeAnswerKind>(freeAnswer);
        case ProgramId::Sorena:
            return std::make_unique<TrueFalseKind>(trueFalse);
        case ProgramId::Nobuta:
            break;
        }
        return std::make_unique<MultipleChoiceKind>(multipleChoice);
    }

    const QuizRun& run() const { return engine.run; }
    void answer(bool right) { engine.answer(answerTo(engine.run.question, right)); }
    void timeOut() {
        for (int s = vars.answerSeconds; s > 0; --s)
            engine.countdownTick();
    }
    // Asks, then answers right ('o'), wrongly ('x') or lets the time run out ('t').
    void play(const std::string& steps) {
        for (const char step : steps) {
            engine.askQuestion();
            ASSERT_TRUE(run().questionOpen) << "question " << run().askedCount;
            if (step == 't')
                timeOut();
            else
                answer(step == 'o');
            ASSERT_FALSE(run().questionOpen);
        }
    }

    ProgramId id;
    MemoryFileSystem fs;
    FakePlatform platform;
    ui::WindowState window;
    FreeAnswerRecords freeAnswer;
    TrueFalseRecords trueFalse;
    MultipleChoiceRecords multipleChoice;
    std::unique_ptr<QuestionKind> kind;
    PlayerVariables vars;
    QuizEngine engine;
};

constexpr ProgramId kPrograms[] = {ProgramId::Torema, ProgramId::Sorena, ProgramId::Nobuta};

// How each program's run ends, by the rules that differ: torema needs 90 % after an answer
// for taihen, the others 80 %; a run that ends on a time-up needs 80 % in every program.
TEST(QuizEngine, EndPictureFollowsEachProgramsThresholds) {
    struct Case {
        std::string steps;
        int rateTenths;
        EndPicture torema;
        EndPicture others;
    };
    const Case cases[] = {
        {"oooo", 1000, EndPicture::Perfect, EndPicture::Perfect},
        {"oooox", 800, EndPicture::Syuryo, EndPicture::Taihen},
        {"xooooooooo", 900, EndPicture::Taihen, EndPicture::Taihen},
        {"oooot", 800, EndPicture::Taihen, EndPicture::Taihen},
        {"ooxot", 600, EndPicture::Syuryo, EndPicture::Syuryo},
        {"xoxox", 400, EndPicture::Syuryo, EndPicture::Syuryo},
        {"t", 0, EndPicture::Syuryo, EndPicture::Syuryo},
    };
    for (const ProgramId id : kPrograms) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(programName(id)) + " " + c.steps);
            Rig rig(id, static_cast<int>(c.steps.size()), 5);
            rig.play(c.steps);
            const QuizRun& run = rig.run();
            EXPECT_EQ(run.askedCount, static_cast<int>(c.steps.size()));
            EXPECT_EQ(run.rate.tenths, c.rateTenths);
            EXPECT_EQ(run.endPicture, id == ProgramId::Torema ? c.torema : c.others);
            EXPECT_TRUE(run.over());
            EXPECT_TRUE(rig.vars.lastQuestionShown);
            // Every miss, wrong or timed out, is kept for the review.
            EXPECT_EQ(run.missed.size(),
                      static_cast<std::size_t>(std::count_if(c.steps.begin(), c.steps.end(),
                                                             [](char s) { return s != 'o'; })));
        }
    }
}

// torema counts a question when it is drawn; sorena and nobuta once it is answered.
TEST(QuizEngine, CountsOnDrawOnlyWhereTheRulesSay) {
    for (const ProgramId id : kPrograms) {
        SCOPED_TRACE(programName(id));
        Rig rig(id, 3);
        rig.engine.askQuestion();
        EXPECT_EQ(rig.run().askedCount, programProfile(id).rules.countOnDraw ? 1 : 0);
        rig.answer(true);
        EXPECT_EQ(rig.run().askedCount, 1);
        EXPECT_EQ(rig.run().correctCount, 1);
        EXPECT_EQ(rig.run().rate.text(), "100");
    }
}

// The countdown runs from the answer time down, beeps below ten seconds and times the
// question out at zero; the run goes on.
TEST(QuizEngine, CountdownBeepsBelowTenSecondsAndTimesOut) {
    for (const ProgramId id : kPrograms) {
        SCOPED_TRACE(programName(id));
        Rig rig(id, 2, 12);
        rig.engine.askQuestion();
        EXPECT_EQ(rig.run().secondsLeft, 12);
        rig.engine.countdownTick();
        rig.engine.countdownTick();
        EXPECT_EQ(rig.run().secondsLeft, 10);
        EXPECT_EQ(rig.platform.beeps, 0);
        rig.engine.countdownTick();
        EXPECT_EQ(rig.platform.beeps, 1);
        EXPECT_TRUE(rig.run().questionOpen);
        for (int s = 0; s < 9; ++s)
            rig.engine.countdownTick();
        EXPECT_EQ(rig.run().secondsLeft, 0);
        EXPECT_EQ(rig.platform.beeps, 10);
        EXPECT_FALSE(rig.run().questionOpen);
        EXPECT_FALSE(rig.run().over());
        EXPECT_EQ(rig.run().askedCount, 1);
        EXPECT_EQ(rig.run().missed, std::vector<int>{*rig.run().currentNumber});
        // A late answer counts for nothing.
        rig.answer(true);
        EXPECT_EQ(rig.run().correctCount, 0);
    }
}

// Every question of the quiz once, in some order, then the run is over; a later ask draws
// nothing more.
TEST(QuizEngine, DrawsEachQuestionOnceUpToTheLimit) {
    for (const ProgramId id : kPrograms) {
        SCOPED_TRACE(programName(id));
        Rig rig(id, 6);
        std::set<int> drawn;
        for (int i = 0; i < 6; ++i) {
            rig.engine.askQuestion();
            ASSERT_TRUE(rig.run().currentNumber);
            EXPECT_EQ(rig.run().question.number, *rig.run().currentNumber);
            EXPECT_TRUE(drawn.insert(*rig.run().currentNumber).second);
            rig.answer(i % 2 == 0);
        }
        EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4, 5, 6}));
        EXPECT_TRUE(rig.run().over());
        EXPECT_EQ(rig.run().rate.text(), "50");
    }
}

// A limit below the quiz's size ends the run after that many questions.
TEST(QuizEngine, LimitEndsTheRunEarly) {
    for (const ProgramId id : kPrograms) {
        SCOPED_TRACE(programName(id));
        Rig rig(id, 10);
        rig.engine.questionLimit = 3;
        rig.play("ooo");
        EXPECT_TRUE(rig.run().over());
        EXPECT_EQ(rig.run().endPicture, EndPicture::Perfect);
    }
}

// The review run asks exactly the questions missed in the last finished run, each once.
TEST(QuizEngine, ReviewAsksTheMissedQuestionsOnly) {
    for (const ProgramId id : kPrograms) {
        SCOPED_TRACE(programName(id));
        Rig rig(id, 5, 3);
        rig.play("xotox");
        ASSERT_TRUE(rig.run().over());
        std::vector<int> missed = rig.engine.lastMissed();
        std::sort(missed.begin(), missed.end());
        ASSERT_EQ(missed.size(), 3u);
        rig.engine.reviewMissed();
        EXPECT_EQ(rig.run().reviewPool, missed);
        EXPECT_EQ(rig.run().askedCount, 0);
        std::vector<int> asked;
        for (int i = 0; i < 3; ++i) {
            rig.engine.askQuestion();
            asked.push_back(*rig.run().currentNumber);
            rig.answer(true);
        }
        std::sort(asked.begin(), asked.end());
        EXPECT_EQ(asked, missed);
        EXPECT_EQ(rig.run().endPicture, EndPicture::Perfect);
    }
}

// Each kind judges against the question record: the same answer is right for one question
// and wrong for another, whatever the window shows.
TEST(QuizEngine, KindsJudgeAgainstTheQuestionRecord) {
    FreeAnswerRecords free;
    FreeAnswerKind torema(free);
    DrawnQuestion q;
    q.acceptedAnswers = {"東京  ", "", "とうきょう"};
    EXPECT_TRUE(torema.judge(q, TypedAnswer{"東京"}));
    EXPECT_TRUE(torema.judge(q, TypedAnswer{"とうきょう"}));
    EXPECT_FALSE(torema.judge(q, TypedAnswer{""}));
    EXPECT_FALSE(torema.judge(q, Mark::Right));

    TrueFalseRecords tf;
    TrueFalseKind sorena(tf);
    q = {};
    q.correctMark = Mark::Wrong;
    EXPECT_TRUE(sorena.judge(q, Mark::Wrong));
    EXPECT_FALSE(sorena.judge(q, Mark::Right));
    q.correctMark.reset(); // a stored value that is neither ○ nor ×
    EXPECT_FALSE(sorena.judge(q, Mark::Wrong));
    EXPECT_FALSE(sorena.judge(q, Mark::Right));

    MultipleChoiceRecords mc;
    MultipleChoiceKind nobuta(mc);
    q = {};
    q.choices = {"犬 ", "猫", "鳥"};
    q.correctChoiceText = "犬";
    EXPECT_TRUE(nobuta.judge(q, PickedChoice{0}));
    EXPECT_FALSE(nobuta.judge(q, PickedChoice{1}));
    EXPECT_FALSE(nobuta.judge(q, PickedChoice{3}));
}

TEST(QuizEngine, RateIsCutToOneDecimal) {
    struct Case {
        int correct, asked, tenths;
        const char* text;
    };
    const Case cases[] = {{0, 0, 0, "0"},      {2, 3, 666, "66.6"}, {1, 3, 333, "33.3"},
                          {3, 3, 1000, "100"}, {1, 8, 125, "12.5"}, {4, 5, 800, "80"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Rate::of(c.correct, c.asked).tenths, c.tenths) << c.correct << "/" << c.asked;
        EXPECT_EQ(Rate::of(c.correct, c.asked).text(), c.text);
    }
}

} // namespace
} // namespace quiz::testing
