#pragma once
// The question editor (Form1) of nobuta: a question, three choices, the number of the correct one,
// a picture name and an explanation.

#include "core/editor/editor_design.hpp"
#include "core/window/design.hpp"

namespace quiz {

namespace multiple_choice_editor {
using ui::ControlId;
inline constexpr ControlId nameBox{"Text9"};
inline constexpr ControlId probeBox{"Text11"};
inline constexpr ControlId questionBox{"Text1"};
inline constexpr ControlId choice1Box{"Text3"};
inline constexpr ControlId choice2Box{"Text4"};
inline constexpr ControlId choice3Box{"Text5"};
inline constexpr ControlId correctBox{"Text2"}; // the number of the correct choice, 1 to 3
inline constexpr ControlId pictureBox{"Text8"};
inline constexpr ControlId explanationBox{"Text10"};
inline constexpr ControlId next{"Command6"};
inline constexpr ControlId previous{"Command7"};

inline constexpr EditorControls controls = editorControls(nameBox, probeBox, next, previous);
} // namespace multiple_choice_editor

// Built once; the reference stays valid for the life of the program.
const ui::WindowDesign& multipleChoiceEditorDesign();

} // namespace quiz
