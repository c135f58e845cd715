#include "quiz_assets.hpp"

#include <QtGlobal>

// Q_INIT_RESOURCE declares the resource's init function in the enclosing namespace, so it must
// be used outside quiz::assets.
static void initQuizAssetResources() {
    Q_INIT_RESOURCE(quizassets);
}

namespace quiz::assets {

QString path(const QString& name) {
    // The title picture is a bitmap; every other picture is a PNG.
    return QStringLiteral(":/assets/%1.%2")
        .arg(name, name == QLatin1String("title") ? QStringLiteral("bmp") : QStringLiteral("png"));
}

void init() {
    initQuizAssetResources();
}

} // namespace quiz::assets
