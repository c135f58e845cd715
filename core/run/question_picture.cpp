#include "core/run/question_picture.hpp"

#include "core/records/folder_file.hpp"

namespace quiz {

ui::Picture questionPicture(PlayerContext& ctx, const std::string& name) {
    if (name.empty())
        return {};
    // Only what is there is asked here; the platform reads and decodes the picture, within
    // the sizes it takes.
    if (!readQuizFolderFile(ctx.fs, "", name, 0, OverLimit::Cut).read())
        return {};
    return ctx.platform.loadPicture(name).value_or(ui::Picture{});
}

} // namespace quiz
