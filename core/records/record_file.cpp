/*
 * Turns a record number into a byte offset, where record n starts at (n-1)*length, and reads or
 * writes exactly one record there through the FileSystem.
 */
#include "core/records/record_file.hpp"

#include <algorithm>
#include <limits>
#include <vector>

namespace quiz {
namespace {

bool recordOffset(long long n, std::size_t length, std::uint64_t& offset) {
    if (n < 1)
        return false;
    const auto index = static_cast<std::uint64_t>(n - 1);
    // Refuses an index whose offset would pass the largest signed 64-bit value; with length 32,
    // any index above that value divided by 32 is refused. A zero length gives offset 0 for every
    // n.
    if (length != 0 && index > std::numeric_limits<std::int64_t>::max() / length)
        return false;
    offset = index * length;
    return true;
}

} // namespace

std::optional<std::uint64_t> RecordFile::offsetOf(long long n) const {
    std::uint64_t offset = 0;
    if (!recordOffset(n, length_, offset))
        return std::nullopt;
    return offset;
}

bool RecordFile::read(long long n, std::span<std::uint8_t> out) const {
    std::uint64_t offset = 0;
    if (out.size() != length_ || !recordOffset(n, length_, offset))
        return false;
    // Reads into a scratch buffer, so a failed readAt leaves out as it was.
    std::vector<std::uint8_t> buf(length_);
    if (!fs_.readAt(path_, offset, buf))
        return false;
    std::copy(buf.begin(), buf.end(), out.begin());
    return true;
}

bool RecordFile::write(long long n, std::span<const std::uint8_t> in) const {
    std::uint64_t offset = 0;
    // A span of any other length is refused, so a write never spills into the next record.
    if (in.size() != length_ || !recordOffset(n, length_, offset))
        return false;
    return fs_.writeAt(path_, offset, in);
}

} // namespace quiz
