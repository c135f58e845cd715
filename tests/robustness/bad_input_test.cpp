// The bad-input matrix over MemoryFileSystem: each file the programs read (the quiz header,
// the settings file, each question file) missing, empty, short, longer than any record,
// random, not valid code page 932, unreadable, read-only and in a read-only folder, seen
// through the player window, the question editor and quiztool. docs/robustness.md lists the
// outcomes; a folder, a FIFO and permission bits on the real disk are in disk_input_test.cpp.

#include "core/records/box_text.hpp"
#include "core/records/cp932.hpp"
#include "core/records/utf8.hpp"
#include "core/settings/settings_file.hpp"
#include "robustness/drivers.hpp"
#include "tools/quiztool/commands.hpp"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sstream>

namespace quiz::testing {
namespace {

using Op = MemoryFileSystem::Op;
constexpr const char* kReplacement = "\xEF\xBF\xBD"; // U+FFFD in UTF-8

// Each byte is the low eight bits of one draw from an mt19937 seeded with `seed`. The same seed
// always gives the same bytes, so a seed printed by a failing check can be replayed. An `n` of
// zero gives an empty string.
std::string randomBytes(std::size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::string out(n, '\0');
    for (char& ch : out)
        ch = static_cast<char>(rng() & 0xFF);
    return out;
}

// Whether the text is valid UTF-8: read as code points (a bad byte becomes U+FFFD) and
// written again, it is unchanged.
bool isValidUtf8ForTest(const std::string& text) {
    std::string again;
    for (const char32_t cp : toCodePoints(text))
        appendUtf8(again, cp);
    // Any byte that does not decode comes back as the three bytes of U+FFFD, so the rewritten text
    // is longer or different and the comparison fails.
    return again == text;
}

// The CSV quiztool exports for a good quiz of one question of kind K.
template <typename K> std::string oneQuestionCsv();

// Holds the exit status and both output streams of one quiztool run, so tests can check the error
// text as well as the status.
struct ToolResult {
    int status;
    std::string out;
    std::string err;
};

// Runs quiztool against the given file system with string streams, so nothing reaches the console.
// Every outcome is returned in the result.
ToolResult quiztool(FileSystem& fs, const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = quiztool::run(args, fs, out, err);
    return {status, out.str(), err.str()};
}

// gtest builds a new fixture for each test, so each test starts with an empty MemoryFileSystem.
// The header and settings paths are taken from `programFiles` for the kind under test.
template <typename K> class BadInput : public ::testing::Test {
protected:
    MemoryFileSystem fs;
    const std::string header = programFiles(K::id).header;
    const std::string settings = programFiles(K::id).settings;

    // A quiz of `count` questions, then a player window opened on it and played through.
    PlayLog play(int count = -1) {
        Session<K> s(fs);
        s.start();
        if (count >= 0) {
            EXPECT_EQ(s.run().totalQuestions, count);
        }
        return playThrough(s);
    }
};

// Builds the quiz on a file system of its own, so the CSV comes from good files even when the
// test's own files have been spoilt. Only quiztool's standard output is returned.
template <typename K> std::string oneQuestionCsv() {
    MemoryFileSystem good;
    Session<K> author(good);
    author.addQuiz(1);
    return quiztool(good, {"export", K::name}).out;
}

using Kinds = ::testing::Types<ToremaKind, SorenaKind, NobutaKind>;
// Names each typed instance after the kind's `name` rather than its index, so a failure shows
// which program it came from.
struct KindNames {
    template <typename K> static std::string GetName(int) { return K::name; }
};
TYPED_TEST_SUITE(BadInput, Kinds, KindNames);

// --- the quiz header -------------------------------------------------------------------------

TYPED_TEST(BadInput, HeaderMissingOrEmptyPlaysOneEmptyQuestion) {
    // Both passes share the same expectations. `files.clear()` makes each pass start from an empty
    // folder, so the empty header of the first pass does not carry over.
    for (const bool missing : {true, false}) {
        MemoryFileSystem& m = this->fs;
        m.files.clear();
        if (!missing)
            m.files[this->header] = "";
        const ToolResult tool = quiztool(m, {"header", TypeParam::name});
        EXPECT_EQ(tool.status, 0);
        // A header that is absent or has no bytes reports a count of 0 and an empty name.
        EXPECT_EQ(tool.out, "count: 0\nname: \n");
        EXPECT_EQ(m.exists(this->header), !missing); // quiztool never creates it

        // The player is started only after quiztool has run, so the existence check above sees
        // quiztool's effect alone.
        Session<TypeParam> s(m);
        s.start();
        EXPECT_EQ(s.w().caption, "");
        const PlayLog log = playThrough(s);
        // A count of zero still plays one question, numbered 1, and the run then ends.
        EXPECT_EQ(log.numbers, std::vector<int>{1}) << missing;
        EXPECT_TRUE(log.ended);
        EXPECT_EQ(m.at(this->header), ""); // the player creates it empty
    }
}

TYPED_TEST(BadInput, HeaderShortReadsZerosPastItsEnd) {
    this->fs.files.clear();
    Session<TypeParam> author(this->fs);
    author.addQuiz(3);
    // A single byte replaces the whole header. The count's low byte is 2 and its missing high byte
    // reads as zero, so the run sees 2 of the 3 authored questions.
    this->fs.files[this->header] = "\x02";
    const PlayLog log = this->play(2);
    EXPECT_EQ(log.numbers.size(), 2u);
    EXPECT_TRUE(log.ended);
    // The name bytes lie past the end of the one-byte file, so they read as an empty name.
    EXPECT_EQ(quiztool(this->fs, {"header", TypeParam::name}).out, "count: 2\nname: \n");
}

TYPED_TEST(BadInput, HeaderLongerThanItsRecordKeepsTheRestWhenRegistered) {
    Session<TypeParam> author(this->fs);
    author.addQuiz(3, "長い");
    const std::string tail(10000, 'J');
    // Appends 10000 bytes after the header record.
    this->fs.files[this->header] += tail;
    const PlayLog log = this->play(3);
    EXPECT_EQ(log.numbers.size(), 3u);

    Session<TypeParam> e(this->fs);
    e.startEditor();
    // The extra bytes do not disturb the count, which still shows 3.
    EXPECT_EQ(e.box(editor::totalBox), "3");
    e.registerHeader("2", "新");
    EXPECT_TRUE(e.messages().empty());
    const std::string& file = this->fs.at(this->header);
    // Registering rewrites only the 32-byte record. The file keeps its length, and the tail after
    // byte 32 keeps its bytes.
    ASSERT_EQ(file.size(), 32u + tail.size());
    // The new count of 2 is stored as two bytes, low byte first. The length is given to the
    // constructor so that the zero byte is kept.
    EXPECT_EQ(file.substr(0, 2), std::string("\x02\x00", 2));
    EXPECT_EQ(file.substr(32), tail);
}

TYPED_TEST(BadInput, HeaderNegativeCountPlaysOneEmptyQuestionLikeZero) {
    Session<TypeParam> author(this->fs);
    author.addQuiz(3);
    // Includes the smallest 16-bit value. Every negative count must play exactly one question
    // numbered 1, as a count of zero does.
    for (const std::int16_t count : {-1, -5, -32768}) {
        QuizHeader h;
        writeHeader(this->fs, this->header, h, count, "負");
        Session<TypeParam> s(this->fs);
        s.start();
        const PlayLog log = playThrough(s);
        EXPECT_EQ(log.numbers, std::vector<int>{1}) << count;
        EXPECT_TRUE(log.ended) << count;
    }
}

TYPED_TEST(BadInput, HeaderRandomBytesNeverBreakTheRun) {
    Session<TypeParam> author(this->fs);
    author.addQuiz(3);
    for (unsigned seed = 1; seed <= 40; ++seed) {
        // Each seed writes 32 random bytes over the header, which is then read as count and name.
        this->fs.files[this->header] = randomBytes(32, seed);
        Session<TypeParam> s(this->fs);
        s.start();
        const PlayLog log = playThrough(s, 30);
        // The set is as large as the list only if no question number was shown twice.
        std::set<int> seen(log.numbers.begin(), log.numbers.end());
        EXPECT_EQ(seen.size(), log.numbers.size()) << "seed " << seed;
        for (int n : log.numbers)
            EXPECT_TRUE(n >= 1 && n <= std::max(1, s.run().totalQuestions)) << n;
        // Whatever bytes make up the name, the caption decoded from them must be valid UTF-8.
        EXPECT_TRUE(isValidUtf8ForTest(s.w().caption));
        EXPECT_EQ(quiztool(this->fs, {"header", TypeParam::name}).status, 0);
    }
}

TYPED_TEST(BadInput, HeaderNameNotValidCp932ShowsReplacementCharacters) {
    Session<TypeParam> author(this->fs);
    author.addQuiz(3);
    // A count of 3, stored as two bytes. The length is given so that the zero byte is not taken as
    // the end of the string.
    std::string bytes("\x03\x00", 2);
    bytes += "\x82\xFF"
             "AB\x81";
    this->fs.files[this->header] = bytes;
    Session<TypeParam> s(this->fs);
    s.start();
    // Each byte sequence that does not decode is shown as a replacement character. The plain "AB"
    // is kept between them.
    EXPECT_EQ(s.w().caption, std::string(kReplacement) + kReplacement + "AB" + kReplacement);
    EXPECT_EQ(playThrough(s).numbers.size(), 3u);
    // Registered again from the editor, the replacement character is refused by its code
    // point rather than stored as "?", and the header keeps its bytes.
    Session<TypeParam> e(this->fs);
    e.startEditor();
    // The boxes are left as loaded, so the editor tries to store the name that holds U+FFFD.
    e.editor.onClick(editor::registerHeader);
    EXPECT_EQ(e.platform.messages.back().text, "「U+FFFD」は保存できない文字です。");
    // The refusal leaves every byte of the header as it was.
    EXPECT_EQ(this->fs.at(this->header), bytes);
}

TYPED_TEST(BadInput, HeaderUnreadableKeepsWhatWasReadBefore) {
    Session<TypeParam> author(this->fs);
    author.addQuiz(3, "名前");
    const std::string before = this->fs.at(this->header);
    Session<TypeParam> s(this->fs);
    s.start();
    EXPECT_EQ(s.run().totalQuestions, 3);
    // The header can no longer be read: the player opened again keeps the header it holds.
    this->fs.failOn(Op::ReadAt, this->header);
    s.player().onMenu(menu::make);
    s.editor.onClick(editor::finish); // 作成終了 opens the player again
    EXPECT_EQ(s.run().totalQuestions, 3);
    // The name's two characters take three UTF-8 bytes each, so the first six bytes of the caption
    // are compared.
    EXPECT_EQ(s.w().caption.substr(0, 6), "名前");
    // A program started afresh holds no header yet: zero questions, one empty question.
    Session<TypeParam> fresh(this->fs);
    fresh.start();
    EXPECT_EQ(fresh.run().totalQuestions, 0);
    EXPECT_EQ(playThrough(fresh).numbers, std::vector<int>{1});
    // Failed reads never alter the file.
    EXPECT_EQ(this->fs.at(this->header), before);
    const ToolResult tool = quiztool(this->fs, {"header", TypeParam::name});
    // quiztool exits with status 1 and reports the read failure on its error stream.
    EXPECT_EQ(tool.status, 1);
    EXPECT_NE(tool.err.find("cannot read"), std::string::npos);
}

TYPED_TEST(BadInput, HeaderReadOnlyPlaysAndRefusesToRegister) {
    Session<TypeParam> author(this->fs);
    author.addQuiz(3);
    const std::string before = this->fs.at(this->header);
    // The file stays readable but cannot be written.
    this->fs.readOnly.insert(this->header);
    EXPECT_EQ(this->play(3).numbers.size(), 3u);
    Session<TypeParam> e(this->fs);
    e.startEditor();
    e.registerHeader("5", "新");
    // Exactly one message, the plain refusal, is shown.
    EXPECT_EQ(e.messages(), std::vector<std::string>{kHeaderNotStored});
    EXPECT_EQ(e.platform.beeps, 0);
    EXPECT_EQ(this->fs.at(this->header), before);
    // quiztool is asked to change the count, and it must refuse with status 1 and leave the bytes
    // as they were.
    const ToolResult tool = quiztool(this->fs, {"header", TypeParam::name, "--count", "5"});
    EXPECT_EQ(tool.status, 1);
    EXPECT_NE(tool.err.find("cannot write"), std::string::npos);
    EXPECT_EQ(this->fs.at(this->header), before);
}

TYPED_TEST(BadInput, HeaderMissingInAReadOnlyFolder) {
    Session<TypeParam> author(this->fs);
    author.addQuiz(3);
    // The header is removed from a folder that already holds questions, and the folder then
    // becomes read-only.
    this->fs.files.erase(this->header);
    this->fs.readOnlyFolder = true;
    // Without a header the count is zero, yet one question is played.
    EXPECT_EQ(this->play(0).numbers, std::vector<int>{1});
    Session<TypeParam> e(this->fs);
    e.startEditor();
    e.registerHeader("3", "名");
    // The folder's lock file cannot be made there, which stops the store first.
    const WriteOutcome unwritable{WriteStatus::FolderUnwritable, std::string(kFolderLockName)};
    // The outcome names the lock file as the path that failed, and the message wraps the plain
    // header refusal.
    EXPECT_EQ(e.messages(),
              std::vector<std::string>{notStoredMessage(unwritable, kHeaderNotStored)});
    // A refused store never creates the header.
    EXPECT_FALSE(this->fs.exists(this->header));
}

// --- the settings file -----------------------------------------------------------------------

TYPED_TEST(BadInput, SettingsThatSayNothingLeaveTheDefaults) {
    Session<TypeParam> plain(this->fs);
    plain.start();
    // The background of a session with no settings file is taken as the default for every row
    // below.
    const ui::Colour defaultGround = plain.w().background();
    EXPECT_FALSE(this->fs.exists(this->settings)); // opening never creates it
    // Each row is a whole settings file that yields nothing usable: an empty file, an unterminated
    // quote, bare separators, a blank line, an unknown colour, bytes that do not decode, and a row
    // whose colour comes only after 70000 spaces.
    const std::string rows[] = {"",
                                "\"re",
                                "\"",
                                ",",
                                "\r\n",
                                "\"yellowish\",\"x\",\"1\"\r\n",
                                "\x82\xFF,\x81,2\r\n",
                                std::string(70000, ' ') + "\"red\",,1"};
    for (const std::string& bytes : rows) {
        this->fs.files[this->settings] = bytes;
        Session<TypeParam> s(this->fs);
        s.start();
        EXPECT_EQ(s.w().background(), defaultGround) << bytes;
        // With nothing usable, answers are not shown after each question, and the menu marks the
        // matching item.
        EXPECT_EQ(s.vars().showAnswerAfterEach, 0) << bytes;
        EXPECT_TRUE(s.w().menuChecked(menu::showAnswerOff)) << bytes;
    }
}

TYPED_TEST(BadInput, SettingsLongerThanOneLineAreReadFromTheFirstLineAndRewrittenAsOne) {
    // A valid first line is followed by 100000 bytes with no line end.
    this->fs.files[this->settings] = "\"red\",\"\",1\r\n" + std::string(100000, 'J');
    Session<TypeParam> s(this->fs);
    s.start();
    // The colour and the answer flag come from the first line alone.
    EXPECT_EQ(s.w().background(), *fixedModeColour("red"));
    EXPECT_EQ(s.vars().showAnswerAfterEach, 1);
    s.player().onMenu(menu::showAnswerOff);
    // Changing one menu item rewrites the whole file as a single line. The trailing bytes are
    // dropped, and only the flag changes to 0.
    EXPECT_EQ(this->fs.at(this->settings), "\"red\",\"\",0\r\n");
}

TYPED_TEST(BadInput, SettingsRandomBytesNeverBreakTheWindow) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
        // Lengths follow `seed * 7 % 200`. Seed 1 gives 7 bytes, seed 28 gives 196 and seed 30
        // gives 10, so short and long files are both tried.
        this->fs.files[this->settings] = randomBytes(seed * 7 % 200, seed);
        Session<TypeParam> s(this->fs);
        s.start();
        // Each item writes the settings in turn. Wallpaper comes last, so the stored mode must
        // read as "wall" afterwards.
        for (ui::ControlId item : {menu::storedColour, menu::showAnswerOn, menu::showAnswerOff,
                                   menu::pictureFile, menu::wallpaper})
            s.player().onMenu(item);
        EXPECT_TRUE(s.messages().empty());
        const std::string& line = this->fs.at(this->settings);
        // However the random file began, the rewritten file ends with CR LF.
        EXPECT_TRUE(line.ends_with("\r\n"));
        EXPECT_TRUE(readSettings(this->fs, this->settings).mode.isText("wall"));
    }
}

TYPED_TEST(BadInput, SettingsNotValidCp932AreWrittenBackWithQuestionMarks) {
    this->fs.files[this->settings] = "\"\x82\xFF\",\"\x81\",1\r\n";
    Session<TypeParam> s(this->fs);
    s.start();
    // The third field is read even though the first two do not decode.
    EXPECT_EQ(s.vars().showAnswerAfterEach, 1);
    s.player().onMenu(menu::showAnswerOff);
    // On rewrite, each character that cannot be converted is written as "?". The expected line
    // shows how many marks each field gets.
    EXPECT_EQ(this->fs.at(this->settings), "\"??\",\"?\",0\r\n");
}

TYPED_TEST(BadInput, SettingsUnreadableLeaveTheDefaultsAndAreStillWritten) {
    this->fs.files[this->settings] = "\"red\",\"\",1\r\n";
    // Reading the file's start fails, so neither the red colour nor the flag of 1 is applied.
    this->fs.failOn(Op::ReadPrefix, this->settings);
    Session<TypeParam> s(this->fs);
    s.start();
    EXPECT_NE(s.w().background(), *fixedModeColour("red"));
    EXPECT_EQ(s.vars().showAnswerAfterEach, 0);
    s.player().onMenu(colourItem("blue"));
    // Writing still works. The new colour is stored with the default flag of 0, because the old
    // line was never read.
    EXPECT_EQ(this->fs.at(this->settings), "\"blue\",\"\",0\r\n");
}

TYPED_TEST(BadInput, SettingsReadOnlyOrInAReadOnlyFolderChangeOnlyTheWindow) {
    for (const bool folder : {false, true}) {
        // Each pass uses a file system of its own, so the read-only file of one pass cannot affect
        // the other.
        MemoryFileSystem m;
        if (folder) {
            m.readOnlyFolder = true;
        } else {
            m.files[this->settings] = "\"red\",\"\",1\r\n";
            m.readOnly.insert(this->settings);
        }
        Session<TypeParam> s(m);
        s.start();
        // A read-only file can still be read, so its flag of 1 applies. In the read-only folder
        // there is no settings file, so the flag stays 0.
        EXPECT_EQ(s.vars().showAnswerAfterEach, folder ? 0 : 1);
        s.player().onMenu(colourItem("blue"));
        // Each pass turns the flag to the opposite of what it started with.
        s.player().onMenu(folder ? menu::showAnswerOn : menu::showAnswerOff);
        EXPECT_EQ(s.w().background(), *fixedModeColour("blue"));
        EXPECT_EQ(s.vars().showAnswerAfterEach, folder ? 1 : 0);
        // A settings write that fails shows no message to the player.
        EXPECT_TRUE(s.messages().empty());
        // Nothing is created in the read-only folder, and the read-only file keeps its original
        // line.
        EXPECT_EQ(m.exists(this->settings), !folder);
        if (!folder) {
            EXPECT_EQ(m.at(this->settings), "\"red\",\"\",1\r\n");
        }
    }
}

// --- the question files ----------------------------------------------------------------------

// Runs `check` once for each question file of the kind, on a fresh quiz of two questions
// whose file has been spoilt by `spoil`.
template <typename K, typename Spoil, typename Check>
void forEachQuestionFile(Spoil spoil, Check check) {
    // `i == 0` is handed to `check` as `main`, marking the kind's first question file.
    const auto files = K::questionFiles();
    for (std::size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(files[i].path);
        // A fresh file system for each file means only one file is spoilt at a time, and the
        // others stay as authored.
        MemoryFileSystem m;
        Session<K> author(m);
        author.addQuiz(2);
        spoil(m, files[i]);
        check(m, files[i], i == 0);
    }
}

TYPED_TEST(BadInput, QuestionFileMissingOrEmptyReadsAsEmptyQuestions) {
    for (const bool missing : {true, false}) {
        forEachQuestionFile<TypeParam>(
            [&](MemoryFileSystem& m, const QuestionFile& f) {
                if (missing) {
                    m.files.erase(f.path);
                } else {
                    m.files[f.path] = "";
                }
            },
            [&](MemoryFileSystem& m, const QuestionFile& f, bool main) {
                Session<TypeParam> s(m);
                s.start();
                const PlayLog log = playThrough(s);
                EXPECT_EQ(log.numbers.size(), 2u);
                EXPECT_TRUE(log.ended);
                for (const int n : {1, 2}) {
                    if (main) {
                        // When the first file is spoilt, the question texts are empty. Otherwise
                        // they keep the authored "問" followed by the number.
                        EXPECT_EQ(log.texts.at(n), "");
                    } else {
                        EXPECT_EQ(log.texts.at(n), "問" + std::to_string(n));
                    }
                    // sorena keeps its explanation in its one file, so spoiling that file also
                    // empties the comment.
                    if (main && std::string(TypeParam::name) == "sorena") {
                        EXPECT_EQ(log.comments.at(n), "");
                    }
                    if (!main) {
                        EXPECT_EQ(log.comments.at(n), "");
                    }
                }
                // A file that is missing is created empty by the player.
                EXPECT_EQ(m.at(f.path), ""); // created empty by the player
            });
    }
}

TYPED_TEST(BadInput, QuestionFileShortIsCutWhereItEnds) {
    forEachQuestionFile<TypeParam>(
        [](MemoryFileSystem& m, const QuestionFile& f) {
            // Keeps the first three bytes of the file.
            m.files[f.path] = m.files[f.path].substr(0, 3);
        },
        [](MemoryFileSystem& m, const QuestionFile&, bool main) {
            Session<TypeParam> s(m);
            s.start();
            const PlayLog log = playThrough(s);
            ASSERT_EQ(log.numbers.size(), 2u);
            // Three bytes: "問1" whole; of "解説", "解" and the first byte of "説", which
            // reads as a replacement character. Question 2 reads as empty.
            if (main) {
                EXPECT_EQ(log.texts.at(1), "問1");
                EXPECT_EQ(log.texts.at(2), "");
            } else {
                EXPECT_EQ(log.comments.at(1), std::string("解") + kReplacement);
                EXPECT_EQ(log.comments.at(2), "");
            }
        });
}

TYPED_TEST(BadInput, QuestionFileLongerThanTheQuizKeepsItsTailWhenAQuestionIsMade) {
    // The tail ends with a single non-ASCII byte that has nothing after it.
    const std::string tail = std::string(5000, 'J') + "\x82";
    forEachQuestionFile<TypeParam>(
        [&](MemoryFileSystem& m, const QuestionFile& f) { m.files[f.path] += tail; },
        [&](MemoryFileSystem& m, const QuestionFile& f, bool main) {
            Session<TypeParam> s(m);
            s.start();
            const PlayLog log = playThrough(s);
            EXPECT_EQ(log.numbers.size(), 2u);
            if (main) {
                EXPECT_EQ(log.texts.at(1), "問1");
            }
            // The size is noted before the editor stores anything.
            const std::size_t size = m.at(f.path).size();
            Session<TypeParam> e(m);
            e.startEditor();
            e.makeQuestion(1, "新しい問");
            EXPECT_TRUE(e.messages().empty());
            // Storing question 1 rewrites only its record. The size stays the same, and the bytes
            // past the two records (`2 * f.length`) still equal the tail.
            EXPECT_EQ(m.at(f.path).size(), size);
            EXPECT_EQ(m.at(f.path).substr(2 * f.length), tail);
        });
}

TYPED_TEST(BadInput, QuestionFileRandomBytesNeverBreakTheRunOrTheEditor) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        forEachQuestionFile<TypeParam>(
            [&](MemoryFileSystem& m, const QuestionFile& f) {
                // Each file gets random bytes `seed` bytes longer than two records, so every field
                // of both questions is random.
                m.files[f.path] = randomBytes(2 * f.length + seed, seed);
            },
            [&](MemoryFileSystem& m, const QuestionFile&, bool) {
                Session<TypeParam> s(m);
                s.start();
                // With answers shown, the comments are displayed as well as the question texts.
                s.player().onMenu(menu::showAnswerOn);
                const PlayLog log = playThrough(s);
                EXPECT_EQ(log.numbers.size(), 2u);
                EXPECT_TRUE(log.ended);
                for (const auto& [n, text] : log.texts)
                    EXPECT_TRUE(isValidUtf8ForTest(text));
                Session<TypeParam> e(m);
                e.startEditor();
                // Number 3 lies past the quiz of two, so showing it must be handled too.
                for (const char* n : {"1", "2", "3"}) {
                    e.box(editor::numberBox) = n;
                    e.editor.onClick(editor::show);
                }
                // Only the box left after the last show is checked.
                EXPECT_TRUE(isValidUtf8ForTest(e.box(TypeParam::questionBox)));
            });
    }
}

TYPED_TEST(BadInput, QuestionFileNotValidCp932ShowsReplacementCharacters) {
    forEachQuestionFile<TypeParam>(
        [](MemoryFileSystem& m, const QuestionFile& f) {
            // Overwrites the first two bytes of the first record with bytes that do not decode.
            m.files[f.path].replace(0, 2, "\x82\xFF");
        },
        [](MemoryFileSystem& m, const QuestionFile&, bool main) {
            Session<TypeParam> s(m);
            s.start();
            const PlayLog log = playThrough(s);
            // The first file holds the question text, and the others hold the comment.
            const std::string& shown = main ? log.texts.at(1) : log.comments.at(1);
            // Each replacement character is three UTF-8 bytes, so two of them make the first six
            // bytes.
            EXPECT_EQ(shown.substr(0, 6), std::string(kReplacement) + kReplacement);
        });
}

TYPED_TEST(BadInput, QuestionFileUnreadableShowsTheRecordHeldBefore) {
    forEachQuestionFile<TypeParam>(
        [](MemoryFileSystem& m, const QuestionFile& f) {
            // Both ways of reading the file fail.
            m.failOn(Op::ReadAt, f.path);
            m.failOn(Op::ReadPrefix, f.path);
        },
        [](MemoryFileSystem& m, const QuestionFile&, bool main) {
            Session<TypeParam> s(m);
            s.start();
            const PlayLog log = playThrough(s);
            ASSERT_EQ(log.numbers.size(), 2u);
            // Nothing was read before: both questions show the empty record the program
            // started with.
            for (const int n : {1, 2}) {
                if (main) {
                    EXPECT_EQ(log.texts.at(n), "");
                } else {
                    EXPECT_EQ(log.comments.at(n), "");
                }
            }
            // quiztool says so when a question file cannot be read rather than exporting
            // questions it has not seen.
            const ToolResult tool = quiztool(m, {"export", TypeParam::name});
            // Export fails with status 1 and writes nothing to standard output.
            EXPECT_EQ(tool.status, 1);
            EXPECT_EQ(tool.out, "");
        });
}

TYPED_TEST(BadInput, QuestionFileReadOnlyPlaysAndTheEditorStoresNothing) {
    for (const bool folder : {false, true}) {
        forEachQuestionFile<TypeParam>(
            [&](MemoryFileSystem& m, const QuestionFile& f) {
                if (folder) {
                    // In the folder case the file is removed as well, so it cannot be read at all.
                    m.files.erase(f.path);
                    m.readOnlyFolder = true;
                } else {
                    m.readOnly.insert(f.path);
                }
            },
            [&](MemoryFileSystem& m, const QuestionFile& f, bool main) {
                // Snapshot of the files, compared after both the editor and quiztool have failed
                // to write.
                const auto before = m.files;
                Session<TypeParam> s(m);
                s.start();
                const PlayLog log = playThrough(s);
                EXPECT_EQ(log.numbers.size(), 2u);
                // Only a read-only first file still holds the authored text to compare.
                if (!folder && main) {
                    EXPECT_EQ(log.texts.at(1), "問1");
                }
                Session<TypeParam> e(m);
                e.startEditor();
                e.makeQuestion(1, "新しい問");
                // In a read-only folder the lock file cannot be made, which stops the store.
                const WriteOutcome unwritable{WriteStatus::FolderUnwritable,
                                              std::string(kFolderLockName)};
                // In a read-only folder the message also names the lock file. For a read-only file
                // it is the plain refusal.
                EXPECT_EQ(e.messages(),
                          std::vector<std::string>{
                              folder ? notStoredMessage(unwritable, kQuestionNotStored)
                                     : kQuestionNotStored});
                // The first file written is put back when the second cannot be written.
                EXPECT_EQ(e.platform.beeps, 0); // a question not stored never beeps
                EXPECT_EQ(m.files, before) << f.path;
                // The good CSV is added only for the import and removed again before comparing, so
                // only the quiz files are compared.
                m.files["q.csv"] = oneQuestionCsv<TypeParam>();
                const ToolResult tool = quiztool(m, {"import", TypeParam::name, "q.csv"});
                EXPECT_EQ(tool.status, 1);
                // The error text differs between the two cases: in the folder case something
                // "cannot be made", and otherwise the file "cannot write".
                EXPECT_NE(tool.err.find(folder ? "cannot be made" : "cannot write"),
                          std::string::npos)
                    << tool.err;
                m.files.erase("q.csv");
                EXPECT_EQ(m.files, before) << f.path;
            });
    }
}

// --- pictures named by questions ------------------------------------------------------------
// Reading picture files (only regular files, size limits before decoding, damaged pictures)
// is the Qt platform's and is tested in tests/qt/platform_test.cpp; here, what the programs
// hand to it and what they show when nothing comes back.

TYPED_TEST(BadInput, PictureNamesGoToThePlatformAsStoredAndAMissingPictureShowsNothing) {
    Session<TypeParam> author(this->fs);
    author.addQuiz(3);
    // Gives the question file that holds the picture name and the name's offset within each
    // record.
    const FieldAt field = TypeParam::pictureField;
    const std::string names[] = {"pics/a.png", "\x82\xFF.png", "../up.png"};
    std::string& file = this->fs.files[field.path];
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& records = TypeParam::questionFiles();
        // Record `i` starts at `i` times the first file's record length. For example, `i` of 1
        // starts one record in, plus the field's offset.
        const std::size_t at = i * records[0].length + field.offset;
        // Writes the name over the start of the field without changing the file's size.
        file.replace(at, names[i].size(), names[i]);
    }
    // Every name is in the folder but the one that leads out of it.
    this->fs.files["pics/a.png"] = "a";
    // The name that does not decode is stored as two replacement characters followed by ".png",
    // which is the name the platform is expected to receive.
    this->fs.files[std::string(kReplacement) + kReplacement + ".png"] = "b";
    this->fs.files["up.png"] = "c";
    Session<TypeParam> s(this->fs);
    // Only "pics/a.png" has a picture, 10 by 12. Every other load gives nothing, so its width is
    // 0.
    s.platform.pictures["pics/a.png"] = ui::Picture{"pics/a.png", 10, 12};
    s.start();
    std::set<std::string> asked;
    for (int k = 0; k < 3; ++k) {
        s.ask();
        ASSERT_TRUE(s.run().currentNumber);
        // Questions come in whatever order the run picks, so the check depends on the number
        // shown.
        const int n = *s.run().currentNumber;
        EXPECT_EQ(s.c(player::picture).picture.width, n == 1 ? 10 : 0) << n;
        // Answers any open answer, so the next ask can go ahead.
        if (s.answerOpen())
            s.answer(true);
    }
    const std::set<std::string> loaded(s.platform.loadedPaths.begin(),
                                       s.platform.loadedPaths.end());
    // "../up.png" leads out of the quiz folder: never looked for.
    EXPECT_EQ(loaded, (std::set<std::string>{"pics/a.png",
                                             std::string(kReplacement) + kReplacement + ".png"}));
}

TYPED_TEST(BadInput, BackgroundPictureMissingKeepsTheGroundAndIsStillChosen) {
    Session<TypeParam> s(this->fs);
    s.start();
    const ui::Colour ground = s.w().background();
    // The picture-file mode is chosen while no picture file exists.
    s.player().onMenu(menu::pictureFile);
    EXPECT_TRUE(s.w().windowPicture.empty());
    EXPECT_EQ(s.w().background(), ground);
    EXPECT_TRUE(readSettings(this->fs, this->settings).mode.isText("file"));
    // The only path tried is "bg.jpg".
    EXPECT_EQ(s.platform.loadedPaths, std::vector<std::string>{"bg.jpg"});
}

} // namespace
} // namespace quiz::testing
