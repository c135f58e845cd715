#pragma once

#include <QString>

namespace quiz::assets {

// The resource path of a picture by name: its PNG file, or its bitmap when it has no PNG (the
// title picture). path("seikai") is ":/assets/seikai.png", path("title") ":/assets/title.bmp".
QString path(const QString& name);

} // namespace quiz::assets
