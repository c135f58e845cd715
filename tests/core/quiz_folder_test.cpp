// Starting a program in a quiz folder named on the command line: the arguments, and entering
// the folder on the real disk before anything is read.

#include "core/shell/quiz_folder.hpp"
#include "robustness/disk_support.hpp"
#include "support/fake_platform.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace quiz::testing {
namespace {

namespace fs = std::filesystem;
using Action = StartRequest::Action;

// startRequest sorts an argument list into an action, a folder and a hint. A single plain argument
// is the folder to play, even with a blank in its name. After "--" the next argument is taken as a
// folder even if it starts with a dash. "--choose-folder" needs exactly one path, and
// "--ask-quiz-name" takes an optional text that comes back as the hint.
TEST(StartArguments, AreToldApart) {
    struct Case {
        std::vector<std::string> args;
        Action action;
        std::string folder;
        std::string hint;
    };
    const Case cases[] = {
        {{}, Action::Play, "", ""},
        {{"クイズ 1"}, Action::Play, "クイズ 1", ""},
        {{"--", "-dash"}, Action::Play, "-dash", ""},
        {{"--choose-folder", "/home/a/quizkit/torema"},
         Action::ChooseFolder,
         "/home/a/quizkit/torema",
         ""},
        {{"--ask-quiz-name"}, Action::AskQuizName, "", ""},
        {{"--ask-quiz-name", "使えない名前"}, Action::AskQuizName, "", "使えない名前"},
    };
    for (const Case& c : cases) {
        const StartRequest r = startRequest("torema", c.args);
        EXPECT_EQ(r.action, c.action) << ::testing::PrintToString(c.args);
        EXPECT_EQ(r.folder, c.folder) << ::testing::PrintToString(c.args);
        EXPECT_EQ(r.hint, c.hint) << ::testing::PrintToString(c.args);
    }
}

// Each of these lists gives Usage: two folders, any other option including "--help", an empty
// name, a bare "--", and an option given the wrong number of values. The hint then holds the usage
// form for the program name passed first.
TEST(StartArguments, WhatMakesNoSenseShowsHowToStart) {
    const std::vector<std::vector<std::string>> bad = {
        {"a", "b"},
        {"--help"},
        {"-x"},
        {""},
        {"--"},
        {"--", ""},
        {"--choose-folder"},
        {"--choose-folder", "a", "b"},
        {"--ask-quiz-name", "a", "b"},
    };
    for (const auto& args : bad) {
        const StartRequest r = startRequest("sorena", args);
        EXPECT_EQ(r.action, Action::Usage) << ::testing::PrintToString(args);
        EXPECT_NE(r.hint.find("sorena [クイズフォルダ]"), std::string::npos) << r.hint;
    }
}

// Plays the request of `args` in the test's folder; the status and what was told.
struct Outcome {
    // Empty when the start may go on, otherwise the exit status the start ended with.
    std::optional<int> status;
    std::vector<FakePlatform::Message> messages;
    std::string errors;
    // Read after the call, so a test sees whether the process's current folder was changed.
    fs::path folderAfter;
};
// Always parses as torema and passes "hamon" as the caption. Text sent to the error callback is
// collected in errors, so tests can check the message box and the error stream separately.
Outcome start(const std::vector<std::string>& args) {
    FakePlatform platform;
    Outcome out;
    out.status = enterRequestedFolder(startRequest("torema", args), platform, "hamon",
                                      [&](std::string_view text) { out.errors += text; });
    out.messages = platform.messages;
    out.folderAfter = fs::current_path();
    return out;
}

// TempFolder makes dir the current folder, so a relative name given on the command line resolves
// inside it. The name has blanks and non-ASCII characters to show it is used as given.
TEST(QuizFolder, ANamedFolderBecomesTheCurrentFolder) {
    TempFolder dir;
    const std::string name = "日本語 の クイズ";
    fs::create_directory(name);
    const Outcome out = start({name});
    EXPECT_FALSE(out.status.has_value());
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(out.folderAfter, dir.path() / name);
    EXPECT_FALSE(fs::exists("qcount2.txt")); // entering reads and writes nothing
}

// With no folder argument the start goes on with no status and the current folder is left alone.
TEST(QuizFolder, NoFolderStaysWhereItIs) {
    TempFolder dir;
    const Outcome out = start({});
    EXPECT_FALSE(out.status.has_value());
    EXPECT_EQ(out.folderAfter, dir.path());
}

// Every case ends with kStartFailure, one message box with the given caption, the same text plus
// an English line naming the folder on the error stream, and the current folder unchanged. A
// missing path, or a path through a file, reads as not found; an existing file named directly gets
// its own message.
TEST(QuizFolder, AFolderThatCannotBeEnteredEndsTheStartWithAMessage) {
    TempFolder dir;
    TempFolder::write("file.txt", "x");
    struct Case {
        std::string folder;
        std::string message;
    };
    const Case cases[] = {
        {"ない フォルダ", "クイズフォルダ「ない フォルダ」が見つかりません。"},
        {"ない/下", "クイズフォルダ「ない/下」が見つかりません。"},
        {"file.txt", "「file.txt」はフォルダではありません。"},
        {"file.txt/下", "クイズフォルダ「file.txt/下」が見つかりません。"},
    };
    for (const Case& c : cases) {
        const Outcome out = start({c.folder});
        EXPECT_EQ(out.status, std::optional<int>(kStartFailure)) << c.folder;
        ASSERT_EQ(out.messages.size(), 1u) << c.folder;
        EXPECT_EQ(out.messages[0].text, c.message);
        EXPECT_EQ(out.messages[0].caption, "hamon");
        EXPECT_NE(out.errors.find(c.message), std::string::npos) << out.errors;
        EXPECT_NE(out.errors.find("Cannot open the quiz folder \"" + c.folder + "\""),
                  std::string::npos)
            << out.errors;
        EXPECT_EQ(out.folderAfter, dir.path());
    }
}

// Owner read and write without execute takes away search permission. The check runs through
// asOrdinaryUser so that this permission is what stops the entry, which gives the access-rights
// message.
TEST(QuizFolder, AFolderWithoutSearchPermissionIsNotEntered) {
    TempFolder dir;
    fs::create_directory("closed");
    fs::permissions("closed", fs::perms::owner_read | fs::perms::owner_write);
    asOrdinaryUser(dir.path(), [&] {
        const Outcome out = start({"closed"});
        EXPECT_EQ(out.status, std::optional<int>(kStartFailure));
        ASSERT_EQ(out.messages.size(), 1u);
        EXPECT_EQ(out.messages[0].text,
                  "クイズフォルダ「closed」に入れません。フォルダのアクセス権を確かめてください。");
        EXPECT_EQ(out.folderAfter, dir.path());
    });
}

} // namespace
} // namespace quiz::testing
