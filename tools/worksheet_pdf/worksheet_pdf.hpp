#pragma once
// A worksheet (tools/quiztool/worksheet.hpp) drawn as PDF with Qt's PDF writer, in a Japanese
// font embedded in the file. The only part of quiztool that uses Qt: it starts a
// QGuiApplication on the offscreen platform (unless QT_QPA_PLATFORM names another) the first
// time it draws, so quiztool's other commands never start Qt.

#include "tools/quiztool/worksheet.hpp"

namespace quiz::worksheet_pdf {

// The PDF of the sheet on the paper, the answer key (when the sheet has one) on pages of its
// own after the questions.
quiztool::PdfOutcome drawWorksheet(const quiztool::Worksheet& sheet, quiztool::Paper paper);

} // namespace quiz::worksheet_pdf
