#pragma once
// A worksheet's pictures made ready to draw. Each distinct picture is decoded once, within the
// limits the programs read pictures by (platform/pictures.hpp), and scaled once to the pixels
// the size it is printed at needs. The same QImage is then drawn wherever the picture appears:
// Qt's PDF writer writes an image once and refers to it again by its cacheKey(), so the PDF
// holds each picture once however many questions show it.

#include <QByteArray>
#include <QCache>
#include <QImage>
#include <QSize>
#include <QSizeF>

#include <string_view>

namespace quiz::worksheet_pdf {

// A picture as it is printed: the image to draw and its size on the sheet, or why there is
// none.
struct PrintedPicture {
    enum class Trouble {
        None,
        Unreadable, // not a picture Qt reads, or its size is not known before decoding
        TooLarge    // more pixels than a sheet decodes, and its format cannot decode it smaller
    };
    Trouble trouble = Trouble::Unreadable;
    QImage image; // at the pixels its printed size needs; null unless trouble is None
    QSizeF size;  // on the sheet, in the sheet's dots
    QSize source; // the picture's own pixels, as its file gives them; invalid when unknown
};

// The printed pictures of one sheet, by name. The bytes given must stay alive as long as this
// object: it compares a later picture of the same name with them.
class SheetPictures {
public:
    // `dotsPerInch`: the resolution of the sheet's coordinates.
    explicit SheetPictures(double dotsPerInch);

    // The picture printed within `room` (in dots): at 150 pixels to the inch, or smaller where
    // that does not fit; the image has at most 300 pixels to the inch of that size, and never
    // more than the picture's own.
    PrintedPicture picture(std::string_view name, std::string_view bytes, QSizeF room);

private:
    struct Entry {
        PrintedPicture printed;
        std::string_view bytes;
        QSizeF room;
    };
    double dotsPerInch_;
    // The pictures printed so far, the most recently used kept within a budget: a picture
    // drawn again after its entry has gone is decoded and embedded anew.
    QCache<QByteArray, Entry> kept_;
};

} // namespace quiz::worksheet_pdf
