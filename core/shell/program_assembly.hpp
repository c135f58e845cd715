#pragma once
// A program put together: its current records, its kind of question and its editor kind,
// bound to the shared shell and editor frame.

#include "core/editor/question_editor.hpp"
#include "core/shell/program.hpp"
#include "core/shell/title_design.hpp"

#include <string>
#include <vector>

namespace quiz {

// The paths of a kind's question files, the question file first.
inline std::vector<std::string> questionFiles(const FieldTable& table) {
    std::vector<std::string> paths;
    for (const QuestionFile& f : table.files)
        paths.emplace_back(f.path);
    return paths;
}

template <typename Records, typename Kind, typename EditorKindT> struct ProgramAssembly {
    ProgramAssembly(ProgramId id, const ui::WindowDesign& playerDesign,
                    const PlayerControls& playerControls, const ui::WindowDesign* pictureDesign,
                    const ui::WindowDesign& editorDesign, ui::Platform& platform, FileSystem& fs)
        : titleWindow(titleDesign(id)),
          program(ProgramParts{programProfile(id), titleWindow, playerDesign, playerControls,
                               pictureDesign, kind, questionFiles(editorKind.table())},
                  platform, fs),
          editor(EditorSetup{editorDesign, editorKind, platform, fs, program.header(),
                             program.profile().files.header, program.profile().applicationTitle,
                             program}) {
        program.setEditor(&editor);
    }

    Records records; // the program's current records, shared by its windows
    Kind kind{records};
    EditorKindT editorKind{records};
    ui::WindowDesign titleWindow;
    Program program;
    QuestionEditor editor;
};

} // namespace quiz
