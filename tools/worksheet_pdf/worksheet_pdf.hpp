#pragma once
// A worksheet (tools/quiztool/worksheet.hpp) drawn as PDF with Qt's PDF writer, in a Japanese
// font embedded in the file. The only part of quiztool that uses Qt, built as a library that
// quiztool loads when it first draws a sheet (tools/quiztool/print_library.hpp): it starts a
// QGuiApplication on the offscreen platform (unless QT_QPA_PLATFORM names another) then, so
// quiztool's other commands never load nor start Qt.

#include "tools/quiztool/worksheet.hpp"

namespace quiz::worksheet_pdf {

// The PDF of the sheet on the paper, the answer key (when the sheet has one) on pages of its
// own after the questions.
quiztool::PdfOutcome drawWorksheet(const quiztool::Worksheet& sheet, quiztool::Paper paper);

} // namespace quiz::worksheet_pdf

// The library's entry point, looked up by name: drawWorksheet.
extern "C" __attribute__((visibility("default"))) quiztool::WorksheetPrinter
quiztoolWorksheetPrinter();
