#pragma once
// The menu bar of the player window: restart, a run over the questions missed, the editor,
// the options (question limit, show-answer switch, answer time, background; in torema also
// the judging of typed answers) and the end of the program.

#include "core/records/program_files.hpp"
#include "core/window/design.hpp"

#include <vector>

namespace quiz {

// The menu bar item that starts a run over the questions missed in the last finished run;
// disabled until such a run has ended with a wrong or timed-out answer.
inline constexpr const char* kReviewMissedItem = "mnumiss";

// The menu tree of the player window of `id`. The tree is the same in every program but for
// the name of the options item ("mnuoption" in torema, "mnuop" in the other two).
std::vector<ui::MenuDesign> playerMenu(ProgramId id);

} // namespace quiz
