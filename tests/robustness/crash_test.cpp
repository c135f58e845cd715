// Processes killed while they write: at every change a store or an import makes (in memory,
// MemoryFileSystem::crashAfter) and at random moments on the real disk (fork and SIGKILL).
// Whatever the moment, the next program or quiztool that opens the folder finds every
// question all old or all new, and no journal or temporary file is left. Also the undo
// journal itself: its bytes, a torn or damaged journal, and a folder without one.

#include "core/records/write_journal.hpp"
#include "robustness/disk_support.hpp"
#include "robustness/drivers.hpp"
#include "tools/quiztool/commands.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <sstream>
#include <thread>

namespace quiz::testing {
namespace {

using Files = std::map<std::string, std::string>;

// An empty fixture, used only so that the tests can be typed by kind.
template <typename K> class Crash : public ::testing::Test {};
using Kinds = ::testing::Types<ToremaKind, SorenaKind, NobutaKind>;
struct KindNames {
    template <typename K> static std::string GetName(int) { return K::name; }
};
TYPED_TEST_SUITE(Crash, Kinds, KindNames);

// The explanation, which sorena keeps in its one file and the others in their second file,
// goes with the question: a question mixed from two stores shows in the editor's boxes.
template <typename K> void store(Session<K>& e, int n, const std::string& version) {
    e.box(editor::numberBox) = std::to_string(n);
    K::fillEditor(e, "問題" + version);
    e.box(K::explanationBox) = "解説" + version;
    e.editor.onClick(editor::make);
}

// quiztool in memory; its output is not looked at.
int tool(MemoryFileSystem& fs, const std::vector<std::string>& args) {
    std::ostringstream out, err;
    return quiztool::run(args, fs, out, err);
}

// Builds three questions on a file system of its own and exports them. Each question text carries
// `version`.
std::string csvOf(ProgramId id, const std::string& version) {
    MemoryFileSystem fs;
    const std::string kind(programName(id));
    for (int n = 1; n <= 3; ++n) {
        if (id == ProgramId::Torema)
            ToremaKind::addQuestion(fs, n, "問" + std::to_string(n) + version);
        else if (id == ProgramId::Sorena)
            SorenaKind::addQuestion(fs, n, "問" + std::to_string(n) + version);
        else
            NobutaKind::addQuestion(fs, n, "問" + std::to_string(n) + version);
    }
    std::ostringstream out, err;
    EXPECT_EQ(quiztool::run({"export", kind}, fs, out, err), 0) << err.str();
    // Every field of a version differs from the other: the explanation too.
    std::string csv = out.str();
    // Each "解説" takes six UTF-8 bytes, and `version` goes straight after it. For example, a match
    // at 10 inserts at 16, and the next search starts at 16, past the match.
    for (std::size_t at = 0; (at = csv.find("解説", at)) != std::string::npos; at += 6)
        csv.insert(at + 6, version);
    return csv;
}

// Runs `action` with a crash after each number of changes in turn (and, for each, with the
// last change cut after a few bytes), until it runs to the end; `check` sees the files as the
// next program found them.
template <typename Setup, typename Action, typename Reopen, typename Check>
void crashEverywhere(Setup setup, Action action, Reopen reopen, Check check) {
    // Tries a crash after 0, 1, 2 and more changes until the action completes without crashing.
    for (int allowed = 0;; ++allowed) {
        bool finished = false;
        // For each count, first a clean crash, then one where the last change is cut after seven
        // bytes.
        for (const std::size_t torn : {std::size_t{0}, std::size_t{7}}) {
            SCOPED_TRACE("crash after " + std::to_string(allowed) + " changes, torn " +
                         std::to_string(torn));
            MemoryFileSystem fs;
            setup(fs);
            // Each try starts from freshly set-up files, so earlier tries leave no trace.
            fs.crashAfter(allowed, torn);
            try {
                action(fs);
                // Reached only when no crash was thrown.
                finished = true;
            } catch (const MemoryFileSystem::Crash&) {
            }
            // Failures are cleared so that the reopening program runs normally and can recover the
            // folder.
            fs.clearFailures();
            reopen(fs);
            check(fs);
        }
        // Both torn variants run for the count that completes before the loop stops.
        if (finished)
            return;
        ASSERT_LT(allowed, 50) << "the write never ends";
    }
}

TYPED_TEST(Crash, EditorStoreKilledAtEveryChangeIsAllOldOrAllNew) {
    Files before, after;
    const auto setup = [&](MemoryFileSystem& fs) {
        Session<TypeParam> author(fs);
        author.addQuiz(2);
    };
    {
        MemoryFileSystem fs;
        setup(fs);
        before = fs.files;
        Session<TypeParam> e(fs);
        e.startEditor();
        store(e, 1, "新");
        ASSERT_TRUE(e.messages().empty());
        after = fs.files;
        ASSERT_NE(before, after);
    }
    // Either the player or quiztool's header command may be the next program to open the folder,
    // and each must leave old or new.
    for (const bool byQuiztool : {false, true}) {
        crashEverywhere(
            setup,
            [](MemoryFileSystem& fs) {
                Session<TypeParam> e(fs);
                e.startEditor();
                store(e, 1, "新");
            },
            [&](MemoryFileSystem& fs) {
                if (byQuiztool) {
                    EXPECT_EQ(tool(fs, {"header", TypeParam::name}), 0);
                } else {
                    Session<TypeParam> next(fs);
                    next.start();
                }
            },
            [&](MemoryFileSystem& fs) { EXPECT_TRUE(fs.files == before || fs.files == after); });
    }
}

TYPED_TEST(Crash, ImportKilledAtEveryChangeIsAllOldOrAllNew) {
    // The two CSVs differ in every field, so a mix of the two imports cannot equal either state.
    const std::string oldCsv = csvOf(TypeParam::id, "旧");
    const std::string newCsv = csvOf(TypeParam::id, "新");
    const auto setup = [&](MemoryFileSystem& fs) {
        Session<TypeParam> author(fs);
        author.addQuiz(1);
        fs.files["old.csv"] = oldCsv;
        fs.files["new.csv"] = newCsv;
        // Setup imports the old CSV first, so the crashing import replaces a full set of
        // questions.
        ASSERT_EQ(tool(fs, {"import", TypeParam::name, "old.csv"}), 0);
    };
    MemoryFileSystem fs;
    setup(fs);
    const Files before = fs.files;
    // A clean import of the new CSV on a copy records the state after.
    ASSERT_EQ(tool(fs, {"import", TypeParam::name, "new.csv"}), 0);
    const Files after = fs.files;
    ASSERT_NE(before, after);
    crashEverywhere(
        setup,
        [](MemoryFileSystem& f) {
            tool(f, {"import", TypeParam::name, "new.csv"});
        },
        [](MemoryFileSystem& f) {
            Session<TypeParam> next(f);
            next.start();
        },
        [&](MemoryFileSystem& f) { EXPECT_TRUE(f.files == before || f.files == after); });
}

TYPED_TEST(Crash, FolderWithoutAJournalIsLeftByteForByte) {
    MemoryFileSystem fs;
    Session<TypeParam> author(fs);
    author.addQuiz(3);
    // These names look like journal or temporary names but match none of this program's files.
    fs.files["bg.txt"] = "\"red\",\"\",1\r\n";
    fs.files[".mondai2.txt.journalx"] = "not ours";
    fs.files[".bashrc.abcdef"] = "not ours";
    fs.files["x.mondai.txt.abcdef"] = "not ours";
    const Files before = fs.files;
    // The change counter shows that opening the folder wrote nothing at all, not just that the
    // bytes ended up the same.
    const int changes = fs.changes;
    Session<TypeParam> s(fs);
    s.start();
    EXPECT_EQ(tool(fs, {"header", TypeParam::name}), 0);
    EXPECT_EQ(fs.files, before);
    EXPECT_EQ(fs.changes, changes);
}

TYPED_TEST(Crash, LeftoverTemporaryFilesOfOurOwnFilesAreRemoved) {
    MemoryFileSystem fs;
    Session<TypeParam> author(fs);
    author.addQuiz(1);
    const Files quiz = fs.files;
    const ProgramFiles& own = programFiles(TypeParam::id);
    // Temporary names are a dot, one of the program's files, a dot and six letters or digits.
    std::vector<std::string> ours{"." + own.settings + ".Ab12Cd", "." + own.header + ".zzzzzz"};
    for (const QuestionFile& f : TypeParam::questionFiles())
        ours.push_back("." + std::string(f.path) + ".q1W2e3");
    const std::string journal = journalPathFor(TypeParam::questionFiles()[0].path);
    ours.push_back("." + journal + ".XyZ123"); // what replace makes for the journal
    for (const std::string& name : ours)
        fs.files[name] = "left by a killed writer";
    // Not the temporary-name pattern, or not one of this program's files.
    const Files foreign{{".bg.txt.abc", "x"},       {".bg.txt.abcdefg", "x"},
                        {".bg.txt.abc-ef", "x"},    {"bg.txt.abcdef", "x"},
                        {".notes.txt.abcdef", "x"}, {"sub/." + own.settings + ".abcdef", "x"}};
    fs.files.insert(foreign.begin(), foreign.end());
    Session<TypeParam> s(fs);
    s.start();
    Files expected = quiz;
    expected.insert(foreign.begin(), foreign.end());
    // Opening the folder removes the program's own leftovers and keeps every foreign name.
    EXPECT_EQ(fs.files, expected);
}

// ---------------------------------------------------------------------------------------
// The journal on its own.

std::span<const std::uint8_t> bytesOf(const std::string& s) {
    // A view of the string's bytes with no copy. It is valid only while `s` lives unchanged.
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

TEST(Journal, BytesAreAsDocumented) {
    // A file "ab" of 5 bytes whose bytes 3 and 4 are about to change, and a file "c" that
    // did not exist.
    const std::vector<JournalEntry> entries{{"ab", true, 5, 3, "xy"}, {"c", false, 0, 0, ""}};
    // The expected bytes are written as a literal with its length given, because the literal holds
    // zero bytes that would otherwise end it.
    const std::string expected("QZUNDO01"
                               "\x02\x00\x00\x00"
                               "\x02\x00"
                               "ab"
                               "\x01"
                               "\x05\x00\x00\x00\x00\x00\x00\x00"
                               "\x03\x00\x00\x00\x00\x00\x00\x00"
                               "\x02\x00\x00\x00"
                               "xy"
                               "\x01\x00"
                               "c"
                               "\x00"
                               "\x00\x00\x00\x00\x00\x00\x00\x00"
                               "\x00\x00\x00\x00\x00\x00\x00\x00"
                               "\x00\x00\x00\x00"
                               "\x6a\xe3\xf8\x83",
                               8 + 4 + 27 + 24 + 4);
    const std::string journal = encodeJournal(entries);
    EXPECT_EQ(journal, expected);
    const auto decoded = decodeJournal(journal);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->size(), 2u);
    EXPECT_EQ((*decoded)[0].name, "ab");
    EXPECT_EQ((*decoded)[0].oldBytes, "xy");
    EXPECT_FALSE((*decoded)[1].existed);
}

TEST(Journal, CutOrDamagedJournalIsNotAJournal) {
    const std::string journal = encodeJournal({{"mondai3.txt", true, 444, 222, "old"}});
    // Every strict prefix, including the empty one, is rejected.
    for (std::size_t n = 0; n < journal.size(); ++n)
        EXPECT_FALSE(decodeJournal(journal.substr(0, n))) << n;
    for (std::size_t at = 0; at < journal.size(); ++at) {
        std::string bad = journal;
        // Flips one bit in each byte in turn. Every single change must be detected.
        bad[at] = static_cast<char>(bad[at] ^ 0x10);
        EXPECT_FALSE(decodeJournal(bad)) << at;
    }
    // A trailing extra byte is rejected too.
    EXPECT_FALSE(decodeJournal(journal + "x"));
    // Well formed, but naming a path outside the folder or old bytes past the old end.
    EXPECT_FALSE(decodeJournal(encodeJournal({{"../mondai3.txt", true, 3, 0, "old"}})));
    // "mondai3.txt" had 2 bytes, but three old bytes at offset 0 would reach past that end.
    EXPECT_FALSE(decodeJournal(encodeJournal({{"mondai3.txt", true, 2, 0, "old"}})));
    // A file that did not exist cannot have old bytes.
    EXPECT_FALSE(decodeJournal(encodeJournal({{"mondai3.txt", false, 0, 0, "old"}})));
}

TEST(Journal, RecoveryPutsBackEveryFileOrDiscardsWhatIsNotAWholeJournal) {
    const std::vector<std::string> files{"mondai.txt", "nbkai.txt", "qcount.txt", "bg.txt"};
    const std::string journal = ".mondai.txt.journal";
    // Records that "mondai.txt" was 4 bytes long with "cd" at offset 2, and that "nbkai.txt" did
    // not exist.
    const std::string whole =
        encodeJournal({{"mondai.txt", true, 4, 2, "cd"}, {"nbkai.txt", false, 0, 0, ""}});
    struct Case {
        const char* what;
        std::string journal;
        JournalOutcome outcome;
        Files after;
    };
    const Files written{{"mondai.txt", "abXYZ"}, {"nbkai.txt", "new"}};
    // Rolling back cuts "abXYZ" to 4 bytes and puts "cd" back at offset 2, giving "abcd". It also
    // removes "nbkai.txt". Every other case leaves the written files as they are.
    const std::vector<Case> cases{
        {"whole", whole, JournalOutcome::RolledBack, {{"mondai.txt", "abcd"}}},
        {"cut", whole.substr(0, whole.size() - 1), JournalOutcome::Discarded, written},
        {"empty", "", JournalOutcome::Discarded, written},
        {"a file that is not ours", encodeJournal({{"notes.txt", true, 0, 0, ""}}),
         JournalOutcome::Discarded, written},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryFileSystem fs;
        fs.files = written;
        fs.files[journal] = c.journal;
        const FolderRecovery r = recoverFolder(fs, "", files);
        EXPECT_EQ(r.journal, c.outcome);
        EXPECT_EQ(fs.files, c.after);
        // Settled once: the next opening finds nothing to do.
        EXPECT_EQ(recoverFolder(fs, "", files).journal, JournalOutcome::None);
    }
    // A journal that cannot be applied now stays for the next opening.
    MemoryFileSystem fs;
    fs.files = written;
    fs.files[journal] = whole;
    // A journal that cannot be applied is reported as failed and kept.
    fs.failOn(MemoryFileSystem::Op::WriteAt, "mondai.txt");
    EXPECT_EQ(recoverFolder(fs, "", files).journal, JournalOutcome::Failed);
    EXPECT_TRUE(fs.exists(journal));
    fs.clearFailures();
    EXPECT_EQ(recoverFolder(fs, "", files).journal, JournalOutcome::RolledBack);
    EXPECT_EQ(fs.files, (Files{{"mondai.txt", "abcd"}}));
}

TEST(Journal, WritesInAFolderAreJournaledThere) {
    MemoryFileSystem fs;
    fs.files["quiz/mondai3.txt"] = "old";
    const std::string data = "new!";
    const FileWrite w{"quiz/mondai3.txt", 1, bytesOf(data)};
    // The crash comes after the journal is written but before the record is.
    fs.crashAfter(1); // the journal is written, the record not
    EXPECT_THROW(writeAllOrNothing(fs, std::span(&w, 1)), MemoryFileSystem::Crash);
    // The journal sits beside the file in its own folder, with a leading dot.
    EXPECT_TRUE(fs.exists("quiz/.mondai3.txt.journal"));
    fs.clearFailures();
    EXPECT_EQ(recoverFolder(fs, "quiz", {"mondai3.txt"}).journal, JournalOutcome::RolledBack);
    EXPECT_EQ(fs.files, (Files{{"quiz/mondai3.txt", "old"}}));
    // Files of two folders are never one write.
    const FileWrite two[] = {w, {"other/nbkai.txt", 0, bytesOf(data)}};
    // The write is refused before anything changes, so "quiz/mondai3.txt" is still "old".
    EXPECT_FALSE(writeAllOrNothing(fs, two));
    EXPECT_EQ(fs.files, (Files{{"quiz/mondai3.txt", "old"}}));
}

TEST(Journal, AFolderWhereNoJournalCanBeMadeIsStillWrittenAndPutBackOnFailure) {
    MemoryFileSystem fs;
    fs.files = {{"mondai.txt", "aaaa"}, {"nbkai.txt", "bb"}};
    // The folder's lock is held (taken before the folder became read-only): only the journal
    // cannot be made.
    const LockResult held = fs.lockFolder("", false);
    fs.readOnlyFolder = true;
    const std::string x = "XX";
    const FileWrite writes[] = {{"mondai.txt", 2, bytesOf(x)}, {"nbkai.txt", 2, bytesOf(x)}};
    // Without a journal the writes still go through. "aaaa" with "XX" at 2 gives "aaXX", and "bb"
    // with "XX" at 2 gives "bbXX".
    EXPECT_TRUE(writeAllOrNothing(fs, writes));
    EXPECT_EQ(fs.files, (Files{{"mondai.txt", "aaXX"}, {"nbkai.txt", "bbXX"}}));
    fs.files = {{"mondai.txt", "aaaa"}, {"nbkai.txt", "bb"}};
    fs.failOn(MemoryFileSystem::Op::WriteAt, "nbkai.txt");
    // When the second write fails, the first file gets its old bytes back.
    EXPECT_FALSE(writeAllOrNothing(fs, writes));
    EXPECT_EQ(fs.files, (Files{{"mondai.txt", "aaaa"}, {"nbkai.txt", "bb"}}));
}

// ---------------------------------------------------------------------------------------
// The real disk: a child process writes over and over and is killed at a random moment.

template <typename Body> pid_t forkWriter(Body body) {
    const pid_t child = ::fork();
    if (child == 0) {
        body();
        // `_Exit` ends the child at once, without destructors, atexit handlers or the test
        // framework's teardown.
        std::_Exit(0);
    }
    return child;
}

void killAfter(pid_t child, std::chrono::microseconds delay) {
    // Sleeps, then kills the child. `waitpid` waits until it is gone before the test inspects the
    // files.
    std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
}

std::vector<std::string> folderNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        names.push_back(entry.path().filename().string());
    // Sorted so that `std::includes` can compare the names.
    std::sort(names.begin(), names.end());
    return names;
}

constexpr int kKills = 25;

TYPED_TEST(Crash, EditorStoreKilledOnDiskIsAllOldOrAllNew) {
    TempFolder folder;
    // A fixed seed makes the kill delays repeatable from run to run.
    std::mt19937 random(20240601);
    int journalsFound = 0;
    for (int k = 0; k < kKills; ++k) {
        // The child stores both questions over and over, alternating versions, until it is killed.
        const pid_t child = forkWriter([] {
            Session<TypeParam> e(diskFileSystem());
            e.startEditor();
            for (int i = 0;; ++i)
                for (int n = 1; n <= 2; ++n)
                    store(e, n, i % 2 == 0 ? "甲" : "乙");
        });
        // Each kill comes between 500 and 20000 microseconds after the start.
        killAfter(child, std::chrono::microseconds(
                             std::uniform_int_distribution<int>(500, 20000)(random)));
        if (std::filesystem::exists(journalPathFor(TypeParam::questionFiles()[0].path)))
            ++journalsFound;
        // The next program opens the folder.
        Session<TypeParam> next(diskFileSystem());
        next.startEditor();
        for (int n = 1; n <= 2; ++n) {
            next.box(editor::numberBox) = std::to_string(n);
            next.editor.onClick(editor::show);
            const std::string question = next.box(TypeParam::questionBox);
            const std::string explanation = next.box(TypeParam::explanationBox);
            SCOPED_TRACE("kill " + std::to_string(k) + ", question " + std::to_string(n));
            // Each question is either not yet stored or a matching pair of question and
            // explanation from one version.
            EXPECT_TRUE((question.empty() && explanation.empty()) ||
                        (question == "問題甲" && explanation == "解説甲") ||
                        (question == "問題乙" && explanation == "解説乙"))
                << question << " / " << explanation;
        }
        std::vector<std::string> expected{programFiles(TypeParam::id).header};
        for (const QuestionFile& f : TypeParam::questionFiles())
            expected.push_back(f.path);
        std::sort(expected.begin(), expected.end());
        const std::vector<std::string> names = folderNames();
        // The second file is made by the first store that reaches it.
        EXPECT_TRUE(std::includes(expected.begin(), expected.end(), names.begin(), names.end()))
            << ::testing::PrintToString(names);
    }
    std::printf("%s: %d of %d kills left a journal\n", TypeParam::name, journalsFound, kKills);
}

TYPED_TEST(Crash, ImportKilledOnDiskIsAllOldOrAllNew) {
    TempFolder folder;
    std::filesystem::create_directory("quiz");
    const std::string a = (folder.path() / "a.csv").string();
    const std::string b = (folder.path() / "b.csv").string();
    TempFolder::write(a, csvOf(TypeParam::id, "甲"));
    TempFolder::write(b, csvOf(TypeParam::id, "乙"));
    // The two images the quiz files may hold.
    std::vector<Files> images;
    // Importing a, then b, then a again shows that each CSV always gives the same files.
    for (const std::string& csv : {a, b, a}) {
        std::ostringstream out, err;
        ASSERT_EQ(quiztool::run({"import", TypeParam::name, csv, "--dir", "quiz"}, diskFileSystem(),
                                out, err),
                  0)
            << err.str();
        Files image;
        for (const QuestionFile& f : TypeParam::questionFiles())
            image[f.path] = TempFolder::read("quiz/" + std::string(f.path));
        images.push_back(image);
    }
    ASSERT_EQ(images[0], images[2]);
    ASSERT_NE(images[0], images[1]);

    std::mt19937 random(20240602);
    for (int k = 0; k < kKills; ++k) {
        // The child imports b and a in turn until it is killed.
        const pid_t child = forkWriter([&] {
            for (int i = 0;; ++i) {
                std::ostringstream out, err;
                quiztool::run({"import", TypeParam::name, i % 2 == 0 ? b : a, "--dir", "quiz"},
                              diskFileSystem(), out, err);
            }
        });
        killAfter(child, std::chrono::microseconds(
                             std::uniform_int_distribution<int>(500, 20000)(random)));
        // The next quiztool opens the folder.
        std::ostringstream out, err;
        // Running the header command is what opens the folder and settles any journal left by the
        // kill.
        EXPECT_EQ(
            quiztool::run({"header", TypeParam::name, "--dir", "quiz"}, diskFileSystem(), out, err),
            0)
            << err.str();
        Files image;
        for (const QuestionFile& f : TypeParam::questionFiles())
            image[f.path] = TempFolder::read("quiz/" + std::string(f.path));
        EXPECT_TRUE(image == images[0] || image == images[1]) << "kill " << k;
        // No name starting with a dot, such as a journal or a temporary file, may be left.
        for (const auto& entry : std::filesystem::directory_iterator("quiz"))
            EXPECT_NE(entry.path().filename().string()[0], '.') << "left behind: " << entry.path();
    }
}

} // namespace
} // namespace quiz::testing
