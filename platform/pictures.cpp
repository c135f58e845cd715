#include "platform/pictures.hpp"

#include "assets/quiz_assets.hpp"
#include "platform/convert.hpp"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>

#include <filesystem>
#include <system_error>

namespace quiz::qt {

bool sharpScreens() {
    return qGuiApp && qGuiApp->devicePixelRatio() >= 1.5;
}

QString picturePath(const std::string& source) {
    if (!source.empty() && source.front() == ':') {
        // The pictures that ship with the programs are PNG files, but for the title picture,
        // a bitmap that needs no decoding; each is drawn twice as large too ("name@2x"), for
        // screens with two device pixels or more to a logical one.
        const QString name = toQString(source).mid(1);
        if (sharpScreens()) {
            const QString twice = assets::path(name + QStringLiteral("@2x"));
            if (QFileInfo::exists(twice))
                return twice;
        }
        return assets::path(name);
    }
    return toQString(source);
}

namespace {

std::uint64_t decodes = 0;

bool isRegularFile(const QString& path) {
    if (path.startsWith(QLatin1Char(':')))
        return QFileInfo(path).isFile(); // compiled-in resource
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::path(path.toStdString()), error);
}

} // namespace

QImage readPicture(const QString& path) {
    if (path.isEmpty() || !isRegularFile(path))
        return {};
    // Qt's own allocation limit is below what the largest allowed picture may need (up to
    // eight bytes a pixel for 16-bit PNG); the size check below bounds it instead.
    constexpr int kAllocationLimitMiB = int(kMaxPicturePixels * 8 / (1024 * 1024)) + 1;
    if (QImageReader::allocationLimit() < kAllocationLimitMiB)
        QImageReader::setAllocationLimit(kAllocationLimitMiB);
    // A picture that ships with the programs is one of our PNG or BMP files: the built-in
    // reader of its format takes it at once. For any other file the content decides, which
    // asks every image format plugin first (loading each of them with its libraries), then
    // the built-in readers.
    const bool shipped = path.startsWith(QLatin1Char(':'));
    QImageReader reader(path, shipped ? QFileInfo(path).suffix().toLatin1() : QByteArray());
    reader.setAutoDetectImageFormat(!shipped);
    reader.setDecideFormatFromContent(!shipped);
    reader.setAutoTransform(false);
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg" && format != "jpg" && format != "bmp" &&
        format != "gif")
        return {};
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() || size.width() > kMaxPictureSide ||
        size.height() > kMaxPictureSide || qint64(size.width()) * size.height() > kMaxPicturePixels)
        return {};
    QImage image;
    ++decodes;
    if (!reader.read(&image) || image.size() != size)
        return {};
    // A shipped picture drawn twice as large is shown at the size of the one it stands for;
    // any other picture keeps one pixel to a logical pixel, whatever its name.
    image.setDevicePixelRatio(
        shipped && QFileInfo(path).completeBaseName().endsWith(QStringLiteral("@2x")) ? 2.0 : 1.0);
    return image;
}

std::uint64_t pictureDecodes() {
    return decodes;
}

PictureStore& PictureStore::instance() {
    static PictureStore store;
    return store;
}

PictureStore::Entry* PictureStore::store(const QString& key, QImage image) {
    const qsizetype kib = image.sizeInBytes() / 1024 + 1;
    // Twice the image: the pixmap made from it when it is shown.
    const qsizetype cost = 2 * kib;
    if (cost > cache_.maxCost()) {
        // QCache refuses an object costlier than the whole cache, and every later look-up
        // would decode the file again: the picture waits beside the cache instead.
        cache_.remove(key);
        largeKey_ = key;
        large_ = Entry{std::move(image), {}};
        return &large_;
    }
    if (key == largeKey_) {
        largeKey_.clear();
        large_ = Entry{};
    }
    auto* e = new Entry{std::move(image), {}};
    cache_.insert(key, e, cost);
    return e;
}

PictureStore::Entry* PictureStore::entry(const std::string& source) {
    const QString key = toQString(source);
    if (Entry* e = cache_.object(key))
        return e;
    if (!largeKey_.isNull() && key == largeKey_)
        return &large_;
    return store(key, readPicture(picturePath(source)));
}

QImage PictureStore::image(const std::string& source) {
    if (source.empty())
        return {};
    return entry(source)->image;
}

QPixmap PictureStore::pixmap(const std::string& source) {
    if (source.empty())
        return {};
    Entry* e = entry(source);
    if (e->pixmap.isNull() && !e->image.isNull())
        e->pixmap = QPixmap::fromImage(e->image);
    return e->pixmap;
}

QImage PictureStore::reload(const std::string& source) {
    QImage image = readPicture(picturePath(source));
    store(toQString(source), image);
    ++generation_;
    return image;
}

} // namespace quiz::qt
