#pragma once
// Writes that touch several files all or nothing, even when
// the process is killed half-way, and the recovery that the next program opening the folder
// runs.
//
// Before any quiz file is touched, an undo journal is written and synced beside them: for
// each range about to be written, its file's name, whether the file existed, its old size
// and the old bytes of the range. Then the ranges are written and synced, and the journal is
// removed. A journal found later means the writer stopped somewhere in between: its old
// bytes go back and each file is cut to its old size (a file that did not exist is removed),
// which leaves every file exactly as it was before the write. A journal that is itself cut
// short or damaged fails its checksum; no quiz file had been touched yet, so it is simply
// removed. The quiz files keep their own format; only the journal is new, and a folder
// without one is left exactly as it is.
//
// The format, byte by byte (numbers little-endian):
//   0   8  "QZUNDO01"
//   8   4  number of entries
//   then per entry:
//       2  length of the file name (1 to 255)
//       n  the file name, a bare name in the journal's folder
//       1  1 when the file existed, 0 when it did not
//       8  the file's old size
//       8  offset of the range
//       4  number of old bytes k (the part of the range that lay inside the old file)
//       k  the old bytes
//   4  CRC-32 (as zlib computes it) of every byte before it; the file ends there.

#include "core/records/file_system.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quiz {

// One range to write.
struct FileWrite {
    std::string path;
    std::uint64_t offset = 0;
    std::span<const std::uint8_t> bytes;
};

// The folder part of a path, its last slash included; "" for a bare name.
std::string folderOf(const std::string& path);

// The journal that guards the writes whose first file is `firstFile`: ".<name>.journal" in
// the same folder ("mondai2.txt" → ".mondai2.txt.journal").
std::string journalPathFor(const std::string& firstFile);

enum class WriteStatus {
    Written,
    Failed,       // a file could not be written (every file is left as it was)
    Busy,         // another program is storing into the folder: nothing was written
    Linked,       // `path` is a symbolic link: nothing is ever written through one
    JournalStuck, // the journal of an interrupted store (`path`) cannot be settled
    // The folder's lock could not be taken (LockState), `path` its lock file; nothing was
    // written, as no store goes on without the lock.
    LockIsLink,       // the lock file is a symbolic link
    LockNotAFile,     // a folder, FIFO or other special file bears the lock file's name
    LockForbidden,    // the lock file is there but may not be opened (another user's)
    FolderUnwritable, // the lock file cannot be made: the folder may not be written
    NoLocking,        // the folder's file system cannot lock files
    LockFailed        // the lock file cannot be opened or made for another cause
};

// What a write came to; true only when everything was written.
struct WriteOutcome {
    WriteStatus status = WriteStatus::Failed;
    std::string path; // the file that stopped it; the lock file for Busy and the lock's states
    explicit operator bool() const { return status == WriteStatus::Written; }
};

// Writes every range, in order, all or nothing; the files must all lie in one folder, one
// range per file. The folder's lock (FileSystem::lockFolder) is held for the whole write:
// while another program holds it, this one waits a little, then gives up with Busy; a lock
// that cannot be taken at all stops the write too (see lockForWriting). On failure every
// file is left as it was, its size included. When the journal cannot be made (a folder made
// read-only while its lock file was there) the ranges are still written, and a failure is
// undone from memory: only a process killed in between could then leave part of the write
// behind.
WriteOutcome writeAllOrNothing(FileSystem& fs, std::span<const FileWrite> writes);

// Takes the folder's lock for a write, waiting a little for another writer. Nothing is ever
// stored without it: unless it is held, `refusal` is the outcome that stops the write and
// names why (Busy, or the Lock… status of a lock file that is a link, not a regular file, not
// ours to open, cannot be made or cannot be locked).
struct WriterLock {
    std::unique_ptr<FolderLock> lock;
    std::optional<WriteOutcome> refusal;
};
WriterLock lockForWriting(FileSystem& fs, const std::string& folder);

// Replaces a whole file (the settings file, say) under the folder's lock, as FileSystem::
// replace does: never through a link.
WriteOutcome replaceLocked(FileSystem& fs, const std::string& path, std::string_view content);

// An undo journal decoded; nothing when the bytes are not a whole, undamaged journal.
struct JournalEntry {
    std::string name;
    bool existed = false;
    std::uint64_t oldSize = 0;
    std::uint64_t offset = 0;
    std::string oldBytes;
};
std::optional<std::vector<JournalEntry>> decodeJournal(std::string_view bytes);
std::string encodeJournal(const std::vector<JournalEntry>& entries);

enum class JournalOutcome {
    None,       // no journal: nothing was touched
    RolledBack, // a whole journal: every file is back as it was before the interrupted write
    Discarded,  // a cut or damaged journal, or one naming files that are not ours: removed
    Failed,     // the files could not be put back, or the journal is a link or cannot be
                // read: it stays for the next try
    Live        // another program holds the folder's lock: its store is still running and
                // its journal is left alone
};

struct FolderRecovery {
    JournalOutcome journal = JournalOutcome::None;
    int temporariesRemoved = 0;
};

// What a program or quiztool does when it opens a folder. `files` are the bare names of the
// files it writes there, the first question file first: the journal of that file is rolled
// back, and temporary files left by an interrupted replace of any of them (".<name>.XXXXXX")
// are removed. Nothing else in the folder is touched. Only a journal whose writer is gone is
// settled: when another program holds the folder's lock, nothing is done (Live).
FolderRecovery recoverFolder(FileSystem& fs, const std::string& folder,
                             const std::vector<std::string>& files);

// Whether `name` is the temporary file that replace makes for the file `base`.
bool isTemporaryFileOf(std::string_view name, std::string_view base);

} // namespace quiz
