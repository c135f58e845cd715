#pragma once
// The printer of a build with Qt: the library that draws worksheets (tools/worksheet_pdf,
// built as quiztool_print.so) is loaded the first time a sheet is drawn, so that quiztool's
// other commands never load Qt and its libraries.

#include "tools/quiztool/worksheet.hpp"

namespace quiztool {

// Draws the sheet with the library, found beside the program (a build tree) or where it is
// installed; when it cannot be loaded, PdfProblem::NoDrawingLibrary and why.
PdfOutcome drawWithPrintLibrary(const Worksheet& sheet, Paper paper);

} // namespace quiztool
