#pragma once
// Whether a font family is installed, asked by the name the designs use, and its file.

#include <QString>

namespace quiz::qt {

// The file of the first font whose family names include `family`; empty when none is
// installed. Asked of fontconfig by name: Qt's font database lists a family under one of its
// names only (under a Japanese locale the Japanese one, "IPA Pゴシック" for IPAPGothic), so a
// look-up in its list depends on the locale.
QString familyFile(const QString& family);

// True when a font whose family names include `family` is installed.
inline bool familyInstalled(const QString& family) {
    return !familyFile(family).isEmpty();
}

} // namespace quiz::qt
