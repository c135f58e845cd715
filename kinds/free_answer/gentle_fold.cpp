#include "kinds/free_answer/gentle_fold.hpp"

#include "core/records/utf8.hpp"
#include "kinds/free_answer/gentle_fold_table.hpp"

#include <cstdint>
#include <unordered_map>

namespace quiz {
namespace {

namespace table = gentle_fold_table;

using Text = std::u32string;

// Hangul syllables decompose into jamo and compose from them by arithmetic.
namespace hangul {
constexpr char32_t kSBase = 0xAC00, kLBase = 0x1100, kVBase = 0x1161, kTBase = 0x11A7;
constexpr char32_t kLCount = 19, kVCount = 21, kTCount = 28;
constexpr char32_t kNCount = kVCount * kTCount, kSCount = kLCount * kNCount;

bool isSyllable(char32_t c) {
    return c >= kSBase && c < kSBase + kSCount;
}
} // namespace hangul

// A mapping from one code point to one or more, read from a table's shifts and expansions.
class Mapping {
public:
    Mapping(const char32_t* shifts, std::size_t shiftsSize, const char32_t* expansions,
            std::size_t expansionsSize) {
        for (std::size_t i = 0; i + 2 < shiftsSize; i += 3)
            for (char32_t c = shifts[i]; c <= shifts[i + 1]; ++c)
                to_[c] = Text(1, shifts[i + 2] + (c - shifts[i]));
        for (std::size_t i = 0; i + 1 < expansionsSize; i += 2 + expansions[i + 1])
            to_[expansions[i]] = Text(expansions + i + 2, expansions[i + 1]);
    }
    void add(char32_t from, Text to) { to_[from] = std::move(to); }
    // What `c` maps to; null when it maps to itself.
    const Text* find(char32_t c) const {
        const auto it = to_.find(c);
        return it == to_.end() ? nullptr : &it->second;
    }

private:
    std::unordered_map<char32_t, Text> to_;
};

struct Tables {
    Mapping decomposition{table::kDecompositionShifts, table::kDecompositionShiftsSize,
                          table::kDecompositionExpansions, table::kDecompositionExpansionsSize};
    Mapping caseFold{table::kCaseFoldShifts, table::kCaseFoldShiftsSize, table::kCaseFoldExpansions,
                     table::kCaseFoldExpansionsSize};
    Mapping kana{table::kKanaShifts, table::kKanaShiftsSize, table::kKanaExpansions,
                 table::kKanaExpansionsSize};
    std::unordered_map<char32_t, std::uint8_t> combiningClass;
    std::unordered_map<std::uint64_t, char32_t> composite;
    std::unordered_map<char32_t, char32_t> longVowel;

    Tables() {
        for (std::size_t i = 0; i + 2 < table::kCombiningClassesSize; i += 3)
            for (char32_t c = table::kCombiningClasses[i]; c <= table::kCombiningClasses[i + 1];
                 ++c)
                combiningClass[c] = static_cast<std::uint8_t>(table::kCombiningClasses[i + 2]);
        for (std::size_t i = 0; i + 2 < table::kCompositionsSize; i += 3) {
            const char32_t first = table::kCompositions[i], second = table::kCompositions[i + 1];
            composite[key(first, second)] = table::kCompositions[i + 2];
            decomposition.add(table::kCompositions[i + 2], Text{first, second});
        }
        for (std::size_t i = 0; i + 1 < table::kLongVowelsSize; i += 2)
            longVowel[table::kLongVowels[i]] = table::kLongVowels[i + 1];
    }

    static std::uint64_t key(char32_t first, char32_t second) {
        return std::uint64_t{first} << 32 | second;
    }

    unsigned classOf(char32_t c) const {
        const auto it = combiningClass.find(c);
        return it == combiningClass.end() ? 0 : it->second;
    }

    // The composite of the pair, or 0 when they do not compose.
    char32_t compose(char32_t first, char32_t second) const {
        using namespace hangul;
        if (first >= kLBase && first < kLBase + kLCount && second >= kVBase &&
            second < kVBase + kVCount)
            return kSBase + ((first - kLBase) * kVCount + (second - kVBase)) * kTCount;
        if (isSyllable(first) && (first - kSBase) % kTCount == 0 && second > kTBase &&
            second < kTBase + kTCount)
            return first + (second - kTBase);
        const auto it = composite.find(key(first, second));
        return it == composite.end() ? 0 : it->second;
    }

    void decompose(char32_t c, Text& out) const {
        if (hangul::isSyllable(c)) {
            using namespace hangul;
            const char32_t s = c - kSBase;
            out += kLBase + s / kNCount;
            out += kVBase + s % kNCount / kTCount;
            if (s % kTCount != 0)
                out += kTBase + s % kTCount;
        } else if (const Text* to = decomposition.find(c)) {
            for (const char32_t d : *to)
                decompose(d, out);
        } else {
            out += c;
        }
    }

    // Unicode Normalization Form KC.
    Text nfkc(const Text& text) const {
        Text d;
        for (const char32_t c : text)
            decompose(c, d);
        // Canonical order: each run of combining marks sorted by class, keeping equal ones in
        // their order.
        for (std::size_t i = 1; i < d.size(); ++i)
            for (std::size_t j = i;
                 j > 0 && classOf(d[j]) != 0 && classOf(d[j - 1]) > classOf(d[j]); --j)
                std::swap(d[j], d[j - 1]);
        // Canonical composition: a mark composes with the last starter unless a character
        // between them has class 0 or a class not below its own.
        Text out;
        std::size_t starter = Text::npos;
        unsigned lastClass = 0;
        for (const char32_t c : d) {
            const unsigned cc = classOf(c);
            if (starter != Text::npos) {
                const bool adjacent = starter + 1 == out.size();
                if (adjacent || (lastClass != 0 && lastClass < cc)) {
                    if (const char32_t composed = compose(out[starter], c)) {
                        out[starter] = composed;
                        continue;
                    }
                }
            }
            if (cc == 0)
                starter = out.size();
            lastClass = cc;
            out += c;
        }
        return out;
    }

    Text foldCase(const Text& text) const {
        Text out;
        for (const char32_t c : text)
            if (const Text* to = caseFold.find(c))
                out += *to;
            else
                out += c;
        return out;
    }

    static bool inKanaFilter(char32_t c) {
        std::size_t lo = 0, hi = table::kKanaFilterSize / 2;
        while (lo < hi) {
            const std::size_t mid = (lo + hi) / 2;
            if (c < table::kKanaFilter[2 * mid])
                hi = mid;
            else if (c > table::kKanaFilter[2 * mid + 1])
                lo = mid + 1;
            else
                return true;
        }
        return false;
    }

    // ICU's Katakana-Hiragana: each run of the characters it looks at is brought to NFKC,
    // turned into hiragana (a long vowel mark after a kana reads as its vowel), and composed
    // again.
    Text toHiragana(const Text& text) const {
        Text out;
        std::size_t i = 0;
        while (i < text.size()) {
            std::size_t end = i;
            while (end < text.size() && inKanaFilter(text[end]))
                ++end;
            if (end == i) {
                out += text[i++];
                continue;
            }
            Text run;
            for (const char32_t c : nfkc(text.substr(i, end - i))) {
                const auto vowel =
                    c == U'\u30FC' && !run.empty() ? longVowel.find(run.back()) : longVowel.end();
                if (vowel != longVowel.end())
                    run += vowel->second;
                else if (const Text* to = kana.find(c))
                    run += *to;
                else
                    run += c;
            }
            out += nfkc(run);
            i = end;
        }
        return out;
    }
};

const Tables& tables() {
    static const Tables t;
    return t;
}

// The code points of UTF-8 text as ICU reads them: each maximal part of a sequence that is not
// well-formed becomes one U+FFFD (E3 81, a character cut short, is one U+FFFD, not two).
Text codePointsAsIcuReadsThem(std::string_view utf8) {
    Text out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            out += b;
            ++i;
            continue;
        }
        // How many bytes follow the first, and the range of the second (the rest: 80 to BF).
        std::size_t follow = 0;
        unsigned char low = 0x80, high = 0xBF;
        char32_t cp = 0;
        if (b >= 0xC2 && b <= 0xDF) {
            follow = 1;
            cp = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            follow = 2;
            cp = b & 0x0F;
            low = b == 0xE0 ? 0xA0 : 0x80;
            high = b == 0xED ? 0x9F : 0xBF;
        } else if (b >= 0xF0 && b <= 0xF4) {
            follow = 3;
            cp = b & 0x07;
            low = b == 0xF0 ? 0x90 : 0x80;
            high = b == 0xF4 ? 0x8F : 0xBF;
        }
        std::size_t taken = 1;
        for (; taken <= follow && i + taken < utf8.size(); ++taken) {
            const auto c = static_cast<unsigned char>(utf8[i + taken]);
            if (c < (taken == 1 ? low : 0x80) || c > (taken == 1 ? high : 0xBF))
                break;
            cp = cp << 6 | (c & 0x3F);
        }
        out += follow != 0 && taken == follow + 1 ? cp : kReplacementCharacter;
        i += taken;
    }
    return out;
}

bool isBlank(char32_t c) {
    return c == U' ' || c == U'\u3000';
}

} // namespace

std::string foldForGentleMatchWithTables(std::string_view text) {
    const Tables& t = tables();
    const Text folded =
        t.toHiragana(t.foldCase(t.nfkc(codePointsAsIcuReadsThem(withoutFillBlanks(text)))));
    std::size_t start = 0;
    std::size_t end = folded.size();
    while (start < end && isBlank(folded[start]))
        ++start;
    while (end > start && isBlank(folded[end - 1]))
        --end;
    std::string out;
    for (std::size_t i = start; i < end; ++i)
        appendUtf8(out, folded[i]);
    return out;
}

void prepareGentleFoldTables() {
    (void)tables();
}

} // namespace quiz
