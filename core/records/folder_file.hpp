#pragma once
// The one rule for reading a file that a quiz names (a question's picture) or that a quiz is
// made of, wherever the quiz goes (the players, the web page, Moodle XML, worksheets): only a
// regular file inside the quiz folder, by a name that stays in it, reached without following a
// link, and never more than a stated number of bytes. Whatever else is found is left out,
// with the reason, and nothing outside the folder is read.

#include "core/records/file_system.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace quiz {

// The largest picture file an output that leaves the folder embeds (the web page, Moodle XML,
// a worksheet): a photograph from any camera fits. The players read by the pixels instead.
inline constexpr std::uint64_t kLargestPictureFile = std::uint64_t{16} << 20;

// Whether a name taken from a record stays inside the quiz folder: not empty, relative (no
// leading "/"), without a ".." part and without a NUL; "/" separates its folders.
bool staysInFolder(std::string_view name);

// Reads the file that `name` names in the quiz folder `folder` ("" the current folder), by the
// rule above: a name that leaves the folder is OutsideFolder and is never looked up.
FolderFile readQuizFolderFile(FileSystem& fs, const std::string& folder, std::string_view name,
                              std::uint64_t limit, OverLimit over = OverLimit::Refuse);

} // namespace quiz
