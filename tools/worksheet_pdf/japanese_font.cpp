#include "tools/worksheet_pdf/japanese_font.hpp"

#include <QFontDatabase>
#include <QRawFont>

#include <fontconfig/fontconfig.h>

namespace quiz::worksheet_pdf {
namespace {

// The font fonts-ipafont-gothic installs; its family name in every language is "IPAGothic"
// to fontconfig.
constexpr const char* kFamily = "IPAGothic";

// Characters every sheet holds: the name line, the marks and the choice labels.
constexpr char32_t kNeeded[] = {U'名', U'前', U'組', U'番', U'＿', U'○', U'×', U'ア', U'解'};

// The file of the first font fontconfig lists under `family`; empty when there is none.
QString fileOf(const char* family) {
    QString file;
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
    if (pattern && objects &&
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family))) {
        if (FcFontSet* fonts = FcFontList(nullptr, pattern, objects)) {
            FcChar8* path = nullptr;
            if (fonts->nfont > 0 &&
                FcPatternGetString(fonts->fonts[0], FC_FILE, 0, &path) == FcResultMatch)
                file = QString::fromUtf8(reinterpret_cast<const char*>(path));
            FcFontSetDestroy(fonts);
        }
    }
    if (objects)
        FcObjectSetDestroy(objects);
    if (pattern)
        FcPatternDestroy(pattern);
    return file;
}

} // namespace

std::optional<QString> japaneseFamily() {
    const QString file = fileOf(kFamily);
    if (file.isEmpty())
        return std::nullopt;
    const int id = QFontDatabase::addApplicationFont(file);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (id < 0 || families.isEmpty())
        return std::nullopt;
    const QRawFont raw(file, 12);
    if (!raw.isValid())
        return std::nullopt;
    for (const char32_t c : kNeeded)
        if (!raw.supportsCharacter(static_cast<uint>(c)))
            return std::nullopt;
    return families.front();
}

} // namespace quiz::worksheet_pdf
