#include "tools/worksheet_pdf/japanese_font.hpp"

#include "platform/font_families.hpp"

#include <QFontDatabase>
#include <QRawFont>

namespace quiz::worksheet_pdf {
namespace {

// The font fonts-ipafont-gothic installs; its family name in every language is "IPAGothic"
// to fontconfig.
constexpr const char* kFamily = "IPAGothic";

// Characters every sheet holds: the name line, the marks and the choice labels.
constexpr char32_t kNeeded[] = {U'名', U'前', U'組', U'番', U'＿', U'○', U'×', U'ア', U'解'};

} // namespace

std::optional<QString> japaneseFamily() {
    const QString file = quiz::qt::familyFile(QString::fromLatin1(kFamily));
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
