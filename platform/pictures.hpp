#pragma once
// Pictures: reading files with limits (only regular files, known formats, bounded sizes) and
// a cache of decoded pictures by source.

#include <QCache>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <cstdint>
#include <string>

namespace quiz::qt {

// Largest picture read from a file: each side, and pixels in all.
inline constexpr int kMaxPictureSide = 8192;
inline constexpr qint64 kMaxPicturePixels = 40'000'000;

// The path of a picture source: ":name" is a picture that ships with the programs
// (":/assets/name.png", or ":/assets/name@2x.png" drawn twice as large when sharpScreens());
// anything else is a file path, relative to the current folder.
QString picturePath(const std::string& source);

// Whether a screen has 1.5 device pixels or more to a logical pixel (200 % scale, say): the
// shipped pictures are then read from their "@2x" files, with a device pixel ratio of 2.
bool sharpScreens();

// Reads a JPEG, BMP, PNG or GIF picture. Only a regular file is opened (never a FIFO, device
// or folder), and its size is checked before decoding. A null image when it cannot be shown.
QImage readPicture(const QString& path);

// How many times readPicture has decoded a picture since the program started.
std::uint64_t pictureDecodes();

// Decoded pictures by source, shared by all windows. A picture too large for the cache is
// kept beside it, the latest such picture only: a question's picture is decoded once when the
// question is asked, however large it is, and shown from there.
class PictureStore {
public:
    static PictureStore& instance();

    // The picture of a source, read on first use; null when it cannot be read.
    QImage image(const std::string& source);
    QPixmap pixmap(const std::string& source);
    // Reads the source anew (the file may have changed) and keeps what it read.
    QImage reload(const std::string& source);
    // Counts the reloads: a window showing pictures shows them again when it changes.
    std::uint64_t generation() const { return generation_; }

private:
    struct Entry {
        QImage image;
        QPixmap pixmap;
    };
    Entry* entry(const std::string& source);
    Entry* store(const QString& key, QImage image);

    QCache<QString, Entry> cache_{256 * 1024}; // cost in KiB
    QString largeKey_;                         // the source of large_, when it holds one
    Entry large_;
    std::uint64_t generation_ = 0;
};

} // namespace quiz::qt
