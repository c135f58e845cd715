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
    blocks_.assign(layout_.files.size(), {});
    blockFirst_.assign(layout_.files.size(), 0);
}

long long QuestionSource::records() const {
    const std::uint64_t length = layout_.files[0].length;
    return static_cast<long long>((sizes_.at(0) + length - 1) / length);
}

std::uint64_t QuestionSource::blockStart(std::size_t file) const {
    return static_cast<std::uint64_t>(blockFirst_[file] - 1) * layout_.files[file].length;
}

bool QuestionSource::readBlock(std::size_t file, long long first) {
    const std::uint64_t length = layout_.files[file].length;
    const std::uint64_t offset = static_cast<std::uint64_t>(first - 1) * length;
    const auto take =
        static_cast<std::size_t>(std::min(kBlockRecords * length, sizes_[file] - offset));
    std::vector<std::uint8_t>& block = blocks_[file];
    block.resize(take);
    blockFirst_[file] = 0;
    if (!fs_.readAt(pathOf(file), offset, std::span(block.data(), take)))
        return false;
    blockFirst_[file] = first;
    return true;
}

bool QuestionSource::read(long long n, QuestionRecords& records, std::ostream& err) {
    records = emptyRecords(layout_);
    for (std::size_t f = 0; f < layout_.files.size(); ++f) {
        const std::uint64_t length = layout_.files[f].length;
        const std::uint64_t offset = static_cast<std::uint64_t>(n - 1) * length;
        if (offset >= sizes_.at(f))
            continue; // past the end (or a missing file): all zero, and nothing is created
        std::vector<std::uint8_t>& block = blocks_[f];
        // The block holds the record, or all of it the file has.
        const std::uint64_t end = blockFirst_[f] == 0 ? 0 : blockStart(f) + block.size();
        const bool held = blockFirst_[f] != 0 && n >= blockFirst_[f] && offset < end &&
                          (offset + length <= end || end == sizes_[f]);
        if (!held && !readBlock(f, n)) {
            err << fill(tr("quiztool: cannot read {1}"), {pathOf(f)}) << '\n';
            return false;
        }
        const std::uint64_t at = offset - blockStart(f);
        const auto take =
            static_cast<std::size_t>(std::min<std::uint64_t>(length, block.size() - at));
        std::copy_n(block.begin() + static_cast<std::ptrdiff_t>(at), take, records[f].begin());
    }
    return true;
}

} // namespace quiztool
