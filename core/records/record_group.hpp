#pragma once
// Writing the records of one question, which may lie in several files, all or nothing.

#include "core/records/record_file.hpp"

#include <initializer_list>

namespace quiz {

// One record to write: the file, its record length is the span's size.
struct RecordWrite {
    std::string path;
    std::span<const std::uint8_t> bytes;

    template <typename R>
    RecordWrite(std::string p, const R& record) : path(std::move(p)), bytes(record.view()) {}
};

// Writes record n of each file in turn. When a write fails, the files written before it get
// back the record they held, so that the question is stored whole or not at all.
bool writeRecordGroup(FileSystem& fs, long long n, std::initializer_list<RecordWrite> writes);

} // namespace quiz
