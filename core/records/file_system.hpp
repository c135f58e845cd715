#pragma once
// The few file operations the quiz files need, behind one interface so that tests can
// stand in for the disk and make any call fail.
//
// What every implementation promises: nothing that writes, appends, creates, cuts or removes
// ever follows a symbolic link, so nothing outside the folder named is ever changed or made
// through a link left in it. Reading may follow a link to an existing regular file (a quiz
// folder may hold a link to a quiz kept elsewhere), but never creates anything through one.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quiz {

// Which file a path names, links followed: two paths name one file when their identities are
// equal, whatever their spelling (a hard link, a link, "./a" and "a").
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The lock file in a quiz folder that every writer of the folder holds for the whole of a
// store: one writer at a time, and an interrupted store is settled only when no writer holds it.
inline constexpr std::string_view kFolderLockName = ".quizkit.lock";

// A held folder lock; given back when it is destroyed.
class FolderLock {
public:
    virtual ~FolderLock() = default;
};

// Whether the folder's lock was taken and, when not, why: every state but Held stops a store,
// and each names its own cause, so that the user is told what to put right.
enum class LockState {
    Held,             // the lock is ours until the FolderLock is destroyed
    Busy,             // another program holds it (and still did when the wait ran out)
    LockIsLink,       // the lock file is a symbolic link (a dangling one too): never used
    LockNotAFile,     // a folder, FIFO, device or socket bears the lock file's name
    LockForbidden,    // the lock file is there but may not be opened for writing (another
                      // user's, or its permissions): it may be held by someone else
    FolderUnwritable, // the lock file is missing and cannot be made: the folder may not be
                      // written (or lies on read-only media)
    NoLocking,        // the folder's file system cannot lock files (ENOLCK, EOPNOTSUPP)
    OpenFailed        // the lock file cannot be opened or made for another cause (the folder
                      // is missing, the disk is full, too many files are open)
};

struct LockResult {
    LockState state = LockState::OpenFailed;
    std::unique_ptr<FolderLock> lock; // set when Held
    std::string path;                 // the lock file's path
};

// What reading a file of a quiz folder found (FileSystem::readInFolder).
enum class FolderFileState {
    Read,         // a regular file, read
    Missing,      // nothing by that name
    Link,         // the file, or a folder on the way to it, is a symbolic link: never followed
    NotRegular,   // a folder, FIFO, device or socket bears the name
    TooLarge,     // larger than the limit asked for: not read
    Unreadable,   // there, but it cannot be opened or read
    OutsideFolder // the name leaves the folder (readQuizFolderFile): never looked up
};

struct FolderFile {
    FolderFileState state = FolderFileState::Missing;
    std::string bytes;      // Read: the file's bytes, or its first `limit` bytes when cut
    std::uint64_t size = 0; // Read, TooLarge: the size of the whole file
    bool read() const { return state == FolderFileState::Read; }
};

// What to do with a file larger than the limit: leave it unread (TooLarge), or read its
// first `limit` bytes (a record file, whose readers stop at a last record anyway).
enum class OverLimit { Refuse, Cut };

// Takes a file's bytes piece by piece, in order; false stops the writing.
using PieceWriter = std::function<bool(std::string_view)>;

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Reads out.size() bytes at `offset`. The file is created empty when it does not exist.
    // Bytes at or past the end of the file read as zero. False when the file cannot be
    // opened or read; `out` is then unspecified.
    virtual bool readAt(const std::string& path, std::uint64_t offset,
                        std::span<std::uint8_t> out) = 0;

    // Writes `data` at `offset`, creating the file when missing; a file shorter than
    // `offset` is first extended with zero bytes. Only those bytes change. On failure, even
    // half-way through (a full disk), the file is left as it was: overwritten bytes are put
    // back and whatever was added at the end is dropped, as far as the disk still allows.
    virtual bool writeAt(const std::string& path, std::uint64_t offset,
                         std::span<const std::uint8_t> data) = 0;

    // Reads at most `limit` bytes from the start of the file; nothing when it is missing or
    // cannot be read. Never creates the file.
    virtual std::optional<std::string> readPrefix(const std::string& path, std::size_t limit) = 0;

    // The file's size in bytes; nothing when it is missing or not a regular file.
    virtual std::optional<std::uint64_t> fileSize(const std::string& path) = 0;

    // Replaces the whole file with `content`, creating it when missing. On failure the file
    // keeps its old contents (or stays missing).
    virtual bool replace(const std::string& path, std::string_view content) = 0;

    // Makes what was written to the file (or, for a folder, the names added to and removed
    // from it) durable on the disk. "" is the current folder.
    virtual bool sync(const std::string& path) = 0;

    // Removes a regular file. True when nothing is left at `path`: also when there was
    // nothing; anything else found there (a link, a folder, a FIFO) is left alone, and false.
    virtual bool remove(const std::string& path) = 0;

    // Cuts a regular file to `size` bytes, or extends it with zero bytes. Never creates it.
    virtual bool truncate(const std::string& path, std::uint64_t size) = 0;

    // Adds `data` at the end of an existing regular file in one write to the file opened for
    // appending, so that what several programs append at once (on a network share, say) is
    // never interleaved. Never creates the file. False when the file is missing or not all
    // the bytes were written.
    virtual bool append(const std::string& path, std::string_view data) = 0;

    // The file that `path` names, links followed; nothing when there is none.
    virtual std::optional<FileIdentity> identity(const std::string& path) = 0;

    // Whether `path` itself is a symbolic link (a dangling one too).
    virtual bool isLink(const std::string& path) = 0;

    // Takes the lock of `folder` ("" the current folder): its file kFolderLockName is made
    // when missing. With `wait`, a lock that another program holds is tried again for a short
    // while (about three seconds) before Busy. Within one program the lock may be taken again
    // while it is held (an import that holds it for the whole import, then writes).
    virtual LockResult lockFolder(const std::string& folder, bool wait) = 0;

    // The names of the entries of a folder ("" is the current folder), without "." and "..";
    // nothing when the folder cannot be read.
    virtual std::optional<std::vector<std::string>> list(const std::string& folder) = 0;

    // Makes the folder `path` when it is missing (the folder it is in must exist). Nothing is
    // made through a link: a link in its place, even to a folder, is left alone. True when a
    // folder is there afterwards, made now or before.
    virtual bool makeFolder(const std::string& path) = 0;

    // Whether `path` itself is a folder; a link, even to a folder, is not.
    virtual bool isFolder(const std::string& path) = 0;

    // Reads the file `name` (relative, "/"-separated) of the folder `folder` ("" the current
    // folder) without following any link: neither the file nor a folder on the way to it may
    // be one, and only a regular file is read. At most `limit` bytes are read; a larger file
    // is left unread or cut, as `over` says. With limit 0 only its state and size are told.
    // The folder itself is taken as named. Never creates anything.
    virtual FolderFile readInFolder(const std::string& folder, const std::string& name,
                                    std::uint64_t limit, OverLimit over) = 0;

    // Replaces the whole file with the pieces that `produce` hands to its writer, as
    // replace() does with one piece: nothing is held in memory but the piece being written,
    // and the file is replaced only when `produce` returns true and every piece was written;
    // otherwise it keeps its old contents (or stays missing).
    virtual bool replaceWith(const std::string& path,
                             const std::function<bool(const PieceWriter&)>& produce) = 0;
};

// The real disk, relative paths against the current directory. Only regular files are
// opened; a folder, a device or a FIFO in place of a file fails at once and never blocks.
FileSystem& diskFileSystem();

} // namespace quiz
