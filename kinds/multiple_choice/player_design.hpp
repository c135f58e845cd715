#pragma once
// The player window (Form2) of nobuta: a question with three choices in a list.

#include "core/run/player_design.hpp"
#include "core/window/design.hpp"

#include <array>

namespace quiz {

namespace multiple_choice_player {
using ui::ControlId;
inline constexpr ControlId questionNumber{"Label6"};
// The position (1 to 3) of the correct choice in the list as shown.
inline constexpr ControlId correctAnswer{"Label2"};
inline constexpr ControlId correctCaption{"Label15"}; // the label captioned 正解
// The three choices, in the order the question's shuffle lists them; a click answers.
inline constexpr ControlId choiceList{"List1"};
// Hidden: the text of the correct choice, trimmed, which an answer must match.
inline constexpr ControlId correctChoice{"atari"};
inline constexpr ControlId explanation{"Label17"};
inline constexpr ControlId colourBox{"Text1"};    // hidden: the background's colour text
inline constexpr ControlId startupTimer{"Time3"}; // paints a stored wallpaper once at start
// The numbers 1, 2 and 3 beside the rows of the list.
inline constexpr std::array<ControlId, 3> choiceNumbers{
    ControlId{"Label3(0)"}, ControlId{"Label3(1)"}, ControlId{"Label3(2)"}};
inline constexpr PlayerControls controls{
    .questionNumber = questionNumber,
    .correctAnswer = correctAnswer,
    .correctCaption = correctCaption,
    .colourBox = colourBox,
    .startupTimer = startupTimer,
    .choiceNumbers = choiceNumbers,
};
} // namespace multiple_choice_player

// Built once; the reference stays valid for the life of the program.
const ui::WindowDesign& multipleChoicePlayerDesign();

} // namespace quiz
