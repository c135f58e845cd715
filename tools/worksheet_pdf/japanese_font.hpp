#pragma once
// The font a worksheet is drawn in: IPA Gothic, loaded from its own file, so that what the
// machine's font settings prefer for Japanese does not change the sheet.

#include <QString>

#include <optional>

namespace quiz::worksheet_pdf {

// The family name under which Qt knows IPA Gothic once loaded; nothing when its file is not
// installed or its glyphs do not cover Japanese text. Needs a QGuiApplication.
std::optional<QString> japaneseFamily();

} // namespace quiz::worksheet_pdf
