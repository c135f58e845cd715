#pragma once
// torema put together: the free-answer kind and editor bound to the shared shell.

#include "core/editor/question_editor.hpp"
#include "core/shell/program.hpp"
#include "core/shell/title_design.hpp"
#include "kinds/free_answer/editor_design.hpp"
#include "kinds/free_answer/free_answer_editor.hpp"
#include "kinds/free_answer/free_answer_kind.hpp"
#include "kinds/free_answer/player_design.hpp"

namespace quiz {

struct ToremaProgram {
    ToremaProgram(ui::Platform& platform, FileSystem& fs)
        : program(ProgramParts{programProfile(ProgramId::Torema), titleWindow,
                               freeAnswerPlayerDesign(), &pictureWindowDesign(), kind},
                  platform, fs),
          editor(EditorSetup{freeAnswerEditorDesign(), editorKind, platform, fs, program.header(),
                             program.profile().files.header, program.profile().applicationTitle,
                             program}) {
        program.setEditor(&editor);
    }

    FreeAnswerRecords records;
    FreeAnswerKind kind{records};
    FreeAnswerEditor editorKind{records};
    ui::WindowDesign titleWindow = titleDesign(ProgramId::Torema);
    Program program;
    QuestionEditor editor;
};

} // namespace quiz
