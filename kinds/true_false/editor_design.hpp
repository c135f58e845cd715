#pragma once
// The question editor (Form1) of sorena: a statement, marked right (○) or wrong (×) with two option
// buttons, an explanation and a picture name.

#include "core/editor/editor_design.hpp"
#include "core/window/design.hpp"

namespace quiz {

namespace true_false_editor {
using ui::ControlId;
inline constexpr ControlId nameBox{"Text9"};
inline constexpr ControlId probeBox{"Text2"};
inline constexpr ControlId questionBox{"Text1"};
inline constexpr ControlId explanationBox{"Text10"};
inline constexpr ControlId pictureBox{"Text8"};
// The answer: ○ and ×.
inline constexpr ControlId rightOption{"Option1(0)"};
inline constexpr ControlId wrongOption{"Option1(1)"};
inline constexpr ControlId next{"Command6"};
inline constexpr ControlId previous{"Command7"};

inline constexpr EditorControls controls = editorControls(nameBox, probeBox, next, previous);
} // namespace true_false_editor

// Built once; the reference stays valid for the life of the program.
const ui::WindowDesign& trueFalseEditorDesign();

} // namespace quiz
