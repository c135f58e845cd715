/*
 * Turns record n of each file into a byte range and hands them all at once to writeAllOrNothing. A
 * number that some file cannot reach returns a default WriteOutcome, with nothing written.
 */
#include "core/records/record_group.hpp"

#include "core/records/write_journal.hpp"

#include <vector>

namespace quiz {

WriteOutcome writeRecordGroup(FileSystem& fs, long long n, std::span<const RecordWrite> writes) {
    std::vector<FileWrite> ranges;
    for (const RecordWrite& w : writes) {
        const auto offset = RecordFile(fs, w.path, w.bytes.size()).offsetOf(n);
        if (!offset)
            return {};
        ranges.push_back({w.path, *offset, w.bytes});
    }
    return writeAllOrNothing(fs, ranges);
}

} // namespace quiz
