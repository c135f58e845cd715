// The quiz folder's reading rule: which names stay in the folder, and what the disk and the
// memory file system find for each kind of entry, links never followed; and the players
// showing no picture for a name that leads out of the folder.

#include "core/records/folder_file.hpp"
#include "core/records/memory_file_system.hpp"
#include "kinds/true_false/true_false_program.hpp"
#include "support/program_fixture.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace quiz {
namespace {

namespace stdfs = std::filesystem;

TEST(FolderFile, NamesThatStayInTheFolder) {
    struct Case {
        std::string_view name;
        bool stays;
    };
    // A name leaves the folder only through a whole ".." path part, so "a..b.png", "..a.png" and
    // "pics/..png" stay; "pics/.." is refused even though it only returns to the folder itself;
    // empty names, absolute names and the 7-byte view with an embedded NUL are refused.
    for (const Case& c : {Case{"a.png", true}, Case{"pics/a.png", true}, Case{"./a.png", true},
                          Case{"a..b.png", true}, Case{"..a.png", true}, Case{"pics/..png", true},
                          Case{"a\\..\\b.png", true}, // a backslash is part of a name here
                          Case{"", false}, Case{"/etc/passwd", false}, Case{"../a.png", false},
                          Case{"..", false}, Case{"pics/../../a.png", false},
                          Case{"pics/..", false}, Case{std::string_view("a.png\0x", 7), false}})
        EXPECT_EQ(staysInFolder(c.name), c.stays) << c.name;
}

// What a folder on the disk holds, and what reading each entry by the rule finds.
class DiskFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep concurrent runs and different tests in separate
        // folders.
        root = stdfs::temp_directory_path() /
               ("quizkit-folder-file-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        stdfs::remove_all(root);
        stdfs::create_directories(root / "quiz" / "pics");
        // outside.txt lies in the root, outside the quiz folder: it is the target that no read may
        // reach.
        write(root / "outside.txt", "secret");
        write(root / "quiz" / "a.png", "picture");
        write(root / "quiz" / "pics" / "b.png", "in a folder");
        // An absolute link from inside the quiz folder to the outside file.
        stdfs::create_symlink(root / "outside.txt", root / "quiz" / "link.png");
        stdfs::create_symlink("nowhere", root / "quiz" / "dangling.png");
        // "up" links back to the root, so "up/outside.txt" leaves the folder through a link in the
        // middle of the path.
        stdfs::create_symlink(root, root / "quiz" / "up");
        // A folder named like a picture, to be told apart from a regular file.
        stdfs::create_directories(root / "quiz" / "folder.png");
        ASSERT_EQ(::mkfifo((root / "quiz" / "fifo.png").c_str(), 0600), 0);
        folder = (root / "quiz").string();
    }
    void TearDown() override { stdfs::remove_all(root); }
    static void write(const stdfs::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }

    stdfs::path root;
    std::string folder;
};

TEST_F(DiskFolder, OnlyRegularFilesInsideAreReadAndNoLinkIsFollowed) {
    struct Case {
        std::string name;
        FolderFileState state;
        std::string bytes;
    };
    for (const Case& c : {
             // Links count wherever they are in the path; a doubled slash still reads; a missing
             // parent folder gives Missing; using a regular file as a folder gives NotRegular; an
             // absolute name is refused even though the file exists. No state other than Read
             // returns any bytes.
             Case{"a.png", FolderFileState::Read, "picture"},
             Case{"./a.png", FolderFileState::Read, "picture"},
             Case{"pics/b.png", FolderFileState::Read, "in a folder"},
             Case{"pics//b.png", FolderFileState::Read, "in a folder"},
             Case{"none.png", FolderFileState::Missing, ""},
             Case{"nothing/b.png", FolderFileState::Missing, ""},
             Case{"link.png", FolderFileState::Link, ""},
             Case{"dangling.png", FolderFileState::Link, ""},
             Case{"up/outside.txt", FolderFileState::Link, ""},
             Case{"folder.png", FolderFileState::NotRegular, ""},
             Case{"pics/", FolderFileState::NotRegular, ""},
             Case{"a.png/b.png", FolderFileState::NotRegular, ""},
             Case{"fifo.png", FolderFileState::NotRegular, ""}, // and it does not block
             Case{"../outside.txt", FolderFileState::OutsideFolder, ""},
             Case{(root / "outside.txt").string(), FolderFileState::OutsideFolder, ""},
         }) {
        // A limit of 100 is larger than every file here, so no case is cut or refused for size.
        const FolderFile f = readQuizFolderFile(diskFileSystem(), folder, c.name, 100);
        EXPECT_EQ(f.state, c.state) << c.name;
        EXPECT_EQ(f.bytes, c.bytes) << c.name;
    }
}

TEST_F(DiskFolder, ALargerFileIsRefusedOrCutAsAsked) {
    FileSystem& disk = diskFileSystem();
    // a.png holds the 7 bytes "picture": over a limit of 3 it is refused, with its real size
    // reported and no bytes returned.
    const FolderFile refused = readQuizFolderFile(disk, folder, "a.png", 3);
    EXPECT_EQ(refused.state, FolderFileState::TooLarge);
    EXPECT_EQ(refused.size, 7u);
    EXPECT_EQ(refused.bytes, "");
    // With Cut, the same file reads as its first 3 bytes, "pic"; the size stays the full 7.
    const FolderFile cut = readQuizFolderFile(disk, folder, "a.png", 3, OverLimit::Cut);
    EXPECT_EQ(cut.state, FolderFileState::Read);
    EXPECT_EQ(cut.size, 7u);
    EXPECT_EQ(cut.bytes, "pic");
    // Only what is there is told; nothing is read.
    const FolderFile told = readQuizFolderFile(disk, folder, "a.png", 0, OverLimit::Cut);
    EXPECT_EQ(told.state, FolderFileState::Read);
    EXPECT_EQ(told.size, 7u);
    EXPECT_EQ(told.bytes, "");
}

TEST(FolderFile, TheMemoryFileSystemTellsAsTheDiskDoes) {
    MemoryFileSystem m;
    m.files["q/a.png"] = "picture";
    m.files["q/linked/b.png"] = "behind a link";
    // "q/linked" is marked as a link, so "linked/b.png" reports Link even though its bytes are
    // stored.
    m.links.insert("q/linked");
    m.files["q/link.png"] = "secret";
    m.links.insert("q/link.png");
    m.folders.insert("q/folder.png");
    m.files["q/bad.png"] = "x";
    // readPrefix is made to fail for bad.png, which is how the Unreadable state is reached.
    m.failOn(MemoryFileSystem::Op::ReadPrefix, "q/bad.png");
    m.files["outside.txt"] = "secret";
    struct Case {
        std::string name;
        FolderFileState state;
    };
    for (const Case& c :
         {Case{"a.png", FolderFileState::Read}, Case{"./a.png", FolderFileState::Read},
          Case{"none.png", FolderFileState::Missing}, Case{"linked/b.png", FolderFileState::Link},
          Case{"link.png", FolderFileState::Link}, Case{"folder.png", FolderFileState::NotRegular},
          Case{"bad.png", FolderFileState::Unreadable},
          Case{"../outside.txt", FolderFileState::OutsideFolder}})
        EXPECT_EQ(readQuizFolderFile(m, "q", c.name, 100).state, c.state) << c.name;
    // A folder name with a trailing slash finds the same file.
    EXPECT_EQ(readQuizFolderFile(m, "q/", "a.png", 100).bytes, "picture");
    // The 7-byte file over a limit of 3 is refused in memory just as on disk.
    EXPECT_EQ(readQuizFolderFile(m, "q", "a.png", 3).state, FolderFileState::TooLarge);
}

// The players show a picture only by the rule: a name that leads out of the folder, or a link,
// shows none, as a missing picture does, and the platform is never asked for it.
TEST(FolderFile, ThePlayerShowsNoPictureFromOutsideTheFolder) {
    struct Sorena : testing::ProgramFixture<TrueFalseProgram> {};
    for (const std::string name : {"../up.png", "/etc/passwd", "link.png", "ok.png"}) {
        Sorena t;
        TrueFalseRecord r;
        r.setQuestion("文");
        r.setAnswer(true);
        r.setPicture(name);
        // The question goes in as record 1 with the name under test as its picture.
        writeRecord(t.fs, kTrueFalseFile, 1, r);
        t.setHeader(1, "q");
        // Every candidate name has stored bytes, so a missing file is never the reason a picture
        // is not shown.
        t.fs.files["ok.png"] = t.fs.files["link.png"] = t.fs.files["../up.png"] =
            t.fs.files["/etc/passwd"] = "picture";
        t.fs.links.insert("link.png");
        // The platform would supply a 10x10 picture for this name if asked, so a width of 10 and a
        // recorded load show that it was asked.
        t.platform.pictures[name] = ui::Picture{name, 10, 10};
        t.start();
        t.ask();
        // Only "ok.png" shows a picture of width 10 and one load; the outside names and the link
        // show width 0, and the platform is not asked for them.
        EXPECT_EQ(t.c(player::picture).picture.width, name == "ok.png" ? 10 : 0) << name;
        EXPECT_EQ(t.platform.loadedPaths.size(), name == "ok.png" ? 1u : 0u) << name;
    }
}

} // namespace
} // namespace quiz
