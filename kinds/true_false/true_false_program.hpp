#pragma once
// sorena: the true/false kind and editor bound to the shared shell.

#include "core/shell/program_assembly.hpp"
#include "kinds/true_false/editor_design.hpp"
#include "kinds/true_false/player_design.hpp"
#include "kinds/true_false/true_false_editor.hpp"
#include "kinds/true_false/true_false_kind.hpp"

namespace quiz {

struct TrueFalseProgram : ProgramAssembly<TrueFalseRecords, TrueFalseKind, TrueFalseEditor> {
    TrueFalseProgram(ui::Platform& platform, FileSystem& fs)
        : ProgramAssembly(ProgramId::Sorena, trueFalsePlayerDesign(), true_false_player::controls,
                          nullptr, trueFalseEditorDesign(), platform, fs) {}
};

} // namespace quiz
