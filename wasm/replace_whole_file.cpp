// The web build's replaceLocked (declared in core/records/write_journal.hpp), which stores the
// judging choice and the settings. The desktop's takes the folder's lock first, beside the
// write journal, which needs zlib and is left out here; the web page's folder lives in its own
// memory, where no other program writes, so nothing is there to wait for.

#include "core/records/write_journal.hpp"

namespace quiz {

WriteOutcome replaceLocked(FileSystem& fs, const std::string& path, std::string_view content) {
    if (fs.isLink(path))
        return {WriteStatus::Linked, path};
    return {fs.replace(path, content) ? WriteStatus::Written : WriteStatus::Failed, {}};
}

} // namespace quiz
