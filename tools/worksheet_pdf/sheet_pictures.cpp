#include "tools/worksheet_pdf/sheet_pictures.hpp"

#include "platform/pictures.hpp"

#include <QBuffer>
#include <QImageIOHandler>
#include <QImageReader>

#include <algorithm>
#include <climits>
#include <cmath>

namespace quiz::worksheet_pdf {
namespace {

using Trouble = PrintedPicture::Trouble;

// A picture is placed at this resolution unless that makes it larger than its room...
constexpr double kPlacedPixelsPerInch = 150.0;
// ... and embedded with at most this many pixels to the inch of its printed size, as much as a
// printer shows of a photograph; more would only make the file larger.
constexpr double kPrintedPixelsPerInch = 300.0;
// A JPEG with more pixels than the programs read is still printed when the decoder can make it
// smaller while decoding, as libjpeg does by eighths, and the decoded picture is within the
// programs' limits. Up to this many pixels only: the decoder's own memory grows with the
// picture (a progressive JPEG keeps up to six bytes a pixel until it is decoded).
constexpr qint64 kMaxScaledJpegPixels = 2 * qt::kMaxPicturePixels;
// The printed pictures kept to draw again, in KiB: a dozen as large as a page's column.
constexpr qsizetype kKeptKiB = 256 * 1024;

bool withinLimits(QSize size) {
    return size.width() <= qt::kMaxPictureSide && size.height() <= qt::kMaxPictureSide &&
           qint64(size.width()) * size.height() <= qt::kMaxPicturePixels;
}

// The size on the sheet, in dots: at kPlacedPixelsPerInch, made smaller to fit the room.
QSizeF printedSize(QSize source, QSizeF room, double dotsPerInch) {
    const double scale = dotsPerInch / kPlacedPixelsPerInch;
    const QSizeF placed(source.width() * scale, source.height() * scale);
    return placed.scaled(
        QSizeF(std::min(placed.width(), room.width()), std::min(placed.height(), room.height())),
        Qt::KeepAspectRatio);
}

// The pixels a picture of `source` pixels printed at `size` needs: never more than its own.
QSize printedPixels(QSize source, QSizeF size, double dotsPerInch) {
    const double scale = std::min(size.width() / source.width(), size.height() / source.height()) *
                         kPrintedPixelsPerInch / dotsPerInch;
    if (scale >= 1.0)
        return source;
    return QSize(std::max(1, int(std::lround(source.width() * scale))),
                 std::max(1, int(std::lround(source.height() * scale))));
}

// The size libjpeg decodes a picture of `source` pixels at when Qt's JPEG reader is asked for
// `wanted`: the smallest eighth of it (1/8, 2/8, ... 8/8) not smaller than wanted, each side
// rounded up; the reader then scales the rest of the way.
QSize jpegDecodedSize(QSize source, QSize wanted) {
    const double factor = std::min(double(source.width()) / wanted.width(),
                                   double(source.height()) / wanted.height());
    const int eighths = std::clamp(int(std::ceil(8.0 / factor)), 1, 8);
    const auto side = [eighths](int whole) {
        return int(std::min<qint64>((qint64(whole) * eighths + 7) / 8, INT_MAX));
    };
    return QSize(side(source.width()), side(source.height()));
}

PrintedPicture decode(std::string_view bytes, QSizeF room, double dotsPerInch) {
    PrintedPicture printed;
    QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
    QBuffer buffer(&data);
    if (bytes.empty() || !buffer.open(QIODevice::ReadOnly))
        return printed;
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // As the programs show it: the pixels as stored, whatever orientation the file records.
    reader.setAutoTransform(false);
    // The size first, from the file's header, so that nothing larger than allowed is decoded.
    const QSize source = reader.size();
    if (!source.isValid() || source.isEmpty())
        return printed;
    printed.source = source;
    printed.size = printedSize(source, room, dotsPerInch);
    const QSize pixels = printedPixels(source, printed.size, dotsPerInch);
    const bool smallerWhileDecoding = pixels != source && reader.format() == "jpeg" &&
                                      reader.supportsOption(QImageIOHandler::ScaledSize);
    const QSize decoded = smallerWhileDecoding ? jpegDecodedSize(source, pixels) : source;
    if (!withinLimits(decoded) ||
        (decoded != source && qint64(source.width()) * source.height() > kMaxScaledJpegPixels)) {
        printed.trouble = Trouble::TooLarge;
        return printed;
    }
    if (smallerWhileDecoding)
        reader.setScaledSize(pixels);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return printed;
    if (image.size() != pixels)
        image = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (image.isNull())
        return printed;
    printed.image = std::move(image);
    printed.trouble = Trouble::None;
    return printed;
}

} // namespace

SheetPictures::SheetPictures(double dotsPerInch) : dotsPerInch_(dotsPerInch), kept_(kKeptKiB) {
    // Qt's own allocation limit is below what the largest allowed picture may need (up to eight
    // bytes a pixel for 16-bit PNG); the size checks bound it instead, as in the programs.
    constexpr int kAllocationLimitMiB = int(qt::kMaxPicturePixels * 8 / (1024 * 1024)) + 1;
    if (QImageReader::allocationLimit() < kAllocationLimitMiB)
        QImageReader::setAllocationLimit(kAllocationLimitMiB);
}

PrintedPicture SheetPictures::picture(std::string_view name, std::string_view bytes, QSizeF room) {
    const QByteArray key(name.data(), qsizetype(name.size()));
    if (const Entry* entry = kept_.object(key);
        entry && entry->room == room &&
        (entry->bytes.data() == bytes.data() ? entry->bytes.size() == bytes.size()
                                             : entry->bytes == bytes))
        return entry->printed;
    PrintedPicture printed = decode(bytes, room, dotsPerInch_);
    const qsizetype cost = printed.image.sizeInBytes() / 1024 + 1;
    kept_.insert(key, new Entry{printed, bytes, room}, cost);
    return printed;
}

} // namespace quiz::worksheet_pdf
