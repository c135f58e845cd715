#pragma once
// sorena: the true/false kind and editor bound to the shared shell.

#include "core/shell/program_assembly.hpp"
#include "kinds/true_false/editor_design.hpp"
#include "kinds/true_false/player_design.hpp"
#include "kinds/true_false/true_false_editor.hpp"
#include "kinds/true_false/true_false_kind.hpp"

namespace quiz {

struct SorenaProgram : ProgramAssembly<TrueFalseRecords, TrueFalseKind, TrueFalseEditor> {
    SorenaProgram(ui::Platform& platform, FileSystem& fs)
        : ProgramAssembly(ProgramId::Sorena, trueFalsePlayerDesign(), nullptr,
                          trueFalseEditorDesign(), platform, fs) {}
};

} // namespace quiz
