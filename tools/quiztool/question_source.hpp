#pragma once
// A kind's questions read from its files one question at a time, through the file system
// seam. Records are read in blocks of up to kBlockRecords, beginning at the one asked for, so
// a file of any size costs a block's worth of memory and a file read in order costs few reads.
// A missing file reads as empty and is never created.

#include "core/records/file_system.hpp"
#include "tools/quiztool/columns.hpp"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quiztool {

class QuestionSource {
public:
    static constexpr std::uint64_t kBlockRecords = 64;

    QuestionSource(const KindLayout& layout, quiz::FileSystem& fs, std::string dir);

    // Takes the size of each file: a file whose size cannot be taken (missing, or not a
    // regular file) reads as empty.
    void open();

    // Records the question file holds (a last, partial record counts).
    long long records() const;

    // Question n; bytes past a file's end read as zero. False, with the file named on `err`,
    // when a file cannot be read.
    bool read(long long n, QuestionRecords& records, std::ostream& err);

    std::string pathOf(std::size_t file) const;

private:
    // Bytes of a file as last read, from `offset` on; empty when nothing is held.
    struct Block {
        std::uint64_t offset = 0;
        std::vector<std::uint8_t> bytes;
        std::uint64_t end() const { return offset + bytes.size(); }
    };
    // Reads the block of `file` that begins at `offset`.
    bool readBlock(std::size_t file, std::uint64_t offset);

    const KindLayout& layout_;
    quiz::FileSystem& fs_;
    std::string dir_;
    std::vector<std::uint64_t> sizes_; // 0 for a missing file
    std::vector<Block> blocks_;        // one per file
};

// A file, or its first `limit` bytes, read without ever creating it; a missing file (or one
// that is not a regular file) reads as empty. Nothing when it cannot be read.
struct FileContent {
    bool exists = false;
    std::string bytes;
};
std::optional<FileContent> loadFile(quiz::FileSystem& fs, const std::string& path,
                                    std::uint64_t limit = UINT64_MAX);

// The path of `name` in the folder `dir` ("" the current folder).
std::string inDir(const std::string& dir, const std::string& name);

} // namespace quiztool
