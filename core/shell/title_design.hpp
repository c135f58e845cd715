#pragma once
// The title window (Form4): the title picture with the two buttons that lead to the question
// editor and to the player window.

#include "core/records/program_files.hpp"
#include "core/window/control_id.hpp"
#include "core/window/design.hpp"

namespace quiz {

namespace title {
inline constexpr ui::ControlId make{"Command1"};  // 問題作成: to the question editor
inline constexpr ui::ControlId start{"Command2"}; // スタート: to the player window
} // namespace title

// The title window of `id`. The three programs share the layout and differ in caption,
// height and colours.
ui::WindowDesign titleDesign(ProgramId id);

} // namespace quiz
