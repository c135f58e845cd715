/*
 * Draws picture assets with Qt. canvas makes an image at the logical size times the scale held in
 * this file, and marks it with that device pixel ratio so painters keep working in logical pixels.
 * fittedText turns a string into an outline path scaled into a box, and paintText draws such a
 * path in three passes. The scale starts at 1 and is read only when canvas is called, so
 * setPictureScale must come before the canvases of a set.
 */
#include "drawing.hpp"

#include <QLinearGradient>
#include <QPen>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace quiz::assetgen {

namespace {

// Shared by every canvas made after it is set.
double pictureScale = 1;

} // namespace

QFont exactFont(const QString& family, bool bold) {
    QFont f;
    f.setFamilies({family});
    // The size only sets how finely the glyph outlines are traced; fittedText rescales the path to
    // its box anyway.
    f.setPixelSize(200);
    f.setBold(bold);
    // NoFontMerging leaves a missing glyph missing rather than letting another family draw it.
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoFontMerging));
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void setPictureScale(double scale) {
    pictureScale = scale;
}

QImage canvas(int w, int h, const QColor& ground) {
    const double s = pictureScale;
    // For example, 300 by 80 logical pixels at scale 2 gives a 600 by 160 image with ratio 2.
    QImage img(static_cast<int>(std::lround(w * s)), static_cast<int>(std::lround(h * s)),
               QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(s);
    img.fill(ground);
    return img;
}

void antialiased(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QPainterPath fittedText(const QString& text, const QFont& font, const QRectF& box,
                        double maxStretch) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    // sx fits both sides; sy may grow past sx up to maxStretch but never past the box height. Ink
    // 400×100 in a 200×100 box with maxStretch 1.5 gives sx 0.5 and sy min(1, 0.75) = 0.75.
    const double sx = std::min(box.width() / ink.width(), box.height() / ink.height());
    const double sy = std::min(box.height() / ink.height(), sx * maxStretch);
    QTransform t;
    // Points go through these steps last to first: the ink centre moves to the origin, is scaled,
    // then moves to the box centre.
    t.translate(box.center().x(), box.center().y());
    t.scale(sx, sy);
    t.translate(-ink.center().x(), -ink.center().y());
    return t.map(path);
}

void paintText(QPainter& p, const QPainterPath& path, const TextLook& look) {
    const QRectF ink = path.boundingRect();
    // A zero-width QPen would still draw a one-pixel line, so no outline means no pen at all.
    auto edge = [&](const QColor& colour) {
        return look.outlineWidth > 0
                   ? QPen(colour, 2 * look.outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                   : QPen(Qt::NoPen);
    };
    // The shadow gets the outline's pen too, so it covers as much as the outline does.
    p.setPen(edge(look.shadow));
    p.setBrush(look.shadow);
    p.drawPath(path.translated(look.shadowOffset));

    // The stroke is twice outlineWidth and centred on the glyph edge; the fill drawn afterwards
    // hides the inner half.
    if (look.outlineWidth > 0) {
        p.setPen(edge(look.outline));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }

    // The gradient spans the unshifted ink from top to bottom.
    QLinearGradient fill(0, ink.top(), 0, ink.bottom());
    fill.setColorAt(0, look.fillTop);
    fill.setColorAt(1, look.fillBottom);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
}

} // namespace quiz::assetgen
