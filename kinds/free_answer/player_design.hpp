#pragma once
// The windows of a torema quiz run: the player window (Form2), where the player types an
// answer, and the picture window (Form5) beside it, which shows the question's picture.

#include "core/window/design.hpp"

namespace quiz {

// Built once; the references stay valid for the life of the program.
const ui::WindowDesign& freeAnswerPlayerDesign();
const ui::WindowDesign& pictureWindowDesign();

} // namespace quiz
