/*
 * Reads a kind's question files by the quiz folder's rule and hands out one question's records at
 * a time. open fills files_ with one QuizFile per layout file, each cut at kLastQuestion records.
 * It must succeed before records, read, bytesOf or exists are used, since those index files_ with
 * at. records counts by the first file alone; read copies each file's slice for question n into
 * records that emptyRecords has reset.
 */
#include "tools/quiztool/question_source.hpp"

#include "tools/quiztool/messages.hpp"
#include "tools/quiztool/quiz_files.hpp"

#include <algorithm>

namespace quiztool {

std::string inDir(const std::string& dir, const std::string& name) {
    if (dir.empty())
        return name;
    // A folder already ending in a slash gets none added: "q/" and "a.dat" give "q/a.dat".
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

std::optional<FileContent> loadFile(quiz::FileSystem& fs, const std::string& path,
                                    std::uint64_t limit) {
    const auto size = fs.fileSize(path);
    // When fileSize gives nothing the file counts as absent: exists stays false and there are no
    // bytes.
    if (!size)
        return FileContent{};
    auto data = fs.readPrefix(path, static_cast<std::size_t>(std::min(*size, limit)));
    if (!data)
        return std::nullopt;
    return FileContent{true, std::move(*data)};
}

QuestionSource::QuestionSource(const KindLayout& layout, quiz::FileSystem& fs, std::string dir)
    : layout_(layout), fs_(fs), dir_(std::move(dir)) {}

std::string QuestionSource::pathOf(std::size_t file) const {
    return inDir(dir_, layout_.files[file].path);
}

bool QuestionSource::open(std::ostream& err) {
    files_.clear();
    for (const QuestionFile& f : layout_.files) {
        // A record past the last question is never asked, shown or exported.
        auto file = readQuizFile(fs_, dir_, f.path,
                                 static_cast<std::uint64_t>(kLastQuestion) * f.length, err);
        if (!file)
            return false;
        files_.push_back(std::move(*file));
    }
    return true;
}

long long QuestionSource::records() const {
    const std::uint64_t length = layout_.files[0].length;
    // Rounds up, so a last partial record counts: 250 bytes of 100-byte records are 3 records.
    return static_cast<long long>((files_.at(0).size + length - 1) / length);
}

void QuestionSource::read(long long n, QuestionRecords& records) const {
    records = emptyRecords(layout_);
    for (std::size_t f = 0; f < layout_.files.size(); ++f) {
        const std::uint64_t length = layout_.files[f].length;
        // Questions count from 1: question 3 of 100-byte records starts at byte 200.
        const std::uint64_t offset = static_cast<std::uint64_t>(n - 1) * length;
        const std::string& bytes = files_.at(f).bytes;
        if (offset >= bytes.size())
            continue; // past the end (or a missing file): all zero, and nothing is created
        // A partial last record copies only what the file holds; the rest keeps the zeros
        // emptyRecords left.
        const auto take = std::min<std::uint64_t>(length, bytes.size() - offset);
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                    static_cast<std::ptrdiff_t>(take), records[f].begin());
    }
}

} // namespace quiztool
