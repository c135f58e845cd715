#pragma once
// Writing the records of one question, which may lie in several files, all or nothing.

#include "core/records/record_file.hpp"
#include "core/records/write_journal.hpp"

#include <span>
#include <string>

namespace quiz {

// One record to write: the file, its record length is the span's size.
struct RecordWrite {
    std::string path;
    std::span<const std::uint8_t> bytes;
};

// Writes record n of each file in turn, whole or not at all: on failure every file is as it
// was, and a process killed half-way is undone by the next program that opens the folder
// (write_journal.hpp).
WriteOutcome writeRecordGroup(FileSystem& fs, long long n, std::span<const RecordWrite> writes);

} // namespace quiz
