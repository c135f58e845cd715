#include "quiz_assets.hpp"

#include <QtGlobal>

// Q_INIT_RESOURCE declares the resource's init function in the enclosing namespace, so it must
// be used outside quiz::assets.
static void initQuizAssetResources() {
    Q_INIT_RESOURCE(quizassets);
}

namespace quiz::assets {

QString path(const QString& name) {
    // The title picture is a bitmap, at either size; every other picture is a PNG.
    const bool bitmap = name == QLatin1String("title") || name == QLatin1String("title@2x");
    return QStringLiteral(":/assets/%1.%2")
        .arg(name, bitmap ? QStringLiteral("bmp") : QStringLiteral("png"));
}

void init() {
    initQuizAssetResources();
}

} // namespace quiz::assets
