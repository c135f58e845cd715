/*
 * Paints the 256-pixel title picture. A dark green radial ground inside a 28-pixel frame carries
 * five fir branches and the frame's shadow, all clipped to the inside; then the four gold frame
 * sides and the beads go on top. Each branch carries a seed. paintBranch grows four twigs from it
 * and draws in layers: back needles, then the woody stems, then front needles, so the stems look
 * set among the needles. Needle angles, lengths and colours come from Lcg, so each run gives the
 * same pixels.
 */
#include "title_picture.hpp"

#include "drawing.hpp"

#include <QLinearGradient>
#include <QPen>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace quiz::assetgen {

namespace {

// A tiny linear congruential generator with a fixed seed per use.
class Lcg {
public:
    explicit Lcg(std::uint32_t seed) : state_(seed) {}
    double next() {
        // Relies on unsigned 32-bit arithmetic wrapping modulo 2^32.
        state_ = state_ * 1664525u + 1013904223u;
        // The top 24 bits over 2^24 give a value from 0 up to but not including 1.
        return static_cast<double>(state_ >> 8) / 16777216.0;
    }
    // A value from lo up to but not including hi.
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    std::uint32_t state_;
};

// A zero vector gives (1, 0) rather than a division by zero.
QPointF unit(QPointF v) {
    const double len = std::hypot(v.x(), v.y());
    return len > 0 ? v / len : QPointF(1, 0);
}

// In Qt's y-down coordinates a positive angle turns clockwise on screen.
QPointF rotated(QPointF v, double degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    return {v.x() * std::cos(a) - v.y() * std::sin(a), v.x() * std::sin(a) + v.y() * std::cos(a)};
}

// Each colour channel is multiplied and clamped, and alpha is kept: 200 × 1.18 gives 236, while
// 240 × 1.18 = 283 is clamped to 255.
QColor scaled(const QColor& c, double factor) {
    auto ch = [factor](int v) {
        return std::clamp(static_cast<int>(std::lround(v * factor)), 0, 255);
    };
    return QColor(ch(c.red()), ch(c.green()), ch(c.blue()), c.alpha());
}

struct Branch {
    QPointF p0, c1, c2, p3; // a cubic Bézier stem from base to tip
    double needle;          // needle length at the middle of the stem
    double shade;           // 1 for the nearest branches, less for those further back
    std::uint32_t seed;
};

// The cubic Bernstein form: t = 0 gives p0 and t = 1 gives p3.
QPointF bezier(const Branch& b, double t) {
    const double u = 1 - t;
    return u * u * u * b.p0 + 3 * u * u * t * b.c1 + 3 * u * t * t * b.c2 + t * t * t * b.p3;
}

// The curve's derivative scaled to unit length, so callers can multiply it by a length in pixels.
QPointF bezierTangent(const Branch& b, double t) {
    const double u = 1 - t;
    return unit(3 * u * u * (b.c1 - b.p0) + 6 * u * t * (b.c2 - b.c1) + 3 * t * t * (b.p3 - b.c2));
}

// Approximates the arc length by the sum of 64 straight chords.
double stemLength(const Branch& b) {
    double len = 0;
    QPointF prev = b.p0;
    for (int i = 1; i <= 64; ++i) {
        const QPointF q = bezier(b, i / 64.0);
        len += std::hypot(q.x() - prev.x(), q.y() - prev.y());
        prev = q;
    }
    return len;
}

const QColor kNeedleGreens[] = {QColor(30, 92, 44),  QColor(42, 114, 54), QColor(54, 132, 62),
                                QColor(36, 104, 50), QColor(66, 148, 72), QColor(48, 124, 60)};

void paintNeedles(QPainter& p, const Branch& b, Lcg& rng, bool front) {
    const double len = stemLength(b);
    // One pair of needles about every 2.2 pixels of stem: a 110-pixel stem gives 50 steps and 51
    // positions.
    const int steps = static_cast<int>(len / 2.2);
    for (int i = 0; i <= steps; ++i) {
        // t runs from 0 at the base to 1 at the tip. The taper below is 0.8 at t = 0, about 0.97
        // at t = 0.5 and 0.45 at t = 1.
        const double t = static_cast<double>(i) / steps;
        const QPointF at = bezier(b, t);
        const QPointF dir = bezierTangent(b, t);
        // Shorter needles towards the tip, a little shorter right at the base.
        const double taper = (0.45 + 0.55 * std::sin(std::min(1.0, (1 - t) * 1.6) * 1.5707963)) *
                             (t < 0.06 ? 0.8 : 1.0);
        // One needle on each side of the stem, with the angle mirrored by the sign.
        for (int side = -1; side <= 1; side += 2) {
            // Front needles lie closer to the stem (38 to 52 degrees) than back ones (55 to 75
            // degrees) and are 72 % as long.
            const double angle = front ? rng.range(38, 52) : rng.range(55, 75);
            const double l = b.needle * taper * (front ? 0.72 : 1.0) * rng.range(0.85, 1.1);
            const QPointF d = rotated(dir, side * angle);
            // Each needle draws from rng in a fixed order, so adding, removing or reordering a
            // draw changes every needle after it.
            QColor c = kNeedleGreens[static_cast<int>(rng.next() * 6) % 6];
            c = scaled(c, b.shade * (front ? 1.18 : 0.9) * rng.range(0.92, 1.08));
            // Replaces the colour only after the random draws are made, so the sequence for later
            // needles stays the same.
            if (t > 0.93 && front) {
                c = scaled(QColor(100, 168, 84), b.shade); // fresh growth at the tip
            }
            p.setPen(QPen(c, front ? 1.5 : 1.7, Qt::SolidLine, Qt::RoundCap));
            // The needle starts 0.8 pixels off the stem's centre line and ends l pixels out; d has
            // unit length because dir does.
            p.drawLine(at + d * 0.8, at + d * l);
        }
    }
}

void paintStem(QPainter& p, const Branch& b, double baseWidth) {
    const int steps = 40;
    QPointF prev = b.p0;
    for (int i = 1; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const QPointF q = bezier(b, t);
        const double w = baseWidth * (1 - 0.7 * t);
        p.setPen(QPen(scaled(QColor(104, 72, 40), b.shade), w, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(prev, q);
        prev = q;
    }
}

// A side twig leaving the stem at `t`, bending gently towards the stem's direction.
Branch twig(const Branch& b, double t, int side, double lengthFactor, std::uint32_t seed) {
    // The first control point leaves at 42 degrees and the tip lies at 30 degrees; pulling the
    // second control point back along the stem direction bends the twig's end towards that
    // direction.
    const QPointF at = bezier(b, t);
    const QPointF dir = bezierTangent(b, t);
    const double len = stemLength(b) * lengthFactor;
    const QPointF out = rotated(dir, side * 42.0);
    const QPointF tip = at + rotated(dir, side * 30.0) * len;
    return {at,  at + out * (len * 0.35), tip - dir * (len * 0.3), tip, b.needle * 0.78, b.shade,
            seed};
}

void paintBranch(QPainter& p, const Branch& b) {
    Lcg rng(b.seed);
    std::vector<Branch> twigs;
    const double at[] = {0.22, 0.38, 0.54, 0.7};
    for (int i = 0; i < 4; ++i) {
        // Twigs sit at t = 0.22, 0.38, 0.54 and 0.7 on alternating sides, with lengths 0.42, 0.35,
        // 0.28 and 0.21 of the stem.
        twigs.push_back(twig(b, at[i], i % 2 == 0 ? 1 : -1, 0.42 - 0.07 * i, b.seed * 31 + i));
    }
    for (const Branch& t : twigs) {
        // Back needles of a twig use its seed and front needles seed + 7, so the two layers
        // differ.
        Lcg r(t.seed);
        paintNeedles(p, t, r, false);
    }
    // The main stem's back and front passes share one generator, so the front pass continues the
    // sequence where the back pass stopped.
    paintNeedles(p, b, rng, false);
    for (const Branch& t : twigs) {
        paintStem(p, t, 1.6);
    }
    paintStem(p, b, 3.2);
    for (const Branch& t : twigs) {
        Lcg r(t.seed + 7);
        paintNeedles(p, t, r, true);
    }
    paintNeedles(p, b, rng, true);
}

// The gradient runs across the side from its outer edge `from` to its inner edge `to`, giving a
// moulding profile; `light` dims every stop for the sides turned away from the light.
void paintFrameSide(QPainter& p, const QPolygonF& shape, QPointF from, QPointF to, double light) {
    struct Stop {
        double at;
        QColor colour;
    };
    const Stop profile[] = {
        {0.00, QColor(96, 64, 14)},   {0.07, QColor(250, 226, 140)}, {0.20, QColor(216, 168, 58)},
        {0.38, QColor(140, 96, 22)},  {0.52, QColor(232, 190, 82)},  {0.62, QColor(255, 240, 168)},
        {0.76, QColor(200, 150, 44)}, {0.92, QColor(112, 76, 16)},   {1.00, QColor(64, 42, 8)}};
    QLinearGradient g(from, to);
    for (const Stop& s : profile) {
        g.setColorAt(s.at, scaled(s.colour, light));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPolygon(shape);
}

void paintBead(QPainter& p, QPointF c, double r) {
    QRadialGradient g(c - QPointF(r * 0.35, r * 0.35), r * 1.3);
    g.setColorAt(0, QColor(255, 250, 210));
    g.setColorAt(0.5, QColor(226, 180, 70));
    g.setColorAt(1, QColor(120, 80, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

} // namespace

QImage title() {
    const double size = 256;
    const double frame = 28;
    QImage img = canvas(256, 256, QColor(60, 40, 8));
    QPainter p(&img);
    antialiased(p);
    const QRectF inner(frame, frame, size - 2 * frame, size - 2 * frame);

    // The picture behind the frame.
    p.save();
    // Branches reach past the inside edge at 228 (one starts at y = 250), so the clip keeps them
    // off the frame until the restore below.
    p.setClipRect(inner);
    QRadialGradient ground(QPointF(120, 104), 160);
    ground.setColorAt(0, QColor(34, 82, 50));
    ground.setColorAt(0.6, QColor(16, 50, 30));
    ground.setColorAt(1, QColor(6, 26, 14));
    p.fillRect(inner, ground);

    // Painted in array order, each over those before it; the first two have the lowest shade.
    const Branch branches[] = {
        {{236, 150}, {200, 170}, {150, 160}, {112, 128}, 12, 0.6, 11},
        {{20, 176}, {60, 150}, {100, 128}, {150, 112}, 12, 0.68, 23},
        {{236, 40}, {196, 50}, {160, 66}, {128, 96}, 14, 0.82, 61},
        {{16, 30}, {60, 54}, {104, 92}, {150, 150}, 16, 0.98, 37},
        {{96, 250}, {120, 216}, {156, 196}, {206, 186}, 14, 0.9, 41},
    };
    for (const Branch& b : branches) {
        paintBranch(p, b);
    }

    // The frame casts a soft shadow over the top and left of the picture.
    QLinearGradient top(0, frame, 0, frame + 9);
    top.setColorAt(0, QColor(0, 0, 0, 150));
    top.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(frame, frame, inner.width(), 9), top);
    QLinearGradient left(frame, 0, frame + 9, 0);
    left.setColorAt(0, QColor(0, 0, 0, 150));
    left.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(frame, frame, 9, inner.height()), left);
    p.restore();

    // The frame: four mitred sides, lit from the top left.
    const double s = size;
    const double f = frame;
    // Each side is a trapezoid that meets its neighbours on the diagonals. The brightness falls
    // from 1.0 on the top to 0.92 on the left, 0.82 on the right and 0.74 on the bottom.
    paintFrameSide(p, QPolygonF({{0, 0}, {s, 0}, {s - f, f}, {f, f}}), {0, 0}, {0, f}, 1.0);
    paintFrameSide(p, QPolygonF({{0, 0}, {f, f}, {f, s - f}, {0, s}}), {0, 0}, {f, 0}, 0.92);
    paintFrameSide(p, QPolygonF({{0, s}, {f, s - f}, {s - f, s - f}, {s, s}}), {0, s}, {0, s - f},
                   0.74);
    paintFrameSide(p, QPolygonF({{s, 0}, {s, s}, {s - f, s - f}, {s - f, f}}), {s, 0}, {s - f, 0},
                   0.82);
    // A thin dark line along each diagonal marks the joints.
    p.setPen(QPen(QColor(90, 60, 10, 160), 1.0));
    p.drawLine(QPointF(0.5, 0.5), QPointF(f, f));
    p.drawLine(QPointF(s - 0.5, 0.5), QPointF(s - f, f));
    p.drawLine(QPointF(0.5, s - 0.5), QPointF(f, s - f));
    p.drawLine(QPointF(s - 0.5, s - 0.5), QPointF(s - f, s - f));
    p.setPen(QPen(QColor(50, 32, 4), 1.0));
    p.setBrush(Qt::NoBrush);
    // Inset by half a pixel so the 1-pixel outer border is sharp.
    p.drawRect(QRectF(0.5, 0.5, s - 1, s - 1));

    // A row of beads on the ridge, and a rosette in each corner.
    const double ridge = f * 0.57;
    // The ridge lies at 28 × 0.57 ≈ 16 pixels from the edge. Beads run from x = 34 in steps of 9
    // up to 214, 21 on each side.
    for (double x = f + 6; x <= s - f - 6; x += 9) {
        paintBead(p, {x, ridge}, 2.1);
        paintBead(p, {x, s - ridge}, 2.1);
        paintBead(p, {ridge, x}, 2.1);
        paintBead(p, {s - ridge, x}, 2.1);
    }
    for (const QPointF c : {QPointF(ridge, ridge), QPointF(s - ridge, ridge),
                            QPointF(ridge, s - ridge), QPointF(s - ridge, s - ridge)}) {
        // The small bead is painted over the large one at the same centre.
        paintBead(p, c, 6.5);
        paintBead(p, c, 2.6);
    }
    return img;
}

} // namespace quiz::assetgen
