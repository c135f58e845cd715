#include "core/records/quiz_header.hpp"

namespace quiz {

bool readHeader(FileSystem& fs, const std::string& path, QuizHeader& header) {
    return readRecord(fs, path, 1, header);
}

WriteOutcome writeHeader(FileSystem& fs, const std::string& path, QuizHeader& header,
                         std::int16_t count, std::optional<std::string_view> name) {
    header.setCount(count);
    if (name)
        header.setName(*name);
    // One record in one file: a single write, under the folder's lock like every store.
    const WriterLock writer = lockForWriting(fs, folderOf(path));
    if (writer.refusal)
        return *writer.refusal;
    if (fs.isLink(path))
        return {WriteStatus::Linked, path};
    return {writeRecord(fs, path, 1, header) ? WriteStatus::Written : WriteStatus::Failed, {}};
}

} // namespace quiz
