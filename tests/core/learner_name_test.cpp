// Who played: when a teacher has switched it on for the folder, スタート asks once for the
// learner's name, which the results record notes beside the login name; otherwise nothing is
// asked and nothing changes.

#include "core/run/results_record.hpp"
#include "core/shell/learner_name.hpp"
#include "kinds/true_false/true_false_program.hpp"
#include "support/program_fixture.hpp"

#include <gtest/gtest.h>

namespace quiz::testing {
namespace {

const std::string kRecord = "results-sorena.csv";

// One statement, answered right; the record switched on.
struct Sorena : ProgramFixture<TrueFalseProgram> {
    Sorena() {
        TrueFalseRecord r;
        r.setQuestion("文");
        r.setAnswer(true);
        writeRecord(fs, kTrueFalseFile, 1, r);
        setHeader(1, "理科");
        fs.files[kRecord] = newResultsRecord();
    }
    void askName() { fs.files[askNameFileName("sorena")] = std::string(kAskNameFileText); }
    void play() {
        platform.randoms.push_back(0.5);
        ask();
        player().onClick(true_false_player::rightButton);
        ASSERT_TRUE(run().over());
        player().onMenu(menu::restart);
    }
    // The last line's learner.
    std::string learner() {
        const std::string& record = file(kRecord);
        const std::size_t end = record.size() - 2;
        const std::size_t start = record.rfind(',', end - 1) + 1;
        return record.substr(start, end - start);
    }
};

TEST(LearnerName, OffUnlessSwitchedOnAndNothingChanges) {
    Sorena t;
    t.start();
    EXPECT_TRUE(t.platform.textQuestions.empty());
    EXPECT_TRUE(t.platform.isOpen(t.player()));
    t.play();
    EXPECT_EQ(t.learner(), "");
    EXPECT_TRUE(t.file(kRecord).ends_with(",sato,1,,normal,\r\n"));
    EXPECT_TRUE(t.platform.messages.empty());
}

TEST(LearnerName, AskedOnceAtEachStartAndNotedInEveryRun) {
    Sorena t;
    t.askName();
    t.platform.texts = {"\u3000 12 山田 花子\t "};
    t.start();
    ASSERT_EQ(t.platform.textQuestions.size(), 1u);
    EXPECT_EQ(t.platform.textQuestions[0].text, "名前または出席番号を入れてください。");
    EXPECT_EQ(t.platform.textQuestions[0].caption, t.program.profile().applicationTitle);
    EXPECT_TRUE(t.platform.isOpen(t.player()));
    t.play();
    t.play(); // the same session: not asked again
    EXPECT_EQ(t.platform.textQuestions.size(), 1u);
    EXPECT_EQ(t.learner(), "12 山田 花子");
    // The next スタート asks again.
    t.platform.texts = {"13"};
    t.start();
    EXPECT_EQ(t.platform.textQuestions.size(), 2u);
    t.play();
    EXPECT_EQ(t.learner(), "13");
}

TEST(LearnerName, CancelStaysAtTheTitle) {
    Sorena t;
    t.askName();
    t.start(); // no answer scripted: Cancel
    EXPECT_EQ(t.platform.textQuestions.size(), 1u);
    EXPECT_FALSE(t.platform.isOpen(t.player()));
    EXPECT_TRUE(t.platform.isOpen(t.program.title()));
    EXPECT_FALSE(t.platform.quitCalled);
}

TEST(LearnerName, WhatIsTypedIsCheckedAndAskedAgain) {
    struct Case {
        std::vector<std::optional<std::string>> typed;
        std::string learner;
        std::vector<std::string> told;
    };
    std::string forty;
    for (std::size_t i = 0; i < kLongestLearnerName; ++i)
        forty += "名";
    const Case cases[] = {
        {{""}, "", {}},
        {{"  \u3000\t"}, "", {}}, // blanks only: no name
        {{forty}, forty, {}},
        {{forty + "x", " a "}, "a", {"名前は40文字までにしてください。"}},
        {{"a\x01"
          "b",
          "b"},
         "b",
         {"名前に使えない文字（U+0001）があります。"}},
        {{"=1+1"}, "=1+1", {}},
    };
    for (const Case& c : cases) {
        Sorena t;
        t.askName();
        t.platform.texts.assign(c.typed.begin(), c.typed.end());
        t.start();
        EXPECT_EQ(t.platform.textQuestions.size(), c.typed.size()) << c.learner;
        EXPECT_EQ(t.messages(), c.told) << c.learner;
        t.play();
        EXPECT_EQ(t.vars().learner, c.learner);
    }
}

TEST(LearnerName, TrimmedOfBlanksAtEitherEndOnly) {
    EXPECT_EQ(trimmedName(" \t\u3000\u00A0a b\u3000c \u3000"), "a b\u3000c");
    EXPECT_EQ(trimmedName("\u3000"), "");
    EXPECT_EQ(askNameFileName("torema"), "results-torema-ask-name.txt");
}

} // namespace
} // namespace quiz::testing
