#pragma once
// torema: the free-answer kind and editor bound to the shared shell.

#include "core/shell/program_assembly.hpp"
#include "kinds/free_answer/editor_design.hpp"
#include "kinds/free_answer/free_answer_editor.hpp"
#include "kinds/free_answer/free_answer_kind.hpp"
#include "kinds/free_answer/player_design.hpp"

namespace quiz {

struct FreeAnswerProgram : ProgramAssembly<FreeAnswerRecords, FreeAnswerKind, FreeAnswerEditor> {
    FreeAnswerProgram(ui::Platform& platform, FileSystem& fs)
        : ProgramAssembly(ProgramId::Torema, freeAnswerPlayerDesign(), free_answer_player::controls,
                          &pictureWindowDesign(), freeAnswerEditorDesign(), platform, fs) {}
};

} // namespace quiz
