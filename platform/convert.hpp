#pragma once
// Conversions between the window model and Qt: twips and pixels, colours, fonts and texts.

#include "core/window/colour.hpp"
#include "core/window/design.hpp"

#include <QColor>
#include <QFont>
#include <QString>

#include <string>
#include <string_view>

namespace quiz::qt {

// Twips to pixels and back for a screen of the given logical resolution (96 dpi: 15 twips to
// a pixel), for a window drawn at `zoom` times its designed size (1 but on a screen too small
// for the window).
class Scale {
public:
    explicit Scale(double logicalDpi = 96.0, double zoom = 1.0)
        : dpi_(logicalDpi > 0 ? logicalDpi : 96.0), zoom_(zoom > 0 ? zoom : 1.0) {}
    // The scale of the primary screen (96 dpi when there is none).
    static Scale ofPrimaryScreen();
    // The same screen, with the window drawn at `zoom` times its designed size.
    Scale zoomed(double zoom) const { return Scale(dpi_, zoom); }
    double zoom() const { return zoom_; }

    int pixels(int twips) const;
    int twips(int pixels) const;
    // A font of a design as this window shows it.
    QFont font(const ui::Font& font) const;

private:
    double dpi_;
    double zoom_;
};

// A colour as Qt shows it; the two desktop colours come from the application palette.
QColor toQColor(ui::Colour colour);

// The installed family that stands in for a family named by a design.
QString installedFamily(const std::string& designFamily);
QFont toQFont(const ui::Font& font);

inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Texts keep CR LF line ends; Qt widgets use LF.
QString toWidgetText(const std::string& text);
std::string fromWidgetText(const QString& text);

} // namespace quiz::qt
