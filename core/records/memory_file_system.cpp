/*
 * Carries out each FileSystem call on the map `files` and the `folders`, `links` and lock tables.
 * Calls pass through fails(), which counts them in `calls` and reports a failure set by failOn.
 * The calls that change files also go through change(), which counts them and, at the crash point,
 * writes a torn prefix and throws Crash. Writes then consult midWrite() for a torn-write setting.
 */
#include "core/records/memory_file_system.hpp"

#include <algorithm>
#include <cstring>
#include <functional>

namespace quiz {

// Unless the folder is read-only or the path is a link, a missing file is created empty and read
// as zeros.
bool MemoryFileSystem::readAt(const std::string& path, std::uint64_t offset,
                              std::span<std::uint8_t> out) {
    if (fails(Op::ReadAt, path))
        return false;
    auto it = files.find(path);
    if (it == files.end()) {
        if (readOnlyFolder || links.count(path))
            return false;
        it = files.emplace(path, std::string()).first;
    }
    const std::string& data = it->second;
    // Zeroes all of out first, so bytes past the end read as zero: a 10-byte file read at offset 8
    // into 4 bytes copies 2 and leaves 2 zeros.
    std::fill(out.begin(), out.end(), std::uint8_t{0});
    // An offset at or past the end copies nothing, and this check keeps data.size() - offset from
    // wrapping.
    if (offset < data.size()) {
        const std::size_t n = std::min<std::size_t>(out.size(), data.size() - offset);
        if (n > 0) // an empty span may have no storage at all
            std::memcpy(out.data(), data.data() + offset, n);
    }
    return true;
}

// A setting made for this exact path wins; otherwise one made for every path (the empty path)
// applies.
const MemoryFileSystem::MidWrite* MemoryFileSystem::midWrite(Op op, const std::string& path) const {
    auto it = midWrites_.find({op, path});
    if (it == midWrites_.end())
        it = midWrites_.find({op, std::string()});
    return it == midWrites_.end() ? nullptr : &it->second;
}

// Counts every change, then counts down the crash point. With crashAfter(2, 3), the first two
// changes pass and the third writes its first 3 bytes and throws. A whole change replaces the file
// with that prefix; any other patches it in at offset.
void MemoryFileSystem::change(const std::string& path, std::uint64_t offset, std::string_view bytes,
                              bool whole) {
    ++changes;
    if (!crash_)
        return;
    if (crash_->changesLeft-- > 0)
        return;
    // Remove and truncate pass no bytes, so n is 0 and their crash leaves the file unchanged.
    const std::size_t n = std::min(crash_->tornBytes, bytes.size());
    // Cleared before throwing, so calls made after the Crash run normally.
    crash_.reset();
    if (whole) {
        files[path] = std::string(bytes.substr(0, n));
    } else if (n > 0) {
        std::string& data = files[path];
        if (data.size() < offset + n)
            data.resize(offset + n, '\0');
        std::memcpy(data.data() + offset, bytes.data(), n);
    }
    throw Crash{};
}

bool MemoryFileSystem::writeAt(const std::string& path, std::uint64_t offset,
                               std::span<const std::uint8_t> bytes) {
    // Runs before the failure checks, so the crash point fires even on a write that would be
    // refused.
    change(path, offset,
           std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), false);
    if (fails(Op::WriteAt, path) || readOnly.count(path) || links.count(path))
        return false;
    // Writing a missing file would create it, which a read-only folder forbids.
    if (!exists(path) && readOnlyFolder)
        return false;
    const MidWrite* torn = midWrite(Op::WriteAt, path);
    if (torn && torn->torn == Torn::Undone) {
        files.emplace(path, std::string()); // created, like a file opened for writing
        return false;
    }
    // A torn write keeps only its first torn->bytes bytes. failMidWrite(WriteAt, p, 2) on a 5-byte
    // write at offset 10 of an 8-byte file grows the file to 12 bytes and returns false.
    const std::size_t n = torn ? std::min(torn->bytes, bytes.size()) : bytes.size();
    // Creates the file when it is missing.
    std::string& data = files[path];
    if (n > 0) {
        if (data.size() < offset + n)
            data.resize(offset + n, '\0');
        std::memcpy(data.data() + offset, bytes.data(), n);
    }
    return torn == nullptr;
}

// Unlike readAt, a missing file is not created; substr gives at most limit bytes.
std::optional<std::string> MemoryFileSystem::readPrefix(const std::string& path,
                                                        std::size_t limit) {
    if (fails(Op::ReadPrefix, path))
        return std::nullopt;
    const auto it = files.find(path);
    if (it == files.end())
        return std::nullopt;
    return it->second.substr(0, limit);
}

// Builds the path from the folder, without its last slash, and the name's parts, skipping empty
// and "." parts. For folder "q/" and name "./a//b", the path becomes "q/a/b"; if "q/a" is in
// links, the result is Link.
FolderFile MemoryFileSystem::readInFolder(const std::string& folder, const std::string& name,
                                          std::uint64_t limit, OverLimit over) {
    FolderFile result;
    std::string path = folder;
    if (!path.empty() && path.back() == '/')
        path.pop_back();
    // Whether any part was added; without one, the path is the folder itself.
    bool any = false;
    for (std::size_t from = 0; from <= name.size();) {
        const std::size_t slash = std::min(name.find('/', from), name.size());
        const std::string part = name.substr(from, slash - from);
        from = slash + 1;
        if (part.empty() || part == ".")
            continue;
        // The folder before this part must be reached without a link.
        if (any && links.count(path)) {
            result.state = FolderFileState::Link;
            return result;
        }
        path = path.empty() ? part : path + "/" + part;
        any = true;
    }
    // The folder itself, or any path in `folders`, is no regular file; a linked one reports Link
    // instead.
    if (!any || folders.count(path)) {
        result.state = links.count(path) ? FolderFileState::Link : FolderFileState::NotRegular;
        return result;
    }
    if (links.count(path)) {
        result.state = FolderFileState::Link;
        return result;
    }
    const auto it = files.find(path);
    if (it == files.end()) {
        result.state = FolderFileState::Missing;
        return result;
    }
    // A ReadPrefix failure counts only once the file is found, so a missing file stays Missing.
    if (fails(Op::ReadPrefix, path)) {
        result.state = FolderFileState::Unreadable;
        return result;
    }
    // The size is set even when the file is refused, so the caller can tell how large it was.
    result.size = it->second.size();
    if (result.size > limit && over == OverLimit::Refuse) {
        result.state = FolderFileState::TooLarge;
        return result;
    }
    // With a limit other than Refuse, the file is cut: a 20-byte file with limit 16 gives 16 bytes
    // and size 20.
    result.bytes = it->second.substr(0, static_cast<std::size_t>(std::min(result.size, limit)));
    result.state = FolderFileState::Read;
    return result;
}

// Gathers every piece into one string and writes nothing if produce returns false. Otherwise it
// goes through replace, so Replace failures, torn settings and the crash point apply to it.
bool MemoryFileSystem::replaceWith(const std::string& path,
                                   const std::function<bool(const PieceWriter&)>& produce) {
    std::string content;
    if (!produce([&content](std::string_view piece) {
            content += piece;
            return true;
        }))
        return false;
    return replace(path, content);
}

std::optional<std::uint64_t> MemoryFileSystem::fileSize(const std::string& path) {
    if (fails(Op::FileSize, path))
        return std::nullopt;
    const auto it = files.find(path);
    if (it == files.end())
        return std::nullopt;
    return it->second.size();
}

bool MemoryFileSystem::replace(const std::string& path, std::string_view content) {
    // A whole change, so a crash here leaves the file holding the start of the new contents.
    change(path, 0, content, true);
    if (fails(Op::Replace, path) || readOnly.count(path) || readOnlyFolder || links.count(path))
        return false;
    // Kept leaves the first bytes of the new contents and Undone leaves the file as it was; both
    // return false.
    if (const MidWrite* torn = midWrite(Op::Replace, path)) {
        if (torn->torn == Torn::Kept)
            files[path] = std::string(content.substr(0, std::min(torn->bytes, content.size())));
        return false;
    }
    files[path] = std::string(content);
    return true;
}

// Only a failure setting matters, since nothing here is held back to flush.
bool MemoryFileSystem::sync(const std::string& path) {
    return !fails(Op::Sync, path);
}

bool MemoryFileSystem::remove(const std::string& path) {
    change(path, 0, {}, false);
    if (fails(Op::Remove, path) || links.count(path) || (exists(path) && readOnlyFolder))
        return false;
    // Erasing a path that holds no file still succeeds.
    files.erase(path);
    return true;
}

bool MemoryFileSystem::truncate(const std::string& path, std::uint64_t size) {
    change(path, 0, {}, false);
    if (fails(Op::Truncate, path) || readOnly.count(path) || links.count(path) || !exists(path))
        return false;
    // Grows the file with zeros or shrinks it to size.
    files[path].resize(static_cast<std::size_t>(size), '\0');
    return true;
}

bool MemoryFileSystem::append(const std::string& path, std::string_view data) {
    // Here the checks come before change(), so a refused append neither counts as a change nor can
    // crash.
    if (fails(Op::Append, path) || readOnly.count(path) || links.count(path) || !exists(path))
        return false;
    // The current end is the offset, so a crash leaves the torn bytes appended.
    change(path, files[path].size(), data, false);
    if (const MidWrite* torn = midWrite(Op::Append, path)) {
        files[path] += data.substr(0, std::min(torn->bytes, data.size()));
        return false;
    }
    files[path] += data;
    return true;
}

std::optional<FileIdentity> MemoryFileSystem::identity(const std::string& path) {
    // Strips one leading "./", so "./a" and "a" give the same identity: 1 and the hash of the
    // stored path.
    const auto it = files.find(path.starts_with("./") ? path.substr(2) : path);
    if (it == files.end())
        return std::nullopt;
    return FileIdentity{1, std::hash<std::string>{}(it->first)};
}

namespace {

// Each lock object takes one count in locksHeld and gives it back when destroyed. The entry is
// erased at zero, so locksHeld holds only folders with a lock alive.
class MemoryLock final : public FolderLock {
public:
    MemoryLock(std::map<std::string, int>& held, std::string folder)
        : held_(held), folder_(std::move(folder)) {}
    ~MemoryLock() override {
        if (--held_[folder_] == 0)
            held_.erase(folder_);
    }

private:
    std::map<std::string, int>& held_;
    std::string folder_;
};

} // namespace

// wait is ignored. The checks run in order: a trouble state other than Held, then lockedElsewhere,
// then a read-only folder, which still lets a folder already locked here be locked again. Folder
// "q" or "q/" both give the lock path "q/" followed by kFolderLockName.
LockResult MemoryFileSystem::lockFolder(const std::string& folder, bool /*wait*/) {
    LockResult result;
    result.path = folder.empty()
                      ? std::string(kFolderLockName)
                      : folder + (folder.back() == '/' ? "" : "/") + std::string(kFolderLockName);
    if (const auto trouble = lockTrouble.find(folder);
        trouble != lockTrouble.end() && trouble->second != LockState::Held) {
        result.state = trouble->second;
    } else if (lockedElsewhere.count(folder)) {
        result.state = LockState::Busy;
    } else if (readOnlyFolder && !locksHeld.count(folder)) {
        result.state = LockState::FolderUnwritable;
    } else {
        ++locksHeld[folder];
        result.state = LockState::Held;
        result.lock = std::make_unique<MemoryLock>(locksHeld, folder);
    }
    return result;
}

// Gives the names directly under the folder, files first and then folders, each in map order.
// Deeper paths such as "q/a/b" are skipped when listing "q".
std::optional<std::vector<std::string>> MemoryFileSystem::list(const std::string& folder) {
    if (fails(Op::List, folder))
        return std::nullopt;
    std::string prefix = folder;
    if (!prefix.empty() && prefix.back() != '/')
        prefix += '/';
    std::vector<std::string> names;
    for (const auto& [path, data] : files) {
        if (path.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string name = path.substr(prefix.size());
        if (!name.empty() && name.find('/') == std::string::npos)
            names.push_back(name);
    }
    for (const std::string& path : folders) {
        if (path.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string name = path.substr(prefix.size());
        if (!name.empty() && name.find('/') == std::string::npos)
            names.push_back(name);
    }
    return names;
}

bool MemoryFileSystem::makeFolder(const std::string& path) {
    // A path holding a file or a link cannot become a folder.
    if (fails(Op::MakeFolder, path) || links.count(path) || exists(path))
        return false;
    // An existing folder succeeds even in a read-only folder.
    if (isFolder(path))
        return true;
    if (readOnlyFolder)
        return false;
    folders.insert(path);
    return true;
}

} // namespace quiz
