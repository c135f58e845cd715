#include "kinds/free_answer/gentle_match.hpp"

#include "kinds/free_answer/gentle_fold.hpp"

#include <unicode/normalizer2.h>
#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <memory>
#include <mutex>

namespace quiz {
namespace {

// The ICU objects, made once on first use (or when gentle judging is made ready ahead, on
// another thread): nothing of ICU runs while a program starts. The normaliser may be used from
// any thread; the transliterator, one at a time.
struct Folders {
    const icu::Normalizer2* nfkc = nullptr; // owned by ICU
    std::unique_ptr<icu::Transliterator> toHiragana;
    std::mutex transliterating;

    Folders() {
        UErrorCode status = U_ZERO_ERROR;
        nfkc = icu::Normalizer2::getNFKCInstance(status);
        if (U_FAILURE(status))
            nfkc = nullptr;
        status = U_ZERO_ERROR;
        toHiragana.reset(
            icu::Transliterator::createInstance("Katakana-Hiragana", UTRANS_FORWARD, status));
        if (U_FAILURE(status))
            toHiragana.reset();
    }
    bool ready() const { return nfkc && toHiragana; }
};

Folders& folders() {
    static Folders f;
    return f;
}

bool isBlank(char16_t c) {
    return c == u' ' || c == u'\u3000';
}

} // namespace

std::string foldForGentleMatch(std::string_view text) {
    Folders& f = folders();
    if (!f.ready())
        return std::string(text);
    // The fill blanks of a record field go first: nothing to fold there.
    text = withoutFillBlanks(text);
    const icu::UnicodeString in = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString folded = f.nfkc->normalize(in, status);
    if (U_FAILURE(status))
        return std::string(text);
    folded.foldCase();
    {
        const std::lock_guard<std::mutex> one(f.transliterating);
        f.toHiragana->transliterate(folded);
    }
    int32_t start = 0;
    int32_t end = folded.length();
    while (start < end && isBlank(folded.charAt(start)))
        ++start;
    while (end > start && isBlank(folded.charAt(end - 1)))
        --end;
    std::string out;
    folded.tempSubStringBetween(start, end).toUTF8String(out);
    return out;
}

void prepareGentleMatch() {
    static std::once_flag once;
    // Folding a text of every kind it changes runs each part of ICU a judgement uses.
    std::call_once(once, [] { (void)foldForGentleMatch(" ＡＢＣ ﾄｳｷｮｳ トウキョウ　"); });
}

} // namespace quiz
