#pragma once
// The title picture: fir branches in a gold frame.

#include <QImage>

namespace quiz::assetgen {

QImage title();

} // namespace quiz::assetgen
