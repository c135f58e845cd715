// Characters that code page 932 stores as another character (〜 as ～, − as －, …): the one
// table of them, held to the codec, and torema's judging, which compares what the pupil typed
// with the accepted answers as both would be stored.

#include "core/records/cp932.hpp"
#include "core/records/cp932_stored_form.hpp"
#include "core/records/utf8.hpp"
#include "support/torema_fixture.hpp"

#include <gtest/gtest.h>

namespace quiz::testing {
namespace {

std::string utf8(char32_t cp) {
    std::string out;
    appendUtf8(out, cp);
    return out;
}

TEST(StoredForm, EachPairIsWhatTheCodecReadsBack) {
    for (const StoredForm& f : kCp932StoredForms) {
        SCOPED_TRACE(utf8(f.typed));
        EXPECT_TRUE(unholdableCharacters(utf8(f.typed)).empty());
        EXPECT_EQ(fromCp932(toCp932(utf8(f.typed))), utf8(f.stored));
        // The stored form is stored as the same bytes and reads back as itself.
        EXPECT_EQ(toCp932(utf8(f.stored)), toCp932(utf8(f.typed)));
        EXPECT_EQ(storedForm(f.stored), f.stored);
    }
}

TEST(StoredForm, EveryOtherCharacterTheCodecHoldsReadsBackAsItself) {
    int held = 0;
    for (char32_t cp = 0x20; cp <= 0xFFFF; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF)
            continue;
        const std::string text = utf8(cp);
        if (!unholdableCharacters(text).empty())
            continue;
        ++held;
        ASSERT_EQ(fromCp932(toCp932(text)), utf8(storedForm(cp)))
            << "U+" << std::hex << static_cast<unsigned>(cp);
    }
    EXPECT_GT(held, 7000); // the whole repertoire was seen, not an empty one
}

TEST(StoredForm, TextsAndTheCharactersStoringChanges) {
    EXPECT_EQ(asStored("1〜3"), "1～3");
    EXPECT_EQ(asStored("−5℃、¥100、‖、—"), "－5℃、\\100、∥、―");
    EXPECT_EQ(asStored("とうきょう"), "とうきょう");
    EXPECT_EQ(changedByStoring("〜−〜x‖"), U"〜−‖");
    EXPECT_EQ(changedByStoring("～－"), U"");
    // A character code page 932 cannot hold is kept: it is never stored at all.
    EXPECT_EQ(asStored("𠮷"), "𠮷");
}

// torema: the accepted answers are stored (through the codec, as the editor and import store
// them); the pupil types either form, in either judging mode.
struct Typed : Torema {
    bool judge(const std::string& accepted, const std::string& typed, bool gentle) {
        addQuestion(1, "問", "別の答え", accepted);
        setHeader(1, "q");
        if (gentle)
            fs.files["torema-judging.txt"] = "gentle\r\n";
        start();
        ask();
        type(typed);
        confirm();
        return c(player::rightPicture).visible;
    }
};

TEST(StoredForm, TheJudgeTakesEitherFormOfACharacterAsTheSame) {
    struct Case {
        const char* accepted;
        const char* typed;
        bool exact, gentle;
    };
    for (const Case& k : {
             Case{"1〜3", "1〜3", true, true}, // typed with the same input method as stored
             Case{"1〜3", "1～3", true, true},
             Case{"1～3", "1〜3", true, true},
             Case{"−5", "－5", true, true},
             Case{"－5", "−5", true, true},
             Case{"A‖B", "A∥B", true, true},
             Case{"¢", "￠", true, true},
             Case{"£", "￡", true, true},
             Case{"¬", "￢", true, true},
             Case{"あ—い", "あ―い", true, true},
             Case{"¥100", "\\100", true, true},
             // The ASCII tilde is another character; gentle judging sets width aside, and ～
             // is the full-width tilde.
             Case{"1〜3", "1~3", false, true},
             Case{"1〜3", "1-3", false, false},
         }) {
        for (const bool gentle : {false, true}) {
            Typed t;
            SCOPED_TRACE(std::string(k.accepted) + " / " + k.typed + (gentle ? " gentle" : ""));
            EXPECT_EQ(t.judge(k.accepted, k.typed, gentle), gentle ? k.gentle : k.exact);
        }
    }
}

} // namespace
} // namespace quiz::testing
