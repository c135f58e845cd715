#pragma once
// The player window (Form2) of sorena: a statement, answered with the buttons "○" and "×".

#include "core/run/player_design.hpp"
#include "core/window/design.hpp"

namespace quiz {

namespace true_false_player {
using ui::ControlId;
inline constexpr PlayerControls controls{
    .questionNumber = ControlId{"Label6"},
    .correctAnswer = ControlId{"Label2"},
    .correctCaption = ControlId{"Label15"},
    .colourBox = ControlId{"Text1"},
    .startupTimer = ControlId{"Time1"},
};
} // namespace true_false_player

// Built once; the reference stays valid for the life of the program.
const ui::WindowDesign& trueFalsePlayerDesign();

} // namespace quiz
