#include "core/records/memory_file_system.hpp"

#include <algorithm>
#include <cstring>

namespace quiz {

bool MemoryFileSystem::readAt(const std::string& path, std::uint64_t offset,
                              std::span<std::uint8_t> out) {
    if (fails(Op::ReadAt, path))
        return false;
    auto it = files.find(path);
    if (it == files.end()) {
        if (readOnlyFolder)
            return false;
        it = files.emplace(path, std::string()).first;
    }
    const std::string& data = it->second;
    std::fill(out.begin(), out.end(), std::uint8_t{0});
    if (offset < data.size()) {
        const std::size_t n = std::min<std::size_t>(out.size(), data.size() - offset);
        std::memcpy(out.data(), data.data() + offset, n);
    }
    return true;
}

const MemoryFileSystem::MidWrite* MemoryFileSystem::midWrite(Op op, const std::string& path) const {
    auto it = midWrites_.find({op, path});
    if (it == midWrites_.end())
        it = midWrites_.find({op, std::string()});
    return it == midWrites_.end() ? nullptr : &it->second;
}

bool MemoryFileSystem::writeAt(const std::string& path, std::uint64_t offset,
                               std::span<const std::uint8_t> bytes) {
    if (fails(Op::WriteAt, path) || readOnly.count(path))
        return false;
    if (!exists(path) && readOnlyFolder)
        return false;
    const MidWrite* torn = midWrite(Op::WriteAt, path);
    if (torn && torn->torn == Torn::Undone) {
        files.emplace(path, std::string()); // created, like a file opened for writing
        return false;
    }
    const std::size_t n = torn ? std::min(torn->bytes, bytes.size()) : bytes.size();
    std::string& data = files[path];
    if (n > 0 && data.size() < offset + n)
        data.resize(offset + n, '\0');
    std::memcpy(data.data() + offset, bytes.data(), n);
    return torn == nullptr;
}

std::optional<std::string> MemoryFileSystem::readPrefix(const std::string& path,
                                                        std::size_t limit) {
    if (fails(Op::ReadPrefix, path))
        return std::nullopt;
    const auto it = files.find(path);
    if (it == files.end())
        return std::nullopt;
    return it->second.substr(0, limit);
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
    if (fails(Op::Replace, path) || readOnly.count(path) || readOnlyFolder)
        return false;
    if (const MidWrite* torn = midWrite(Op::Replace, path)) {
        if (torn->torn == Torn::Kept)
            files[path] = std::string(content.substr(0, std::min(torn->bytes, content.size())));
        return false;
    }
    files[path] = std::string(content);
    return true;
}

} // namespace quiz
