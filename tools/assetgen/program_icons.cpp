/*
 * Draws the three program icons at any requested pixel size on a transparent square. Each function
 * builds a Grid that maps a 32-unit design onto the size, paints with antialiasing, and at 16
 * pixels or below switches to hand-placed whole-pixel shapes. The last two icons share a rounded
 * plate with a vertical gradient, drawn by paintPlate, while the first draws its own speech bubble
 * instead. Digits are turned into paths by fittedText with a font from exactFont, and are filled
 * like any other shape.
 */
#include "program_icons.hpp"

#include "drawing.hpp"

#include <QLinearGradient>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace quiz::assetgen {

namespace {

// Maps design units to pixels with scale = size / 32; at 48 pixels the scale is 1.5, so 6 units
// become 9 pixels.
struct Grid {
    double scale;
    explicit Grid(int size) : scale(size / 32.0) {}
    // A plain product with no rounding, so edges may fall between pixels; use snap where an edge
    // must be sharp.
    double operator()(double units) const { return units * scale; }
    // A length in pixels, never thinner than `minPx`.
    double px(double units, double minPx) const { return std::max(minPx, units * scale); }
    // A coordinate rounded to the pixel grid.
    double snap(double units) const { return std::round(units * scale); }
};

QImage iconCanvas(int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// The rectangle is inset by half a pixel so a 1-pixel border lies on pixel centres. The corner
// radius is at least 2: at 16 pixels g(6) is 3, at 256 it is 48.
QPainterPath plate(const Grid& g, int size) {
    QPainterPath path;
    const double r = std::max(2.0, g(6));
    path.addRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), r, r);
    return path;
}

void paintPlate(QPainter& p, const Grid& g, int size, const QColor& top, const QColor& bottom,
                const QColor& border) {
    QLinearGradient fill(0, 0, 0, size);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    // The border is 1 pixel at 16 and below, otherwise 1.2 units but not under 1 pixel: 1.2 at 32
    // pixels, 2.4 at 64.
    p.setPen(QPen(border, size <= 16 ? 1.0 : g.px(1.2, 1.0)));
    p.setBrush(fill);
    p.drawPath(plate(g, size));
}

} // namespace

QImage iconTorema(int size) {
    QImage img = iconCanvas(size);
    QPainter p(&img);
    antialiased(p);
    const Grid g(size);
    // From 48 pixels up the bubble ends higher (22.5 units instead of 24) and the letter moves one
    // unit left, leaving room for the pencil.
    const bool detail = size >= 48;

    // The speech bubble, with its tail at the lower left.
    const double bottom = detail ? 22.5 : 24;
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(g(1), g(2), g(30), g(bottom - 2)), g(7), g(7));
    QPainterPath tail;
    tail.moveTo(g(7), g(bottom - 3));
    tail.lineTo(g(4.5), g(30.5));
    tail.lineTo(g(15), g(bottom - 3));
    tail.closeSubpath();
    // Uniting the tail with the bubble gives one outline, so the border runs around both without a
    // line where they meet.
    bubble = bubble.united(tail);
    QLinearGradient fill(0, 0, 0, g(bottom));
    fill.setColorAt(0, QColor(255, 176, 64));
    fill.setColorAt(1, QColor(238, 104, 16));
    p.setPen(QPen(QColor(140, 56, 0), g.px(1.2, 1.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(bubble);

    // The letter ト in white: a stem and a short stroke off its middle.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    if (size <= 16) {
        // Too small for smooth strokes: whole pixels, the short stroke as a two-pixel staircase.
        p.setRenderHint(QPainter::Antialiasing, false);
        // Pixel coordinates laid out for a 16-pixel canvas.
        p.drawRect(QRect(6, 3, 2, 7));
        p.drawRect(QRect(8, 5, 2, 2));
        p.drawRect(QRect(10, 6, 2, 2));
    } else {
        // Snapped so the stem's edges land on pixel boundaries: at 32 pixels the stem is
        // round(3.6) = 4 pixels wide and starts at x = 12.
        const double stemW = g.snap(3.6);
        const double stemX = g.snap(detail ? 11 : 12);
        const double stemTop = g.snap(5.5);
        const double stemBottom = g.snap(bottom - 4);
        p.drawRect(QRectF(stemX, stemTop, stemW, stemBottom - stemTop));
        // The short stroke leaves the stem 36 % of the way down. It starts on the stem's centre
        // line, so its flat cap is hidden inside the stem.
        const double mid = stemTop + (stemBottom - stemTop) * 0.36;
        p.setPen(QPen(Qt::white, g(3.2), Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(stemX + stemW * 0.5, mid),
                   QPointF(stemX + stemW + g(6.5), mid + g(4.2)));
    }

    if (detail) {
        // A pencil writing into the bubble from the lower right.
        p.save();
        // In the pencil's own coordinates the x axis runs along it, with the point at negative x
        // and the far end of the body at positive x. Rotating by -45 degrees tilts that axis up to
        // the right.
        p.translate(g(22.5), g(24.5));
        p.rotate(-45);
        const double w = g(5);
        const QRectF body(-g(1), -w / 2, g(11), w);
        const QPen edge(QColor(30, 40, 70), g.px(0.7, 1.0), Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin);
        p.setPen(edge);
        QLinearGradient paint(0, -w / 2, 0, w / 2);
        paint.setColorAt(0, QColor(120, 180, 255));
        paint.setColorAt(1, QColor(30, 90, 210));
        p.setBrush(paint);
        p.drawRect(body);
        p.setBrush(QColor(255, 150, 170));
        // A pink band just past the end of the body, which stops at g(10).
        p.drawRect(QRectF(g(10), -w / 2, g(3), w));
        p.setBrush(QColor(250, 220, 170));
        // The wooden cone from the back of the body to the point; the dark triangle below shares
        // the same point and marks the lead.
        p.drawPolygon(QPolygonF({{-g(1), -w / 2}, {-g(6), 0}, {-g(1), w / 2}}));
        p.setBrush(QColor(40, 40, 50));
        p.drawPolygon(QPolygonF({{-g(4.3), -w * 0.17}, {-g(6), 0}, {-g(4.3), w * 0.17}}));
        // Drops the translation and rotation, so nothing drawn later inherits them.
        p.restore();
    }
    return img;
}

QImage iconSorena(int size) {
    QImage img = iconCanvas(size);
    QPainter p(&img);
    antialiased(p);
    const Grid g(size);
    paintPlate(p, g, size, QColor(255, 255, 255), QColor(222, 234, 246), QColor(70, 100, 150));

    // At 16 pixels the ring and cross use fixed pixel values; above that, grid units (a 7.6-pixel
    // stroke at 64 pixels).
    const double stroke = size <= 16 ? 2.0 : g(3.8);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(226, 36, 36), stroke));
    const QPointF ring = size <= 16 ? QPointF(6, 6) : QPointF(g(11.5), g(11.5));
    const double r = size <= 16 ? 3.0 : g(6.8);
    p.drawEllipse(ring, r, r);

    p.setPen(QPen(QColor(24, 84, 214), stroke, Qt::SolidLine, Qt::FlatCap));
    const QPointF cross = size <= 16 ? QPointF(11, 11) : QPointF(g(21.5), g(21.5));
    const double arm = size <= 16 ? 2.8 : g(5.6);
    // Two diagonals of half-length `arm` through the centre; the flat caps end each line exactly
    // at that length.
    p.drawLine(cross + QPointF(-arm, -arm), cross + QPointF(arm, arm));
    p.drawLine(cross + QPointF(-arm, arm), cross + QPointF(arm, -arm));
    return img;
}

QImage iconNobuta(int size) {
    QImage img = iconCanvas(size);
    QPainter p(&img);
    antialiased(p);
    const Grid g(size);
    paintPlate(p, g, size, QColor(255, 252, 236), QColor(246, 232, 196), QColor(150, 110, 40));

    const QColor marks[] = {QColor(232, 60, 40), QColor(40, 160, 60), QColor(30, 100, 220)};
    // Below 32 pixels the marks are too small for a readable digit, so only the coloured marks are
    // drawn.
    const bool digits = size >= 32;
    // Digits are drawn as outlines, like every other text here, so that no font setting of the
    // machine (hinting, antialiasing) changes their pixels.
    const QFont font = exactFont(kGothic, true);
    for (int row = 0; row < 3; ++row) {
        // Rows are laid out in whole pixels so that small sizes stay crisp.
        const double pitch = size <= 16 ? 4 : g(8.5);
        // At 16 pixels the rows start at y = 2, 6 and 10 with 3-pixel squares; at 64 pixels the
        // pitch is 17, the tops are 7, 24 and 41, and the marks are 14 pixels across.
        const double top = size <= 16 ? 2 + row * pitch : g(3.5) + row * pitch;
        const double h = size <= 16 ? 3 : g(7);
        const QRectF mark(size <= 16 ? 2 : g(3.5), top, h, h);
        p.setPen(Qt::NoPen);
        p.setBrush(marks[row]);
        if (size <= 16) {
            p.drawRect(mark);
        } else {
            p.drawEllipse(mark);
        }
        if (digits) {
            // The digit fills a centred square 62 % of the mark: about 8.7 pixels in a 14-pixel
            // mark.
            const double ink = h * 0.62;
            const QRectF box(mark.center() - QPointF(ink / 2, ink / 2), QSizeF(ink, ink));
            p.setBrush(Qt::white);
            p.drawPath(fittedText(QString::number(row + 1), font, box));
        }
        // The bar is 1 pixel at 16; above that it is snapped and at least 2 pixels, so 5 pixels at
        // 64 (round(5.2)).
        const double barH = size <= 16 ? 1 : std::max(2.0, g.snap(2.6));
        const double barLeft = size <= 16 ? 7 : g(13);
        const double smallRight[] = {14, 12, 10};
        // Each row's bar is 3 units shorter than the one above; at 16 pixels the right ends are
        // 14, 12 and 10.
        const double barRight = size <= 16 ? smallRight[row] : g(28.5 - 3 * row);
        p.setBrush(QColor(90, 84, 76));
        // The top is rounded so the bar starts on a whole pixel row while staying centred on its
        // mark.
        p.drawRect(QRectF(barLeft, std::round(top + h / 2 - barH / 2), barRight - barLeft, barH));
    }
    return img;
}

} // namespace quiz::assetgen
