/*
 * Draws the five result banners. Each public function fills a Banner with a size, text, font
 * family, stretch limit, ground colours, border colour and a TextLook. banner() turns it into an
 * opaque image: a vertical gradient ground, a rounded border, then the text fitted into the space
 * left. The text comes from spokenTextOf, so the picture and what screen readers say come from the
 * same string.
 */
#include "result_pictures.hpp"

#include "core/window/spoken_pictures.hpp"
#include "drawing.hpp"

#include <QLinearGradient>
#include <QPen>

#include <string_view>

namespace quiz::assetgen {

namespace {

// The text a picture shows, by its asset name: the same that screen readers say for it.
QString shownText(std::string_view asset) {
    // The view is converted with its explicit length, so it does not need a terminating zero.
    const std::string_view text = ui::spokenTextOf(asset);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The functions below fill this by position, and several fields share a type, so reordering the
// fields would silently swap colours or sizes.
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
    // Inset by one pixel so the 1.5-pixel pen stays inside the image.
    p.drawRoundedRect(all.adjusted(1, 1, -1, -1), 4, 4);

    // The text box keeps clear of the border and of the text outline, and gives up room on the
    // right and bottom for the shadow. For the first banner the outline is 1.2, so edge = 3.7; the
    // box runs from x = 5.7 to 129 − 5.7 − 1.5 = 121.8, and from y = 3.7 to 47 − 3.7 − 1.5 = 41.8.
    const double edge = 2.5 + b.look.outlineWidth;
    const QRectF box = all.adjusted(edge + 2, edge, -edge - 2 - b.look.shadowOffset.x(),
                                    -edge - b.look.shadowOffset.y());
    paintText(p, fittedText(b.text, exactFont(b.family, true), box, b.maxStretch), b.look);
    return img;
}

} // namespace

QImage seikai() {
    return banner({129,
                   47,
                   shownText(":seikai"),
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
                   shownText(":fusei"),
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
                   shownText(":perfect"),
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
                   shownText(":taihen"),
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
                   shownText(":syuryo"),
                   kPropGothic,
                   1.2,
                   QColor(250, 246, 255),
                   QColor(226, 214, 250),
                   QColor(130, 90, 210),
                   {QColor(150, 70, 230), QColor(70, 20, 150), QColor(30, 0, 70), 1.2,
                    QColor(30, 0, 70, 80), QPointF(1.5, 1.5)}});
}

} // namespace quiz::assetgen
