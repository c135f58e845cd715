#pragma once
// The question editor (Form1) of torema: a question, up to three accepted answers, a picture name
// and an explanation, with an input-mode button beside the boxes for the question and the answers.

#include "core/window/design.hpp"

namespace quiz {

// Built once; the reference stays valid for the life of the program.
const ui::WindowDesign& freeAnswerEditorDesign();

} // namespace quiz
