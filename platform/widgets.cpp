/*
 * Custom Qt widgets: a label that emits clicked() for a left press and release inside it, a
 * hatched outlined rectangle, and a client area that paints its ground from a cached image.
 * ClientArea::setGround records the background, window picture and tiles from a state, then either
 * paints only newly appended tiles onto the existing layer or nulls the layer. paintEvent rebuilds
 * a null layer, or one drawn at an outdated device pixel ratio, before copying the exposed part of
 * it to the screen.
 */
#include "platform/widgets.hpp"

#include "platform/pictures.hpp"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace quiz::qt {

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setMargin(0);
    setIndent(0);
}

void ClickLabel::setBorder(bool on) {
    if (border_ == on)
        return;
    border_ = on;
    // A one-pixel contents margin keeps the label's content clear of the border that paintEvent
    // draws.
    const int m = on ? 1 : 0;
    setContentsMargins(m, m, m, m);
    update();
}

void ClickLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!border_)
        return;
    QPainter p(this);
    p.setPen(QPen(toQColor(ui::Colour::systemWindowText()), 1));
    p.setBrush(Qt::NoBrush);
    // Shrinking by one keeps a one-pixel pen's right and bottom lines inside the widget: a 10x10
    // label outlines pixels 0 to 9.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs a left press on this label and a left release inside it, so pressing and then
    // dragging out cancels the click.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Cleared before the signal, so a later release without a new press never counts as a click.
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent) {
    // Shapes let presses through to whatever lies beneath them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void ShapeWidget::setLook(ui::Hatch hatch, QColor hatchColour, QColor ground, QColor border) {
    hatch_ = hatch;
    hatchColour_ = hatchColour;
    ground_ = ground;
    border_ = border;
    update();
}

namespace {

// Qt's BDiagPattern draws "/" lines and FDiagPattern "\" lines.
Qt::BrushStyle brushOf(ui::Hatch hatch) {
    switch (hatch) {
    case ui::Hatch::FallingRight:
        return Qt::FDiagPattern;
    case ui::Hatch::RisingRight:
        return Qt::BDiagPattern;
    case ui::Hatch::DiagonalCross:
        return Qt::DiagCrossPattern;
    case ui::Hatch::None:
        break;
    }
    return Qt::NoBrush;
}

} // namespace

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    // With an invalid ground nothing is filled, and the hatch is drawn over whatever shows
    // through.
    if (ground_.isValid())
        p.fillRect(r, ground_);
    if (hatch_ != ui::Hatch::None)
        p.fillRect(r, QBrush(hatchColour_, brushOf(hatch_)));
    p.setPen(QPen(border_, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

ClientArea::ClientArea(Scale scale, QSize designSize, QWidget* parent)
    : QWidget(parent), scale_(scale), designSize_(designSize) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientArea::setGround(const ui::WindowState& state) {
    const std::vector<ui::PaintedTile>& tiles = state.paintLayer();
    const std::uint64_t pictures = PictureStore::instance().generation();
    // Any change of picture store generation, background or window picture skips both shortcuts
    // and forces a full rebuild.
    if (known_ && pictures == pictures_ && state.background() == background_ &&
        state.windowPicture == windowPicture_) {
        if (tiles == tiles_)
            return;
        // The usual change: tiles painted on top of those already drawn.
        if (!layer_.isNull() && tiles.size() > tiles_.size() &&
            std::equal(tiles_.begin(), tiles_.end(), tiles.begin())) {
            for (std::size_t i = tiles_.size(); i < tiles.size(); ++i)
                paintTile(tiles[i]);
            tiles_ = tiles;
            update();
            return;
        }
    }
    known_ = true;
    pictures_ = pictures;
    background_ = state.background();
    windowPicture_ = state.windowPicture;
    tiles_ = tiles;
    // A null layer makes the next paintEvent call rebuild().
    layer_ = QImage();
    update();
}

void ClientArea::drawPicture(const QImage& picture, QPoint at, QPainter::CompositionMode mode) {
    QPainter p(&layer_);
    p.setCompositionMode(mode);
    // `at` is in logical pixels and the layer in device pixels: (10,5) at ratio 1.5 becomes
    // (15,8).
    const QPoint device(qRound(at.x() * ratio_), qRound(at.y() * ratio_));
    // Pictures keep their size in logical pixels; one drawn twice as large (a device pixel
    // ratio of 2) fills a layer of ratio 2 pixel for pixel. A window drawn smaller than
    // designed draws them smaller too.
    const QSize target = (picture.deviceIndependentSize() * ratio_ * scale_.zoom()).toSize();
    QImage pixels = target == picture.size()
                        ? picture
                        : picture.scaled(target, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    pixels.setDevicePixelRatio(1.0); // the layer is addressed in device pixels
    p.drawImage(device, pixels);
}

void ClientArea::paintTile(const ui::PaintedTile& tile) {
    const QImage picture = PictureStore::instance().image(tile.picture.source);
    if (picture.isNull())
        return;
    // Transparent parts count as white, which leaves the ground as it is.
    QImage opaque(picture.size(), QImage::Format_RGB32);
    opaque.setDevicePixelRatio(picture.devicePixelRatio());
    opaque.fill(Qt::white);
    {
        QPainter p(&opaque);
        p.drawImage(0, 0, picture);
    }
    // RasterOp_SourceAndDestination ANDs the tile's bits with the layer's.
    drawPicture(opaque, QPoint(scale_.pixels(tile.left), scale_.pixels(tile.top)),
                QPainter::RasterOp_SourceAndDestination);
}

void ClientArea::rebuild() {
    ratio_ = devicePixelRatioF();
    layer_ =
        QImage((QSizeF(size()) * ratio_).toSize().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    layer_.fill(toQColor(background_));
    if (!windowPicture_.empty()) {
        const QImage picture = PictureStore::instance().image(windowPicture_.source);
        if (!picture.isNull())
            drawPicture(picture, QPoint(0, 0), QPainter::CompositionMode_SourceOver);
    }
    for (const ui::PaintedTile& tile : tiles_)
        paintTile(tile);
}

void ClientArea::resizeEvent(QResizeEvent* event) {
    // The layer's size no longer matches the widget's.
    layer_ = QImage();
    QWidget::resizeEvent(event);
}

void ClientArea::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect r = event->rect();
    if (windowPicture_.empty() && tiles_.empty()) {
        // The background colour alone: filled in place of building a layer and copying it.
        QColor ground = toQColor(background_);
        ground.setAlpha(255); // as in the layer, whose pixels are opaque
        p.fillRect(r, ground);
        return;
    }
    // The ratio changes when the window moves to a screen with a different scale.
    if (layer_.isNull() || !qFuzzyCompare(ratio_, devicePixelRatioF()))
        rebuild();
    // The exposed rectangle is given in logical pixels; its source in the layer is scaled by the
    // ratio.
    p.drawImage(QRectF(r), layer_,
                QRectF(QPointF(r.topLeft()) * ratio_, QSizeF(r.size()) * ratio_));
}

} // namespace quiz::qt
