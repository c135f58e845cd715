// A quiz folder that several programs and people share, on the real disk: nothing is ever
// written, created or removed through a symbolic link, one writer stores at a time, and a
// store that is still running is never rolled back by a program that opens the folder.

#include "core/records/quiz_header.hpp"
#include "core/records/write_journal.hpp"
#include "core/run/results_record.hpp"
#include "core/settings/settings_file.hpp"
#include "kinds/free_answer/judging_choice.hpp"
#include "robustness/disk_support.hpp"
#include "robustness/drivers.hpp"
#include "tools/quiztool/commands.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <sys/stat.h>
#include <thread>

namespace quiz::testing {
namespace {

namespace fsys = std::filesystem;

constexpr const char* kVictim = "../victim/grades.txt";
constexpr const char* kVictimBytes = "grades: keep me\n";

std::span<const std::uint8_t> bytesOf(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

int tool(const std::vector<std::string>& args, std::string* err = nullptr) {
    std::ostringstream out, errors;
    const int status = quiztool::run(args, diskFileSystem(), out, errors);
    if (err)
        *err = errors.str();
    return status;
}

// A folder "quiz" made the current folder, beside a folder "victim" holding a file that no
// program of the kit may ever change.
class LinkedFolder {
public:
    LinkedFolder() {
        fsys::create_directory("victim");
        fsys::create_directory("quiz");
        TempFolder::write("victim/grades.txt", kVictimBytes);
        fsys::current_path("quiz");
    }
    ~LinkedFolder() { fsys::current_path(".."); }
    LinkedFolder(const LinkedFolder&) = delete;
    LinkedFolder& operator=(const LinkedFolder&) = delete;

    static std::string victim() { return TempFolder::read(kVictim); }

private:
    TempFolder folder_;
};

// ---------------------------------------------------------------------------------------
// Links

// What a store came to: whether it was done, and what the user was told.
struct Told {
    bool stored = false;
    std::string said;
};

template <typename K> Told editorStore() {
    Session<K> e(diskFileSystem());
    e.startEditor();
    e.makeQuestion(1, "問題");
    return {e.messages().empty(), e.messages().empty() ? "" : e.messages().back()};
}

Told toolRun(const std::vector<std::string>& args) {
    Told told;
    told.stored = tool(args, &told.said) == 0;
    return told;
}

TEST(Links, NoStoreWritesThroughALinkedFile) {
    struct Case {
        const char* name;
        const char* link; // the file of the folder that is a link to the victim
        std::function<Told()> store;
        std::string said; // what the user is told
    };
    const std::vector<Case> cases = {
        {"torema's editor", "mondai2.txt", editorStore<ToremaKind>,
         "「mondai2.txt」はリンクなので書き込みません。問題は保存されていません。"},
        {"torema's editor, second file", "mdkai.txt", editorStore<ToremaKind>,
         "「mdkai.txt」はリンクなので書き込みません。問題は保存されていません。"},
        {"nobuta's editor", "nbkai.txt", editorStore<NobutaKind>,
         "「nbkai.txt」はリンクなので書き込みません。問題は保存されていません。"},
        {"the editor's registration", "qcount2.txt",
         [] {
             Session<ToremaKind> e(diskFileSystem());
             e.startEditor();
             e.registerHeader("3", "名前");
             return Told{e.messages().empty(), e.messages().empty() ? "" : e.messages().back()};
         },
         "「qcount2.txt」はリンクなので書き込みません。問題数は登録されていません。"},
        {"quiztool import", "mondai3.txt",
         [] {
             TempFolder::write("../in.csv",
                               "number,question,answer,explanation,picture\r\n1,問題,○,,\r\n");
             return toolRun({"import", "sorena", "../in.csv"});
         },
         "quiztool: mondai3.txt is a symbolic link; nothing is written through a link, and "
         "nothing was written\n"},
        {"quiztool header", "qcount.txt",
         [] {
             return toolRun({"header", "nobuta", "--count", "3"});
         },
         "quiztool: qcount.txt is a symbolic link; nothing is written through a link, and "
         "nothing was written\n"},
        {"the settings file", "bg.txt",
         [] {
             return Told{saveShowAnswer(diskFileSystem(), "bg.txt", 1), ""};
         },
         ""},
        {"the results record", "results-sorena.csv",
         [] {
             RunResult run;
             run.program = "sorena";
             run.quizName = "=cmd|' /C calc'!A0";
             run.asked = 1;
             return Told{recordRun(diskFileSystem(), run) == RecordOutcome::Written, ""};
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LinkedFolder folder;
        fsys::create_symlink(kVictim, c.link);
        const Told told = c.store();
        EXPECT_FALSE(told.stored);
        EXPECT_EQ(told.said, c.said);
        EXPECT_EQ(LinkedFolder::victim(), kVictimBytes);
        EXPECT_TRUE(fsys::is_symlink(c.link));
    }
}

TEST(Links, ADanglingLinkIsNeverCreatedThrough) {
    LinkedFolder folder;
    fsys::remove(kVictim);
    fsys::create_symlink(kVictim, "mondai2.txt");
    fsys::create_symlink("../victim/made.txt", "mdkai.txt");
    // Asking a question reads both files, which creates a missing file: not through a link.
    Session<ToremaKind> s(diskFileSystem());
    s.start();
    s.ask();
    Session<ToremaKind> e(diskFileSystem());
    e.startEditor();
    e.makeQuestion(1, "問題");
    EXPECT_FALSE(fsys::exists(kVictim));
    EXPECT_FALSE(fsys::exists("../victim/made.txt"));
    EXPECT_TRUE(fsys::is_symlink("mondai2.txt"));
}

TEST(Links, ReadingFollowsALinkToAnExistingFileOnly) {
    LinkedFolder folder;
    FileSystem& fs = diskFileSystem();
    fsys::create_symlink(kVictim, "linked.txt");
    std::array<std::uint8_t, 6> out{};
    ASSERT_TRUE(fs.readAt("linked.txt", 0, out));
    EXPECT_EQ(std::string(out.begin(), out.end()), "grades");
    EXPECT_EQ(fs.readPrefix("linked.txt", 6), "grades");
    EXPECT_TRUE(fs.isLink("linked.txt"));
    EXPECT_EQ(fs.identity("linked.txt"), fs.identity(kVictim));
    // Nothing that changes a file goes through the link, and the link itself stays.
    const std::string x = "XX";
    EXPECT_FALSE(fs.writeAt("linked.txt", 0, bytesOf(x)));
    EXPECT_FALSE(fs.append("linked.txt", x));
    EXPECT_FALSE(fs.truncate("linked.txt", 0));
    EXPECT_FALSE(fs.replace("linked.txt", x));
    EXPECT_FALSE(fs.remove("linked.txt"));
    EXPECT_TRUE(fsys::is_symlink("linked.txt"));
    EXPECT_EQ(LinkedFolder::victim(), kVictimBytes);
}

TEST(Links, AJournalThatIsALinkBlocksStoresAndIsNamed) {
    LinkedFolder folder;
    fsys::create_symlink(kVictim, ".mondai2.txt.journal");
    Session<ToremaKind> e(diskFileSystem());
    e.startEditor();
    e.makeQuestion(1, "問題");
    EXPECT_EQ(e.messages(),
              std::vector<std::string>{"前回中断した保存の記録「.mondai2.txt.journal」を片づけられ"
                                       "ません。問題は保存されていません。"});
    std::string err;
    TempFolder::write("../in.csv", "number,question,answer1,answer2,answer3,explanation,picture\r\n"
                                   "1,問題,正,,,,\r\n");
    EXPECT_EQ(tool({"import", "torema", "../in.csv"}, &err), 1);
    EXPECT_NE(err.find(".mondai2.txt.journal"), std::string::npos) << err;
    EXPECT_EQ(LinkedFolder::victim(), kVictimBytes);
    EXPECT_TRUE(fsys::is_symlink(".mondai2.txt.journal"));
}

// ---------------------------------------------------------------------------------------
// The folder's lock file

// What the folder holds: each entry's kind, and a regular file's bytes as far as they can be
// read. A FIFO is never opened.
std::map<std::string, std::string> folderAsItIs() {
    std::map<std::string, std::string> seen;
    for (const auto& entry : fsys::directory_iterator(".")) {
        const fsys::path& p = entry.path();
        const auto type = fsys::symlink_status(p).type();
        std::string& what = seen[p.filename().string()];
        if (type == fsys::file_type::symlink)
            what = "link to " + fsys::read_symlink(p).string();
        else if (type == fsys::file_type::regular)
            what = "file " + TempFolder::read(p.string());
        else
            what = "kind " + std::to_string(static_cast<int>(type));
    }
    return seen;
}

// Every writer of a torema folder tries to store once; what the editor and quiztool said.
struct EveryWriter {
    std::vector<std::string> editor; // storing question 1, then registering the count
    Told import;                     // quiztool import
    Told header;                     // quiztool header --count
    bool settingsSaved = false;
    bool judgingSaved = false;
};

EveryWriter tryEveryWriter(FileSystem& fs) {
    EveryWriter told;
    Session<ToremaKind> e(fs);
    e.startEditor();
    e.makeQuestion(1, "新しい問");
    e.registerHeader("5", "名");
    told.editor = e.messages();
    const auto run = [&](const std::vector<std::string>& args) {
        std::ostringstream out, err;
        const int status = quiztool::run(args, fs, out, err);
        return Told{status == 0, err.str()};
    };
    told.import = run({"import", "torema", "../in.csv"});
    told.header = run({"header", "torema", "--count", "5"});
    told.settingsSaved = saveShowAnswer(fs, "bg.txt", true);
    told.judgingSaved = saveJudging(fs, Judging::Gentle);
    return told;
}

// The two sentences of the editor's message: the cause, and what was not stored.
std::vector<std::string> editorTold(const std::string& cause) {
    return {cause + "問題は保存されていません。", cause + "問題数は登録されていません。"};
}

const std::string kNotAFile = "ロック用のファイルの名前「.quizkit.lock」にフォルダなどが置かれてい"
                              "ます。それを削除するか、名前を変えてください。";
const std::string kToolNotAFile =
    "quiztool: .quizkit.lock, the name of the folder's lock file, is taken by a folder or "
    "another special file; nothing was written (delete or rename it)\n";
const std::string kIsLink =
    "ロック用のファイル「.quizkit.lock」がリンクなので書き込みません。リンクを削除してください。";
const std::string kToolIsLink = "quiztool: the folder's lock file .quizkit.lock is a symbolic "
                                "link; nothing was written (delete the link)\n";

// Whatever stands where the folder's lock file goes, or keeps it from being made, stops every
// store before anything is written: nothing goes on without the lock. The editor and quiztool
// name the real cause and what to do about it.
TEST(LockFile, AnythingThatKeepsTheLockStopsEveryStoreAndIsNamed) {
    struct Case {
        const char* name;
        std::function<void()> make; // run in the quiz folder
        std::string editor;         // the editor's first sentence
        std::string tool;           // quiztool's message
    };
    const std::string lock(kFolderLockName);
    const std::vector<Case> cases = {
        {"a folder", [&] { fsys::create_directory(lock); }, kNotAFile, kToolNotAFile},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(lock.c_str(), 0666), 0); }, kNotAFile, kToolNotAFile},
        {"a link to a file", [&] { fsys::create_symlink(kVictim, lock); }, kIsLink, kToolIsLink},
        {"a dangling link", [&] { fsys::create_symlink("../victim/made.txt", lock); }, kIsLink,
         kToolIsLink},
        {"a lock file that may not be opened (another user's)",
         [&] {
             TempFolder::write(lock, "");
             ASSERT_EQ(::chmod(lock.c_str(), 0), 0);
         },
         "ロック用のファイル「.quizkit.lock」を開く権限がありません。ファイルの持ち主に頼むか、"
         "ファイルを削除してください。",
         "quiztool: the folder's lock file .quizkit.lock may not be opened (it belongs to another "
         "user, or its permissions forbid it); nothing was written (ask its owner, or delete "
         "it)\n"},
        {"a folder that cannot be written", [] { ASSERT_EQ(::chmod(".", 0555), 0); },
         "フォルダに書き込めないので、ロック用のファイル「.quizkit.lock」を作れません。フォルダの"
         "アクセス権を確かめてください。",
         "quiztool: the folder cannot be written, so its lock file .quizkit.lock cannot be made; "
         "nothing was written (check the folder's permissions)\n"},
    };
    TempFolder folder;
    fsys::create_directory("victim");
    TempFolder::write("victim/grades.txt", kVictimBytes);
    TempFolder::write("in.csv", "number,question,answer1,answer2,answer3,explanation,picture\r\n"
                                "1,取り込む問,正,,,,\r\n");
    fsys::create_directory("quiz");
    {
        // A whole quiz, so that reading it makes nothing.
        fsys::current_path("quiz");
        Session<ToremaKind> author(diskFileSystem());
        author.addQuiz(2);
        TempFolder::write("bg.txt", ",,0\r\n");
        TempFolder::write(kJudgingFile, "strict\r\n");
        fsys::current_path("..");
    }
    // Permission bits bind an ordinary user only: run as root, this runs as the user nobody.
    asOrdinaryUser(folder.path(), [&] {
        fsys::current_path("quiz");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            c.make();
            const auto before = folderAsItIs();
            const EveryWriter told = tryEveryWriter(diskFileSystem());
            EXPECT_EQ(told.editor, editorTold(c.editor));
            EXPECT_FALSE(told.import.stored);
            EXPECT_EQ(told.import.said, c.tool);
            EXPECT_FALSE(told.header.stored);
            EXPECT_EQ(told.header.said, c.tool);
            EXPECT_FALSE(told.settingsSaved);
            EXPECT_FALSE(told.judgingSaved);
            EXPECT_EQ(folderAsItIs(), before);
            EXPECT_EQ(TempFolder::read(kVictim), kVictimBytes);
            EXPECT_FALSE(fsys::exists("../victim/made.txt"));
            ::chmod(".", 0755);
            fsys::remove(lock);
        }
        // Put right, the folder is written as ever, and the lock file goes with its lock.
        const EveryWriter told = tryEveryWriter(diskFileSystem());
        EXPECT_TRUE(told.editor.empty());
        EXPECT_TRUE(told.import.stored) << told.import.said;
        EXPECT_TRUE(told.header.stored) << told.header.said;
        EXPECT_TRUE(told.settingsSaved);
        EXPECT_TRUE(told.judgingSaved);
        EXPECT_FALSE(fsys::exists(lock));
        fsys::current_path("..");
    });
}

// Causes that only some disks show (a file system without locks; a lock file that cannot be
// opened for another cause, such as a full disk), modelled in memory: told as such, and
// nothing is written.
TEST(LockFile, ACauseOnlySomeDisksShowIsToldToo) {
    struct Case {
        LockState state;
        std::string editor;
        std::string tool;
    };
    const Case cases[] = {
        {LockState::NoLocking,
         "このディスクはファイルをロックできないので書き込みません。ほかのディスクにコピーして"
         "編集してください。",
         "quiztool: the disk that holds the folder's lock file .quizkit.lock cannot lock files, "
         "so no store there is safe; nothing was written (copy the quiz to another disk)\n"},
        {LockState::OpenFailed,
         "ロック用のファイル「.quizkit.lock」を開けません。ディスクの空きとフォルダのアクセス権を"
         "確かめてください。",
         "quiztool: the folder's lock file .quizkit.lock cannot be opened or made; nothing was "
         "written (check the folder, its permissions and the free space)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        MemoryFileSystem fs;
        Session<ToremaKind>(fs).addQuiz(2);
        fs.files["bg.txt"] = ",,0\r\n";
        fs.files["../in.csv"] = "number,question,answer1,answer2,answer3,explanation,picture\r\n"
                                "1,取り込む問,正,,,,\r\n";
        fs.lockTrouble[""] = c.state;
        const auto before = fs.files;
        const EveryWriter told = tryEveryWriter(fs);
        EXPECT_EQ(told.editor, editorTold(c.editor));
        EXPECT_EQ(told.import.said, c.tool);
        EXPECT_EQ(told.header.said, c.tool);
        EXPECT_FALSE(told.import.stored || told.header.stored || told.settingsSaved ||
                     told.judgingSaved);
        EXPECT_EQ(fs.files, before);
    }
}

// A program that opens the folder settles an interrupted store only where no writer can be
// holding the lock: never while the lock is held elsewhere or its file cannot be used (a
// link or a folder in its place, another user's file, which may be held), even when nothing
// there reads as a file; where no lock file can be had, only while none is there.
TEST(LockFile, AnInterruptedStoreIsSettledOnlyWhereNoWriterCanHoldTheLock) {
    struct Case {
        LockState state;
        bool lockFileThere;
        JournalOutcome outcome;
    };
    const Case cases[] = {
        {LockState::Held, false, JournalOutcome::RolledBack},
        {LockState::Busy, false, JournalOutcome::Live},
        {LockState::LockIsLink, false, JournalOutcome::Live},
        {LockState::LockNotAFile, false, JournalOutcome::Live},
        {LockState::LockForbidden, false, JournalOutcome::Live},
        {LockState::FolderUnwritable, false, JournalOutcome::RolledBack},
        {LockState::NoLocking, false, JournalOutcome::RolledBack},
        {LockState::NoLocking, true, JournalOutcome::Live},
        {LockState::OpenFailed, false, JournalOutcome::RolledBack},
        {LockState::OpenFailed, true, JournalOutcome::Live},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.state) << " " << c.lockFileThere);
        MemoryFileSystem fs;
        fs.files["mondai3.txt"] = "new";
        fs.files[".mondai3.txt.journal"] =
            encodeJournal({JournalEntry{"mondai3.txt", true, 3, 0, "old"}});
        if (c.lockFileThere)
            fs.files[std::string(kFolderLockName)] = "";
        fs.lockTrouble[""] = c.state;
        const auto before = fs.files;
        EXPECT_EQ(recoverFolder(fs, "", {"mondai3.txt"}).journal, c.outcome);
        if (c.outcome == JournalOutcome::Live) {
            EXPECT_EQ(fs.files, before);
        } else {
            EXPECT_EQ(fs.at("mondai3.txt"), "old");
            EXPECT_FALSE(fs.exists(".mondai3.txt.journal"));
        }
    }
}

// ---------------------------------------------------------------------------------------
// One writer at a time

// A child process that runs `body` and ends; its failures fail the test through its status.
template <typename Body> pid_t forkChild(Body body) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        body();
        std::fflush(nullptr);
        std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    return child;
}

int waitFor(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

// A pipe the child writes one byte to once it holds the lock.
struct Signal {
    int fds[2] = {-1, -1};
    Signal() { EXPECT_EQ(::pipe(fds), 0); }
    ~Signal() {
        ::close(fds[0]);
        ::close(fds[1]);
    }
    void raise() const { EXPECT_EQ(::write(fds[1], "x", 1), 1); }
    void await() const {
        char c = 0;
        EXPECT_EQ(::read(fds[0], &c, 1), 1);
    }
};

TEST(OneWriter, AStoreStillRunningIsNeverRolledBackAndNoOneWritesBesideIt) {
    TempFolder folder;
    TempFolder::write("mondai3.txt", "new bytes of a store under way");
    // A store under way: its writer holds the lock, its journal says the file was missing.
    Signal holding;
    const pid_t writer = forkChild([&] {
        const LockResult taken = diskFileSystem().lockFolder("", false);
        EXPECT_EQ(taken.state, LockState::Held);
        TempFolder::write(".mondai3.txt.journal",
                          encodeJournal({JournalEntry{"mondai3.txt", false, 0, 0, {}}}));
        holding.raise();
        for (;;)
            ::pause();
    });
    holding.await();

    // Opening the folder leaves the store alone, and so does quiztool.
    EXPECT_EQ(recoverFolder(diskFileSystem(), "", {"mondai3.txt"}).journal, JournalOutcome::Live);
    EXPECT_EQ(tool({"show", "sorena", "1"}), 0);
    Session<SorenaKind> player(diskFileSystem());
    player.start();
    EXPECT_EQ(TempFolder::read("mondai3.txt"), "new bytes of a store under way");
    EXPECT_TRUE(fsys::exists(".mondai3.txt.journal"));

    // A second writer waits a little, then is told.
    Session<SorenaKind> e(diskFileSystem());
    e.startEditor();
    e.makeQuestion(1, "問題");
    EXPECT_EQ(e.messages(),
              std::vector<std::string>{"ほかのプログラムが保存中です。少し待ってから、"
                                       "もう一度やってください。問題は保存されてい"
                                       "ません。"});
    std::string err;
    EXPECT_EQ(tool({"header", "sorena", "--count", "2"}, &err), 1);
    EXPECT_NE(err.find(kFolderLockName), std::string::npos) << err;
    {
        std::ostringstream out, errors;
        EXPECT_EQ(quiztool::run({"header", "sorena"}, diskFileSystem(), out, errors), 0);
        EXPECT_EQ(out.str(), "count: 0\nname: \n"); // the player's reading made it empty
    }

    // The writer is killed: its lock goes with it, and the next program settles the journal.
    ::kill(writer, SIGKILL);
    waitFor(writer);
    EXPECT_EQ(recoverFolder(diskFileSystem(), "", {"mondai3.txt"}).journal,
              JournalOutcome::RolledBack);
    EXPECT_FALSE(fsys::exists("mondai3.txt"));
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"qcount.txt"});
}

// Question `n` as stored: its text and its explanation, which lie in two files.
std::pair<std::string, std::string> storedQuestion(int n) {
    Session<ToremaKind> e(diskFileSystem());
    e.startEditor();
    e.box(editor::numberBox) = std::to_string(n);
    e.editor.onClick(editor::show);
    return {e.box(free_answer_editor::questionBox), e.box(free_answer_editor::explanationBox)};
}

TEST(OneWriter, WritersAndReadersInALoopNeverLoseOrHalfStoreAQuestion) {
    TempFolder folder;
    constexpr int kWriters = 3;
    constexpr int kStores = 30;
    // Each writer stores its own question over and over and notes, in a file of its own
    // outside the quiz folder, the last store it was not told had failed.
    fsys::create_directory("quiz");
    std::vector<pid_t> children;
    for (int w = 1; w <= kWriters; ++w)
        children.push_back(forkChild([w] {
            fsys::current_path("quiz");
            Session<ToremaKind> e(diskFileSystem());
            e.startEditor();
            for (int i = 1; i <= kStores; ++i) {
                const std::size_t told = e.messages().size();
                e.box(editor::numberBox) = std::to_string(w);
                e.box(free_answer_editor::questionBox) =
                    "問" + std::to_string(w) + "-" + std::to_string(i);
                e.box(free_answer_editor::answer1Box) = "正";
                e.box(free_answer_editor::explanationBox) =
                    "解説" + std::to_string(w) + "-" + std::to_string(i);
                e.editor.onClick(editor::make);
                if (e.messages().size() == told)
                    TempFolder::write("../stored-" + std::to_string(w), std::to_string(i));
                else
                    EXPECT_EQ(e.messages().back().rfind("ほかのプログラムが保存中です", 0), 0u)
                        << e.messages().back();
            }
        }));
    // Readers open the folder over and over until the writers are done: the programs and
    // quiztool, each of which settles an interrupted store when it finds one.
    std::vector<pid_t> readers;
    for (int r = 0; r < 2; ++r)
        readers.push_back(forkChild([] {
            fsys::current_path("quiz");
            while (!fsys::exists("../done")) {
                Session<ToremaKind> player(diskFileSystem());
                player.start();
                std::ostringstream out, err;
                quiztool::run({"show", "torema", "1"}, diskFileSystem(), out, err);
            }
        }));
    // And quiztool imports into questions of their own.
    TempFolder::write("in.csv", "number,question,answer1,answer2,answer3,explanation,picture\r\n"
                                "10,問10,正,,,解説10,\r\n11,問11,正,,,解説11,\r\n");
    children.push_back(forkChild([] {
        for (int i = 0; i < 20; ++i) {
            std::ostringstream out, err;
            const int status = quiztool::run({"import", "torema", "in.csv", "--dir", "quiz"},
                                             diskFileSystem(), out, err);
            EXPECT_TRUE(status == 0 || err.str().find("another program") != std::string::npos)
                << err.str();
        }
    }));
    const auto succeeded = [](pid_t child) {
        const int status = waitFor(child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a child failed (above)";
    };
    for (const pid_t child : children)
        succeeded(child);
    TempFolder::write("done", "");
    for (const pid_t reader : readers)
        succeeded(reader);
    fsys::current_path("quiz");
    for (int w = 1; w <= kWriters; ++w) {
        const std::string last = TempFolder::read("../stored-" + std::to_string(w));
        ASSERT_FALSE(last.empty()) << "writer " << w << " never stored";
        const auto [question, explanation] = storedQuestion(w);
        EXPECT_EQ(question, "問" + std::to_string(w) + "-" + last);
        EXPECT_EQ(explanation, "解説" + std::to_string(w) + "-" + last);
    }
    EXPECT_EQ(storedQuestion(10), std::make_pair(std::string("問10"), std::string("解説10")));
    EXPECT_EQ(storedQuestion(11), std::make_pair(std::string("問11"), std::string("解説11")));
    for (const auto& entry : fsys::directory_iterator("."))
        EXPECT_NE(entry.path().filename().string()[0], '.') << "left behind: " << entry.path();
    fsys::current_path("..");
}

TEST(OneWriter, AWriterKilledWhileHoldingTheLockNeverStopsTheOthers) {
    TempFolder folder;
    std::mt19937 random(20261213);
    for (int k = 0; k < 15; ++k) {
        // A writer that stores over and over is killed at a random moment, most often while
        // it holds the lock.
        const pid_t victim = forkChild([] {
            Session<ToremaKind> e(diskFileSystem());
            e.startEditor();
            for (int i = 0;; ++i) {
                e.box(editor::numberBox) = "1";
                e.box(free_answer_editor::questionBox) = i % 2 == 0 ? "問甲" : "問乙";
                e.box(free_answer_editor::answer1Box) = "正";
                e.box(free_answer_editor::explanationBox) = i % 2 == 0 ? "解説甲" : "解説乙";
                e.editor.onClick(editor::make);
            }
        });
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(500, 20000)(random)));
        ::kill(victim, SIGKILL);
        waitFor(victim);
        // The next writer stores at once, and the question the killed one was storing is whole.
        Session<ToremaKind> e(diskFileSystem());
        e.startEditor();
        e.makeQuestion(2, "問丙");
        EXPECT_EQ(e.messages(), std::vector<std::string>{}) << "kill " << k;
        const auto [question, explanation] = storedQuestion(1);
        EXPECT_TRUE((question.empty() && explanation.empty()) ||
                    (question == "問甲" && explanation == "解説甲") ||
                    (question == "問乙" && explanation == "解説乙"))
            << question << " / " << explanation;
    }
    for (const auto& entry : fsys::directory_iterator("."))
        EXPECT_NE(entry.path().filename().string()[0], '.') << "left behind: " << entry.path();
}

} // namespace
} // namespace quiz::testing
