/*
 * Exercises the disk-backed FileSystem from diskFileSystem() against a fresh temporary folder per
 * test, which SetUp creates and TearDown removes, and checks the results with std::filesystem and
 * ifstream rather than through the code under test. The tests cover reading a missing file,
 * writing records past the end, refusing folders and FIFOs without blocking, whole-file
 * replacement that keeps permission bits, file sizes, and appends that reach only existing files
 * and stay whole across forked processes. The last test puts various obstructions where the folder
 * lock file goes and expects every kind of store to be refused with a matching status, and
 * recovery to leave the folder byte for byte as it was.
 */
#include "core/records/file_system.hpp"
#include "core/records/quiz_header.hpp"
#include "core/records/write_journal.hpp"
#include "core/settings/settings_file.hpp"
#include "robustness/disk_support.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace quiz {
namespace {

namespace fsys = std::filesystem;

class DiskFileSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name make the folder unique, so concurrent test processes
        // and different tests never share one.
        dir_ = fsys::temp_directory_path() /
               ("quizkit-disk-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears whatever an earlier aborted run with the same process id and test name left, so
        // each test starts from an empty folder.
        fsys::remove_all(dir_);
        fsys::create_directories(dir_);
    }
    void TearDown() override { fsys::remove_all(dir_); }

    std::string path(const char* name) const { return (dir_ / name).string(); }
    std::string contents(const char* name) const {
        std::ifstream in(path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fsys::path dir_;
    // A reference to the shared disk file system; the fixture does not own it.
    FileSystem& fs_ = diskFileSystem();
};

TEST_F(DiskFileSystemTest, ReadingCreatesMissingFileEmpty) {
    QuizHeader h;
    h.setCount(9);
    // The header starts with count 9, so a count of 0 afterwards shows that reading the new empty
    // file reset the header rather than leaving it untouched.
    ASSERT_TRUE(readHeader(fs_, path("qcount.txt"), h));
    EXPECT_TRUE(fsys::exists(path("qcount.txt")));
    EXPECT_EQ(fsys::file_size(path("qcount.txt")), 0u);
    EXPECT_EQ(h.count(), 0);
}

TEST_F(DiskFileSystemTest, WritePastEndExtendsWithZeros) {
    RecordBytes<4> r;
    r.bytes = {'a', 'b', 'c', 'd'};
    // The expected bytes show records are numbered from 1: record 3 of a 4-byte record starts at
    // (3-1)*4 = 8, so the file becomes 8 zero bytes followed by "abcd", 12 bytes in all.
    ASSERT_TRUE(writeRecord(fs_, path("f"), 3, r));
    EXPECT_EQ(contents("f"), std::string(8, '\0') + "abcd");
}

TEST_F(DiskFileSystemTest, FolderOrFifoInPlaceOfAFileFailsWithoutBlocking) {
    fsys::create_directory(path("dir"));
    // A plain blocking open of a FIFO waits for a writer, so this test would hang if the file
    // system opened it without first checking its kind.
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    RecordBytes<4> r;
    r.bytes = {1, 2, 3, 4};
    for (const char* name : {"dir", "fifo"}) {
        EXPECT_FALSE(readRecord(fs_, path(name), 1, r)) << name;
        EXPECT_FALSE(writeRecord(fs_, path(name), 1, r)) << name;
        EXPECT_FALSE(fs_.readPrefix(path(name), 100)) << name;
        EXPECT_FALSE(fs_.replace(path(name), "x")) << name;
    }
    // Every failed read left the record's bytes as they were.
    EXPECT_EQ(r.bytes, (std::array<std::uint8_t, 4>{1, 2, 3, 4}));
}

TEST_F(DiskFileSystemTest, ReplaceWritesWholeFileAndKeepsPermissions) {
    ASSERT_TRUE(saveShowAnswer(fs_, path("bg.txt"), 1));
    EXPECT_EQ(contents("bg.txt"), ",,1\r\n");
    ::chmod(path("bg.txt").c_str(), 0640);
    // The file now has mode 0640; the replacement must carry those bits over rather than take the
    // default mode.
    ASSERT_TRUE(saveBackgroundMode(fs_, path("bg.txt"), "red", "", 0));
    EXPECT_EQ(contents("bg.txt"), "\"red\",\"\",0\r\n");
    EXPECT_EQ(fsys::status(path("bg.txt")).permissions() & fsys::perms::all,
              fsys::perms::owner_read | fsys::perms::owner_write | fsys::perms::group_read);
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(fsys::directory_iterator(dir_), fsys::directory_iterator()), 1);
}

TEST_F(DiskFileSystemTest, FileSizeOfMissingFileIsNothing) {
    EXPECT_FALSE(fs_.fileSize(path("none")));
    std::ofstream(path("five")) << "12345";
    EXPECT_EQ(fs_.fileSize(path("five")), 5u);
}

TEST_F(DiskFileSystemTest, AppendAddsToAnExistingFileOnly) {
    // Append refuses a missing file, and the next check shows it does not create it either.
    EXPECT_FALSE(fs_.append(path("none"), "x\r\n"));
    EXPECT_FALSE(fsys::exists(path("none")));
    fsys::create_directory(path("dir"));
    EXPECT_FALSE(fs_.append(path("dir"), "x\r\n"));
    std::ofstream(path("log")) << "head\r\n";
    EXPECT_TRUE(fs_.append(path("log"), "one\r\n"));
    EXPECT_TRUE(fs_.append(path("log"), "two\r\n"));
    EXPECT_EQ(contents("log"), "head\r\none\r\ntwo\r\n");
}

// Players on several machines append to one record at once: every line arrives whole.
TEST_F(DiskFileSystemTest, AppendsFromSeveralProcessesNeverMix) {
    // Creates the empty log first, because append refuses a file that does not exist.
    std::ofstream(path("log")) << "";
    constexpr int kWriters = 4;
    constexpr int kLines = 300;
    // Each line is unique by writer and index and carries 120 filler bytes in its writer's letter,
    // e.g. "2:17:" then 120 'c' then "\r\n", so interleaved writes would show up as broken or
    // mixed lines.
    const auto line = [](int writer, int k) {
        return std::to_string(writer) + ":" + std::to_string(k) + ":" +
               std::string(120, char('a' + writer)) + "\r\n";
    };
    std::vector<pid_t> children;
    for (int w = 0; w < kWriters; ++w) {
        // Each writer is a separate process, so the appends contend as writes from different
        // programs would, not as threads of one.
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            bool ok = true;
            for (int k = 0; k < kLines; ++k)
                ok = diskFileSystem().append(path("log"), line(w, k)) && ok;
            // std::_Exit ends the child at once, without returning into the test body or running
            // exit handlers, so only the parent goes on to check and remove the folder.
            std::_Exit(ok ? 0 : 1);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::istringstream all(contents("log"));
    std::set<std::string> seen;
    // getline drops the '\n', so it is put back; each line must then end in "\r\n", which a torn
    // or mixed write would break.
    for (std::string got; std::getline(all, got);) {
        got += '\n';
        EXPECT_TRUE(got.size() > 2 && got[got.size() - 2] == '\r') << got;
        seen.insert(got);
    }
    for (int w = 0; w < kWriters; ++w)
        for (int k = 0; k < kLines; ++k)
            EXPECT_EQ(seen.count(line(w, k)), 1u) << line(w, k);
    // A fragment from a mixed write would be an extra distinct entry, so the total must be exactly
    // 4 * 300 = 1200.
    EXPECT_EQ(seen.size(), std::size_t(kWriters * kLines));
}

// The folder as it stands: each entry's kind, and a regular file's bytes (as far as they
// can be read). A FIFO is never opened.
std::map<std::string, std::string> folderAsItIs(const fsys::path& dir) {
    std::map<std::string, std::string> seen;
    for (const auto& entry : fsys::directory_iterator(dir)) {
        const fsys::path& p = entry.path();
        // symlink_status does not follow links, so a link is recorded by its target name, and
        // whatever it points to is never read.
        const auto type = fsys::symlink_status(p).type();
        std::string& what = seen[p.filename().string()];
        if (type == fsys::file_type::symlink) {
            what = "link to " + fsys::read_symlink(p).string();
        } else if (type == fsys::file_type::regular) {
            std::ifstream in(p, std::ios::binary);
            what = "file " + std::string(std::istreambuf_iterator<char>(in), {});
        } else {
            // Any other kind, such as a folder or a FIFO, is recorded only by its numeric
            // file_type value.
            what = "kind " + std::to_string(static_cast<int>(type));
        }
    }
    return seen;
}

// Whatever stands where the folder's lock file goes, or keeps it from being made, stops
// every store before anything is written, and is told apart from the rest. An interrupted
// store's journal is left alone while its writer may still hold a lock there.
TEST_F(DiskFileSystemTest, AnythingThatKeepsTheLockStopsEveryStoreAndIsToldApart) {
    const std::string lock = path(".quizkit.lock");
    struct Case {
        const char* name;
        std::function<void()> make;
        LockState state;
        WriteStatus status;
        JournalOutcome recovery; // what opening the folder does with a journal left there
    };
    const Case cases[] = {
        {"a folder", [&] { fsys::create_directory(lock); }, LockState::LockNotAFile,
         WriteStatus::LockNotAFile, JournalOutcome::Live},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(lock.c_str(), 0666), 0); }, LockState::LockNotAFile,
         WriteStatus::LockNotAFile, JournalOutcome::Live},
        {"a link to a file", [&] { fsys::create_symlink("mondai3.txt", lock); },
         LockState::LockIsLink, WriteStatus::LockIsLink, JournalOutcome::Live},
        {"a dangling link", [&] { fsys::create_symlink("made-through-me", lock); },
         LockState::LockIsLink, WriteStatus::LockIsLink, JournalOutcome::Live},
        {"a link to a folder", [&] { fsys::create_symlink(".", lock); }, LockState::LockIsLink,
         WriteStatus::LockIsLink, JournalOutcome::Live},
        // Another user's lock file reads the same: it may be held, so nothing is settled.
        {"a lock file that may not be opened",
         [&] {
             std::ofstream(lock) << "";
             // Mode 0 keeps an ordinary user from opening the file; the test runs as an ordinary
             // user, so this binds.
             ASSERT_EQ(::chmod(lock.c_str(), 0), 0);
         },
         LockState::LockForbidden, WriteStatus::LockForbidden, JournalOutcome::Live},
        // No lock file can be there, so no writer can hold it: the journal is tried (and
        // stays, as the folder cannot lose it).
        {"a folder that cannot be written", [&] { ASSERT_EQ(::chmod(dir_.c_str(), 0555), 0); },
         LockState::FolderUnwritable, WriteStatus::FolderUnwritable, JournalOutcome::Failed},
    };
    // Permission bits bind an ordinary user only: run as root, this runs as the user nobody.
    testing::asOrdinaryUser(dir_, [&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // Each case rebuilds the same data file, settings file and journal, which holds the
            // old bytes "old!" for mondai3.txt.
            std::ofstream(path("mondai3.txt")) << "old!";
            std::ofstream(path("bg.txt")) << ",,0\r\n";
            std::ofstream(path(".mondai3.txt.journal"))
                << encodeJournal({JournalEntry{"mondai3.txt", true, 4, 0, "old!"}});
            // The obstruction is made after the files are written, because the read-only folder
            // case would otherwise stop them from being written.
            c.make();
            const auto before = folderAsItIs(dir_);

            // Taking the lock must fail with the case's state, hand back no lock, and report the
            // lock file's path.
            const LockResult taken = fs_.lockFolder(dir_.string(), false);
            EXPECT_EQ(taken.state, c.state);
            EXPECT_FALSE(taken.lock);
            EXPECT_EQ(taken.path, lock);
            const std::string data = "new!";
            const FileWrite w{path("mondai3.txt"),
                              0,
                              {reinterpret_cast<const std::uint8_t*>(data.data()), data.size()}};
            // Writes "new!" at offset 0 of mondai3.txt as a single all-or-nothing batch; it must
            // stop at the lock and name the lock path.
            const WriteOutcome written = writeAllOrNothing(fs_, std::span(&w, 1));
            EXPECT_EQ(written.status, c.status);
            EXPECT_EQ(written.path, lock);
            QuizHeader header;
            EXPECT_EQ(writeHeader(fs_, path("qcount.txt"), header, 3, "名").status, c.status);
            EXPECT_EQ(replaceLocked(fs_, path("bg.txt"), ",,1\r\n").status, c.status);
            // saveShowAnswer reports only success or failure, so it is checked for false.
            EXPECT_FALSE(saveShowAnswer(fs_, path("bg.txt"), true));
            EXPECT_EQ(folderAsItIs(dir_), before);

            EXPECT_EQ(recoverFolder(fs_, dir_.string(), {"mondai3.txt"}).journal, c.recovery);
            // Even the unwritable-folder case, where recovery is tried and fails, must leave every
            // entry as it was.
            EXPECT_EQ(folderAsItIs(dir_), before);

            ::chmod(dir_.c_str(), 0755);
            // The folder's mode was restored first, because entries cannot be removed from a 0555
            // folder; removing the lock obstruction and the journal lets the next case start from
            // the same state.
            fsys::remove(lock);
            fsys::remove(path(".mondai3.txt.journal"));
        }
    });
}

} // namespace
} // namespace quiz
