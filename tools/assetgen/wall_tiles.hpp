#pragma once
// The wallpaper tiles, one per program, repeated over a window's ground.

#include <QImage>

namespace quiz::assetgen {

QImage wallTorema();
QImage wallSorena();
QImage wallNobuta();

} // namespace quiz::assetgen
