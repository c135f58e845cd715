#pragma once
// The windows of a torema quiz run: the player window (Form2), where the player types an
// answer, and the picture window (Form5) beside it, which shows the question's picture.

#include "core/run/player_design.hpp"
#include "core/window/design.hpp"

namespace quiz {

namespace free_answer_player {
using ui::ControlId;
inline constexpr PlayerControls controls{
    .questionNumber = ControlId{"Label2"},
    .correctAnswer = ControlId{"Label3"},
    .correctCaption = ControlId{"Label6"},
    .colourBox = ControlId{"Text2"},
    .startupTimer = ControlId{"Time3"},
};
} // namespace free_answer_player

// Built once; the references stay valid for the life of the program.
const ui::WindowDesign& freeAnswerPlayerDesign();
const ui::WindowDesign& pictureWindowDesign();

} // namespace quiz
