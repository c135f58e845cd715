#pragma once
// The question editor (Form1) of sorena: a statement, marked right (○) or wrong (×) with two option
// buttons, an explanation and a picture name.

#include "core/window/design.hpp"

namespace quiz {

// Built once; the reference stays valid for the life of the program.
const ui::WindowDesign& trueFalseEditorDesign();

} // namespace quiz
