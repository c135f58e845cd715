#pragma once
// The menu bar of the player window: restart, a run over the questions missed, the editor,
// the options (question limit, show-answer switch, answer time, background; in torema also
// the judging of typed answers) and the end of the program.

#include "core/records/program_files.hpp"
#include "core/window/control_id.hpp"
#include "core/window/design.hpp"

#include <array>
#include <vector>

namespace quiz {

// The items the rules act on. Items that only open a submenu have no handle.
namespace menu {
using ui::ControlId;

inline constexpr ControlId restart{"mnurestart"};
// The menu bar item that starts a run over the questions missed in the last finished run;
// disabled until such a run has ended with a wrong or timed-out answer.
inline constexpr ControlId reviewMissed{"mnumiss"};
inline constexpr ControlId make{"mnumake"};
inline constexpr ControlId end{"mnuend"};

// 問題数: a limit of questions per run, or all of them.
struct NumberItem {
    ControlId item;
    int value;
};
inline constexpr std::array<NumberItem, 5> questionLimits{{{ControlId{"mnu10"}, 10},
                                                           {ControlId{"mnu20"}, 20},
                                                           {ControlId{"mnu30"}, 30},
                                                           {ControlId{"mnu50"}, 50},
                                                           {ControlId{"mnu100"}, 100}}};
inline constexpr ControlId allQuestions{"mnuall"};
// 正解表示.
inline constexpr ControlId showAnswerOn{"mnuon"};
inline constexpr ControlId showAnswerOff{"mnuoff"};
// 回答時間 in seconds; 0 is no limit.
inline constexpr std::array<NumberItem, 7> answerTimes{{{ControlId{"mnu5s"}, 5},
                                                        {ControlId{"mnu10s"}, 10},
                                                        {ControlId{"mnu15s"}, 15},
                                                        {ControlId{"mnu20s"}, 20},
                                                        {ControlId{"mnu30s"}, 30},
                                                        {ControlId{"mnu60s"}, 60},
                                                        {ControlId{"mnunl"}, 0}}};
// 背景: the fixed colours, each with the mode name the settings file stores, its caption and
// the colour it paints (&H00BBGGRR); then the others.
struct ColourItem {
    ControlId item;
    const char* mode;
    const char* caption;
    ui::Colour colour;
};
inline constexpr std::array<ColourItem, 4> fixedColours{
    {{ControlId{"mnured"}, "red", "赤", palette::red},
     {ControlId{"mnublue"}, "blue", "青", palette::darkBlue},
     {ControlId{"mnugreen"}, "green", "緑", palette::teal},
     {ControlId{"mnublack"}, "black", "黒", palette::black}}};
inline constexpr ControlId changeColour{"mnuchange"};
inline constexpr ControlId storedColour{"mnusettei"};
inline constexpr ControlId pictureFile{"mnufile"};
inline constexpr ControlId wallpaper{"mnuwall"};
// 判定 (torema only).
inline constexpr ControlId judging{"mnuhantei"};
inline constexpr ControlId exactJudging{"mnugenmitsu"};
inline constexpr ControlId gentleJudging{"mnuyuruyaka"};
} // namespace menu

// The menu tree of the player window of `id`. The tree is the same in every program but for
// the name of the options item ("mnuoption" in torema, "mnuop" in the other two).
std::vector<ui::MenuDesign> playerMenu(ProgramId id);

} // namespace quiz
