/*
 * Works out how much a window's client area must shrink to fit the primary screen, while the frame
 * and menu bar keep their own size. zoomToFit gathers the screen's available size, the frame
 * guessed by expectedFrame and a menu height for any width, and fittingZoom finds the zoom from
 * them in two passes.
 */
#include "platform/screen_fit.hpp"

#include <QApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace quiz::qt {

double fittingZoom(QSize client, const std::function<int(int)>& menuHeight, QMargins frame,
                   QSize available) {
    // An empty size would divide by zero below, so such a window is left unzoomed.
    if (client.isEmpty() || available.isEmpty())
        return 1.0;
    const int roomWidth = available.width() - frame.left() - frame.right();
    double zoom = 1.0;
    // Twice: a menu bar made narrower may wrap its items onto a second row.
    for (int pass = 0; pass < 2; ++pass) {
        // Example: client 1600x1200, available 1280x800, top frame 30, menu 20. Pass one gives
        // rooms 1280 and 750 and a zoom of 0.625. Pass two measures the menu at width 1000; if it
        // now wraps to 40, the room is 730 and the zoom is 0.608.
        const int width = static_cast<int>(std::floor(client.width() * zoom));
        const int roomHeight =
            available.height() - frame.top() - frame.bottom() - menuHeight(width);
        if (roomWidth <= 0 || roomHeight <= 0)
            return zoom;
        const double fits =
            std::min(double(roomWidth) / client.width(), double(roomHeight) / client.height());
        // Whole thousandths, down: each control's size is rounded to whole pixels.
        zoom = std::min(zoom, std::floor(fits * 1000.0) / 1000.0);
    }
    return std::min(zoom, 1.0);
}

QMargins expectedFrame(const QWidget& window) {
    for (const QWidget* shown : QApplication::topLevelWidgets()) {
        if (shown == &window || !shown->isVisible())
            continue;
        const QRect frame = shown->frameGeometry();
        const QRect inner = shown->geometry();
        if (frame != inner)
            return QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                            frame.right() - inner.right(), frame.bottom() - inner.bottom());
    }
    return QMargins(0, window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window), 0,
                    0);
}

double zoomToFit(const QWidget& window, const QMenuBar* bar, QSize client) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1.0;
    const auto menuHeight = [bar](int width) {
        if (!bar)
            return 0;
        const int height = bar->heightForWidth(width);
        return height >= 0 ? height : bar->sizeHint().height();
    };
    return fittingZoom(client, menuHeight, expectedFrame(window),
                       screen->availableGeometry().size());
}

} // namespace quiz::qt
