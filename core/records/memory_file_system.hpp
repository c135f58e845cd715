#pragma once
// A file system held in memory, for tests and benchmarks: files are byte strings, and any
// kind of call can be made to fail, per file or for all.

#include "core/records/file_system.hpp"

#include <map>
#include <set>
#include <string>

namespace quiz {

class MemoryFileSystem final : public FileSystem {
public:
    enum class Op { ReadAt, WriteAt, ReadPrefix, Replace };

    std::map<std::string, std::string> files;

    // Makes every call of `op` on `path` fail (an empty path: on every file).
    void failOn(Op op, const std::string& path = {}) { failures_.insert({op, path}); }
    void clearFailures() { failures_.clear(); }
    // Files that exist but may not be written (read-only files).
    std::set<std::string> readOnly;
    // When true, no file can be created (a read-only folder).
    bool readOnlyFolder = false;

    bool exists(const std::string& path) const { return files.count(path) != 0; }
    const std::string& at(const std::string& path) const { return files.at(path); }

    bool readAt(const std::string& path, std::uint64_t offset,
                std::span<std::uint8_t> out) override;
    bool writeAt(const std::string& path, std::uint64_t offset,
                 std::span<const std::uint8_t> data) override;
    std::optional<std::string> readPrefix(const std::string& path, std::size_t limit) override;
    std::optional<std::uint64_t> fileSize(const std::string& path) override;
    bool replace(const std::string& path, std::string_view content) override;

private:
    bool fails(Op op, const std::string& path) const {
        return failures_.count({op, path}) != 0 || failures_.count({op, std::string()}) != 0;
    }
    std::set<std::pair<Op, std::string>> failures_;
};

} // namespace quiz
