#pragma once
// A question's picture in the player window, read by the quiz folder's rule
// (core/records/folder_file.hpp): a name that leaves the folder, a link or anything but a
// regular file shows no picture, as a missing one does.

#include "core/run/question_kind.hpp"

#include <string>

namespace quiz {

ui::Picture questionPicture(PlayerContext& ctx, const std::string& name);

} // namespace quiz
