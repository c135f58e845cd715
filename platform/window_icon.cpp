#include "platform/window_icon.hpp"

#include "platform/pictures.hpp"

#include <QFile>
#include <QIconEngine>

#include <algorithm>
#include <optional>
#include <utility>

namespace quiz::qt {

namespace {

// An icon of square pictures in several sizes, each looked for and read only when the icon
// is first drawn or asked about. Reading them all up front would decode every size when a
// window is built, though a desktop asks only for what it shows (and a platform without window
// frames for nothing); once read, the pictures behave as an icon made of the same files, those
// of the candidate files that exist.
class SizedFilesIconEngine final : public QIconEngine {
public:
    SizedFilesIconEngine(QStringList candidates, QList<QSize> sizes)
        : candidates_(std::move(candidates)), candidateSizes_(std::move(sizes)) {}

    QIconEngine* clone() const override {
        return new SizedFilesIconEngine(candidates_, candidateSizes_);
    }
    QString key() const override { return QStringLiteral("SizedFilesIconEngine"); }
    bool isNull() override { return files().isEmpty(); }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        files();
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
    // The candidate files that exist, and their sizes.
    const QStringList& files() {
        if (!looked_) {
            looked_ = true;
            for (qsizetype i = 0; i < candidates_.size(); ++i)
                if (QFile::exists(candidates_[i])) {
                    files_.append(candidates_[i]);
                    sizes_.append(candidateSizes_[i]);
                }
        }
        return files_;
    }
    const QIcon& icon() {
        if (!read_) {
            read_ = true;
            for (const QString& file : files())
                icon_.addFile(file);
        }
        return icon_;
    }

    QStringList candidates_;
    QList<QSize> candidateSizes_;
    QStringList files_;
    QList<QSize> sizes_;
    QIcon icon_;
    bool looked_ = false;
    bool read_ = false;
};

// An icon file named by its size, "PREFIX_SIZE.png": the prefix up to the underscore, and the
// size; nothing for any other name. (Spelt out rather than matched by a regular expression,
// whose engine would be loaded while every program starts.)
std::optional<std::pair<QString, int>> sizedName(const QString& asset) {
    const QString suffix = QStringLiteral(".png");
    if (!asset.endsWith(suffix))
        return std::nullopt;
    const QString stem = asset.chopped(suffix.size());
    const qsizetype underscore = stem.lastIndexOf(QLatin1Char('_'));
    const QString digits = stem.mid(underscore + 1);
    if (underscore < 0 || digits.isEmpty() ||
        !std::all_of(digits.begin(), digits.end(),
                     [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }))
        return std::nullopt;
    return std::pair{stem.left(underscore + 1), digits.toInt()};
}

} // namespace

QIcon iconFor(const std::string& name) {
    const QString asset = picturePath(name.front() == ':' ? name : ":" + name);
    const std::optional<std::pair<QString, int>> sized = sizedName(asset);
    if (!sized)
        return QIcon(asset);
    // The asset first, then the other sizes of the same icon; looked for when first needed.
    QStringList files{asset};
    QList<QSize> sizes{QSize(sized->second, sized->second)};
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString other = sized->first + QString::number(size) + QStringLiteral(".png");
        if (other != asset) {
            files.append(other);
            sizes.append(QSize(size, size));
        }
    }
    return QIcon(new SizedFilesIconEngine(std::move(files), std::move(sizes)));
}

} // namespace quiz::qt
