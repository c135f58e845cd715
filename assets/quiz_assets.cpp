/*
 * Resolves a picture name to a path in the Qt resources: the .png when that resource exists,
 * otherwise the .bmp path of the same name.
 */
#include "quiz_assets.hpp"

#include <QFileInfo>

namespace quiz::assets {

QString path(const QString& name) {
    const QString base = QStringLiteral(":/assets/") + name;
    const QString png = base + QStringLiteral(".png");
    return QFileInfo::exists(png) ? png : base + QStringLiteral(".bmp");
}

} // namespace quiz::assets
