/*
 * Applies kCp932StoredForms by a linear search for each character: asStored rewrites a whole text,
 * and changedByStoring lists the typed characters that storing would change, each once, so "〜a〜"
 * gives only U+301C.
 */
#include "core/records/cp932_stored_form.hpp"

#include "core/records/cp932.hpp"
#include "core/records/utf8.hpp"

namespace quiz {

char32_t storedForm(char32_t cp) {
    for (const StoredForm& f : kCp932StoredForms)
        if (f.typed == cp)
            return f.stored;
    return cp;
}

std::string asStored(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (const char32_t cp : toCodePoints(utf8))
        appendUtf8(out, storedForm(cp));
    return out;
}

std::u32string changedByStoring(std::string_view utf8) {
    std::u32string changed;
    for (const char32_t cp : toCodePoints(utf8))
        if (storedForm(cp) != cp && changed.find(cp) == std::u32string::npos)
            changed.push_back(cp);
    return changed;
}

} // namespace quiz
