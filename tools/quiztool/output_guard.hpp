#pragma once
// Where a command may write a file of its own making (export -o): never over one of the files
// the quiz programs keep in the quiz folder, whatever the path that names it (a link, a hard
// link, "Q/./mondai2.txt").

#include "core/records/file_system.hpp"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quiztool {

// The bare names of every file torema, sorena and nobuta keep in a quiz folder: question files,
// quiz headers, settings, the background picture, torema's judging choice, the results records,
// the journals of interrupted stores and the folder's lock.
const std::vector<std::string>& quizFileNames();

// The quiz file in the folder `dir` that writing `output` would replace, as a path in `dir`;
// nothing when `output` names none of them. Files are compared by identity (device and inode,
// links followed); a file not yet there is compared by its name in the quiz folder, which may
// also be named in any way. A temporary file of an interrupted replace of a quiz file counts
// as that file's.
std::optional<std::string> quizFileAt(quiz::FileSystem& fs, const std::string& dir,
                                      const std::string& output);

// Whether `output` may be written; when it names a quiz file, false with the reason on `err`.
bool outputIsFree(quiz::FileSystem& fs, const std::string& dir, const std::string& output,
                  std::ostream& err);

} // namespace quiztool
