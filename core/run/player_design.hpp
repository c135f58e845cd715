#pragma once
// What every player window (Form2) has: the handles of the controls the shared rules act on,
// and the rows of the control tables, which share their look. Most controls have the same name
// in every program; the few whose names differ are declared by each program's player design
// in a `PlayerControls`.

#include "core/window/control_id.hpp"
#include "core/window/design_row.hpp"

#include <array>
#include <span>
#include <string>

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

// Rows of the player windows' control tables.
namespace player_rows {

// The player window (Form2), without its controls: no caption of its own (the quiz's name
// goes there), on a teal ground, in bold Gothic of the given size.
ui::WindowDesign playerWindow(const char* icon, int width, int height, double points);
// A caption in a box: 問題番号, 問題, 解答, 解説, 選択肢 (and 正解 on a ground of its own).
ui::Row caption(std::string name, std::string text, int left, int top, int width, int height);
// A white caption on the window's ground beside the counters: 問中, 問正解, 正解率.
ui::Row counterCaption(std::string name, std::string text, int left, int top, int width,
                       int height);
// A bordered white box that shows a text: the question number, the question, the
// explanation; named for a screen reader by its caption.
ui::Row panel(std::string name, int left, int top, int width, int height, double points,
              std::string caption);
// A counter (asked, correct, rate), named for a screen reader by its caption.
ui::Row counter(ui::ControlId name, int left, int top, std::string caption);
// A hidden number the window keeps: the quiz's question count and this run's limit.
ui::Row hiddenNumber(ui::ControlId name, int left, int top);
// The upper part that sorena's and nobuta's windows share: 問題番号, the counters, the
// question, and 正解 with the correct answer.
std::array<ui::Row, 15> sharedUpperRows(const PlayerControls& controls);
// 正解 and 不正解, and in front of them the countdown.
std::array<ui::Row, 3> answerPictures(int rightLeft, int rightTop, int wrongLeft, int wrongTop,
                                      int countdownLeft, int countdownTop);
// The pictures that rate a finished run.
std::array<ui::Row, 3> endPictures(int perfectTop, int goodTop, int endTop);
// The countdown's one-second timer.
ui::Row countdownTimer();
// The background's helpers: the colour text, the one-shot start-up timer, the wallpaper tile.
std::array<ui::Row, 3> backgroundHelpers(const PlayerControls& controls, const char* wallpaper,
                                         int tileWidth, int tileHeight);

} // namespace player_rows

} // namespace quiz
