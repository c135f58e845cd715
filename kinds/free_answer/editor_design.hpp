#pragma once
// The question editor (Form1) of torema: a question, up to three accepted answers, a picture name
// and an explanation, with an input-mode button beside the boxes for the question and the answers.

#include "core/editor/editor_design.hpp"
#include "core/window/design.hpp"

namespace quiz {

namespace free_answer_editor {
using ui::ControlId;
inline constexpr ControlId nameBox{"Text4"};
inline constexpr ControlId probeBox{"Text5"};
inline constexpr ControlId questionBox{"Text1"};
inline constexpr ControlId answer1Box{"Text2"};
inline constexpr ControlId answer2Box{"Text9"};
inline constexpr ControlId answer3Box{"Text10"};
inline constexpr ControlId pictureBox{"Text3"};
inline constexpr ControlId explanationBox{"Text8"};
inline constexpr ControlId next{"Command8"};
inline constexpr ControlId previous{"Command9"};
// The input-mode buttons (全角/英数) beside the question and answer boxes.
inline constexpr ControlId questionMode{"Command6"};
inline constexpr ControlId answer1Mode{"Command7"};
inline constexpr ControlId answer2Mode{"Command10"};
inline constexpr ControlId answer3Mode{"Command11"};

inline constexpr EditorControls controls = editorControls(nameBox, probeBox, next, previous);
} // namespace free_answer_editor

// Built once; the reference stays valid for the life of the program.
const ui::WindowDesign& freeAnswerEditorDesign();

} // namespace quiz
