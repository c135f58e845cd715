/*
 * Checks a name taken from a record before any lookup, and passes only a name that stays in the
 * quiz folder and does not end in a slash to the file system's readInFolder.
 */
#include "core/records/folder_file.hpp"

#include <algorithm>

namespace quiz {

bool staysInFolder(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos)
        return false;
    // Walks each slash-separated part, including the one after a last slash: for "a/../b" the
    // middle part is ".." and the name is refused. When slash reaches size(), from becomes
    // size()+1 and the loop ends.
    for (std::size_t from = 0; from <= name.size();) {
        const std::size_t slash = std::min(name.find('/', from), name.size());
        if (name.substr(from, slash - from) == "..")
            return false;
        from = slash + 1;
    }
    return true;
}

FolderFile readQuizFolderFile(FileSystem& fs, const std::string& folder, std::string_view name,
                              std::uint64_t limit, OverLimit over) {
    if (!staysInFolder(name))
        return {FolderFileState::OutsideFolder, {}, 0};
    // staysInFolder has refused an empty name, so back() has a character to read.
    if (name.back() == '/')
        return {FolderFileState::NotRegular, {}, 0}; // a folder's name
    return fs.readInFolder(folder, std::string(name), limit, over);
}

} // namespace quiz
