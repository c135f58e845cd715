/*
 * Draws three wallpaper tiles on flat grounds. Two of them fit a word into a box and colour it
 * with paintText: the first puts a stepped extrusion behind the letters, the third gives them a
 * shadow. The middle tile draws a ring and a cross, each over a grey copy shifted down and to the
 * right.
 */
#include "wall_tiles.hpp"

#include "drawing.hpp"

#include <QPen>

namespace quiz::assetgen {

namespace {

const QColor kTileBlue(0, 128, 255);

} // namespace

QImage wallTorema() {
    QImage img = canvas(140, 48, kTileBlue);
    QPainter p(&img);
    antialiased(p);
    const double depth = 4;
    // Margins of 5 and 4 pixels, with `depth` pixels kept free on the right and bottom for the
    // extrusion: a 126 × 36 box.
    const QRectF box(5, 4, 140 - 10 - depth, 48 - 8 - depth);
    const QPainterPath face = fittedText(QStringLiteral("torema"), exactFont(kRounded, true), box);
    // The extrusion: copies of the letters stepping down and to the right, darkest at the back.
    for (double d = depth; d > 0; d -= 0.5) {
        const QColor c = d == depth ? QColor(90, 36, 0) : QColor(170, 76, 0);
        p.setPen(QPen(c, 1.0));
        p.setBrush(c);
        p.drawPath(face.translated(d, d));
    }
    paintText(p, face,
              {QColor(255, 214, 110), QColor(255, 130, 0), QColor(150, 60, 0), 0.6,
               QColor(0, 0, 0, 0), QPointF(0, 0)});
    return img;
}

QImage wallSorena() {
    QImage img = canvas(105, 39, QColor(208, 208, 208));
    QPainter p(&img);
    antialiased(p);
    const QPointF ring(30, 19.5);
    const QPointF cross(76, 19.5);
    const double arm = 10.5;
    auto paintCross = [&](QPointF c, const QColor& colour) {
        p.setPen(QPen(colour, 5.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(-arm, -arm), c + QPointF(arm, arm));
        p.drawLine(c + QPointF(-arm, arm), c + QPointF(arm, -arm));
    };
    // A faint shade below and to the right, then the marks themselves.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(160, 160, 160), 5.5));
    p.drawEllipse(ring + QPointF(1.2, 1.2), 13, 13);
    paintCross(cross + QPointF(1.2, 1.2), QColor(160, 160, 160));
    p.setPen(QPen(QColor(255, 136, 0), 5.5));
    p.drawEllipse(ring, 13, 13);
    paintCross(cross, QColor(112, 112, 112));
    return img;
}

QImage wallNobuta() {
    QImage img = canvas(121, 50, kTileBlue);
    QPainter p(&img);
    antialiased(p);
    const QPointF shadow(2.5, 2.5);
    // The right and bottom margins also give up the shadow offset, so the shadow stays inside the
    // tile.
    const QRectF box(5, 5, 121 - 10 - shadow.x(), 50 - 10 - shadow.y());
    const QPainterPath face =
        fittedText(QStringLiteral("nobuta"), exactFont(kPropGothic, true), box, 1.1);
    paintText(p, face,
              {QColor(255, 255, 255), QColor(236, 240, 246), QColor(0, 0, 0, 0), 0.0,
               QColor(96, 100, 110), shadow});
    return img;
}

} // namespace quiz::assetgen
