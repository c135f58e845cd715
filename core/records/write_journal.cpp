#include "core/records/write_journal.hpp"

#include "core/records/little_endian.hpp"

#include <algorithm>
#include <zlib.h>

namespace quiz {
namespace {

constexpr std::string_view kMagic = "QZUNDO01";
constexpr std::string_view kJournalSuffix = ".journal";
constexpr std::size_t kMaxName = 255;
// Far beyond any journal the programs write (a whole import is a few megabytes at most).
constexpr std::size_t kMaxJournal = std::size_t{256} << 20;

std::string baseOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string inFolder(const std::string& folder, const std::string& name) {
    if (folder.empty() || folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

bool isBareName(std::string_view name) {
    return !name.empty() && name.size() <= kMaxName && name != "." && name != ".." &&
           name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

template <typename T> void put(std::string& out, T value) {
    little_endian::append(out, value);
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    template <typename T> bool get(T& value) {
        if (bytes_.size() - pos_ < sizeof(T))
            return false;
        value = little_endian::read<T>(bytes_.data() + pos_);
        pos_ += sizeof(T);
        return true;
    }
    bool take(std::size_t n, std::string& out) {
        if (bytes_.size() - pos_ < n)
            return false;
        out.assign(bytes_.substr(pos_, n));
        pos_ += n;
        return true;
    }
    bool atEnd() const { return pos_ == bytes_.size(); }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

std::uint32_t crcOf(std::string_view bytes) {
    uLong crc = ::crc32(0L, Z_NULL, 0);
    const auto* p = reinterpret_cast<const Bytef*>(bytes.data());
    std::size_t left = bytes.size();
    while (left > 0) {
        const auto n = static_cast<uInt>(std::min<std::size_t>(left, 1u << 30));
        crc = ::crc32(crc, p, n);
        p += n;
        left -= n;
    }
    return static_cast<std::uint32_t>(crc);
}

std::span<const std::uint8_t> asBytes(std::string_view s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Whether the file already holds what the entry would put back: then nothing is written to
// it (it may be a file that cannot be written at all, such as a read-only one).
bool alreadyAsItWas(FileSystem& fs, const std::string& path, const JournalEntry& e) {
    if (fs.fileSize(path) != e.oldSize)
        return false;
    std::string now(e.oldBytes.size(), '\0');
    return fs.readAt(path, e.offset, {reinterpret_cast<std::uint8_t*>(now.data()), now.size()}) &&
           now == e.oldBytes;
}

// Puts every file of the journal back as it was, last entry first.
bool undo(FileSystem& fs, const std::string& folder, std::span<const JournalEntry> entries) {
    bool ok = true;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const std::string path = inFolder(folder, it->name);
        if (!it->existed) {
            ok = fs.remove(path) && ok;
            continue;
        }
        if (alreadyAsItWas(fs, path, *it))
            continue;
        ok = fs.writeAt(path, it->offset, asBytes(it->oldBytes)) &&
             fs.truncate(path, it->oldSize) && fs.sync(path) && ok;
    }
    return ok;
}

FolderRecovery recoverHeld(FileSystem& fs, const std::string& folder,
                           const std::vector<std::string>& files);

// Whether another writer may be storing when the lock came to `state`: held elsewhere, or a
// lock file that cannot be used while it is there (a link or something else in its place,
// another user's file, which may be held). Only a folder where no lock file is there to be
// held (it cannot be made, or nothing can lock) cannot have a locked writer.
bool mayBeStoring(LockState state, bool lockFileThere) {
    switch (state) {
    case LockState::Held:
        return false;
    case LockState::Busy:
    case LockState::LockIsLink:
    case LockState::LockNotAFile:
    case LockState::LockForbidden:
        return true;
    case LockState::FolderUnwritable:
    case LockState::NoLocking:
    case LockState::OpenFailed:
        break;
    }
    return lockFileThere;
}

// Whether `name` is a temporary file of the journal or of one of `files`.
bool isTemporaryOfAny(const std::string& name, const std::string& journalName,
                      const std::vector<std::string>& files) {
    return isTemporaryFileOf(name, journalName) ||
           std::any_of(files.begin(), files.end(),
                       [&](const std::string& f) { return isTemporaryFileOf(name, f); });
}

bool hasTemporaries(FileSystem& fs, const std::string& folder,
                    const std::vector<std::string>& files) {
    const std::string journalName = baseOf(journalPathFor(inFolder(folder, files.front())));
    const auto names = fs.list(folder);
    return names && std::any_of(names->begin(), names->end(), [&](const std::string& name) {
               return isTemporaryOfAny(name, journalName, files);
           });
}

} // namespace

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string journalPathFor(const std::string& firstFile) {
    return folderOf(firstFile) + "." + baseOf(firstFile) + std::string(kJournalSuffix);
}

bool isTemporaryFileOf(std::string_view name, std::string_view base) {
    // replace() makes its temporary file with mkstemp from ".<base>.XXXXXX".
    constexpr std::size_t kRandom = 6;
    if (name.size() != base.size() + 2 + kRandom || name[0] != '.' ||
        name.substr(1, base.size()) != base || name[base.size() + 1] != '.')
        return false;
    return std::all_of(name.end() - kRandom, name.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

std::string encodeJournal(const std::vector<JournalEntry>& entries) {
    std::string out(kMagic);
    put(out, static_cast<std::uint32_t>(entries.size()));
    for (const JournalEntry& e : entries) {
        put(out, static_cast<std::uint16_t>(e.name.size()));
        out += e.name;
        put(out, static_cast<std::uint8_t>(e.existed ? 1 : 0));
        put(out, e.oldSize);
        put(out, e.offset);
        put(out, static_cast<std::uint32_t>(e.oldBytes.size()));
        out += e.oldBytes;
    }
    put(out, crcOf(out));
    return out;
}

std::optional<std::vector<JournalEntry>> decodeJournal(std::string_view bytes) {
    if (bytes.size() < kMagic.size() + 8 || bytes.substr(0, kMagic.size()) != kMagic)
        return std::nullopt;
    const std::string_view body = bytes.substr(0, bytes.size() - 4);
    std::uint32_t storedCrc = 0;
    Reader tail(bytes.substr(bytes.size() - 4));
    if (!tail.get(storedCrc) || storedCrc != crcOf(body))
        return std::nullopt;
    Reader r(body.substr(kMagic.size()));
    std::uint32_t count = 0;
    if (!r.get(count))
        return std::nullopt;
    std::vector<JournalEntry> entries;
    for (std::uint32_t i = 0; i < count; ++i) {
        JournalEntry e;
        std::uint16_t nameLength = 0;
        std::uint8_t existed = 0;
        std::uint32_t oldCount = 0;
        if (!r.get(nameLength) || !r.take(nameLength, e.name) || !isBareName(e.name) ||
            !r.get(existed) || existed > 1 || !r.get(e.oldSize) || !r.get(e.offset) ||
            !r.get(oldCount) || !r.take(oldCount, e.oldBytes))
            return std::nullopt;
        e.existed = existed == 1;
        // The old bytes are exactly the part of the range inside the old file.
        if (e.existed ? (e.offset > e.oldSize || oldCount > e.oldSize - e.offset)
                      : (e.oldSize != 0 || oldCount != 0))
            return std::nullopt;
        entries.push_back(std::move(e));
    }
    if (!r.atEnd())
        return std::nullopt;
    return entries;
}

WriterLock lockForWriting(FileSystem& fs, const std::string& folder) {
    LockResult taken = fs.lockFolder(folder, true);
    WriterLock result;
    const auto refuse = [&](WriteStatus status) {
        result.refusal = WriteOutcome{status, taken.path};
    };
    switch (taken.state) {
    case LockState::Held:
        result.lock = std::move(taken.lock);
        break;
    case LockState::Busy:
        refuse(WriteStatus::Busy);
        break;
    case LockState::LockIsLink:
        refuse(WriteStatus::LockIsLink);
        break;
    case LockState::LockNotAFile:
        refuse(WriteStatus::LockNotAFile);
        break;
    case LockState::LockForbidden:
        refuse(WriteStatus::LockForbidden);
        break;
    case LockState::FolderUnwritable:
        refuse(WriteStatus::FolderUnwritable);
        break;
    case LockState::NoLocking:
        refuse(WriteStatus::NoLocking);
        break;
    case LockState::OpenFailed:
        refuse(WriteStatus::LockFailed);
        break;
    }
    // Nothing is stored unlocked: a Held without its lock stops the write too.
    if (!result.lock && !result.refusal)
        refuse(WriteStatus::LockFailed);
    return result;
}

WriteOutcome replaceLocked(FileSystem& fs, const std::string& path, std::string_view content) {
    const WriterLock writer = lockForWriting(fs, folderOf(path));
    if (writer.refusal)
        return *writer.refusal;
    if (fs.isLink(path))
        return {WriteStatus::Linked, path};
    return {fs.replace(path, content) ? WriteStatus::Written : WriteStatus::Failed, {}};
}

WriteOutcome writeAllOrNothing(FileSystem& fs, std::span<const FileWrite> writes) {
    if (writes.empty())
        return {WriteStatus::Written, {}};
    const std::string folder = folderOf(writes.front().path);
    const std::string journal = journalPathFor(writes.front().path);
    std::vector<std::string> names;
    for (const FileWrite& w : writes) {
        const std::string name = baseOf(w.path);
        if (folderOf(w.path) != folder || !isBareName(name) ||
            std::find(names.begin(), names.end(), name) != names.end())
            return {};
        names.push_back(name);
    }
    const WriterLock writer = lockForWriting(fs, folder);
    if (writer.refusal)
        return *writer.refusal;
    for (const FileWrite& w : writes)
        if (fs.isLink(w.path))
            return {WriteStatus::Linked, w.path};
    // A journal left by an earlier writer is settled first (the lock is ours, so its writer is
    // gone); while it cannot be settled, its files stay as they are.
    if (fs.isLink(journal) || fs.fileSize(journal)) {
        (void)recoverHeld(fs, folder, names);
        if (fs.isLink(journal) || fs.fileSize(journal))
            return {WriteStatus::JournalStuck, journal};
    }

    std::vector<JournalEntry> entries;
    for (const FileWrite& w : writes) {
        JournalEntry e;
        e.name = baseOf(w.path);
        const auto size = fs.fileSize(w.path);
        e.existed = size.has_value();
        e.oldSize = size.value_or(0);
        e.offset = e.existed ? std::min(w.offset, e.oldSize) : 0;
        if (e.existed && w.offset < e.oldSize) {
            std::string old(static_cast<std::size_t>(
                                std::min<std::uint64_t>(w.bytes.size(), e.oldSize - w.offset)),
                            '\0');
            // What cannot be read first (a file without read permission) is not written.
            if (!fs.readAt(w.path, w.offset,
                           {reinterpret_cast<std::uint8_t*>(old.data()), old.size()}))
                return {};
            e.oldBytes = std::move(old);
        }
        entries.push_back(std::move(e));
    }

    const bool journaled = fs.replace(journal, encodeJournal(entries));
    if (journaled)
        (void)fs.sync(folder);

    // Puts back the files of the writes tried so far (the failed one included).
    const auto giveUp = [&](std::size_t tried) {
        if (undo(fs, folder, std::span(entries).first(tried)) && journaled && fs.remove(journal))
            (void)fs.sync(folder);
        return WriteOutcome{};
    };
    for (std::size_t i = 0; i < writes.size(); ++i)
        if (!fs.writeAt(writes[i].path, writes[i].offset, writes[i].bytes))
            return giveUp(i + 1);
    for (const FileWrite& w : writes)
        if (!fs.sync(w.path))
            return giveUp(writes.size());
    if (journaled) {
        if (!fs.remove(journal))
            return giveUp(writes.size());
        (void)fs.sync(folder);
    }
    return {WriteStatus::Written, {}};
}

FolderRecovery recoverFolder(FileSystem& fs, const std::string& folder,
                             const std::vector<std::string>& files) {
    if (files.empty())
        return {};
    // A journal is settled only when its writer is gone: the writer holds the lock for the
    // whole store. A folder that cannot hold a lock file cannot have had a locked writer.
    const std::string journal = journalPathFor(inFolder(folder, files.front()));
    // A lock file left by a killed writer is settled too: taken and let go, it is removed.
    if (!fs.isLink(journal) && !fs.fileSize(journal) &&
        !fs.fileSize(inFolder(folder, std::string(kFolderLockName))) &&
        !hasTemporaries(fs, folder, files))
        return {}; // nothing to settle: no lock taken, nothing made
    const LockResult taken = fs.lockFolder(folder, false);
    if (mayBeStoring(taken.state, fs.fileSize(taken.path).has_value())) {
        FolderRecovery live;
        live.journal = fs.fileSize(journal) ? JournalOutcome::Live : JournalOutcome::None;
        return live;
    }
    return recoverHeld(fs, folder, files);
}

namespace {

FolderRecovery recoverHeld(FileSystem& fs, const std::string& folder,
                           const std::vector<std::string>& files) {
    FolderRecovery result;
    const std::string journal = journalPathFor(inFolder(folder, files.front()));
    if (fs.isLink(journal)) {
        result.journal = JournalOutcome::Failed; // never read through, never removed
    } else if (const auto size = fs.fileSize(journal)) {
        const auto bytes = *size <= kMaxJournal
                               ? fs.readPrefix(journal, static_cast<std::size_t>(*size))
                               : std::nullopt;
        auto entries = bytes ? decodeJournal(*bytes) : std::nullopt;
        if (entries && !std::all_of(entries->begin(), entries->end(), [&](const JournalEntry& e) {
                return std::find(files.begin(), files.end(), e.name) != files.end();
            }))
            entries.reset();
        if (!bytes && *size <= kMaxJournal) {
            result.journal = JournalOutcome::Failed; // not readable now: tried again next time
        } else if (!entries) {
            result.journal =
                fs.remove(journal) ? JournalOutcome::Discarded : JournalOutcome::Failed;
        } else if (undo(fs, folder, *entries) && fs.remove(journal)) {
            result.journal = JournalOutcome::RolledBack;
        } else {
            result.journal = JournalOutcome::Failed;
        }
        if (result.journal != JournalOutcome::Failed)
            (void)fs.sync(folder);
    }

    if (const auto names = fs.list(folder)) {
        const std::string journalName = baseOf(journal);
        for (const std::string& name : *names) {
            if (isTemporaryOfAny(name, journalName, files) && fs.remove(inFolder(folder, name)))
                ++result.temporariesRemoved;
        }
    }
    return result;
}

} // namespace

} // namespace quiz
