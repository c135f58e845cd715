#pragma once
// nobuta: the multiple-choice kind and editor bound to the shared shell.

#include "core/shell/program_assembly.hpp"
#include "kinds/multiple_choice/editor_design.hpp"
#include "kinds/multiple_choice/multiple_choice_editor.hpp"
#include "kinds/multiple_choice/multiple_choice_kind.hpp"
#include "kinds/multiple_choice/player_design.hpp"

namespace quiz {

struct MultipleChoiceProgram
    : ProgramAssembly<MultipleChoiceRecords, MultipleChoiceKind, MultipleChoiceEditor> {
    MultipleChoiceProgram(ui::Platform& platform, FileSystem& fs)
        : ProgramAssembly(ProgramId::Nobuta, multipleChoicePlayerDesign(),
                          multiple_choice_player::controls, nullptr, multipleChoiceEditorDesign(),
                          platform, fs) {}
};

} // namespace quiz
