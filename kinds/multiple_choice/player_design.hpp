#pragma once
// The player window (Form2) of nobuta: a question with three choices in a list.

#include "core/window/design.hpp"

namespace quiz {

// Built once; the reference stays valid for the life of the program.
const ui::WindowDesign& multipleChoicePlayerDesign();

} // namespace quiz
