// The rows of the bad-input matrix that need the real disk: a folder or a FIFO in place of a
// file, permission bits, and writes that stop half-way (a file size limit stands in for a
// full disk). The programs run in a fresh current folder over diskFileSystem().
//
// Root reads and writes any file whatever its permission bits, and CI runs as root: there the
// permission rows run in a child process that has given up root (asOrdinaryUser). The same
// outcomes are also shown through MemoryFileSystem in bad_input_test.cpp (unreadable,
// read-only file, read-only folder).

#include "robustness/disk_support.hpp"
#include "robustness/drivers.hpp"
#include "tools/quiztool/commands.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <sys/stat.h>

namespace quiz::testing {
namespace {

namespace fsys = std::filesystem;

template <typename K> class OnDisk : public ::testing::Test {
protected:
    TempFolder dir;
    FileSystem& fs = diskFileSystem();
    const ProgramFiles& files = programFiles(K::id);

    void writeQuiz(int count) {
        Session<K> author(fs);
        author.addQuiz(count);
        TempFolder::write(files.settings, "\"red\",\"\",1\r\n");
    }
    std::vector<std::string> allFiles() const {
        std::vector<std::string> out{files.header, files.settings};
        for (const QuestionFile& f : K::questionFiles())
            out.push_back(f.path);
        return out;
    }
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> out;
        for (const auto& e : fsys::directory_iterator(dir.path()))
            if (e.is_regular_file())
                out[e.path().filename().string()] = TempFolder::read(e.path().string());
        return out;
    }
    int quiztool(const std::vector<std::string>& args, std::string* err = nullptr) {
        std::ostringstream out, errors;
        const int status = quiztool::run(args, fs, out, errors);
        if (err)
            *err = errors.str();
        return status;
    }
};

using Kinds = ::testing::Types<ToremaKind, SorenaKind, NobutaKind>;
struct KindNames {
    template <typename K> static std::string GetName(int) { return K::name; }
};
TYPED_TEST_SUITE(OnDisk, Kinds, KindNames);

// A folder or a FIFO in place of any one file: nothing blocks, the file reads as unreadable,
// every write to it is refused and told, and it is left as it was.
TYPED_TEST(OnDisk, FolderOrFifoInPlaceOfAFile) {
    for (const bool fifo : {false, true}) {
        for (const std::string& name : this->allFiles()) {
            SCOPED_TRACE(name + (fifo ? " (FIFO)" : " (folder)"));
            for (const auto& entry : fsys::directory_iterator(this->dir.path()))
                fsys::remove_all(entry.path());
            this->writeQuiz(2);
            fsys::remove(name);
            if (fifo) {
                ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0);
            } else {
                fsys::create_directory(name);
            }

            Session<TypeParam> s(this->fs);
            s.start();
            const PlayLog log = playThrough(s);
            EXPECT_TRUE(log.ended);
            if (name == this->files.header) {
                EXPECT_EQ(log.numbers, std::vector<int>{1});
            } else {
                EXPECT_EQ(log.numbers.size(), 2u);
                if (name == TypeParam::questionFiles()[0].path) {
                    EXPECT_EQ(log.texts.at(1), "");
                }
            }
            if (name == this->files.settings) {
                EXPECT_EQ(s.vars().showAnswerAfterEach, 0);
            }
            s.player().onMenu(colourItem("blue"));
            EXPECT_TRUE(s.messages().empty());

            Session<TypeParam> e(this->fs);
            e.startEditor();
            e.makeQuestion(1, "新しい問");
            e.registerHeader("2", "名");
            std::vector<std::string> told;
            if (name != this->files.header && name != this->files.settings)
                told.push_back(kQuestionNotStored);
            if (name == this->files.header)
                told.push_back(kHeaderNotStored);
            EXPECT_EQ(e.messages(), told);

            // quiztool reads no question file that is not a regular file: export says so
            // (the CSV needs no header or settings); writing to it fails.
            const bool questionFile = name != this->files.header && name != this->files.settings;
            std::string err;
            EXPECT_EQ(this->quiztool({"export", TypeParam::name}, &err), questionFile ? 1 : 0);
            if (questionFile) {
                EXPECT_NE(err.find("it is not a regular file"), std::string::npos) << err;
            }
            EXPECT_EQ(this->quiztool({"header", TypeParam::name, "--count", "2"}, &err),
                      name == this->files.header ? 1 : 0);
            {
                MemoryFileSystem source;
                Session<TypeParam> author(source);
                author.addQuiz(1);
                std::ostringstream csv, ignored;
                quiztool::run({"export", TypeParam::name}, source, csv, ignored);
                TempFolder::write("q.csv", csv.str());
            }
            EXPECT_EQ(this->quiztool({"import", TypeParam::name, "q.csv"}, &err),
                      questionFile ? 1 : 0)
                << err;

            EXPECT_EQ(fifo ? fsys::is_fifo(name) : fsys::is_directory(name), true);
        }
    }
}

TYPED_TEST(OnDisk, NoReadPermission) {
    asOrdinaryUser(this->dir.path(), [this] {
        for (const std::string& name : this->allFiles()) {
            SCOPED_TRACE(name);
            this->writeQuiz(2);
            ::chmod(name.c_str(), 0);
            Session<TypeParam> s(this->fs);
            s.start();
            const PlayLog log = playThrough(s);
            EXPECT_TRUE(log.ended);
            EXPECT_EQ(log.numbers.size(), name == this->files.header ? 1u : 2u);
            // A file without any permission cannot be written either.
            Session<TypeParam> e(this->fs);
            e.startEditor();
            e.makeQuestion(1, "新しい問");
            e.registerHeader("2", "名");
            std::vector<std::string> told;
            if (name != this->files.header && name != this->files.settings)
                told.push_back(kQuestionNotStored);
            if (name == this->files.header)
                told.push_back(kHeaderNotStored);
            EXPECT_EQ(e.messages(), told);
            ::chmod(name.c_str(), 0644);
        }
    });
}

TYPED_TEST(OnDisk, ReadOnlyFilesPlayAndRefuseEveryWrite) {
    asOrdinaryUser(this->dir.path(), [this] {
        this->writeQuiz(2);
        for (const std::string& name : this->allFiles())
            ::chmod(name.c_str(), 0444);
        const auto before = this->snapshot();
        Session<TypeParam> s(this->fs);
        s.start();
        EXPECT_EQ(s.w().background(), *fixedModeColour("red"));
        const PlayLog log = playThrough(s);
        EXPECT_EQ(log.texts.at(1), "問1");
        s.player().onMenu(colourItem("blue"));
        Session<TypeParam> e(this->fs);
        e.startEditor();
        e.makeQuestion(1, "新しい問");
        e.registerHeader("2", "名");
        EXPECT_EQ(e.messages(), (std::vector<std::string>{kQuestionNotStored, kHeaderNotStored}));
        EXPECT_EQ(this->snapshot(), before);
    });
}

TYPED_TEST(OnDisk, ReadOnlyFolderPlaysAndKeepsItsSettings) {
    asOrdinaryUser(this->dir.path(), [this] {
        this->writeQuiz(2);
        ::chmod(this->dir.path().c_str(), 0555);
        const auto before = this->snapshot();
        Session<TypeParam> s(this->fs);
        s.start();
        EXPECT_EQ(playThrough(s).numbers.size(), 2u);
        s.player().onMenu(colourItem("blue")); // needs a new file beside the old one: refused
        EXPECT_EQ(this->snapshot(), before);
        ::chmod(this->dir.path().c_str(), 0755);
    });
}

// A full disk: the write stops where the limit is, and the files are left as they were.
TYPED_TEST(OnDisk, WritesThatStopHalfWayLeaveTheFilesAsTheyWere) {
    this->writeQuiz(2);
    const QuestionFile main = TypeParam::questionFiles()[0];
    // Question 1 cut short, so that writing it both overwrites and extends the file.
    TempFolder::write(main.path, TempFolder::read(main.path).substr(0, main.length - 8));
    TempFolder::write(this->files.header, TempFolder::read(this->files.header).substr(0, 20));
    const auto before = this->snapshot();

    Session<TypeParam> s(this->fs);
    s.start();
    Session<TypeParam> e(this->fs);
    e.startEditor();
    {
        // Writing question 1 overwrites the cut record and then stops 4 bytes short.
        FileSizeLimit limit(main.length - 4);
        ASSERT_TRUE(limit.ok());
        e.makeQuestion(1, "新しい問");
    }
    EXPECT_EQ(e.messages(), std::vector<std::string>{kQuestionNotStored});
    EXPECT_EQ(this->snapshot(), before);
    {
        FileSizeLimit limit(25); // the header record is 32 bytes over a file of 20
        e.registerHeader("2", "新しい名前");
    }
    EXPECT_EQ(e.messages(), (std::vector<std::string>{kQuestionNotStored, kHeaderNotStored}));
    EXPECT_EQ(this->snapshot(), before);
    {
        FileSizeLimit limit(4); // the settings line is written beside the old file first
        s.player().onMenu(colourItem("blue"));
    }
    EXPECT_EQ(s.w().background(), *fixedModeColour("blue"));
    EXPECT_EQ(this->snapshot(), before); // no temporary file is left either
}

} // namespace
} // namespace quiz::testing
