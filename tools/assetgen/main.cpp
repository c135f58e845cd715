// assetgen: draws every picture the quiz windows show and writes them as PNG files, and
// computes the beep the programs play (beep.wav).
//
//     QT_QPA_PLATFORM=offscreen assetgen OUTDIR
//
// The output depends only on this program, Qt and the installed fonts: no clock, no global
// random source. The needles of the title picture come from a small fixed-seed generator.

#include "beep_sound.hpp"
#include "platform/font_families.hpp"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTextStream>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

namespace {

const QString kPropGothic = QStringLiteral("IPAPGothic");
const QString kGothic = QStringLiteral("IPAGothic");
const QString kRounded = QStringLiteral("MotoyaLMaru");

// A tiny linear congruential generator with a fixed seed per use.
class Lcg {
public:
    explicit Lcg(std::uint32_t seed) : state_(seed) {}
    double next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<double>(state_ >> 8) / 16777216.0;
    }
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    std::uint32_t state_;
};

QFont exactFont(const QString& family, bool bold) {
    QFont f;
    f.setFamilies({family});
    f.setPixelSize(200);
    f.setBold(bold);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoFontMerging));
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Device pixels to a logical pixel of the pictures being drawn: 1, or 2 for the "@2x" set.
// The pictures are laid out in logical pixels; a painter on a canvas of ratio 2 draws every
// outline twice as finely.
double pictureScale = 1;

QImage canvas(int w, int h, const QColor& ground) {
    const double s = pictureScale;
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

QPointF unit(QPointF v) {
    const double len = std::hypot(v.x(), v.y());
    return len > 0 ? v / len : QPointF(1, 0);
}

QPointF rotated(QPointF v, double degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    return {v.x() * std::cos(a) - v.y() * std::sin(a), v.x() * std::sin(a) + v.y() * std::cos(a)};
}

QColor scaled(const QColor& c, double factor) {
    auto ch = [factor](int v) {
        return std::clamp(static_cast<int>(std::lround(v * factor)), 0, 255);
    };
    return QColor(ch(c.red()), ch(c.green()), ch(c.blue()), c.alpha());
}

// The outline of `text` scaled to fill `box` and centred on its ink. When the text is too wide
// for the box's height, the glyphs may be drawn up to `maxStretch` times taller than usual.
QPainterPath fittedText(const QString& text, const QFont& font, const QRectF& box,
                        double maxStretch = 1.0) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    const double sx = std::min(box.width() / ink.width(), box.height() / ink.height());
    const double sy = std::min(box.height() / ink.height(), sx * maxStretch);
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(sx, sy);
    t.translate(-ink.center().x(), -ink.center().y());
    return t.map(path);
}

struct TextLook {
    QColor fillTop;
    QColor fillBottom;
    QColor outline;
    double outlineWidth; // the part visible outside the glyphs
    QColor shadow;
    QPointF shadowOffset;
};

// Shadow, then an outline that shows only outside the glyphs, then a vertical gradient fill.
void paintText(QPainter& p, const QPainterPath& path, const TextLook& look) {
    const QRectF ink = path.boundingRect();
    // A zero-width QPen would still draw a one-pixel line, so no outline means no pen at all.
    auto edge = [&](const QColor& colour) {
        return look.outlineWidth > 0
                   ? QPen(colour, 2 * look.outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                   : QPen(Qt::NoPen);
    };
    p.setPen(edge(look.shadow));
    p.setBrush(look.shadow);
    p.drawPath(path.translated(look.shadowOffset));

    if (look.outlineWidth > 0) {
        p.setPen(edge(look.outline));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }

    QLinearGradient fill(0, ink.top(), 0, ink.bottom());
    fill.setColorAt(0, look.fillTop);
    fill.setColorAt(1, look.fillBottom);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
}

// ---------------------------------------------------------------------------------------------
// Result and end pictures

struct Banner {
    int width;
    int height;
    QString text;
    QString family;
    double maxStretch;
    QColor groundTop;
    QColor groundBottom;
    QColor border;
    TextLook look;
};

QImage banner(const Banner& b) {
    QImage img = canvas(b.width, b.height, b.groundBottom);
    QPainter p(&img);
    antialiased(p);
    const QRectF all(0, 0, b.width, b.height);

    QLinearGradient ground(0, 0, 0, b.height);
    ground.setColorAt(0, b.groundTop);
    ground.setColorAt(1, b.groundBottom);
    p.fillRect(all, ground);

    p.setPen(QPen(b.border, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(all.adjusted(1, 1, -1, -1), 4, 4);

    const double edge = 2.5 + b.look.outlineWidth;
    const QRectF box = all.adjusted(edge + 2, edge, -edge - 2 - b.look.shadowOffset.x(),
                                    -edge - b.look.shadowOffset.y());
    paintText(p, fittedText(b.text, exactFont(b.family, true), box, b.maxStretch), b.look);
    return img;
}

QImage seikai() {
    return banner({129,
                   47,
                   QStringLiteral("正解！！"),
                   kPropGothic,
                   1.0,
                   QColor(255, 253, 214),
                   QColor(255, 238, 150),
                   QColor(240, 150, 40),
                   {QColor(255, 120, 30), QColor(225, 20, 20), QColor(120, 10, 0), 1.2,
                    QColor(120, 40, 0, 90), QPointF(1.5, 1.5)}});
}

QImage fusei() {
    return banner({157,
                   43,
                   QStringLiteral("不正解･･･"),
                   kPropGothic,
                   1.0,
                   QColor(240, 248, 255),
                   QColor(200, 225, 250),
                   QColor(80, 130, 210),
                   {QColor(60, 120, 240), QColor(10, 40, 170), QColor(0, 20, 80), 1.1,
                    QColor(0, 20, 80, 80), QPointF(1.5, 1.5)}});
}

QImage perfect() {
    return banner({304,
                   59,
                   QStringLiteral("PERFECT！！！"),
                   kPropGothic,
                   1.15,
                   QColor(255, 246, 252),
                   QColor(255, 214, 236),
                   QColor(230, 80, 160),
                   {QColor(255, 170, 0), QColor(230, 20, 130), QColor(110, 0, 60), 1.4,
                    QColor(110, 0, 60, 90), QPointF(2, 2)}});
}

QImage taihen() {
    return banner({305,
                   62,
                   QStringLiteral("大変良くできました！！"),
                   kPropGothic,
                   1.3,
                   QColor(250, 255, 228),
                   QColor(214, 245, 170),
                   QColor(90, 170, 40),
                   {QColor(255, 110, 60), QColor(210, 20, 80), QColor(90, 0, 30), 1.3,
                    QColor(40, 80, 0, 90), QPointF(2, 2)}});
}

QImage syuryo() {
    return banner({289,
                   50,
                   QStringLiteral("全問終了しました"),
                   kPropGothic,
                   1.2,
                   QColor(250, 246, 255),
                   QColor(226, 214, 250),
                   QColor(130, 90, 210),
                   {QColor(150, 70, 230), QColor(70, 20, 150), QColor(30, 0, 70), 1.2,
                    QColor(30, 0, 70, 80), QPointF(1.5, 1.5)}});
}

// ---------------------------------------------------------------------------------------------
// Title picture: fir branches in a gold frame

struct Branch {
    QPointF p0, c1, c2, p3; // a cubic Bézier stem from base to tip
    double needle;          // needle length at the middle of the stem
    double shade;           // 1 for the nearest branches, less for those further back
    std::uint32_t seed;
};

QPointF bezier(const Branch& b, double t) {
    const double u = 1 - t;
    return u * u * u * b.p0 + 3 * u * u * t * b.c1 + 3 * u * t * t * b.c2 + t * t * t * b.p3;
}

QPointF bezierTangent(const Branch& b, double t) {
    const double u = 1 - t;
    return unit(3 * u * u * (b.c1 - b.p0) + 6 * u * t * (b.c2 - b.c1) + 3 * t * t * (b.p3 - b.c2));
}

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
    const int steps = static_cast<int>(len / 2.2);
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const QPointF at = bezier(b, t);
        const QPointF dir = bezierTangent(b, t);
        // Shorter needles towards the tip, a little shorter right at the base.
        const double taper = (0.45 + 0.55 * std::sin(std::min(1.0, (1 - t) * 1.6) * 1.5707963)) *
                             (t < 0.06 ? 0.8 : 1.0);
        for (int side = -1; side <= 1; side += 2) {
            const double angle = front ? rng.range(38, 52) : rng.range(55, 75);
            const double l = b.needle * taper * (front ? 0.72 : 1.0) * rng.range(0.85, 1.1);
            const QPointF d = rotated(dir, side * angle);
            QColor c = kNeedleGreens[static_cast<int>(rng.next() * 6) % 6];
            c = scaled(c, b.shade * (front ? 1.18 : 0.9) * rng.range(0.92, 1.08));
            if (t > 0.93 && front) {
                c = scaled(QColor(100, 168, 84), b.shade); // fresh growth at the tip
            }
            p.setPen(QPen(c, front ? 1.5 : 1.7, Qt::SolidLine, Qt::RoundCap));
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
        twigs.push_back(twig(b, at[i], i % 2 == 0 ? 1 : -1, 0.42 - 0.07 * i, b.seed * 31 + i));
    }
    for (const Branch& t : twigs) {
        Lcg r(t.seed);
        paintNeedles(p, t, r, false);
    }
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

QImage title() {
    const double size = 256;
    const double frame = 28;
    QImage img = canvas(256, 256, QColor(60, 40, 8));
    QPainter p(&img);
    antialiased(p);
    const QRectF inner(frame, frame, size - 2 * frame, size - 2 * frame);

    // The picture behind the frame.
    p.save();
    p.setClipRect(inner);
    QRadialGradient ground(QPointF(120, 104), 160);
    ground.setColorAt(0, QColor(34, 82, 50));
    ground.setColorAt(0.6, QColor(16, 50, 30));
    ground.setColorAt(1, QColor(6, 26, 14));
    p.fillRect(inner, ground);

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
    paintFrameSide(p, QPolygonF({{0, 0}, {s, 0}, {s - f, f}, {f, f}}), {0, 0}, {0, f}, 1.0);
    paintFrameSide(p, QPolygonF({{0, 0}, {f, f}, {f, s - f}, {0, s}}), {0, 0}, {f, 0}, 0.92);
    paintFrameSide(p, QPolygonF({{0, s}, {f, s - f}, {s - f, s - f}, {s, s}}), {0, s}, {0, s - f},
                   0.74);
    paintFrameSide(p, QPolygonF({{s, 0}, {s, s}, {s - f, s - f}, {s - f, f}}), {s, 0}, {s - f, 0},
                   0.82);
    p.setPen(QPen(QColor(90, 60, 10, 160), 1.0));
    p.drawLine(QPointF(0.5, 0.5), QPointF(f, f));
    p.drawLine(QPointF(s - 0.5, 0.5), QPointF(s - f, f));
    p.drawLine(QPointF(0.5, s - 0.5), QPointF(f, s - f));
    p.drawLine(QPointF(s - 0.5, s - 0.5), QPointF(s - f, s - f));
    p.setPen(QPen(QColor(50, 32, 4), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, s - 1, s - 1));

    // A row of beads on the ridge, and a rosette in each corner.
    const double ridge = f * 0.57;
    for (double x = f + 6; x <= s - f - 6; x += 9) {
        paintBead(p, {x, ridge}, 2.1);
        paintBead(p, {x, s - ridge}, 2.1);
        paintBead(p, {ridge, x}, 2.1);
        paintBead(p, {s - ridge, x}, 2.1);
    }
    for (const QPointF c : {QPointF(ridge, ridge), QPointF(s - ridge, ridge),
                            QPointF(ridge, s - ridge), QPointF(s - ridge, s - ridge)}) {
        paintBead(p, c, 6.5);
        paintBead(p, c, 2.6);
    }
    return img;
}

// ---------------------------------------------------------------------------------------------
// Wallpaper tiles

const QColor kTileBlue(0, 128, 255);

QImage wallTorema() {
    QImage img = canvas(140, 48, kTileBlue);
    QPainter p(&img);
    antialiased(p);
    const double depth = 4;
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
    const QRectF box(5, 5, 121 - 10 - shadow.x(), 50 - 10 - shadow.y());
    const QPainterPath face =
        fittedText(QStringLiteral("nobuta"), exactFont(kPropGothic, true), box, 1.1);
    paintText(p, face,
              {QColor(255, 255, 255), QColor(236, 240, 246), QColor(0, 0, 0, 0), 0.0,
               QColor(96, 100, 110), shadow});
    return img;
}

// ---------------------------------------------------------------------------------------------
// Program icons. Each size is drawn on its own: the design is laid out on a 32-unit grid and
// the strokes that carry the shape are snapped to whole pixels; small sizes drop the details.

struct Grid {
    double scale;
    explicit Grid(int size) : scale(size / 32.0) {}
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
    p.setPen(QPen(border, size <= 16 ? 1.0 : g.px(1.2, 1.0)));
    p.setBrush(fill);
    p.drawPath(plate(g, size));
}

QImage iconTorema(int size) {
    QImage img = iconCanvas(size);
    QPainter p(&img);
    antialiased(p);
    const Grid g(size);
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
        p.drawRect(QRect(6, 3, 2, 7));
        p.drawRect(QRect(8, 5, 2, 2));
        p.drawRect(QRect(10, 6, 2, 2));
    } else {
        const double stemW = g.snap(3.6);
        const double stemX = g.snap(detail ? 11 : 12);
        const double stemTop = g.snap(5.5);
        const double stemBottom = g.snap(bottom - 4);
        p.drawRect(QRectF(stemX, stemTop, stemW, stemBottom - stemTop));
        const double mid = stemTop + (stemBottom - stemTop) * 0.36;
        p.setPen(QPen(Qt::white, g(3.2), Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(stemX + stemW * 0.5, mid),
                   QPointF(stemX + stemW + g(6.5), mid + g(4.2)));
    }

    if (detail) {
        // A pencil writing into the bubble from the lower right.
        p.save();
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
        p.drawRect(QRectF(g(10), -w / 2, g(3), w));
        p.setBrush(QColor(250, 220, 170));
        p.drawPolygon(QPolygonF({{-g(1), -w / 2}, {-g(6), 0}, {-g(1), w / 2}}));
        p.setBrush(QColor(40, 40, 50));
        p.drawPolygon(QPolygonF({{-g(4.3), -w * 0.17}, {-g(6), 0}, {-g(4.3), w * 0.17}}));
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

    const double stroke = size <= 16 ? 2.0 : g(3.8);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(226, 36, 36), stroke));
    const QPointF ring = size <= 16 ? QPointF(6, 6) : QPointF(g(11.5), g(11.5));
    const double r = size <= 16 ? 3.0 : g(6.8);
    p.drawEllipse(ring, r, r);

    p.setPen(QPen(QColor(24, 84, 214), stroke, Qt::SolidLine, Qt::FlatCap));
    const QPointF cross = size <= 16 ? QPointF(11, 11) : QPointF(g(21.5), g(21.5));
    const double arm = size <= 16 ? 2.8 : g(5.6);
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
    const bool digits = size >= 32;
    // Digits are drawn as outlines, like every other text here, so that no font setting of the
    // machine (hinting, antialiasing) changes their pixels.
    const QFont font = exactFont(kGothic, true);
    for (int row = 0; row < 3; ++row) {
        // Rows are laid out in whole pixels so that small sizes stay crisp.
        const double pitch = size <= 16 ? 4 : g(8.5);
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
            const double ink = h * 0.62;
            const QRectF box(mark.center() - QPointF(ink / 2, ink / 2), QSizeF(ink, ink));
            p.setBrush(Qt::white);
            p.drawPath(fittedText(QString::number(row + 1), font, box));
        }
        const double barH = size <= 16 ? 1 : std::max(2.0, g.snap(2.6));
        const double barLeft = size <= 16 ? 7 : g(13);
        const double smallRight[] = {14, 12, 10};
        const double barRight = size <= 16 ? smallRight[row] : g(28.5 - 3 * row);
        p.setBrush(QColor(90, 84, 76));
        p.drawRect(QRectF(barLeft, std::round(top + h / 2 - barH / 2), barRight - barLeft, barH));
    }
    return img;
}

// ---------------------------------------------------------------------------------------------

bool fontsPresent(QTextStream& err) {
    bool ok = true;
    for (const QString& family : {kPropGothic, kGothic, kRounded}) {
        if (!quiz::qt::familyInstalled(family)) {
            err << "assetgen: font family \"" << family << "\" is not installed\n";
            ok = false;
        }
    }
    return ok;
}

// The title picture is written as an uncompressed bitmap: it is shown the moment a program
// starts, and a bitmap needs no decoding. Every other picture is a PNG.
QString formatOf(const QString& name) {
    return name == QLatin1String("title") || name == QLatin1String("title@2x") ? "bmp" : "png";
}

bool save(const QImage& img, bool opaque, const QDir& dir, const QString& name, QTextStream& err) {
    const QImage out = img.convertToFormat(opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    const QString format = formatOf(name);
    const QString path = dir.filePath(name + QLatin1Char('.') + format);
    if (!out.save(path, format.toLatin1().constData())) {
        err << "assetgen: cannot write " << path << "\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        err << "usage: assetgen OUTDIR\n";
        return 2;
    }
    if (!fontsPresent(err)) {
        return 1;
    }
    QDir dir(args.at(1));
    if (!dir.mkpath(QStringLiteral("."))) {
        err << "assetgen: cannot create " << args.at(1) << "\n";
        return 1;
    }

    struct Opaque {
        const char* name;
        std::function<QImage()> draw;
    };
    const Opaque pictures[] = {
        {"seikai", seikai},          {"fusei", fusei},
        {"perfect", perfect},        {"taihen", taihen},
        {"syuryo", syuryo},          {"title", title},
        {"wall_torema", wallTorema}, {"wall_sorena", wallSorena},
        {"wall_nobuta", wallNobuta},
    };
    bool ok = true;
    // Each picture at its size, and twice as large ("name@2x") for screens scaled to 200 %.
    for (const double scale : {1.0, 2.0}) {
        pictureScale = scale;
        const QString suffix = scale == 1.0 ? QString() : QStringLiteral("@2x");
        for (const Opaque& pic : pictures) {
            ok = save(pic.draw(), true, dir, QString::fromLatin1(pic.name) + suffix, err) && ok;
        }
    }
    pictureScale = 1;

    struct Icon {
        const char* program;
        std::function<QImage(int)> draw;
    };
    const Icon icons[] = {{"torema", iconTorema}, {"sorena", iconSorena}, {"nobuta", iconNobuta}};
    for (const Icon& icon : icons) {
        for (int size : {16, 32, 48, 64, 128, 256}) {
            const QString name =
                QStringLiteral("icon_%1_%2").arg(QLatin1String(icon.program)).arg(size);
            ok = save(icon.draw(size), false, dir, name, err) && ok;
        }
    }
    const std::vector<std::uint8_t> wav = quiz::assetgen::beepWav();
    QFile beep(dir.filePath(QStringLiteral("beep.wav")));
    if (!beep.open(QIODevice::WriteOnly) ||
        beep.write(reinterpret_cast<const char*>(wav.data()), static_cast<qint64>(wav.size())) !=
            static_cast<qint64>(wav.size())) {
        err << "assetgen: cannot write " << beep.fileName() << "\n";
        ok = false;
    }
    return ok ? 0 : 1;
}
