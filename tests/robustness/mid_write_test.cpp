// Writes that stop half-way, through MemoryFileSystem: after the first K bytes of a record
// write (question editor, header registration, quiztool header and import) or of a whole-file
// replace (settings). With Torn::Undone (what diskFileSystem() guarantees) nothing changes on
// disk; with Torn::Kept (a file system that cannot undo) a question or an import is still put
// back from its journal, while a header or settings file holds what was torn, which the
// programs then read like any damaged file. Either way the author is told and nothing is
// reported as stored. Processes killed half-way: crash_test.cpp.

#include "core/settings/settings_file.hpp"
#include "robustness/drivers.hpp"
#include "tools/quiztool/commands.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace quiz::testing {
namespace {

using Op = MemoryFileSystem::Op;
using Torn = MemoryFileSystem::Torn;

template <typename K> class MidWrite : public ::testing::Test {};
using Kinds = ::testing::Types<ToremaKind, SorenaKind, NobutaKind>;
struct KindNames {
    template <typename K> static std::string GetName(int) { return K::name; }
};
TYPED_TEST_SUITE(MidWrite, Kinds, KindNames);

// The bytes `offset`.. of `after`, over `before`, for a write of `length` bytes at `offset`
// that stopped after `keep` of them.
std::string torn(const std::string& before, const std::string& after, std::size_t offset,
                 std::size_t keep) {
    std::string out = before;
    if (out.size() < offset + keep)
        out.resize(offset + keep, '\0');
    out.replace(offset, keep, after.substr(offset, keep));
    return out;
}

TYPED_TEST(MidWrite, QuestionWriteIsToldAndLeavesEveryFileAsItWas) {
    const auto files = TypeParam::questionFiles();
    for (std::size_t i = 0; i < files.size(); ++i) {
        const QuestionFile& f = files[i];
        for (const Torn how : {Torn::Kept, Torn::Undone}) {
            for (const std::size_t keep :
                 {std::size_t{0}, std::size_t{1}, f.length / 2, f.length - 1}) {
                SCOPED_TRACE(std::string(f.path) + (how == Torn::Kept ? " kept " : " undone ") +
                             std::to_string(keep));
                MemoryFileSystem fs;
                Session<TypeParam> author(fs);
                author.addQuiz(2);
                const auto before = fs.files;

                fs.failMidWrite(Op::WriteAt, f.path, keep, how);
                Session<TypeParam> e(fs);
                e.startEditor();
                e.makeQuestion(1, "新しい問題");
                EXPECT_EQ(e.messages(), std::vector<std::string>{kQuestionNotStored});
                EXPECT_EQ(e.platform.beeps, 0); // a question not stored never beeps
                // A write undone leaves every file as it was. One whose first bytes stayed on a
                // file system that cannot undo them is put back, with the files written before
                // it, when the folder is next opened: its journal stays until then.
                if (how == Torn::Undone || keep == 0) {
                    EXPECT_EQ(fs.files, before);
                }
                fs.clearFailures();
                Session<TypeParam> s(fs);
                s.start();
                EXPECT_EQ(fs.files, before);
                const PlayLog log = playThrough(s);
                EXPECT_EQ(log.numbers.size(), 2u);
                EXPECT_TRUE(log.ended);
            }
        }
    }
}

TYPED_TEST(MidWrite, HeaderRegistrationIsToldAndLeavesTheHeaderWholeOrTorn) {
    const std::string header = programFiles(TypeParam::id).header;
    for (const Torn how : {Torn::Kept, Torn::Undone}) {
        for (const std::size_t keep : {0, 1, 2, 16, 31}) {
            SCOPED_TRACE(std::to_string(keep));
            MemoryFileSystem fs;
            Session<TypeParam> author(fs);
            author.addQuiz(3, "古い名前");
            const std::string before = fs.at(header);
            QuizHeader fresh;
            MemoryFileSystem clean;
            writeHeader(clean, header, fresh, 7, "新しい名前");

            fs.failMidWrite(Op::WriteAt, header, keep, how);
            Session<TypeParam> e(fs);
            e.startEditor();
            e.registerHeader("7", "新しい名前");
            EXPECT_EQ(e.messages(), std::vector<std::string>{kHeaderNotStored});
            EXPECT_EQ(e.platform.beeps, 0);
            EXPECT_EQ(fs.at(header),
                      how == Torn::Kept ? torn(before, clean.at(header), 0, keep) : before);

            std::ostringstream out, err;
            EXPECT_EQ(quiztool::run({"header", TypeParam::name, "--count", "9"}, fs, out, err), 1);
            EXPECT_NE(err.str().find("cannot write"), std::string::npos);

            fs.clearFailures();
            Session<TypeParam> s(fs);
            s.start();
            EXPECT_TRUE(playThrough(s).ended);
        }
    }
}

TYPED_TEST(MidWrite, SettingsWriteKeepsTheOldFileOrLeavesACutLine) {
    const std::string settings = programFiles(TypeParam::id).settings;
    const std::string old = "\"red\",\"\",1\r\n";
    for (const Torn how : {Torn::Kept, Torn::Undone}) {
        for (const std::size_t keep : {0, 1, 4, 9}) {
            MemoryFileSystem fs;
            fs.files[settings] = old;
            fs.failMidWrite(Op::Replace, settings, keep, how);
            Session<TypeParam> s(fs);
            s.start();
            s.player().onMenu(colourItem("blue"));
            s.player().onMenu(menu::showAnswerOff);
            // The window follows the menu; the file was never written whole, and no message
            // is shown for the settings.
            EXPECT_EQ(s.w().background(), *fixedModeColour("blue"));
            EXPECT_EQ(s.vars().showAnswerAfterEach, 0);
            EXPECT_TRUE(s.messages().empty());
            const std::string expected =
                how == Torn::Undone ? old : std::string("\"blue\",\"\",0\r\n").substr(0, keep);
            EXPECT_EQ(fs.at(settings), expected) << keep;
            // Opened again, the cut line reads like any short settings file.
            fs.clearFailures();
            Session<TypeParam> again(fs);
            again.start();
            if (how == Torn::Undone) {
                EXPECT_EQ(again.w().background(), *fixedModeColour("red"));
            }
            EXPECT_EQ(again.vars().showAnswerAfterEach, how == Torn::Undone ? 1 : 0);
        }
    }
}

TYPED_TEST(MidWrite, ImportThatStopsHalfWayLeavesEveryFileAsItWas) {
    const auto files = TypeParam::questionFiles();
    for (std::size_t i = 0; i < files.size(); ++i) {
        for (const Torn how : {Torn::Kept, Torn::Undone}) {
            MemoryFileSystem source;
            Session<TypeParam> author(source);
            author.addQuiz(3);
            std::ostringstream csv, ignored;
            ASSERT_EQ(quiztool::run({"export", TypeParam::name}, source, csv, ignored), 0);

            MemoryFileSystem fs;
            Session<TypeParam> other(fs);
            other.addQuiz(1);
            const auto before = fs.files;
            fs.files["q.csv"] = csv.str();
            fs.failMidWrite(Op::WriteAt, files[i].path, 10, how);
            std::ostringstream out, err;
            EXPECT_EQ(quiztool::run({"import", TypeParam::name, "q.csv"}, fs, out, err), 1);
            EXPECT_NE(err.str().find("nothing was written"), std::string::npos) << err.str();
            fs.files.erase("q.csv");
            if (how == Torn::Undone) {
                EXPECT_EQ(fs.files, before);
            }
            // The next quiztool that opens the folder puts back what stayed.
            fs.clearFailures();
            EXPECT_EQ(quiztool::run({"header", TypeParam::name}, fs, out, err), 0);
            EXPECT_EQ(fs.files, before);
        }
    }
}

} // namespace
} // namespace quiz::testing
