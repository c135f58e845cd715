// Numbers too large for a double in every box that reads a number: the editors' total and
// question number boxes, nobuta's correct-choice box and quiztool's --count. A huge number is
// above every limit; a huge negative one is clamped like -99999.

#include "robustness/drivers.hpp"
#include "tools/quiztool/commands.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace quiz::testing {
namespace {

// HugeNumber is an empty fixture, so each TYPED_TEST below runs once for each of ToremaKind,
// SorenaKind and NobutaKind.
template <typename K> class HugeNumber : public ::testing::Test {};
using Kinds = ::testing::Types<ToremaKind, SorenaKind, NobutaKind>;
struct KindNames {
    // GetName gives each kind's name as the typed-test suffix, so a failing case shows which
    // program it came from.
    template <typename K> static std::string GetName(int) { return K::name; }
};
TYPED_TEST_SUITE(HugeNumber, Kinds, KindNames);

// Both strings lie above the largest finite double (about 1.8e308), so reading either through a
// double overflows.
const std::string kHuge320(320, '9');
const std::string kHuge400 = "1" + std::string(399, '0');

TYPED_TEST(HugeNumber, TotalBoxAboveTheLimitRegistersNothing) {
    // A trailing fraction, or a leading space with a trailing letter, must not change the outcome:
    // each still counts as above the limit.
    for (const std::string& text : {kHuge320, kHuge400, kHuge400 + ".5", " " + kHuge320 + "x"}) {
        MemoryFileSystem fs;
        Session<TypeParam> e(fs);
        e.addQuiz(2);
        // The copy of every file taken before the editor starts lets the last check prove that
        // nothing was written, not even partly.
        const auto before = fs.files;
        e.startEditor();
        e.registerHeader(text, "名前");
        EXPECT_EQ(e.messages(), std::vector<std::string>{kLimit});
        EXPECT_EQ(e.platform.beeps, 0);
        EXPECT_EQ(fs.files, before);
    }
}

TYPED_TEST(HugeNumber, TotalBoxFarBelowZeroIsClampedLikeMinus99999) {
    // -99999 is the reference case: the huge negatives must store the same count it does, which
    // the test expects to be -32768.
    for (const std::string& text : {std::string("-99999"), "-" + kHuge320, "-" + kHuge400}) {
        MemoryFileSystem fs;
        Session<TypeParam> e(fs);
        e.startEditor();
        e.registerHeader(text, "名前");
        EXPECT_TRUE(e.messages().empty());
        QuizHeader h;
        ASSERT_TRUE(readHeader(fs, programFiles(TypeParam::id).header, h));
        // Streaming the text's size tells the failing case apart without printing hundreds of
        // digits.
        EXPECT_EQ(h.count(), -32768) << text.size();
    }
}

TYPED_TEST(HugeNumber, QuestionNumberAboveTheLimitWritesNothing) {
    // 1001 is an ordinary number that this test expects to be above the limit too, checked beside
    // the huge ones.
    for (const std::string& number : {kHuge320, kHuge400, std::string("1001")}) {
        MemoryFileSystem fs;
        Session<TypeParam> e(fs);
        e.addQuiz(2);
        const auto before = fs.files;
        e.startEditor();
        e.box(editor::numberBox) = number;
        TypeParam::fillEditor(e, "新しい問題");
        e.editor.onClick(editor::make);
        EXPECT_EQ(e.messages(), std::vector<std::string>{kLimit});
        EXPECT_EQ(fs.files, before);
        // Showing it finds no record there; the editor goes on.
        e.editor.onClick(editor::show);
        EXPECT_EQ(e.box(editor::numberBox), number);
    }
    MemoryFileSystem fs;
    Session<TypeParam> e(fs);
    e.addQuiz(2);
    const auto before = fs.files;
    e.startEditor();
    // Unlike the huge positive numbers, a huge negative question number is answered with
    // kBadNumber rather than kLimit.
    e.box(editor::numberBox) = "-" + kHuge400;
    TypeParam::fillEditor(e, "新しい問題");
    e.editor.onClick(editor::make);
    EXPECT_EQ(e.messages(), std::vector<std::string>{kBadNumber});
    EXPECT_EQ(fs.files, before);
}

TEST(HugeNumberNobuta, CorrectChoiceBoxRefusesAHugeNumber) {
    for (const std::string& text : {kHuge400, "2" + std::string(400, '0'), "-" + kHuge320}) {
        MemoryFileSystem fs;
        Session<NobutaKind> e(fs);
        e.addQuiz(1);
        const auto before = fs.files;
        e.startEditor();
        e.box(editor::numberBox) = "2";
        NobutaKind::fillEditor(e, "新しい問題");
        e.box(multiple_choice_editor::correctBox) = text;
        e.editor.onClick(editor::make);
        ASSERT_EQ(e.messages().size(), 1u);
        // The one message must be something other than kLimit; which message it is is left open.
        EXPECT_NE(e.messages()[0], kLimit);
        EXPECT_EQ(fs.files, before);
    }
}

TYPED_TEST(HugeNumber, QuiztoolCountOutsideItsRangeIsRefused) {
    // Above the limit and below zero alike: a usage error, and nothing written.
    for (const std::string& text :
         {kHuge320, kHuge400, std::string("1001"), std::string("-99999"), "-" + kHuge400}) {
        MemoryFileSystem fs;
        Session<TypeParam> author(fs);
        author.addQuiz(2);
        const auto before = fs.files;
        std::ostringstream out, err;
        // Every text, huge or not, must make run return 2 and write to the error stream.
        EXPECT_EQ(quiztool::run({"header", TypeParam::name, "--count=" + text}, fs, out, err), 2);
        EXPECT_FALSE(err.str().empty());
        EXPECT_EQ(fs.files, before);
    }
}

} // namespace
} // namespace quiz::testing
