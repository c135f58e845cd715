// torema's gentle judging: the folding of typed answers, the "判定" submenu and the file in
// the quiz folder that remembers the choice.

#include "core/run/menu_design.hpp"
#include "kinds/free_answer/gentle_match.hpp"
#include "support/torema_fixture.hpp"

#include <gtest/gtest.h>

namespace quiz::testing {
namespace {

// Name of the file in the quiz folder that holds the judging choice; the tests write it as gentle
// or exact followed by CRLF.
constexpr const char* kJudging = "torema-judging.txt";

// A pair of texts and whether gentle folding should make them equal. Both sides are folded, so
// each case tests the relation and not one fixed output.
struct FoldCase {
    const char* typed;
    const char* accepted;
    bool equal;
};

// Taken together: katakana of either width fold to hiragana and keep their voiced marks, and ヴ
// folds to ゔ. Long vowel marks stay, and Latin letters and digits become half-width with case
// ignored. Outer blanks of either width are trimmed while inner ones stay, and the wave dash is
// kept apart from the tilde.
TEST(GentleFolding, HardCases) {
    for (const FoldCase& c : {
             // Width, script and voiced marks.
             FoldCase{"ｶﾞ", "が", true},
             FoldCase{"ガ", "が", true},
             FoldCase{"ｶﾞ", "ガ", true},
             FoldCase{"ﾄｳｷｮｳ", "とうきょう", true},
             FoldCase{"トウキョウ", "とうきょう", true},
             FoldCase{"ﾊﾟﾝ", "ぱん", true},
             FoldCase{"ガ", "カ", false}, // the voiced mark is not dropped
             FoldCase{"パ", "バ", false},
             // ヴ folds to ゔ (U+3094), never to ぶ.
             FoldCase{"ヴ", "ゔ", true},
             FoldCase{"ｳﾞｧｲｵﾘﾝ", "ヴァイオリン", true},
             FoldCase{"ヴァイオリン", "ばいおりん", false},
             // Long vowel marks survive.
             FoldCase{"ｺｰﾋｰ", "こーひー", true},
             FoldCase{"コーヒー", "こひ", false},
             FoldCase{"コーヒー", "こーひー", true},
             // Latin letters and digits: width and case.
             FoldCase{"ＡＢＣ", "abc", true},
             FoldCase{"abc", "ABC", true},
             FoldCase{"１２３", "123", true},
             FoldCase{"ABC", "ABD", false},
             // Blanks around the answer, half- and full-width; blanks inside stay.
             FoldCase{"東京　", "東京", true},
             FoldCase{"　東京 ", "東京", true},
             FoldCase{"東京", "東 京", false},
             // The wave dash stays apart from the tilde.
             FoldCase{"〜", "~", false},
             FoldCase{"1〜2", "1~2", false},
             FoldCase{"1〜2", "1〜2", true},
         }) {
        // Printing both folds on failure shows which side folded unexpectedly.
        EXPECT_EQ(foldForGentleMatch(c.typed) == foldForGentleMatch(c.accepted), c.equal)
            << c.typed << " / " << c.accepted << " -> " << foldForGentleMatch(c.typed) << " / "
            << foldForGentleMatch(c.accepted);
    }
}

// Text made only of blanks, of either width, folds to the empty string, just as empty input does;
// BlankAcceptedAnswersNeverMatch depends on this not giving a match.
TEST(GentleFolding, BlanksAloneFoldToNothing) {
    EXPECT_EQ(foldForGentleMatch("　 　"), "");
    EXPECT_EQ(foldForGentleMatch(""), "");
    EXPECT_EQ(foldForGentleMatch("ﾄｳｷｮｳ"), "とうきょう");
}

// A truncated sequence still yields a string, and comparing it with あ shows the fold does not
// complete it into a whole character.
TEST(GentleFolding, BrokenUtf8GivesAResultAndNoCrash) {
    const std::string broken = "\xE3\x81"; // cut in the middle of a character
    EXPECT_NE(foldForGentleMatch(broken), foldForGentleMatch("あ"));
}

// The quiz's answer is とうきょう; a second answer is ABC.
struct Judged : Torema {
    // Question 1 accepts とうきょう and ABC. A judging file put into fs before judge is called is read
    // when judge starts.
    Judged() {
        addQuestion(1, "首都は", "とうきょう", "ABC");
        setHeader(1, "判定");
    }
    // judge runs the whole path from start to confirm and reports the verdict by the right picture
    // alone.
    bool judge(const std::string& typed) {
        start();
        ask();
        type(typed);
        confirm();
        return c(player::rightPicture).visible;
    }
};

// Each case runs twice on fresh fixtures, once with no judging file and once with gentle stored,
// so the two choices never share state. ＡＢＣ is wrong when exact but right when gentle, because it
// and ABC both fold to abc. とうきよう stays wrong because a large よ is not folded to a small ょ, and
// blank or empty input stays wrong either way.
TEST(GentleJudging, ExactByDefaultAndGentleWhenChosen) {
    struct Case {
        const char* typed;
        bool exact, gentle;
    };
    for (const Case& k :
         {Case{"とうきょう", true, true}, Case{"トウキョウ", false, true},
          Case{"ﾄｳｷｮｳ", false, true}, Case{"とうきょう　", false, true},
          Case{"とうきょう ", false, true}, Case{"ＡＢＣ", false, true}, Case{"abc", false, true},
          Case{"ABC", true, true}, Case{"とうきよう", false, false}, Case{"", false, false},
          Case{"　", false, false}}) {
        Judged exact;
        EXPECT_EQ(exact.judge(k.typed), k.exact) << k.typed;
        Judged gentle;
        gentle.fs.files[kJudging] = "gentle\r\n";
        EXPECT_EQ(gentle.judge(k.typed), k.gentle) << k.typed;
    }
}

// Every accepted answer and every typed text here folds to nothing, yet the verdict is wrong, so a
// match needs a non-empty fold.
TEST(GentleJudging, BlankAcceptedAnswersNeverMatch) {
    for (const char* typed : {"", " ", "　"}) {
        Torema t;
        t.addQuestion(1, "問", "", "　", " 　 ");
        t.setHeader(1, "q");
        t.fs.files[kJudging] = "gentle\r\n";
        t.start();
        t.ask();
        t.type(typed);
        t.confirm();
        EXPECT_TRUE(t.c(player::wrongPicture).visible) << "[" << typed << "]";
    }
}

// Judging without ever choosing leaves exact checked. Neither a judging file nor bg2.txt is
// created, even after an answer and a restart.
TEST(JudgingMenu, ExactIsCheckedAtFirstAndNoFileIsWritten) {
    Judged t;
    t.judge("とうきょう");
    EXPECT_TRUE(t.w().menuChecked(menu::exactJudging));
    EXPECT_FALSE(t.w().menuChecked(menu::gentleJudging));
    t.answer(false);
    t.player().onMenu(menu::restart);
    EXPECT_FALSE(t.fs.exists(kJudging));
    EXPECT_FALSE(t.fs.exists("bg2.txt"));
}

// bg2.txt is given first to show that the choice is written only to its own file. Each menu pick
// rewrites the judging file through Replace.
TEST(JudgingMenu, ChoiceMovesTheCheckMarkAndIsStoredApartFromTheSettings) {
    Torema t;
    t.fs.files["bg2.txt"] = "\"red\",\"\",1\r\n";
    t.start();
    t.player().onMenu(menu::gentleJudging);
    EXPECT_FALSE(t.w().menuChecked(menu::exactJudging));
    EXPECT_TRUE(t.w().menuChecked(menu::gentleJudging));
    EXPECT_EQ(t.file(kJudging), "gentle\r\n");
    t.player().onMenu(menu::exactJudging);
    EXPECT_TRUE(t.w().menuChecked(menu::exactJudging));
    EXPECT_FALSE(t.w().menuChecked(menu::gentleJudging));
    EXPECT_EQ(t.file(kJudging), "exact\r\n");
    EXPECT_EQ(t.file("bg2.txt"), "\"red\",\"\",1\r\n");
    EXPECT_GE(t.fs.calls[MemoryFileSystem::Op::Replace], 2);
}

// make followed by finish rebuilds the player window, which shows gentle again from the stored
// choice. The second fixture copies the files so the program starts anew over the same folder.
TEST(JudgingMenu, ChoiceSurvivesReopeningTheWindowAndARestart) {
    Judged t;
    t.start();
    t.player().onMenu(menu::gentleJudging);
    // Through the editor and back: the window is built afresh.
    t.player().onMenu(menu::make);
    t.editor.onClick(editor::finish);
    ASSERT_TRUE(t.program.playerOpen());
    EXPECT_TRUE(t.w().menuChecked(menu::gentleJudging));
    EXPECT_FALSE(t.w().menuChecked(menu::exactJudging));
    t.ask();
    t.type("ﾄｳｷｮｳ");
    t.confirm();
    EXPECT_TRUE(t.c(player::rightPicture).visible);

    // A new start of the program over the same folder.
    Judged again;
    again.fs.files = t.fs.files;
    EXPECT_TRUE(again.judge("ﾄｳｷｮｳ"));
    EXPECT_TRUE(again.w().menuChecked(menu::gentleJudging));
}

// Only a readable file holding the line gentle selects gentle. Empty content, upper case, a longer
// word, stray bytes and a failed read all leave exact judging and the exact item checked.
TEST(JudgingMenu, UnreadableOrUnknownFileMeansExact) {
    // nullptr: the file holds the word but cannot be read.
    for (const char* content : std::initializer_list<const char*>{
             "", "GENTLE\r\n", "gentle-ish\r\n", "\xff\xfe", nullptr}) {
        Judged t;
        t.fs.files[kJudging] = content ? content : "gentle\r\n";
        if (!content)
            t.fs.failOn(MemoryFileSystem::Op::ReadPrefix, kJudging);
        EXPECT_FALSE(t.judge("ﾄｳｷｮｳ")) << (content ? content : "(unreadable)");
        EXPECT_TRUE(t.w().menuChecked(menu::exactJudging));
    }
}

// A failed Replace of the judging file is silent. The window keeps the new choice and judges
// gently, while the file keeps exact.
TEST(JudgingMenu, FailedWriteKeepsTheChoiceForTheWindowAndTheOldFile) {
    Judged t;
    t.fs.files[kJudging] = "exact\r\n";
    t.fs.failOn(MemoryFileSystem::Op::Replace, kJudging);
    t.start();
    t.player().onMenu(menu::gentleJudging);
    EXPECT_TRUE(t.w().menuChecked(menu::gentleJudging));
    EXPECT_TRUE(t.platform.messages.empty());
    EXPECT_EQ(t.file(kJudging), "exact\r\n");
    t.ask();
    t.type("ﾄｳｷｮｳ");
    t.confirm();
    EXPECT_TRUE(t.c(player::rightPicture).visible);
}

// The options' last submenu in torema; the other programs' menus keep their shape.
TEST(JudgingMenu, OnlyToremaHasIt) {
    // The options menu is the fourth top-level item. For the other programs it still ends with
    // mnubg, while torema's ends with the judging submenu, whose exact item is checked at first.
    for (ProgramId other : {ProgramId::Sorena, ProgramId::Nobuta})
        EXPECT_EQ(playerMenu(other)[3].children.back().name, "mnubg");
    const auto& menu = freeAnswerPlayerDesign().menu;
    ASSERT_EQ(menu.size(), 5u);
    const ui::MenuDesign& options = menu[3];
    ASSERT_EQ(options.name, "mnuoption");
    const ui::MenuDesign& judging = options.children.back();
    EXPECT_EQ(judging.name, menu::judging);
    EXPECT_EQ(judging.caption, "判定");
    ASSERT_EQ(judging.children.size(), 2u);
    EXPECT_EQ(judging.children[0].caption, "厳密");
    EXPECT_TRUE(judging.children[0].checked);
    EXPECT_EQ(judging.children[1].caption, "ゆるやか");
    EXPECT_FALSE(judging.children[1].checked);
}

} // namespace
} // namespace quiz::testing
