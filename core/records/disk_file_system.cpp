#include "core/records/file_system.hpp"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace quiz {
namespace {

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    Fd& operator=(Fd&& other) noexcept {
        if (this != &other) {
            if (fd_ >= 0)
                ::close(fd_);
            fd_ = other.release();
        }
        return *this;
    }
    int get() const { return fd_; }
    bool ok() const { return fd_ >= 0; }
    int release() {
        int f = fd_;
        fd_ = -1;
        return f;
    }

private:
    int fd_;
};

// Opens a regular file without ever blocking (a FIFO opened for reading would wait for a
// writer) and switches back to blocking mode once it is known to be a regular file. A link
// in place of the file is never followed (ELOOP): only `followLink` opens through one, and
// only for reading.
int openRegular(const std::string& path, int flags, mode_t mode = 0666, bool followLink = false) {
    if (!followLink)
        flags |= O_NOFOLLOW;
    Fd fd(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, mode));
    if (!fd.ok())
        return -1;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        errno = EINVAL;
        return -1;
    }
    const int fl = ::fcntl(fd.get(), F_GETFL);
    if (fl >= 0)
        ::fcntl(fd.get(), F_SETFL, fl & ~O_NONBLOCK);
    return fd.release();
}

bool writeAll(int fd, std::uint64_t offset, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, size, static_cast<off_t>(offset));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            return false;
        data += n;
        size -= static_cast<std::size_t>(n);
        offset += static_cast<std::uint64_t>(n);
    }
    return true;
}

// Reads out.size() bytes at `offset`; bytes at or past the end of the file read as zero.
bool readAll(int fd, std::uint64_t offset, std::span<std::uint8_t> out) {
    std::size_t got = 0;
    while (got < out.size()) {
        const ssize_t n =
            ::pread(fd, out.data() + got, out.size() - got, static_cast<off_t>(offset + got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    if (got < out.size()) // an empty span may have no storage at all
        std::memset(out.data() + got, 0, out.size() - got);
    return true;
}

// Folder locks: an open-file-description lock (F_OFD_SETLK) on the whole lock file. It is
// the lock's own open file that holds it, so it is never given up by closing another
// descriptor of the file, and the kernel drops it when its holder dies (kill -9 included);
// on NFS and SMB shares it is the share's own byte-range lock, which every machine sees.
// The lock file lives only while a lock is held: its holder removes it before letting go,
// and whoever gets the lock of a file that is no longer the one in the folder tries again
// with the new one, so the folder keeps no trace of it. Within this process a lock already
// held is shared, counted, by whoever asks again.
class FolderLocks {
public:
    LockResult lock(const std::string& folder, bool wait) {
        LockResult result;
        result.path = folder.empty()         ? std::string(kFolderLockName)
                      : folder.back() == '/' ? folder + std::string(kFolderLockName)
                                             : folder + "/" + std::string(kFolderLockName);
        std::lock_guard guard(mutex_);
        if (auto it = held_.find(result.path); it != held_.end()) {
            ++it->second.count;
            result.state = LockState::Held;
            result.lock = std::make_unique<Handle>(*this, result.path);
            return result;
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        for (;;) {
            Fd fd(openLockFile(result.path, result.state));
            if (!fd.ok())
                return result;
            struct flock range {};
            range.l_type = F_WRLCK;
            range.l_whence = SEEK_SET;
            if (::fcntl(fd.get(), F_OFD_SETLK, &range) == 0) {
                if (isInFolder(fd.get(), result.path)) {
                    held_.emplace(result.path, Entry{fd.release(), 1});
                    result.state = LockState::Held;
                    result.lock = std::make_unique<Handle>(*this, result.path);
                    return result;
                }
                // Its holder removed it before letting go: the next one, for as long as a
                // wait lasts (a file swapped over and over is another program's doing).
                if (std::chrono::steady_clock::now() < deadline)
                    continue;
                result.state = LockState::Busy;
                return result;
            }
            if (errno == ENOLCK || errno == EINVAL || errno == EOPNOTSUPP || errno == EBADF) {
                result.state = LockState::NoLocking; // a file system without locks
                return result;
            }
            if (errno != EINTR && (!wait || std::chrono::steady_clock::now() >= deadline)) {
                result.state = LockState::Busy;
                return result;
            }
            if (errno != EINTR)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

private:
    struct Entry {
        int fd;
        int count;
    };
    class Handle final : public FolderLock {
    public:
        Handle(FolderLocks& owner, std::string path) : owner_(owner), path_(std::move(path)) {}
        ~Handle() override { owner_.release(path_); }

    private:
        FolderLocks& owner_;
        std::string path_;
    };

    void release(const std::string& path) {
        std::lock_guard guard(mutex_);
        auto it = held_.find(path);
        if (it == held_.end() || --it->second.count > 0)
            return;
        // Removed while still held, so that nobody locks the old file after us unnoticed.
        if (isInFolder(it->second.fd, path))
            ::unlink(path.c_str());
        ::close(it->second.fd); // the lock goes with its open file
        held_.erase(it);
    }

    // Whether the open file is still the one at `path` in the folder.
    static bool isInFolder(int fd, const std::string& path) {
        struct stat open {};
        struct stat there {};
        return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &there) == 0 &&
               open.st_dev == there.st_dev && open.st_ino == there.st_ino;
    }

    // Opens the lock file for writing (a write lock needs it), making it when missing. A link
    // or anything but a regular file in its place is refused; when it cannot be opened,
    // `state` tells why.
    static int openLockFile(const std::string& path, LockState& state) {
        Fd fd(::open(path.c_str(),
                     O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW, 0666));
        if (!fd.ok()) {
            state = whyNotOpened(path, errno);
            return -1;
        }
        struct stat st {};
        if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
            state = LockState::LockNotAFile; // a FIFO opens (without blocking)
            return -1;
        }
        // Anyone who may write the folder may lock it: the file holds nothing.
        if ((st.st_mode & 0666) != 0666 && st.st_uid == ::geteuid())
            (void)::fchmod(fd.get(), 0666);
        return fd.release();
    }

    // Why the lock file could not be opened (or made) for writing: what is in its place
    // first, then the error.
    static LockState whyNotOpened(const std::string& path, int error) {
        struct stat st {};
        const bool there = ::lstat(path.c_str(), &st) == 0;
        const bool missing = !there && errno == ENOENT;
        if (there && S_ISLNK(st.st_mode))
            return LockState::LockIsLink;
        if (there && !S_ISREG(st.st_mode))
            return LockState::LockNotAFile;
        if (error == ELOOP)
            return LockState::LockIsLink; // made a link in between
        if (error == EROFS)
            return LockState::FolderUnwritable; // read-only media: nothing there is written
        if (error == EACCES || error == EPERM) {
            if (there)
                return LockState::LockForbidden;
            if (missing)
                return LockState::FolderUnwritable;
        }
        return LockState::OpenFailed;
    }

    std::mutex mutex_;
    std::map<std::string, Entry> held_; // by the lock file's path
};

// Why an entry of a folder could not be opened without following a link: Read when what is
// there is a regular file (the caller tells what that means for it).
FolderFileState whyNotReached(int folder, const std::string& name, int error) {
    struct stat st {};
    if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT || errno == ENOTDIR ? FolderFileState::Missing
                                                   : FolderFileState::Unreadable;
    if (S_ISLNK(st.st_mode) || error == ELOOP)
        return FolderFileState::Link;
    if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
        return FolderFileState::NotRegular;
    if (S_ISDIR(st.st_mode))
        return error == ENOTDIR ? FolderFileState::NotRegular : FolderFileState::Unreadable;
    return FolderFileState::Read;
}

class DiskFileSystem final : public FileSystem {
public:
    bool readAt(const std::string& path, std::uint64_t offset,
                std::span<std::uint8_t> out) override {
        // Opened for reading and writing, so that a missing file is created empty; a file
        // that may only be read (a quiz on read-only media) is still read, and so is the
        // existing file a link leads to (nothing is created through a link).
        int raw = openRegular(path, O_RDWR | O_CREAT);
        if (raw < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
            raw = openRegular(path, O_RDONLY);
        if (raw < 0 && errno == ELOOP)
            raw = openRegular(path, O_RDONLY, 0, true);
        Fd fd(raw);
        return fd.ok() && readAll(fd.get(), offset, out);
    }

    bool writeAt(const std::string& path, std::uint64_t offset,
                 std::span<const std::uint8_t> data) override {
        Fd fd(openRegular(path, O_RDWR | O_CREAT));
        if (!fd.ok())
            return false;
        struct stat st {};
        if (::fstat(fd.get(), &st) != 0)
            return false;
        const auto oldSize = static_cast<std::uint64_t>(st.st_size);
        // The bytes the write covers inside the file, read first: a write that fails half-way
        // (a full disk, a file size limit) has already overwritten some of them.
        std::vector<std::uint8_t> old;
        if (offset < oldSize) {
            old.resize(
                static_cast<std::size_t>(std::min<std::uint64_t>(data.size(), oldSize - offset)));
            if (!readAll(fd.get(), offset, old))
                return false;
        }
        if (writeAll(fd.get(), offset, data.data(), data.size()))
            return true;
        // Leave the file as it was: the old bytes back in place (they take no new room on the
        // disk), and whatever the failed write added at the end dropped.
        const int error = errno;
        (void)writeAll(fd.get(), offset, old.data(), old.size());
        // Best effort: the write has failed already, and that failure is what is reported.
        if (offset >= oldSize || data.size() > oldSize - offset)
            if (::ftruncate(fd.get(), static_cast<off_t>(oldSize)) != 0)
                errno = error;
        errno = error;
        return false;
    }

    std::optional<std::string> readPrefix(const std::string& path, std::size_t limit) override {
        Fd fd(openRegular(path, O_RDONLY, 0, true));
        if (!fd.ok())
            return std::nullopt;
        std::string out;
        char buf[4096];
        while (out.size() < limit) {
            const std::size_t want = std::min(sizeof buf, limit - out.size());
            const ssize_t n = ::read(fd.get(), buf, want);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return std::nullopt;
            }
            if (n == 0)
                break;
            out.append(buf, static_cast<std::size_t>(n));
        }
        return out;
    }

    std::optional<std::uint64_t> fileSize(const std::string& path) override {
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            return std::nullopt;
        return static_cast<std::uint64_t>(st.st_size);
    }

    bool replace(const std::string& path, std::string_view content) override {
        return replaceWith(path, [content](const PieceWriter& write) { return write(content); });
    }

    bool replaceWith(const std::string& path,
                     const std::function<bool(const PieceWriter&)>& produce) override {
        // A file that exists must be writable (a read-only file keeps its contents).
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode_t mode = 0666 & ~mask;
        {
            struct stat st {};
            if (::lstat(path.c_str(), &st) == 0) {
                if (!S_ISREG(st.st_mode))
                    return false;
                Fd probe(openRegular(path, O_WRONLY));
                if (!probe.ok())
                    return false;
                mode = st.st_mode & 07777;
            }
        }
        // Write a sibling file and move it into place, so that a failure half-way (a full
        // disk) never leaves a cut file behind.
        const auto slash = path.find_last_of('/');
        const std::string dir =
            slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
        const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
        std::string tmpl = dir + "." + base + ".XXXXXX";
        Fd fd(::mkostemp(tmpl.data(), O_CLOEXEC));
        if (!fd.ok())
            return false;
        std::uint64_t written = 0;
        bool ok = produce([&](std::string_view piece) {
            if (!writeAll(fd.get(), written, reinterpret_cast<const std::uint8_t*>(piece.data()),
                          piece.size()))
                return false;
            written += piece.size();
            return true;
        });
        ok = ok && ::fchmod(fd.get(), mode) == 0;
        ok = ok && ::fsync(fd.get()) == 0;
        ok = ::close(fd.release()) == 0 && ok;
        ok = ok && ::rename(tmpl.c_str(), path.c_str()) == 0;
        if (!ok)
            ::unlink(tmpl.c_str());
        return ok;
    }

    bool sync(const std::string& path) override {
        const std::string target = path.empty() ? "." : path;
        Fd fd(::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
        if (!fd.ok())
            return false;
        struct stat st {};
        if (::fstat(fd.get(), &st) != 0 || !(S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)))
            return false;
        return ::fsync(fd.get()) == 0;
    }

    bool remove(const std::string& path) override {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0)
            return errno == ENOENT;
        if (!S_ISREG(st.st_mode))
            return false;
        return ::unlink(path.c_str()) == 0 || errno == ENOENT;
    }

    bool truncate(const std::string& path, std::uint64_t size) override {
        Fd fd(openRegular(path, O_WRONLY));
        return fd.ok() && ::ftruncate(fd.get(), static_cast<off_t>(size)) == 0;
    }

    bool append(const std::string& path, std::string_view data) override {
        Fd fd(openRegular(path, O_WRONLY | O_APPEND));
        if (!fd.ok())
            return false;
        // One write: a second one for the rest could land after another program's line.
        ssize_t n;
        do {
            n = ::write(fd.get(), data.data(), data.size());
        } while (n < 0 && errno == EINTR);
        return n >= 0 && static_cast<std::size_t>(n) == data.size();
    }

    std::optional<FileIdentity> identity(const std::string& path) override {
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0)
            return std::nullopt;
        return FileIdentity{static_cast<std::uint64_t>(st.st_dev),
                            static_cast<std::uint64_t>(st.st_ino)};
    }

    bool isLink(const std::string& path) override {
        struct stat st {};
        return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
    }

    LockResult lockFolder(const std::string& folder, bool wait) override {
        return locks_.lock(folder, wait);
    }

    std::optional<std::vector<std::string>> list(const std::string& folder) override {
        DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
        if (dir == nullptr)
            return std::nullopt;
        std::vector<std::string> names;
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.push_back(name);
        }
        ::closedir(dir);
        return names;
    }

    bool makeFolder(const std::string& path) override {
        // mkdir makes nothing through a link in its place (EEXIST), and isFolder does not
        // take one for a folder.
        if (::mkdir(path.c_str(), 0777) != 0 && errno != EEXIST)
            return false;
        return isFolder(path);
    }

    bool isFolder(const std::string& path) override {
        struct stat st {};
        return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }

    FolderFile readInFolder(const std::string& folder, const std::string& name, std::uint64_t limit,
                            OverLimit over) override {
        FolderFile result;
        Fd at(::open(folder.empty() ? "." : folder.c_str(),
                     O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY));
        if (!at.ok()) {
            result.state = FolderFileState::Unreadable;
            return result;
        }
        // Folder by folder from the quiz folder, none of them through a link.
        std::vector<std::string> parts;
        for (std::size_t from = 0; from <= name.size();) {
            const std::size_t slash = std::min(name.find('/', from), name.size());
            if (slash > from && name.compare(from, slash - from, ".") != 0)
                parts.push_back(name.substr(from, slash - from));
            from = slash + 1;
        }
        if (parts.empty()) {
            result.state = FolderFileState::NotRegular;
            return result;
        }
        for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
            Fd next(::openat(at.get(), parts[i].c_str(),
                             O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
            if (!next.ok()) {
                result.state = whyNotReached(at.get(), parts[i], errno);
                if (result.state == FolderFileState::Read)
                    result.state = FolderFileState::NotRegular; // a file where a folder must be
                return result;
            }
            at = std::move(next);
        }
        Fd fd(::openat(at.get(), parts.back().c_str(),
                       O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        if (!fd.ok()) {
            result.state = whyNotReached(at.get(), parts.back(), errno);
            if (result.state == FolderFileState::Read)
                result.state = FolderFileState::Unreadable;
            return result;
        }
        struct stat st {};
        if (::fstat(fd.get(), &st) != 0) {
            result.state = FolderFileState::Unreadable;
            return result;
        }
        if (!S_ISREG(st.st_mode)) {
            result.state = FolderFileState::NotRegular;
            return result;
        }
        result.size = static_cast<std::uint64_t>(st.st_size);
        if (result.size > limit && over == OverLimit::Refuse) {
            result.state = FolderFileState::TooLarge;
            return result;
        }
        // Never more than the limit, however much the file has grown since.
        const std::uint64_t take = std::min(result.size, limit);
        result.bytes.resize(static_cast<std::size_t>(take));
        std::span<std::uint8_t> out(reinterpret_cast<std::uint8_t*>(result.bytes.data()),
                                    result.bytes.size());
        if (!readAll(fd.get(), 0, out)) {
            result.bytes.clear();
            result.state = FolderFileState::Unreadable;
            return result;
        }
        result.state = FolderFileState::Read;
        return result;
    }

private:
    FolderLocks locks_;
};

} // namespace

FileSystem& diskFileSystem() {
    static DiskFileSystem fs;
    return fs;
}

} // namespace quiz
