// The hand-overs between a program's windows.

#include "support/torema_fixture.hpp"

#include <gtest/gtest.h>

namespace quiz::testing {
namespace {

// program.start() alone stops at the title window; the fixture's t.start(), used in the other
// tests, goes on to the player.
TEST(Shell, StartShowsTheTitleWindowOnly) {
    Torema t;
    t.program.start();
    ASSERT_EQ(t.platform.opened, std::vector<std::string>{"Form4"});
    EXPECT_EQ(t.program.title().state().caption, "torema");
    EXPECT_FALSE(t.fs.exists("qcount2.txt")); // nothing else runs at start
}

// Both windows were opened, title first, yet only one stays open: the title closes after handing
// over to the player, and that closing does not quit.
TEST(Shell, StartOpensThePlayerBeforeTheTitleCloses) {
    Torema t;
    t.start();
    EXPECT_EQ(t.platform.opened, (std::vector<std::string>{"Form4", "Form2"}));
    EXPECT_EQ(t.platform.openWindows.size(), 1u);
    EXPECT_TRUE(t.platform.isOpen(t.player()));
    EXPECT_FALSE(t.platform.quitCalled);
}

// With the picture window open beside the player, the end menu item closes both windows and quits.
TEST(Shell, EndClosesEverythingAndQuits) {
    Torema t;
    t.addQuestion(1, "q", "a", "", "", "", "p.jpg");
    t.setHeader(1, "q");
    t.start();
    t.ask();
    ASSERT_TRUE(t.program.pictureOpen());
    t.player().onMenu(menu::end);
    EXPECT_TRUE(t.platform.openWindows.empty());
    EXPECT_TRUE(t.platform.quitCalled);
}

// Quitting waits for the last window: closing the player leaves the picture window open, and only
// its own close then quits.
TEST(Shell, ClosingThePlayerLeavesThePictureWindowUntilItClosesToo) {
    Torema t;
    t.addQuestion(1, "q", "a", "", "", "", "p.jpg");
    t.setHeader(1, "q");
    t.start();
    t.ask();
    t.platform.userCloses(t.player());
    EXPECT_TRUE(t.program.pictureOpen());
    EXPECT_FALSE(t.platform.quitCalled);
    t.platform.userCloses(*t.program.pictureWindow());
    EXPECT_TRUE(t.platform.quitCalled);
}

TEST(Shell, ClosingTheTitleWindowEndsTheProgram) {
    Torema t;
    t.program.start();
    t.platform.userCloses(t.program.title());
    EXPECT_TRUE(t.platform.quitCalled);
}

// One question is answered before leaving, so the reset of lastQuestionShown and of every mark in
// drawnSet can be seen.
TEST(Shell, LeavingForTheEditorForgetsTheDrawnQuestions) {
    Torema t;
    t.numberedQuiz(3);
    t.start();
    t.ask();
    t.answer(true);
    t.player().onMenu(menu::make);
    EXPECT_EQ(t.vars().lastQuestionShown, 0);
    EXPECT_FALSE(t.platform.isOpen(t.player()));
    // Back in the player window the run starts afresh.
    t.program.editorFinished();
    EXPECT_TRUE(t.platform.isOpen(t.player()));
    EXPECT_EQ(t.run().askedCount, 0);
    EXPECT_FALSE(t.vars().drawnSet.marked(1) || t.vars().drawnSet.marked(2) ||
                 t.vars().drawnSet.marked(3));
}

// With two questions, the second ask after reopening must draw the other number, since drawnSet
// still marks the first.
TEST(Shell, DrawnQuestionsOutliveTheWindowUntilRestart) {
    Torema t;
    t.numberedQuiz(2);
    t.start();
    t.ask();
    const int first = *t.run().currentNumber;
    t.answer(true);
    t.program.openPlayer(); // loaded afresh, but the program keeps drawnSet
    t.ask();
    EXPECT_NE(*t.run().currentNumber, first);
    EXPECT_EQ(t.run().askedCount, 1);
}

} // namespace
} // namespace quiz::testing
