#pragma once

#include <QString>

namespace quiz::assets {

// The resource path of a picture, e.g. path("seikai") is ":/assets/seikai.png".
QString path(const QString& name);

// Registers the pictures. Linking quizassets already does this at start-up; calling it again
// is harmless.
void init();

} // namespace quiz::assets
