// Characters in messages and boxes: an invisible character or a direction control is named by
// its code point instead of being drawn, and a box holds no control character but the line
// breaks of a box of several lines.

#include "core/editor/question_editor.hpp"
#include "core/records/characters.hpp"
#include "support/torema_fixture.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quiz::testing {
namespace {

struct NameCase {
    char32_t cp;
    std::string name;
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << codePointName(c.cp);
}

class CharacterName : public ::testing::TestWithParam<NameCase> {};

TEST_P(CharacterName, IsTheCharacterOrItsCodePointWhenItCannotBeSeen) {
    EXPECT_EQ(characterName(GetParam().cp), GetParam().name);
    EXPECT_EQ(isInvisible(GetParam().cp), GetParam().name.starts_with("U+"));
}

INSTANTIATE_TEST_SUITE_P(
    Visible, CharacterName,
    ::testing::Values(NameCase{U'a', "a"}, NameCase{U' ', " "}, NameCase{U'é', "é"},
                      NameCase{U'あ', "あ"}, NameCase{U'ｱ', "ｱ"},
                      NameCase{0x20BB7, "\xF0\xA0\xAE\xB7"}, // 𠮷
                      NameCase{0x1F600, "\xF0\x9F\x98\x80"}, // 😀
                      NameCase{0x05D0, "\xD7\x90"},          // א: right to left, but seen
                      NameCase{0x2010, "\xE2\x80\x90"},      // ‐ next to the blanks
                      NameCase{0x2030, "\xE2\x80\xB0"},      // ‰ next to the controls
                      NameCase{0xFFE5, "\xEF\xBF\xA5"},      // ￥
                      NameCase{0xE000, "\xEE\x80\x80"}));    // private use: drawn

INSTANTIATE_TEST_SUITE_P(
    Invisible, CharacterName,
    ::testing::Values(
        // Control characters.
        NameCase{0x0000, "U+0000"}, NameCase{0x0009, "U+0009"}, NameCase{0x000A, "U+000A"},
        NameCase{0x001B, "U+001B"}, NameCase{0x007F, "U+007F"}, NameCase{0x0085, "U+0085"},
        // Direction and other format controls.
        NameCase{0x200B, "U+200B"}, NameCase{0x200E, "U+200E"}, NameCase{0x200F, "U+200F"},
        NameCase{0x202A, "U+202A"}, NameCase{0x202E, "U+202E"}, NameCase{0x2066, "U+2066"},
        NameCase{0x2069, "U+2069"}, NameCase{0x061C, "U+061C"}, NameCase{0x00AD, "U+00AD"},
        NameCase{0x2060, "U+2060"}, NameCase{0xFEFF, "U+FEFF"}, NameCase{0xE0041, "U+E0041"},
        // Blanks other than U+0020, and the line and paragraph separators.
        NameCase{0x00A0, "U+00A0"}, NameCase{0x2003, "U+2003"}, NameCase{0x202F, "U+202F"},
        NameCase{0x3000, "U+3000"}, NameCase{0x2028, "U+2028"}, NameCase{0x2029, "U+2029"},
        // Specials, variation selectors, fillers and noncharacters.
        NameCase{0xFFFC, "U+FFFC"}, NameCase{0xFFFD, "U+FFFD"}, NameCase{0xFE0F, "U+FE0F"},
        NameCase{0xE0100, "U+E0100"}, NameCase{0x3164, "U+3164"}, NameCase{0xFDD0, "U+FDD0"},
        NameCase{0x1FFFE, "U+1FFFE"}, NameCase{0x10FFFF, "U+10FFFF"}));

struct UnstorableCase {
    std::vector<std::string> texts;
    std::string message;
};

void PrintTo(const UnstorableCase& c, std::ostream* os) {
    *os << c.message;
}

class UnstorableMessage : public ::testing::TestWithParam<UnstorableCase> {};

TEST_P(UnstorableMessage, NamesEachCharacterOnceAndNeverDrawsAnInvisibleOne) {
    EXPECT_EQ(unstorableMessage(GetParam().texts), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnstorableMessage,
    ::testing::Values(UnstorableCase{{"問題", "答え\r\n二行目", "ｶﾅ"}, ""},
                      UnstorableCase{{"吉野家\xF0\xA0\xAE\xB7"},
                                     "「\xF0\xA0\xAE\xB7」は保存できない文字です。"},
                      // Pasted direction marks would turn the message around if they were drawn.
                      UnstorableCase{{"abc\u202Edef"}, "「U+202E」は保存できない文字です。"},
                      UnstorableCase{{"\u200Fשלום"},
                                     "「U+200F」「\xD7\xA9」「\xD7\x9C」「\xD7\x95」「\xD7\x9D」"
                                     "は保存できない文字です。"},
                      UnstorableCase{{"a\u200Bb", "\xF0\x9F\x98\x80", "c\u200Bd"},
                                     "「U+200B」「\xF0\x9F\x98\x80」は保存できない文字です。"},
                      UnstorableCase{{"\xEF\xBB\xBFname", "no\u00A0break"},
                                     "「U+FEFF」「U+00A0」は保存できない文字です。"},
                      // A byte that is not UTF-8 at all, as a foreign file may give.
                      UnstorableCase{{"bad\xFF"}, "「U+FFFD」は保存できない文字です。"}));

struct ControlCase {
    std::string text;
    bool multiLine;
    std::optional<char32_t> first;
};

void PrintTo(const ControlCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.text) << (c.multiLine ? " (several lines)" : " (one line)");
}

class FirstControlCharacter : public ::testing::TestWithParam<ControlCase> {};

TEST_P(FirstControlCharacter, IsWhatNoBoxHolds) {
    EXPECT_EQ(firstControlCharacter(GetParam().text, GetParam().multiLine), GetParam().first);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FirstControlCharacter,
    ::testing::Values(ControlCase{"問題 ｶﾅ abc", false, std::nullopt},
                      ControlCase{"", false, std::nullopt},
                      ControlCase{std::string("q\0x", 3), true, U'\0'},
                      ControlCase{"\x1B[31mred", true, 0x1B}, ControlCase{"bell\a", false, 0x07},
                      ControlCase{"tab\there", true, U'\t'}, ControlCase{"del\x7F", true, 0x7F},
                      ControlCase{"a\r\nb\nc", true, std::nullopt},
                      ControlCase{"a\r\nb", false, U'\r'}, ControlCase{"a\nb", false, U'\n'},
                      ControlCase{"a\rb", true, U'\r'}, ControlCase{"a\r", true, U'\r'},
                      ControlCase{"a\n\r", true, U'\r'}, ControlCase{"a\r\n\x01", true, 0x01},
                      // C1 controls and invisible characters are code page 932's to refuse.
                      ControlCase{"\u0085\u202E", false, std::nullopt}));

struct Editor : Torema {
    Editor() { startEditor(); }
};

TEST(EditorMessages, AnInvisibleCharacterInAQuestionIsNamedByItsCodePoint) {
    Editor t;
    t.box(editor::numberBox) = "1";
    t.box(free_answer_editor::questionBox) = "\u202Eどれ？";
    t.box(free_answer_editor::answer1Box) = "答え";
    t.editor.onClick(editor::make);
    EXPECT_EQ(t.messages(), std::vector<std::string>{"「U+202E」は保存できない文字です。"});
    EXPECT_FALSE(t.fs.exists("mdkai.txt"));
}

TEST(EditorMessages, AnInvisibleCharacterInTheQuizNameIsNamedByItsCodePoint) {
    Editor t;
    t.box(editor::totalBox) = "3";
    t.box(free_answer_editor::nameBox) = "理科\u200F";
    t.editor.onClick(editor::registerHeader);
    EXPECT_EQ(t.messages(), std::vector<std::string>{"「U+200F」は保存できない文字です。"});
    EXPECT_EQ(t.file("qcount2.txt"), "");
}

} // namespace
} // namespace quiz::testing
