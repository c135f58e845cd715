#pragma once
// The player window (Form2) of sorena: a statement, answered with the buttons "○" and "×".

#include "core/window/design.hpp"

namespace quiz {

// Built once; the reference stays valid for the life of the program.
const ui::WindowDesign& trueFalsePlayerDesign();

} // namespace quiz
