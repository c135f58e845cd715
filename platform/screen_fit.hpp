#pragma once
// A window on a screen too small for it (a scale factor of 2 on a small screen): drawn smaller,
// whole, rather than cut off at the screen's edge.

#include <QMargins>
#include <QSize>

#include <functional>

class QMenuBar;
class QWidget;

namespace quiz::qt {

// The zoom at which a window fits `available`, the screen's area for windows: 1 when its client
// area `client` (pixels, as designed), the menu bar above it (`menuHeight` for the width it is
// given; 0 for none) and the window system's frame `frame` fit as they are; else the largest
// zoom below 1 at which the client area does, the menu bar and the frame keeping their size.
double fittingZoom(QSize client, const std::function<int(int)>& menuHeight, QMargins frame,
                   QSize available);

// The frame the window system puts around a window: the frame of a window it shows already when
// there is one, else room for a title bar of the style.
QMargins expectedFrame(const QWidget& window);

// The zoom at which `window`, with its menu bar `bar` built (nullptr: none) and a client area of
// `client` pixels as designed, fits the primary screen.
double zoomToFit(const QWidget& window, const QMenuBar* bar, QSize client);

} // namespace quiz::qt
