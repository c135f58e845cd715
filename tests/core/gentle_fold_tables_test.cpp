// The folding of gentle judging from tables (the WebAssembly build's) against ICU's (the
// desktop's): the same result for every BMP code point, alone and beside the characters it can
// combine or compose with, and for the answers the judging tests type.

#include "kinds/free_answer/gentle_fold.hpp"
#include "kinds/free_answer/gentle_match.hpp"

#include "core/records/utf8.hpp"

#include <gtest/gtest.h>

#include <string>

namespace quiz {
namespace {

std::string codePointName(std::string_view text) {
    std::string name;
    char buf[16];
    for (const char32_t c : toCodePoints(text)) {
        std::snprintf(buf, sizeof buf, "U+%04X ", static_cast<unsigned>(c));
        name += buf;
    }
    return name;
}

TEST(GentleFoldTables, EveryBmpCodePointFoldsAsIcuFoldsIt) {
    // Around each code point: nothing; the kana whose long vowel mark reads as a vowel; a
    // letter and a voiced mark it may compose with; a combining mark that may reorder with it.
    const char* const around[][2] = {
        {"", ""}, {"ア", "ー"}, {"e", "\u0301"}, {"\u30F5", "\u3099"}, {"\u1100", "\u0323\u0302"},
    };
    int differences = 0;
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        for (const auto& [before, after] : around) {
            std::string text = before;
            appendUtf8(text, c);
            text += after;
            const std::string icu = foldForGentleMatch(text);
            const std::string tables = foldForGentleMatchWithTables(text);
            if (icu != tables && ++differences <= 20)
                ADD_FAILURE() << codePointName(text) << "-> " << codePointName(tables)
                              << "instead of " << codePointName(icu);
        }
    }
    EXPECT_EQ(differences, 0);
}

TEST(GentleFoldTables, TypedAnswersFoldAsIcuFoldsThem) {
    const char* const answers[] = {
        // Width, script, voiced marks and long vowel marks.
        "ｶﾞ", "ガ", "ﾄｳｷｮｳ", "トウキョウ", "ﾊﾟﾝ", "ヴ", "ｳﾞｧｲｵﾘﾝ", "ヴァイオリン", "ｺｰﾋｰ",
        "コーヒー", "こーひー", "ｧｰ", "ヽヾ", "ゟ", "ヿ", "ヷ", "ㇰ゙", "㌀", "ｶﾞｯｺｳ", "한국어",
        "\u1112\u1161\u11AB",
        // Letters, digits and blanks.
        "ＡＢＣ", "abc", "１２３", "東京　", "　東京 ", "東 京", "〜", "1〜2", "1~2", "　 　", "",
        "  ｽｰﾊﾟｰ  ", "Straße", "ǰ", "İstanbul", "ﬁ", "Ⅻ", "①", "\U0001D400",
        // Not UTF-8: each maximal part of a broken sequence is one U+FFFD.
        "\xE3\x81",
        "a\xFF"
        "b",
        "\xF0\x9F\x98"
        "a",
        "\xED\xA0\x80", "\xC0\xAF", "\xE0\x80\x80", "\xF4\x90\x80\x80", "\x80\x80",
        "\xE3\x81\xE3\x81\x82", "\xF8\x88"};
    for (const char* text : answers)
        EXPECT_EQ(foldForGentleMatchWithTables(text), foldForGentleMatch(text))
            << codePointName(text);
}

} // namespace
} // namespace quiz
