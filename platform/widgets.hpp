#pragma once
// The widgets the renderer needs beyond Qt's own: labels and picture boxes that report clicks
// and draw a single border, hatched shapes, and the client area with its paint layer.

#include "core/window/design.hpp"
#include "core/window/state.hpp"
#include "platform/convert.hpp"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QWidget>

#include <cstdint>
#include <vector>

namespace quiz::qt {

// A label or picture box: reports a click, and may draw a one-pixel border.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr);
    void setBorder(bool on);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool border_ = false;
    bool pressed_ = false;
};

// A rectangle shape: optional ground, hatch lines and a thin outline. It takes no mouse input.
class ShapeWidget : public QWidget {
    Q_OBJECT
public:
    explicit ShapeWidget(QWidget* parent = nullptr);
    void setLook(ui::Hatch hatch, QColor hatchColour, QColor ground, QColor border);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ui::Hatch hatch_ = ui::Hatch::None;
    QColor hatchColour_, ground_, border_;
};

// The client area. Its own ground is a paint layer under all controls: the background colour,
// the window picture at the top left, then every painted tile ANDed with what lies beneath.
class ClientArea : public QWidget {
    Q_OBJECT
public:
    ClientArea(Scale scale, QSize designSize, QWidget* parent = nullptr);

    // Takes the ground from the state; repaints only when it changed.
    void setGround(const ui::WindowState& state);
    QSize sizeHint() const override { return designSize_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    // Draws a picture onto the layer at a point in pixels, with a composition mode.
    void drawPicture(const QImage& picture, QPoint at, QPainter::CompositionMode mode);
    void paintTile(const ui::PaintedTile& tile);

    Scale scale_;
    QSize designSize_;
    ui::Colour background_{};
    ui::Picture windowPicture_;
    std::vector<ui::PaintedTile> tiles_;
    std::uint64_t pictures_ = 0; // generation of the picture store drawn from
    bool known_ = false;         // ground taken from a state at least once
    QImage layer_; // the ground as drawn, in device pixels; null when it must be drawn again
    qreal ratio_ = 1;
};

} // namespace quiz::qt
