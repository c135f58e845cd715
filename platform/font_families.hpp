#pragma once
// Whether a font family is installed, asked by the name the designs use.

#include <QString>

namespace quiz::qt {

// True when a font whose family names include `family` is installed. Asked of fontconfig by
// name: Qt's font database lists a family under one of its names only (under a Japanese
// locale the Japanese one, "IPA Pゴシック" for IPAPGothic), so a look-up in its list depends on
// the locale.
bool familyInstalled(const QString& family);

} // namespace quiz::qt
