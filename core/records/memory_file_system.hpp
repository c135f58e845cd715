#pragma once
// A file system held in memory, for tests and benchmarks: files are byte strings, and any
// kind of call can be made to fail, per file or for all.

#include "core/records/file_system.hpp"

#include <map>
#include <optional>
#include <set>
#include <string>

namespace quiz {

class MemoryFileSystem final : public FileSystem {
public:
    enum class Op {
        ReadAt,
        WriteAt,
        ReadPrefix,
        Replace,
        FileSize,
        Sync,
        Remove,
        Truncate,
        List,
        Append,
        MakeFolder
    };

    std::map<std::string, std::string> files;

    // Makes every call of `op` on `path` fail (an empty path: on every file).
    void failOn(Op op, const std::string& path = {}) { failures_.insert({op, path}); }

    // What a write that stops half-way leaves behind.
    enum class Torn {
        Kept,  // the bytes written so far stay: a crash, or a file system that cannot undo
        Undone // the file is put back as it was, as diskFileSystem() does
    };
    // Makes every call of `op` (WriteAt, Replace or Append) on `path` (an empty path: on every
    // file) write only its first `bytes` bytes and then fail; a torn append keeps them. A torn
    // writeAt writes those bytes at its offset (extending the file as far as they reach); a torn
    // replace with Torn::Kept leaves the file holding the first `bytes` bytes of the new contents,
    // as a writer that empties the file and writes it in place would.
    void failMidWrite(Op op, const std::string& path, std::size_t bytes, Torn torn = Torn::Kept) {
        midWrites_[{op, path}] = {bytes, torn};
    }
    void clearFailures() {
        failures_.clear();
        midWrites_.clear();
        crash_.reset();
    }

    // Thrown by the change that a crash stops: the process is gone, the files stay as they are.
    struct Crash {};
    // Lets `allowed` more changes (writeAt, replace, truncate, remove) happen; the one after
    // them writes its first `tornBytes` bytes (a writeAt at its offset, a replace as the start
    // of the new contents; nothing for truncate and remove) and throws Crash.
    void crashAfter(int allowed, std::size_t tornBytes = 0) { crash_ = {allowed, tornBytes}; }
    // Changes made so far (writeAt, replace, truncate, remove), failed ones included.
    int changes = 0;
    // Calls made so far, by kind, failed ones included.
    std::map<Op, int> calls;
    // Files that exist but may not be written (read-only files).
    std::set<std::string> readOnly;
    // When true, no file can be created (a read-only folder).
    bool readOnlyFolder = false;
    // Paths that are symbolic links: what `files` holds under such a path is what the link
    // leads to. They read like files (nothing is created through them); every change fails.
    std::set<std::string> links;
    // Folders ("" the current one) whose lock another program holds, and the locks taken
    // here, by folder, while they are held.
    std::set<std::string> lockedElsewhere;
    std::map<std::string, int> locksHeld;
    // Folders whose lock cannot be taken, and why (any state but Held; Busy as lockedElsewhere).
    // A read-only folder cannot make its lock file either: FolderUnwritable, unless the lock
    // is held here already.
    std::map<std::string, LockState> lockTrouble;
    // Folders that makeFolder made (or a test put there), by path. A folder's files are the
    // entries of `files` under its path; any path may hold files without being in here.
    std::set<std::string> folders;

    bool exists(const std::string& path) const { return files.count(path) != 0; }
    const std::string& at(const std::string& path) const { return files.at(path); }

    bool readAt(const std::string& path, std::uint64_t offset,
                std::span<std::uint8_t> out) override;
    bool writeAt(const std::string& path, std::uint64_t offset,
                 std::span<const std::uint8_t> data) override;
    std::optional<std::string> readPrefix(const std::string& path, std::size_t limit) override;
    std::optional<std::uint64_t> fileSize(const std::string& path) override;
    bool replace(const std::string& path, std::string_view content) override;
    bool sync(const std::string& path) override;
    bool remove(const std::string& path) override;
    bool truncate(const std::string& path, std::uint64_t size) override;
    bool append(const std::string& path, std::string_view data) override;
    std::optional<FileIdentity> identity(const std::string& path) override;
    bool isLink(const std::string& path) override { return links.count(path) != 0; }
    LockResult lockFolder(const std::string& folder, bool wait) override;
    std::optional<std::vector<std::string>> list(const std::string& folder) override;
    bool makeFolder(const std::string& path) override;
    bool isFolder(const std::string& path) override {
        return folders.count(path) != 0 && links.count(path) == 0;
    }
    // A file under a folder in `links` is reached through a link; one in `folders` is no file.
    // Reading fails (Unreadable) where ReadPrefix is made to fail.
    FolderFile readInFolder(const std::string& folder, const std::string& name, std::uint64_t limit,
                            OverLimit over) override;
    // Fails, and changes nothing, where Replace is made to fail or is torn.
    bool replaceWith(const std::string& path,
                     const std::function<bool(const PieceWriter&)>& produce) override;

private:
    struct CrashPoint {
        int changesLeft;
        std::size_t tornBytes;
    };
    // Counts a change; throws Crash after writing `bytes` (up to the torn size) when it is due.
    void change(const std::string& path, std::uint64_t offset, std::string_view bytes, bool whole);
    std::optional<CrashPoint> crash_;

    struct MidWrite {
        std::size_t bytes;
        Torn torn;
    };
    bool fails(Op op, const std::string& path) {
        ++calls[op];
        return failures_.count({op, path}) != 0 || failures_.count({op, std::string()}) != 0;
    }
    const MidWrite* midWrite(Op op, const std::string& path) const;

    std::set<std::pair<Op, std::string>> failures_;
    std::map<std::pair<Op, std::string>, MidWrite> midWrites_;
};

} // namespace quiz
