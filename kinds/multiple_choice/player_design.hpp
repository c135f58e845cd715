#pragma once
// The player window (Form2) of nobuta: a question with three choices in a list.

#include "core/run/player_design.hpp"
#include "core/window/design.hpp"

#include <array>

namespace quiz {

namespace multiple_choice_player {
using ui::ControlId;
// The numbers 1, 2 and 3 beside the rows of the list.
inline constexpr std::array<ControlId, 3> choiceNumbers{
    ControlId{"Label3(0)"}, ControlId{"Label3(1)"}, ControlId{"Label3(2)"}};
inline constexpr PlayerControls controls{
    .questionNumber = ControlId{"Label6"},
    .correctAnswer = ControlId{"Label2"},
    .correctCaption = ControlId{"Label15"},
    .colourBox = ControlId{"Text1"},
    .startupTimer = ControlId{"Time3"},
    .choiceNumbers = choiceNumbers,
};
} // namespace multiple_choice_player

// Built once; the reference stays valid for the life of the program.
const ui::WindowDesign& multipleChoicePlayerDesign();

} // namespace quiz
