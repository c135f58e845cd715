/*
 * Asks fontconfig for every font whose family names include the given name, and returns the file
 * path of the first one listed, or an empty string.
 */
#include "platform/font_families.hpp"

#include <fontconfig/fontconfig.h>

namespace quiz::qt {

QString familyFile(const QString& family) {
    const QByteArray name = family.toUtf8();
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
    QString file;
    // If any allocation or the add fails, file stays empty; the pattern and object set are
    // destroyed whichever steps succeeded.
    if (pattern && objects &&
        FcPatternAddString(pattern, FC_FAMILY,
                           reinterpret_cast<const FcChar8*>(name.constData()))) {
        // Every font one of whose family names is `family`, in any language.
        if (FcFontSet* fonts = FcFontList(nullptr, pattern, objects)) {
            FcChar8* path = nullptr;
            // path points into the font set, so it is copied into a QString before
            // FcFontSetDestroy frees the set.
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

} // namespace quiz::qt
