#pragma once
// A kind's questions read from its files one question at a time. Each file is read once, by
// the quiz folder's rule (tools/quiztool/quiz_files.hpp: a regular file in the folder, never
// through a link), as far as the last question a quiz can have: a file of any size costs at
// most that much memory. A missing file reads as empty and is never created.

#include "core/records/file_system.hpp"
#include "tools/quiztool/columns.hpp"
#include "tools/quiztool/quiz_files.hpp"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quiztool {

class QuestionSource {
public:
    QuestionSource(const KindLayout& layout, quiz::FileSystem& fs, std::string dir);

    // Reads the files. False, with the file and the reason on `err`, when one is there but may
    // not be read (a link, not a regular file, unreadable).
    [[nodiscard]] bool open(std::ostream& err);

    // Records the question file holds (a last, partial record counts), past the last question
    // a quiz can have too.
    long long records() const;

    // Question n; bytes past a file's end read as zero.
    void read(long long n, QuestionRecords& records) const;

    std::string pathOf(std::size_t file) const;
    // What was read of a file: its bytes up to the last question's record, and whether it is
    // there at all.
    const std::string& bytesOf(std::size_t file) const { return files_.at(file).bytes; }
    bool exists(std::size_t file) const { return files_.at(file).exists; }

private:
    const KindLayout& layout_;
    quiz::FileSystem& fs_;
    std::string dir_;
    std::vector<QuizFile> files_; // one per file of the layout
};

// A file, or its first `limit` bytes, read without ever creating it; a missing file (or one
// that is not a regular file) reads as empty. Nothing when it cannot be read. For a file the
// user names (a CSV to import), not one of the quiz folder's.
struct FileContent {
    bool exists = false;
    std::string bytes;
};
std::optional<FileContent> loadFile(quiz::FileSystem& fs, const std::string& path,
                                    std::uint64_t limit = UINT64_MAX);

// The path of `name` in the folder `dir` ("" the current folder).
std::string inDir(const std::string& dir, const std::string& name);

} // namespace quiztool
