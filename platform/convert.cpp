/*
 * Converts between the window model and Qt. Scale maps twips to pixels through the logical dpi and
 * zoom, and back. Colours map design values to QColor, using the application palette for the two
 * system colours. Design font families are mapped to installed ones. Line ends switch between the
 * model's CR LF and the widgets' LF.
 */
#include "platform/convert.hpp"

#include "platform/font_families.hpp"

#include <QApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QStringList>

#include <cmath>

namespace quiz::qt {

Scale Scale::ofPrimaryScreen() {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return Scale(screen->logicalDotsPerInch());
    return Scale();
}

// At 96 dpi and zoom 1, 1500 twips give 1500 / 15 = 100 pixels; at 144 dpi, 150; at zoom 0.5 and
// 96 dpi, 50.
int Scale::pixels(int twips) const {
    return static_cast<int>(std::lround(twips / double(ui::kTwipsPerPixel) * dpi_ / 96.0 * zoom_));
}

// This is the inverse of pixels, but both round, so a round trip can be off by one.
int Scale::twips(int pixels) const {
    return static_cast<int>(std::lround(pixels * double(ui::kTwipsPerPixel) * 96.0 / dpi_ / zoom_));
}

QFont Scale::font(const ui::Font& font) const {
    QFont f = toQFont(font);
    // The size is changed only when zoomed: 9 points at zoom 0.8 become 7.2.
    if (zoom_ != 1.0)
        f.setPointSizeF(font.points * zoom_);
    return f;
}

QColor toQColor(ui::Colour colour) {
    if (colour.isSystem()) {
        // The window-text system colour maps to the palette's Text colour, and any other system
        // colour maps to Base.
        const QPalette palette = QApplication::palette();
        return colour.value == ui::Colour::kSystemWindowText ? palette.color(QPalette::Text)
                                                             : palette.color(QPalette::Base);
    }
    return QColor(int(colour.red()), int(colour.green()), int(colour.blue()));
}

namespace {

// The Japanese family nearest to a bold pop face among those installed.
QString popStandIn() {
    // The choice is made once per process: two preferred families if fontconfig finds them, else
    // the first smoothly scalable Japanese family, else a fixed name even when it is not
    // installed.
    static const QString chosen = [] {
        for (const char* preferred : {"MotoyaLMaru", "IPAPGothic"})
            if (familyInstalled(QString::fromLatin1(preferred)))
                return QString::fromLatin1(preferred);
        const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
        for (const QString& family : japanese)
            if (QFontDatabase::isSmoothlyScalable(family))
                return family;
        return QStringLiteral("IPAPGothic");
    }();
    return chosen;
}

} // namespace

QString installedFamily(const std::string& designFamily) {
    if (designFamily == ui::kGothic)
        return QStringLiteral("IPAPGothic");
    if (designFamily == ui::kRoundGothic)
        return QStringLiteral("MotoyaLMaru");
    if (designFamily == ui::kPop)
        return popStandIn();
    // Any other family name passes through unchanged.
    return toQString(designFamily);
}

QFont toQFont(const ui::Font& font) {
    QFont f(installedFamily(font.family));
    f.setPointSizeF(font.points);
    f.setBold(font.bold);
    return f;
}

QString toWidgetText(const std::string& text) {
    QString s = toQString(text);
    // CR LF is replaced first; otherwise each pair would turn into two LFs.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

std::string fromWidgetText(const QString& text) {
    QString s = text;
    // Pairs are collapsed before LF is expanded, so "a\r\nb" stays "a\r\nb" instead of becoming
    // "a\r\r\nb".
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return s.toStdString();
}

} // namespace quiz::qt
