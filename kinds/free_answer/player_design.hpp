#pragma once
// The windows of a torema quiz run: the player window (Form2), where the player types an
// answer, and the picture window (Form5) beside it, which shows the question's picture.

#include "core/run/player_design.hpp"
#include "core/window/design.hpp"

namespace quiz {

// The player window's own controls; the ones every player window has are in `player`.
namespace free_answer_player {
using ui::ControlId;

inline constexpr ControlId questionNumber{"Label2"}; // 問題番号
// The accepted answers, joined by " または "; hidden until the answer is shown.
inline constexpr ControlId correctAnswer{"Label3"};
inline constexpr ControlId correctCaption{"Label6"};    // the caption 正解 by the answer
inline constexpr ControlId explanation{"Label5"};       // 解説; hidden until the answer is shown
inline constexpr ControlId answerBox{"Text1"};          // where the player types the answer
inline constexpr ControlId inputModeButton{"Command2"}; // 英数/全角: the answer box's input
// Hidden: the question's up to three accepted answers, as its records hold them.
inline constexpr ControlId acceptedAnswer1{"Text3"};
inline constexpr ControlId acceptedAnswer2{"Text4"};
inline constexpr ControlId acceptedAnswer3{"Text5"};
inline constexpr ControlId colourBox{"Text2"};    // hidden: the background's colour text
inline constexpr ControlId startupTimer{"Time3"}; // one-shot: paints a stored wallpaper

inline constexpr PlayerControls controls{
    .questionNumber = questionNumber,
    .correctAnswer = correctAnswer,
    .correctCaption = correctCaption,
    .colourBox = colourBox,
    .startupTimer = startupTimer,
};
} // namespace free_answer_player

// Built once; the references stay valid for the life of the program.
const ui::WindowDesign& freeAnswerPlayerDesign();
const ui::WindowDesign& pictureWindowDesign();

} // namespace quiz
