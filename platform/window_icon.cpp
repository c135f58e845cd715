#include "platform/window_icon.hpp"

#include "platform/pictures.hpp"

#include <QFile>
#include <QIconEngine>
#include <QRegularExpression>

namespace quiz::qt {

namespace {

// An icon of square pictures in several sizes, each read only when the icon is first drawn
// or asked for a picture. Reading them all up front would decode every size when a window is
// built, though a desktop asks only for what it shows (and a platform without window frames
// for nothing); once read, the pictures behave as an icon made of the same files.
class SizedFilesIconEngine final : public QIconEngine {
public:
    SizedFilesIconEngine(QStringList files, QList<QSize> sizes)
        : files_(std::move(files)), sizes_(std::move(sizes)) {}

    QIconEngine* clone() const override { return new SizedFilesIconEngine(files_, sizes_); }
    QString key() const override { return QStringLiteral("SizedFilesIconEngine"); }
    bool isNull() override { return files_.isEmpty(); }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return mode == QIcon::Normal && state == QIcon::Off ? sizes_ : QList<QSize>{};
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

private:
    const QIcon& icon() {
        if (!read_) {
            read_ = true;
            for (const QString& file : files_)
                icon_.addFile(file);
        }
        return icon_;
    }

    QStringList files_;
    QList<QSize> sizes_;
    QIcon icon_;
    bool read_ = false;
};

} // namespace

QIcon iconFor(const std::string& name) {
    const QString asset = picturePath(name.front() == ':' ? name : ":" + name);
    static const QRegularExpression sized(QStringLiteral("^(.*_)(\\d+)\\.png$"));
    const QRegularExpressionMatch m = sized.match(asset);
    if (!m.hasMatch())
        return QIcon(asset);
    QStringList files;
    QList<QSize> sizes;
    const auto add = [&](const QString& file, int side) {
        if (QFile::exists(file)) {
            files.append(file);
            sizes.append(QSize(side, side));
        }
    };
    add(asset, m.captured(2).toInt());
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString other = m.captured(1) + QString::number(size) + QStringLiteral(".png");
        if (other != asset)
            add(other, size);
    }
    if (files.isEmpty())
        return QIcon(asset);
    return QIcon(new SizedFilesIconEngine(std::move(files), std::move(sizes)));
}

} // namespace quiz::qt
