// The file-system seam itself: writes that stop half-way in memory (both ways a write can be
// left) and on the real disk, where writeAt puts the old bytes back and replace never leaves
// a cut file.

#include "core/records/file_system.hpp"
#include "core/records/memory_file_system.hpp"
#include "robustness/disk_support.hpp"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace quiz::testing {
namespace {

using Op = MemoryFileSystem::Op;
using Torn = MemoryFileSystem::Torn;

std::span<const std::uint8_t> bytesOf(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

struct TornWriteCase {
    const char* what;
    std::string before; // "-" for a missing file
    std::uint64_t offset;
    std::string data;
    std::size_t keep;
    Torn torn;
    std::string after; // "-" for a missing file
};

TEST(MemoryFileSystemTornWrite, WriteAtStopsAfterItsFirstBytes) {
    const TornWriteCase cases[] = {
        {"overwrite kept", "abcdefgh", 2, "WXYZ", 2, Torn::Kept, "abWXefgh"},
        {"overwrite undone", "abcdefgh", 2, "WXYZ", 2, Torn::Undone, "abcdefgh"},
        {"past the end kept", "ab", 4, "WXYZ", 3, Torn::Kept, std::string("ab\0\0WXY", 7)},
        {"past the end, nothing written", "ab", 4, "WXYZ", 0, Torn::Kept, "ab"},
        {"across the end kept", "abcd", 2, "WXYZ", 3, Torn::Kept, "abWXY"},
        {"across the end undone", "abcd", 2, "WXYZ", 3, Torn::Undone, "abcd"},
        {"missing file kept", "-", 0, "WXYZ", 1, Torn::Kept, "W"},
        {"missing file undone: created empty", "-", 0, "WXYZ", 1, Torn::Undone, ""},
        {"more kept than written", "ab", 0, "WX", 10, Torn::Kept, "WX"},
    };
    for (const TornWriteCase& c : cases) {
        MemoryFileSystem fs;
        if (c.before != "-")
            fs.files["f"] = c.before;
        fs.failMidWrite(Op::WriteAt, "f", c.keep, c.torn);
        EXPECT_FALSE(fs.writeAt("f", c.offset, bytesOf(c.data))) << c.what;
        ASSERT_EQ(fs.exists("f"), c.after != "-") << c.what;
        if (c.after != "-") {
            EXPECT_EQ(fs.at("f"), c.after) << c.what;
        }
    }
}

TEST(MemoryFileSystemTornWrite, ReplaceKeepsOldContentsOrLeavesTheCutNewOnes) {
    for (const Torn torn : {Torn::Kept, Torn::Undone}) {
        MemoryFileSystem fs;
        fs.files["bg.txt"] = "\"red\",\"\",0\r\n";
        fs.failMidWrite(Op::Replace, "bg.txt", 4, torn);
        EXPECT_FALSE(fs.replace("bg.txt", "\"blue\",\"\",1\r\n"));
        EXPECT_EQ(fs.at("bg.txt"), torn == Torn::Kept ? "\"blu" : "\"red\",\"\",0\r\n");
        EXPECT_TRUE(fs.replace("other.txt", "x")); // other files are not affected
        EXPECT_EQ(fs.at("other.txt"), "x");
    }
}

TEST(MemoryFileSystemTornWrite, AnEmptyPathTearsEveryFileAndClearingEndsIt) {
    MemoryFileSystem fs;
    fs.failMidWrite(Op::WriteAt, "", 1);
    EXPECT_FALSE(fs.writeAt("a", 0, bytesOf("xyz")));
    EXPECT_FALSE(fs.writeAt("b", 0, bytesOf("xyz")));
    EXPECT_EQ(fs.at("a"), "x");
    EXPECT_EQ(fs.at("b"), "x");
    fs.clearFailures();
    EXPECT_TRUE(fs.writeAt("a", 0, bytesOf("xyz")));
    EXPECT_EQ(fs.at("a"), "xyz");
    EXPECT_EQ(fs.calls[Op::WriteAt], 3);
}

TEST(MemoryFileSystemFailures, FileSizeCanFail) {
    MemoryFileSystem fs;
    fs.files["f"] = "12345";
    fs.failOn(Op::FileSize, "f");
    EXPECT_FALSE(fs.fileSize("f"));
}

// --- the real disk -------------------------------------------------------------------------

struct DiskTornCase {
    const char* what;
    std::string before;
    std::uint64_t offset;
    std::string data;
    rlim_t limit; // the file size limit while writing
};

// A write that crosses the file size limit writes what fits and then fails: the old bytes it
// overwrote are put back and what it added is cut off again.
TEST(DiskFileSystemTornWrite, WriteAtLeavesTheFileAsItWas) {
    const DiskTornCase cases[] = {
        {"overwrites then fails past the end", std::string(250, 'o'), 0, std::string(300, 'N'),
         260},
        {"extends then fails", std::string(600, 'o'), 600, std::string(300, 'N'), 610},
        {"starts past the end", "abc", 100, std::string(50, 'N'), 120},
        {"new file", "", 0, std::string(300, 'N'), 100},
    };
    for (const DiskTornCase& c : cases) {
        TempFolder dir;
        if (!c.before.empty())
            TempFolder::write("f", c.before);
        bool written = true;
        {
            FileSizeLimit limit(c.limit);
            ASSERT_TRUE(limit.ok());
            written = diskFileSystem().writeAt("f", c.offset, bytesOf(c.data));
        }
        EXPECT_FALSE(written) << c.what;
        EXPECT_EQ(TempFolder::read("f"), c.before) << c.what;
        // Without the limit the same write goes through.
        ASSERT_TRUE(diskFileSystem().writeAt("f", c.offset, bytesOf(c.data))) << c.what;
        EXPECT_EQ(TempFolder::read("f").substr(c.offset), c.data) << c.what;
    }
}

TEST(DiskFileSystemTornWrite, ReplaceKeepsTheOldFileAndLeavesNoTemporaryFile) {
    TempFolder dir;
    const std::string old = "\"red\",\"\",0\r\n";
    TempFolder::write("bg.txt", old);
    bool replaced = true;
    {
        FileSizeLimit limit(5);
        ASSERT_TRUE(limit.ok());
        replaced = diskFileSystem().replace("bg.txt", "\"random\",\"12345678\",1\r\n");
    }
    EXPECT_FALSE(replaced);
    EXPECT_EQ(TempFolder::read("bg.txt"), old);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"bg.txt"});
}

} // namespace
} // namespace quiz::testing
