#pragma once
// The programs' icons. Each size is drawn on its own: the design is laid out on a 32-unit grid
// and the strokes that carry the shape are snapped to whole pixels; small sizes drop the details.

#include <QImage>

namespace quiz::assetgen {

// The icon `size` pixels square, on a transparent ground.
QImage iconTorema(int size);
QImage iconSorena(int size);
QImage iconNobuta(int size);

} // namespace quiz::assetgen
