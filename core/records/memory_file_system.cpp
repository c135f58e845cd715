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

bool MemoryFileSystem::writeAt(const std::string& path, std::uint64_t offset,
                               std::span<const std::uint8_t> bytes) {
    if (fails(Op::WriteAt, path) || readOnly.count(path))
        return false;
    if (!exists(path) && readOnlyFolder)
        return false;
    std::string& data = files[path];
    if (data.size() < offset + bytes.size())
        data.resize(offset + bytes.size(), '\0');
    std::memcpy(data.data() + offset, bytes.data(), bytes.size());
    return true;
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
    const auto it = files.find(path);
    if (it == files.end())
        return std::nullopt;
    return it->second.size();
}

bool MemoryFileSystem::replace(const std::string& path, std::string_view content) {
    if (fails(Op::Replace, path) || readOnly.count(path) || readOnlyFolder)
        return false;
    files[path] = std::string(content);
    return true;
}

} // namespace quiz
