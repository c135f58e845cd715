#include "tools/quiztool/question_source.hpp"

#include "tools/quiztool/messages.hpp"

#include <algorithm>

namespace quiztool {

std::string inDir(const std::string& dir, const std::string& name) {
    if (dir.empty())
        return name;
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

std::optional<FileContent> loadFile(quiz::FileSystem& fs, const std::string& path,
                                    std::uint64_t limit) {
    const auto size = fs.fileSize(path);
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

void QuestionSource::open() {
    sizes_.clear();
    for (std::size_t f = 0; f < layout_.files.size(); ++f)
        sizes_.push_back(fs_.fileSize(pathOf(f)).value_or(0));
    blocks_.assign(layout_.files.size(), Block{});
}

long long QuestionSource::records() const {
    const std::uint64_t length = layout_.files[0].length;
    return static_cast<long long>((sizes_.at(0) + length - 1) / length);
}

bool QuestionSource::readBlock(std::size_t file, std::uint64_t offset) {
    const std::uint64_t take =
        std::min(kBlockRecords * layout_.files[file].length, sizes_[file] - offset);
    Block& block = blocks_[file];
    block.offset = offset;
    block.bytes.resize(static_cast<std::size_t>(take));
    if (fs_.readAt(pathOf(file), offset, block.bytes))
        return true;
    block.bytes.clear();
    return false;
}

bool QuestionSource::read(long long n, QuestionRecords& records, std::ostream& err) {
    records = emptyRecords(layout_);
    for (std::size_t f = 0; f < layout_.files.size(); ++f) {
        const std::uint64_t length = layout_.files[f].length;
        const std::uint64_t offset = static_cast<std::uint64_t>(n - 1) * length;
        if (offset >= sizes_.at(f))
            continue; // past the end (or a missing file): all zero, and nothing is created
        const Block& block = blocks_[f];
        // Held: the record, or as much of it as the file has, lies in the block.
        const bool held = offset >= block.offset && offset < block.end() &&
                          (offset + length <= block.end() || block.end() == sizes_[f]);
        if (!held && !readBlock(f, offset)) {
            err << fill(tr("quiztool: cannot read {1}"), {pathOf(f)}) << '\n';
            return false;
        }
        const auto from = block.bytes.begin() + static_cast<std::ptrdiff_t>(offset - block.offset);
        const auto take = std::min<std::uint64_t>(length, block.end() - offset);
        std::copy_n(from, static_cast<std::ptrdiff_t>(take), records[f].begin());
    }
    return true;
}

} // namespace quiztool
