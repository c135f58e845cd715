#pragma once
// The question editor (Form1) of nobuta: a question, three choices, the number of the correct one,
// a picture name and an explanation.

#include "core/window/design.hpp"

namespace quiz {

// Built once; the reference stays valid for the life of the program.
const ui::WindowDesign& multipleChoiceEditorDesign();

} // namespace quiz
