#include "core/records/file_system.hpp"
#include "core/records/quiz_header.hpp"
#include "core/settings/settings_file.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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
        dir_ = fsys::temp_directory_path() /
               ("quizkit-disk-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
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
    FileSystem& fs_ = diskFileSystem();
};

TEST_F(DiskFileSystemTest, ReadingCreatesMissingFileEmpty) {
    QuizHeader h;
    h.setCount(9);
    ASSERT_TRUE(readHeader(fs_, path("qcount.txt"), h));
    EXPECT_TRUE(fsys::exists(path("qcount.txt")));
    EXPECT_EQ(fsys::file_size(path("qcount.txt")), 0u);
    EXPECT_EQ(h.count(), 0);
}

TEST_F(DiskFileSystemTest, WritePastEndExtendsWithZeros) {
    RecordBytes<4> r;
    r.bytes = {'a', 'b', 'c', 'd'};
    ASSERT_TRUE(writeRecord(fs_, path("f"), 3, r));
    EXPECT_EQ(contents("f"), std::string(8, '\0') + "abcd");
}

TEST_F(DiskFileSystemTest, FolderOrFifoInPlaceOfAFileFailsWithoutBlocking) {
    fsys::create_directory(path("dir"));
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    RecordBytes<4> r;
    r.bytes = {1, 2, 3, 4};
    for (const char* name : {"dir", "fifo"}) {
        EXPECT_FALSE(readRecord(fs_, path(name), 1, r)) << name;
        EXPECT_FALSE(writeRecord(fs_, path(name), 1, r)) << name;
        EXPECT_FALSE(fs_.readPrefix(path(name), 100)) << name;
        EXPECT_FALSE(fs_.replace(path(name), "x")) << name;
    }
    EXPECT_EQ(r.bytes, (std::array<std::uint8_t, 4>{1, 2, 3, 4}));
}

TEST_F(DiskFileSystemTest, ReplaceWritesWholeFileAndKeepsPermissions) {
    ASSERT_TRUE(saveShowAnswer(fs_, path("bg.txt"), 1));
    EXPECT_EQ(contents("bg.txt"), ",,1\r\n");
    ::chmod(path("bg.txt").c_str(), 0640);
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
    std::ofstream(path("log")) << "";
    constexpr int kWriters = 4;
    constexpr int kLines = 300;
    const auto line = [](int writer, int k) {
        return std::to_string(writer) + ":" + std::to_string(k) + ":" +
               std::string(120, char('a' + writer)) + "\r\n";
    };
    std::vector<pid_t> children;
    for (int w = 0; w < kWriters; ++w) {
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            bool ok = true;
            for (int k = 0; k < kLines; ++k)
                ok = diskFileSystem().append(path("log"), line(w, k)) && ok;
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
    for (std::string got; std::getline(all, got);) {
        got += '\n';
        EXPECT_TRUE(got.size() > 2 && got[got.size() - 2] == '\r') << got;
        seen.insert(got);
    }
    for (int w = 0; w < kWriters; ++w)
        for (int k = 0; k < kLines; ++k)
            EXPECT_EQ(seen.count(line(w, k)), 1u) << line(w, k);
    EXPECT_EQ(seen.size(), std::size_t(kWriters * kLines));
}

} // namespace
} // namespace quiz
