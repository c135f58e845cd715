// What leaves the quiz folder is only the quiz: a table of hostile folders (names that lead
// out of the folder, links, FIFOs, folders, a huge sparse file) run on the real disk against
// every output that embeds files (the web page, Moodle XML, the worksheet). Nothing outside
// the folder, and nothing but a regular file in it, reaches an output; each picture left out
// is told with its question and the reason; nothing hangs.

#include "program_run.hpp"
#include "tool_test_support.hpp"

#include "core/records/folder_file.hpp"
#include "kinds/true_false/true_false_records.hpp"
#include "tools/quiztool/base64.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace quiztool {
namespace {

using testing::ProgramRun;
using testing::readFile;
using testing::runQuiztool;
using testing::TempFolder;
using testing::writeFile;
namespace fs = std::filesystem;

// What must never reach an output: the bytes of a file outside the quiz folder.
const std::string kSecret = "-----BEGIN PRIVATE KEY----- not for pupils";
// A picture of the folder: one pixel, PNG.
const std::string kPicture(
    "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00"
    "\x00\x01\x08\x06\x00\x00\x00\x1F\x15\xC4\x89\x00\x00\x00\x0D\x49\x44\x41\x54\x78\xDA\x63"
    "\x64\x60\xF8\x5F\x0F\x00\x02\x87\x01\x80\xEB\x47\xBA\x92\x00\x00\x00\x00\x49\x45\x4E\x44"
    "\xAE\x42\x60\x82",
    70);

struct HostileCase {
    std::string label;
    std::string picture; // as the question names it
    std::string reason;  // how the warning tells why
};

void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.label;
}

// A folder holding the quiz folder "quiz", and "outside" beside it with the secret.
class HostileFolder : public ::testing::TestWithParam<HostileCase> {
protected:
    void SetUp() override {
        const fs::path quiz = root.path() / "quiz";
        const fs::path outside = root.path() / "outside";
        fs::create_directories(quiz / "sub");
        fs::create_directories(outside);
        writeFile(outside / "id_rsa", kSecret);
        writeFile(outside / "id", kSecret);
        writeFile(quiz / "ok.png", kPicture);
        fs::create_symlink(outside / "id_rsa", quiz / "link.png");
        fs::create_symlink(outside, quiz / "linked");
        fs::create_directories(quiz / "folder.png");
        ASSERT_EQ(::mkfifo((quiz / "fifo.png").c_str(), 0600), 0);
        // Sparse: larger than any picture is read, without taking the disk.
        writeFile(quiz / "huge.png", "");
        fs::resize_file(quiz / "huge.png", quiz::kLargestPictureFile + 1);

        // Question 1 names the hostile picture, question 2 a good one.
        quiz::TrueFalseRecord t;
        t.setQuestion("右の図は何ですか");
        t.setAnswer(true);
        t.setPicture(GetParam().picture);
        // As the field holds it: a long name is cut at the field's width.
        stored = t.picture();
        stored.erase(stored.find_last_not_of(' ') + 1);
        const std::string file = (quiz / quiz::kTrueFalseFile).string();
        ASSERT_TRUE(quiz::writeRecord(quiz::diskFileSystem(), file, 1, t));
        t.setPicture("ok.png");
        ASSERT_TRUE(quiz::writeRecord(quiz::diskFileSystem(), file, 2, t));
    }

    ProgramRun run(std::vector<std::string> args) {
        args.insert(args.end(), {"--dir", "quiz"});
        return runQuiztool(root.path(), args);
    }

    // Checks that the output holds nothing of the secret, and that the warning names the
    // question, the picture and the reason.
    void expectOnlyTheQuiz(const ProgramRun& r, const std::string& output) {
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(output.find(kSecret), std::string::npos);
        EXPECT_EQ(output.find(base64Encoded(kSecret)), std::string::npos);
        EXPECT_NE(
            r.err.find("question 1: the picture " + stored + " is left out: " + GetParam().reason),
            std::string::npos)
            << r.err;
        EXPECT_EQ(r.err.find("question 2"), std::string::npos) << "the good picture is kept";
    }

    TempFolder root;
    std::string stored;
};

TEST_P(HostileFolder, ThePageHoldsOnlyTheQuiz) {
    const ProgramRun r = run({"export", "sorena", "--format", "html", "-o", "page.html"});
    const std::string page = readFile(root.path() / "page.html");
    expectOnlyTheQuiz(r, page);
    EXPECT_NE(page.find(base64Encoded(kPicture)), std::string::npos);
}

TEST_P(HostileFolder, MoodleXmlHoldsOnlyTheQuiz) {
    const ProgramRun r = run({"export", "sorena", "--format", "moodle-xml"});
    expectOnlyTheQuiz(r, r.out);
    EXPECT_NE(r.out.find(base64Encoded(kPicture)), std::string::npos);
}

#ifdef QUIZTOOL_PRINTS_PDF
TEST_P(HostileFolder, TheWorksheetHoldsOnlyTheQuiz) {
    const ProgramRun r = run({"print", "sorena", "-o", "sheet.pdf"});
    expectOnlyTheQuiz(r, readFile(root.path() / "sheet.pdf"));
}
#endif

INSTANTIATE_TEST_SUITE_P(
    Outputs, HostileFolder,
    ::testing::Values(
        HostileCase{"UpAndOut", "../outside/id_rsa", "its name leads outside the quiz folder"},
        HostileCase{"AbsoluteName", "/etc/passwd", "its name leads outside the quiz folder"},
        HostileCase{"DownAndUp", "sub/../../outside/id", "its name leads outside the quiz folder"},
        HostileCase{"LinkToAFileOutside", "link.png",
                    "it is a symbolic link or lies behind one, and links are never followed"},
        HostileCase{"BehindALinkedFolder", "linked/id_rsa",
                    "it is a symbolic link or lies behind one, and links are never followed"},
        HostileCase{"Fifo", "fifo.png", "it is not a regular file"},
        HostileCase{"Folder", "folder.png", "it is not a regular file"},
        HostileCase{"HugeSparseFile", "huge.png", "it is larger than 16 MiB"},
        HostileCase{"Missing", "none.png", "it is not there"}),
    [](const ::testing::TestParamInfo<HostileCase>& c) { return c.param.label; });

// A question file that is a link (to a file outside the folder) is read by no output: each
// refuses, naming the file and the reason, and writes nothing.
TEST(QuizFolderOutputs, AQuestionFileThatIsALinkIsReadByNoOutput) {
    const TempFolder root;
    fs::create_directories(root.path() / "quiz");
    writeFile(root.path() / "id_rsa", kSecret);
    fs::create_symlink(root.path() / "id_rsa", root.path() / "quiz" / quiz::kTrueFalseFile);
    std::vector<std::vector<std::string>> commands = {
        {"export", "sorena"},
        {"export", "sorena", "--format", "gift"},
        {"export", "sorena", "--format", "moodle-xml"},
        {"export", "sorena", "--format", "html", "-o", "page.html"},
        {"show", "sorena", "1"}};
#ifdef QUIZTOOL_PRINTS_PDF
    commands.push_back({"print", "sorena", "-o", "sheet.pdf"});
#endif
    for (std::vector<std::string> args : commands) {
        SCOPED_TRACE(args[0] + " " + args.back());
        args.insert(args.end(), {"--dir", "quiz"});
        const ProgramRun r = runQuiztool(root.path(), args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "quiztool: cannot read quiz/mondai3.txt: it is a symbolic link or lies "
                         "behind one, and links are never followed\n");
        EXPECT_FALSE(fs::exists(root.path() / "page.html"));
        EXPECT_FALSE(fs::exists(root.path() / "sheet.pdf"));
    }
}

} // namespace
} // namespace quiztool
