// Writes kinds/free_answer/gentle_fold_table.cpp, the tables gentle judging folds answers with
// where ICU is not at hand (kinds/free_answer/gentle_fold.cpp), from what ICU itself does: its
// NFKC, its case folding and its Katakana-Hiragana transliterator. Run from the top of the clone:
//
//   c++ -std=c++20 -O2 tools/gentle_fold_table/generate.cpp -o gentle-fold-table-generate
//       $(pkg-config --cflags --libs icu-i18n icu-uc)         (one line)
//   ./gentle-fold-table-generate > kinds/free_answer/gentle_fold_table.cpp
//   clang-format -i kinds/free_answer/gentle_fold_table.cpp
//
// The gentle judging test holds the tables to ICU over every BMP code point.

#include <unicode/normalizer2.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/uniset.h>
#include <unicode/unistr.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using Text = std::u32string;

[[noreturn]] void fail(const char* what, UChar32 c) {
    std::fprintf(stderr, "gentle fold table: %s (U+%04X)\n", what, static_cast<unsigned>(c));
    std::exit(1);
}

Text codePoints(const icu::UnicodeString& s) {
    Text out;
    for (int32_t i = 0; i < s.length(); i = s.moveIndex32(i, 1))
        out.push_back(static_cast<char32_t>(s.char32At(i)));
    return out;
}

// Prints the values of an array, as many to a line as fit in 100 columns.
class Packer {
public:
    void add(unsigned long value, bool hex = true) {
        char item[24];
        std::snprintf(item, sizeof item, hex ? "0x%lX," : "%lu,", value);
        if (line_.size() + 1 + std::strlen(item) > 100)
            flush();
        line_ += line_.empty() ? "   " : "";
        line_ += ' ';
        line_ += item;
    }
    void flush() {
        if (!line_.empty())
            std::printf("\n%s", line_.c_str());
        line_.clear();
    }

private:
    std::string line_;
};

// Prints a table of values between "clang-format off" and "on": its own packing is denser.
template <typename F> void printArray(const char* name, F values) {
    std::printf("const char32_t k%s[] = {", name);
    Packer packer;
    values(packer);
    packer.flush();
    std::printf("\n};\nconst std::size_t k%sSize = std::size(k%s);\n\n", name, name);
}

bool isCodePoint(UChar32 c) {
    return c < 0xD800 || (c > 0xDFFF && c <= 0x10FFFF);
}

// Hangul syllables decompose and compose by arithmetic, not by table.
bool isHangulSyllable(UChar32 c) {
    return c >= 0xAC00 && c < 0xAC00 + 11172;
}

// A mapping from one code point to one or more. Mappings to a single code point at the same
// distance for a run of code points are written as one shift.
struct Mappings {
    struct Shift {
        UChar32 first, last;
        long delta;
    };
    std::vector<Shift> shifts;
    std::vector<std::pair<UChar32, Text>> expansions;

    void add(UChar32 c, const Text& to) {
        if (to.size() != 1) {
            expansions.emplace_back(c, to);
            return;
        }
        const long delta = static_cast<long>(to[0]) - c;
        if (!shifts.empty() && shifts.back().last == c - 1 && shifts.back().delta == delta)
            shifts.back().last = c;
        else
            shifts.push_back({c, c, delta});
    }

    void print(const std::string& name) const {
        printArray((name + "Shifts").c_str(), [&](Packer& p) {
            for (const Shift& r : shifts) {
                p.add(static_cast<unsigned long>(r.first));
                p.add(static_cast<unsigned long>(r.last));
                p.add(static_cast<unsigned long>(r.first + r.delta));
            }
        });
        printArray((name + "Expansions").c_str(), [&](Packer& p) {
            for (const auto& [c, to] : expansions) {
                p.add(static_cast<unsigned long>(c));
                p.add(to.size(), false);
                for (const char32_t t : to)
                    p.add(t);
            }
        });
    }
};

} // namespace

int main() {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfkd = icu::Normalizer2::getNFKDInstance(status);
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(status);
    std::unique_ptr<icu::Transliterator> toHiragana(
        icu::Transliterator::createInstance("Katakana-Hiragana", UTRANS_FORWARD, status));
    if (U_FAILURE(status))
        fail("ICU cannot make its objects", 0);

    // NFKC: each code point's decomposition mapping, the combining classes, and the pairs that
    // compose.
    Mappings decompositions;
    Mappings caseFolds;
    struct ClassRun {
        UChar32 first, last;
        unsigned cc;
    };
    std::vector<ClassRun> classes;
    std::vector<std::pair<Text, UChar32>> compositions;
    for (UChar32 c = 0; c <= 0x10FFFF; ++c) {
        if (!isCodePoint(c))
            continue;
        const icu::UnicodeString one(c);
        // Decomposing a code point applies its own mapping, then the mappings of what that
        // gives; a mapping that is also a composition's pair is read from the compositions.
        icu::UnicodeString raw;
        if (!isHangulSyllable(c) && nfkd->getRawDecomposition(c, raw)) {
            const Text mapping = codePoints(raw);
            icu::UnicodeString canonical;
            const bool composes = nfc->getRawDecomposition(c, canonical) && canonical == raw &&
                                  mapping.size() == 2 &&
                                  nfc->composePair(static_cast<UChar32>(mapping[0]),
                                                   static_cast<UChar32>(mapping[1])) == c;
            if (composes)
                compositions.emplace_back(mapping, c);
            else
                decompositions.add(c, mapping);
        }
        icu::UnicodeString folded(one);
        folded.foldCase();
        if (folded != one)
            caseFolds.add(c, codePoints(folded));
        if (const unsigned cc = u_getCombiningClass(c); cc != 0) {
            if (!classes.empty() && classes.back().last == c - 1 && classes.back().cc == cc)
                classes.back().last = c;
            else
                classes.push_back({c, c, cc});
        }
    }

    // The transliterator: the characters it looks at (runs of any others are left alone), what
    // each becomes, and the long vowel mark read as the vowel of the kana before it.
    icu::UnicodeString rules;
    toHiragana->toRules(rules, false);
    const int32_t filterEnd = rules.indexOf(u";");
    if (!rules.startsWith(u"::[") || filterEnd < 0)
        fail("the transliterator starts otherwise than with its filter", 0);
    const icu::UnicodeSet filter(rules.tempSubStringBetween(2, filterEnd), status);
    if (U_FAILURE(status))
        fail("the transliterator's filter does not parse", 0);
    Mappings kana;
    for (UChar32 c = 0; c <= 0x10FFFF; ++c) {
        if (!isCodePoint(c) || !filter.contains(c))
            continue;
        const icu::UnicodeString one(c);
        // Only what NFKC leaves as it is reaches the rules.
        if (nfkc->normalize(one, status) != one || u_getCombiningClass(c) != 0)
            continue;
        icu::UnicodeString to(one);
        toHiragana->transliterate(to);
        if (to != one)
            kana.add(c, codePoints(to));
    }
    std::vector<std::pair<UChar32, UChar32>> longVowels;
    for (UChar32 c = 0x3041; c <= 0x309F; ++c) {
        icu::UnicodeString s(c);
        s.append(static_cast<UChar32>(0x30FC));
        toHiragana->transliterate(s);
        const Text t = codePoints(s);
        if (t.size() == 2 && t[0] == static_cast<char32_t>(c) && t[1] != 0x30FC)
            longVowels.emplace_back(c, static_cast<UChar32>(t[1]));
    }

    std::printf("// Generated by tools/gentle_fold_table/generate.cpp from ICU %s; do not edit.\n"
                "// To regenerate, see the comment at the top of that file.\n\n"
                "#include \"kinds/free_answer/gentle_fold_table.hpp\"\n\n"
                "#include <iterator>\n\n"
                "namespace quiz::gentle_fold_table {\n\n",
                U_ICU_VERSION);
    std::printf("// clang-format off\n");
    decompositions.print("Decomposition");
    printArray("CombiningClasses", [&](Packer& p) {
        for (const ClassRun& r : classes) {
            p.add(static_cast<unsigned long>(r.first));
            p.add(static_cast<unsigned long>(r.last));
            p.add(r.cc, false);
        }
    });
    printArray("Compositions", [&](Packer& p) {
        for (const auto& [pair, c] : compositions) {
            p.add(pair[0]);
            p.add(pair[1]);
            p.add(static_cast<unsigned long>(c));
        }
    });
    caseFolds.print("CaseFold");
    printArray("KanaFilter", [&](Packer& p) {
        for (int32_t i = 0; i < filter.getRangeCount(); ++i) {
            p.add(static_cast<unsigned long>(filter.getRangeStart(i)));
            p.add(static_cast<unsigned long>(filter.getRangeEnd(i)));
        }
    });
    kana.print("Kana");
    printArray("LongVowels", [&](Packer& p) {
        for (const auto& [c, vowel] : longVowels) {
            p.add(static_cast<unsigned long>(c));
            p.add(static_cast<unsigned long>(vowel));
        }
    });
    std::printf("// clang-format on\n\n");
    std::printf("} // namespace quiz::gentle_fold_table\n");
    return 0;
}
