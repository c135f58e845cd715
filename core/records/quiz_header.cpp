#include "core/records/quiz_header.hpp"

namespace quiz {

bool readHeader(FileSystem& fs, const std::string& path, QuizHeader& header) {
    return readRecord(fs, path, 1, header);
}

bool writeHeader(FileSystem& fs, const std::string& path, QuizHeader& header, std::int16_t count,
                 std::string_view name) {
    header.setCount(count);
    header.setName(name);
    return writeRecord(fs, path, 1, header);
}

} // namespace quiz
