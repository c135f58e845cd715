#pragma once
// What the pictures are drawn with: the fonts, canvases at the scale being drawn, and text
// drawn as outlines (so that no font setting of the machine changes its pixels).

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace quiz::assetgen {

// The font families the pictures are drawn in; nothing is drawn without them.
inline const QString kPropGothic = QStringLiteral("IPAPGothic");
inline const QString kGothic = QStringLiteral("IPAGothic");
inline const QString kRounded = QStringLiteral("MotoyaLMaru");

// `family` at a large pixel size, with no hinting and no other family standing in for a glyph.
QFont exactFont(const QString& family, bool bold);

// Device pixels to a logical pixel of the pictures being drawn: 1, or 2 for the "@2x" set.
// The pictures are laid out in logical pixels; a painter on a canvas of ratio 2 draws every
// outline twice as finely.
void setPictureScale(double scale);

// A picture of `w` by `h` logical pixels at the scale being drawn, filled with `ground`.
QImage canvas(int w, int h, const QColor& ground);

// Smooth edges, text and scaled pictures.
void antialiased(QPainter& p);

// The outline of `text` scaled to fill `box` and centred on its ink. When the text is too wide
// for the box's height, the glyphs may be drawn up to `maxStretch` times taller than usual.
QPainterPath fittedText(const QString& text, const QFont& font, const QRectF& box,
                        double maxStretch = 1.0);

// How a text is painted (paintText).
struct TextLook {
    QColor fillTop;
    QColor fillBottom;
    QColor outline;
    double outlineWidth; // the part visible outside the glyphs
    QColor shadow;
    QPointF shadowOffset;
};

// Shadow, then an outline that shows only outside the glyphs, then a vertical gradient fill.
void paintText(QPainter& p, const QPainterPath& path, const TextLook& look);

} // namespace quiz::assetgen
