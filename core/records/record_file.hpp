#pragma once
// Files of equal-length records addressed by number (1, 2, ...), and the records of each
// type that a program holds in memory.

#include "core/records/file_system.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace quiz {

// The bytes of one record of length L; typed records derive from it.
template <std::size_t L> struct RecordBytes {
    static constexpr std::size_t length = L;
    std::array<std::uint8_t, L> bytes{};

    std::span<const std::uint8_t> view() const { return bytes; }
    std::span<std::uint8_t> view() { return bytes; }
    friend bool operator==(const RecordBytes&, const RecordBytes&) = default;
};

class RecordFile {
public:
    RecordFile(FileSystem& fs, std::string path, std::size_t length)
        : fs_(fs), path_(std::move(path)), length_(length) {}

    // Reads record n into `out` (length bytes). A missing file is created empty; bytes past
    // its end read as zero. On failure (n below 1, a file that cannot be opened) `out` is
    // left exactly as it was.
    bool read(long long n, std::span<std::uint8_t> out) const;

    // Writes record n; a shorter file is first extended with zeros. n below 1 writes nothing.
    bool write(long long n, std::span<const std::uint8_t> in) const;

    // Where record n starts; nothing for n below 1 or past what a file can hold.
    std::optional<std::uint64_t> offsetOf(long long n) const;

    const std::string& path() const { return path_; }
    std::size_t length() const { return length_; }

private:
    FileSystem& fs_;
    std::string path_;
    std::size_t length_;
};

template <typename R>
bool readRecord(FileSystem& fs, const std::string& path, long long n, R& current) {
    return RecordFile(fs, path, R::length).read(n, current.view());
}

template <typename R>
bool writeRecord(FileSystem& fs, const std::string& path, long long n, const R& current) {
    return RecordFile(fs, path, R::length).write(n, current.view());
}

} // namespace quiz
