#pragma once
// The player window (Form2) of sorena: a statement, answered with the buttons "○" and "×".

#include "core/run/player_design.hpp"
#include "core/window/design.hpp"

namespace quiz {

namespace true_false_player {
using ui::ControlId;
inline constexpr ControlId rightButton{"Command2"}; // ○: the statement is right
inline constexpr ControlId wrongButton{"Command3"}; // ×: the statement is wrong
inline constexpr ControlId explanation{"Label3"};
inline constexpr ControlId questionNumber{"Label6"};
inline constexpr ControlId correctAnswer{"Label2"}; // "○" or "×"
inline constexpr ControlId correctCaption{"Label15"};
inline constexpr ControlId colourBox{"Text1"};
inline constexpr ControlId startupTimer{"Time1"};
inline constexpr PlayerControls controls{
    .questionNumber = questionNumber,
    .correctAnswer = correctAnswer,
    .correctCaption = correctCaption,
    .colourBox = colourBox,
    .startupTimer = startupTimer,
};
} // namespace true_false_player

// Built once; the reference stays valid for the life of the program.
const ui::WindowDesign& trueFalsePlayerDesign();

} // namespace quiz
