#pragma once
// What every player window (Form2) has: the handles of the controls the shared rules act on.
// Most have the same name in every program; the few whose names differ are declared by each
// program's player design in a `PlayerControls`.

#include "core/window/control_id.hpp"

#include <span>

namespace quiz {

namespace player {
using ui::ControlId;

inline constexpr ControlId ask{"Command1"};           // 出題 (torema: also 確定)
inline constexpr ControlId question{"Label1"};        // the question text
inline constexpr ControlId askedCount{"Label4"};      // questions asked (問中)
inline constexpr ControlId correctCount{"Label7"};    // questions answered right (問正解)
inline constexpr ControlId rate{"Label11"};           // 正解率, percent
inline constexpr ControlId totalQuestions{"monsu"};   // hidden: the quiz's question count
inline constexpr ControlId questionLimit{"Label9"};   // hidden: the questions of this run
inline constexpr ControlId rightPicture{"seikai"};    // 正解
inline constexpr ControlId wrongPicture{"fusei"};     // 不正解
inline constexpr ControlId countdown{"jikan"};        // seconds left, then 時間切れ
inline constexpr ControlId perfectPicture{"perfect"}; // end of a run: every answer right
inline constexpr ControlId goodPicture{"taihen"};     // end of a run: at or above the threshold
inline constexpr ControlId endPicture{"syuryo"};      // end of a run: below it
inline constexpr ControlId countdownTimer{"Timer1"};
inline constexpr ControlId picture{"Image1"};       // the question's picture
inline constexpr ControlId wallpaperTile{"Image2"}; // hidden: the wallpaper tile
} // namespace player

// The controls every player window has under a name of its own program.
struct PlayerControls {
    ui::ControlId questionNumber; // 問題番号's box
    ui::ControlId correctAnswer;  // shows the correct answer
    ui::ControlId correctCaption; // the label captioned 正解
    ui::ControlId colourBox;      // hidden text box holding the background's colour text
    ui::ControlId startupTimer;   // one-shot timer that paints a stored wallpaper
    // Labels the wallpaper recolours &H0088AA44 (nobuta's choice numbers); may be empty.
    std::span<const ui::ControlId> choiceNumbers = {};
};

} // namespace quiz
