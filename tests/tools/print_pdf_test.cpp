// quiztool print, the real program: the PDF read back as a user sees it, through poppler's
// pdftotext, pdfinfo, pdffonts and pdfimages (poppler-utils, scripts/install-deps.sh).

#include "core/records/utf8.hpp"
#include "program_run.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <regex>

namespace quiztool::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Standard output of a shell command.
std::string commandOutput(const std::string& command) {
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            out.append(buffer, n);
        ::pclose(pipe);
    }
    return out;
}

bool popplerInstalled() {
    return std::system("command -v pdftotext >/dev/null && command -v pdfinfo >/dev/null && "
                       "command -v pdffonts >/dev/null && command -v pdfimages >/dev/null") == 0;
}

// A picture of 4 × 4 red pixels.
const std::string
    kPng("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x04\x00\x00"
         "\x00\x04\x08\x02\x00\x00\x00\x26\x93\x09\x29\x00\x00\x00\x10\x49\x44\x41\x54\x78\x9c\x63"
         "\xf8\xcf\xc0\x00\x47\x0c\xc4\x71\x00\xae\x93\x0f\xf1\xd0\x5f\x23\x9e\x00\x00\x00\x00\x49"
         "\x45\x4e\x44\xae\x42\x60\x82",
         73);

// Text whose lines a careless wrap would begin with 。 or ） or end with （: these characters
// stand every few places, so that wherever a line ends one of them is near.
std::string punctuated(std::size_t shift) {
    std::string text;
    for (std::size_t i = 0; i < shift; ++i)
        text += "い";
    while (quiz::toCodePoints(text).size() + 7 <= 75)
        text += "あ。（う）え、";
    return text;
}

std::string withoutBlanks(const std::string& text) {
    return std::regex_replace(text, std::regex("[ \\n\\f\\r]"), "");
}

class PrintPdf : public ::testing::Test {
protected:
    void SetUp() override {
#ifndef QUIZTOOL_PRINTS_PDF
        GTEST_SKIP() << "this build has no Qt: print is not available";
#endif
        if (!popplerInstalled())
            GTEST_SKIP() << "poppler-utils is not installed (scripts/install-deps.sh)";
        std::string csv = "number,question,answer1,answer2,answer3,explanation,picture\n";
        for (std::size_t n = 1; n <= 14; ++n) {
            questions_.push_back(punctuated(n % 7));
            csv += std::to_string(n) + "," + questions_.back() + ",答え" + std::to_string(n) +
                   ",別解" + std::to_string(n) + ",," + "解説" + std::to_string(n) + "です。," +
                   (n == 1   ? "地図.png"
                    : n == 2 ? "ない.png"
                             : "") +
                   "\n";
        }
        writeFile(folder_ / "q.csv", csv);
        writeFile(folder_ / "地図.png", kPng);
        const auto imported = runQuiztool(folder_.path(), {"import", "torema", "q.csv"});
        ASSERT_EQ(imported.status, 0) << imported.err;
        ASSERT_EQ(runQuiztool(folder_.path(), {"header", "torema", "--name", "県名テスト"}).status,
                  0);
    }

    std::string pdf(const std::string& name) const {
        return shellQuoted(folder_ / name);
    }
    std::string text(const std::string& name, int page = 0) const {
        const std::string pages =
            page ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
        return commandOutput("pdftotext -layout" + pages + " " + pdf(name) + " -");
    }
    int pages(const std::string& name) const {
        std::smatch m;
        const std::string info = commandOutput("pdfinfo " + pdf(name));
        return std::regex_search(info, m, std::regex("Pages: +([0-9]+)")) ? std::stoi(m[1]) : 0;
    }

    TempFolder folder_;
    std::vector<std::string> questions_;
};

TEST_F(PrintPdf, HoldsTheNameLineAndEveryQuestionWholeAndWrappedByJapaneseRules) {
    const auto r = runQuiztool(folder_.path(), {"print", "torema", "-o", "sheet.pdf"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    // The picture that is not there is told, and noted on the sheet.
    EXPECT_THAT(r.err, HasSubstr("question 2: the picture"));
    EXPECT_THAT(r.err, Not(HasSubstr("XDG_RUNTIME_DIR")));
    const std::string all = text("sheet.pdf");
    // The quiz name, the line for the learner.
    EXPECT_THAT(all, HasSubstr("県名テスト"));
    EXPECT_THAT(all, HasSubstr("名前"));
    EXPECT_THAT(all, HasSubstr("組"));
    EXPECT_THAT(all, HasSubstr("番"));
    EXPECT_THAT(all, HasSubstr("ない.png"));
    const std::string flat = withoutBlanks(all);
    for (std::size_t i = 0; i < questions_.size(); ++i)
        EXPECT_THAT(flat, HasSubstr(std::to_string(i + 1) + "." + questions_[i]));
    // Fourteen questions of two lines and a box each need more than a page.
    EXPECT_GE(pages("sheet.pdf"), 2);
    std::istringstream lines(all);
    int wrapped = 0;
    for (std::string line; std::getline(lines, line);) {
        line = std::regex_replace(line, std::regex("^[ \\f]+|[ ]+$"), "");
        for (const std::string bad : {"。", "、", "）"})
            EXPECT_FALSE(line.starts_with(bad)) << line;
        EXPECT_FALSE(line.ends_with("（")) << line;
        wrapped += line.starts_with("あ") || line.starts_with("う") || line.starts_with("え");
    }
    EXPECT_GT(wrapped, 0) << "no question text was wrapped";
    // The key is not there without --answers.
    EXPECT_THAT(all, Not(HasSubstr("解答")));
    EXPECT_THAT(all, Not(HasSubstr("別解1")));
}

TEST_F(PrintPdf, EmbedsEveryFontAndThePicture) {
    ASSERT_EQ(runQuiztool(folder_.path(), {"print", "torema", "-o", "sheet.pdf"}).status, 0);
    const std::string fonts = commandOutput("pdffonts " + pdf("sheet.pdf"));
    std::istringstream lines(fonts);
    std::string line;
    int count = 0;
    std::getline(lines, line); // the column names
    std::getline(lines, line); // the rule below them
    while (std::getline(lines, line)) {
        ++count;
        // name, type (one or two words), encoding, then emb, sub, uni.
        EXPECT_TRUE(
            std::regex_search(line, std::regex(" yes +(yes|no) +(yes|no) +[0-9]+ +[0-9]+$")))
            << line;
    }
    EXPECT_GE(count, 1) << fonts;
    const std::string images = commandOutput("pdfimages -list " + pdf("sheet.pdf"));
    EXPECT_EQ(std::count(images.begin(), images.end(), '\n'), 3) << images;
}

TEST_F(PrintPdf, PutsTheAnswerKeyOnPagesAfterTheQuestions) {
    ASSERT_EQ(runQuiztool(folder_.path(), {"print", "torema", "-o", "sheet.pdf"}).status, 0);
    const auto r = runQuiztool(folder_.path(), {"print", "torema", "--answers", "-o", "key.pdf"});
    ASSERT_EQ(r.status, 0) << r.err;
    const int questionPages = pages("sheet.pdf");
    const int all = pages("key.pdf");
    ASSERT_GT(all, questionPages);
    for (int page = 1; page <= questionPages; ++page) {
        EXPECT_EQ(text("key.pdf", page), text("sheet.pdf", page)) << "page " << page;
        EXPECT_THAT(text("key.pdf", page), Not(HasSubstr("解答")));
    }
    std::string key;
    for (int page = questionPages + 1; page <= all; ++page)
        key += text("key.pdf", page);
    EXPECT_THAT(key, HasSubstr("解答"));
    const std::string flat = withoutBlanks(key);
    for (std::size_t n = 1; n <= questions_.size(); ++n) {
        const std::string number = std::to_string(n);
        EXPECT_THAT(flat, HasSubstr(number + ".答え" + number + "／別解" + number + "解説"));
        EXPECT_THAT(flat, HasSubstr("解説：解説" + number + "です。"));
        // No question text is repeated in the key.
        EXPECT_THAT(flat, Not(HasSubstr(questions_[n - 1])));
    }
}

TEST_F(PrintPdf, PrintsOnThePaperAsked) {
    struct Case {
        std::string paper;
        double width, height; // points
    };
    for (const Case& c : {Case{"", 595.28, 841.89}, Case{"a4", 595.28, 841.89},
                          Case{"b5", 515.91, 728.50}, Case{"letter", 612.0, 792.0}}) {
        std::vector<std::string> args = {"print", "torema", "-o", "p.pdf"};
        if (!c.paper.empty())
            args.insert(args.end(), {"--paper", c.paper});
        ASSERT_EQ(runQuiztool(folder_.path(), args).status, 0) << c.paper;
        const std::string info = commandOutput("pdfinfo -f 1 -l 99 " + pdf("p.pdf"));
        std::istringstream lines(info);
        int sized = 0;
        for (std::string line; std::getline(lines, line);) {
            std::smatch m;
            if (!std::regex_search(line, m,
                                   std::regex("Page +[0-9]+ size: +([0-9.]+) x ([0-9.]+) pts")))
                continue;
            ++sized;
            EXPECT_NEAR(std::stod(m[1]), c.width, 1.0) << c.paper << ": " << line;
            EXPECT_NEAR(std::stod(m[2]), c.height, 1.0) << c.paper << ": " << line;
        }
        EXPECT_EQ(sized, pages("p.pdf")) << info;
    }
}

TEST_F(PrintPdf, TellsWhatItCannotDoAndWritesNothing) {
    struct Case {
        std::vector<std::string> args;
        std::string lang;
        int status;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"print", "torema", "-o", "a.pdf", "--paper", "a5"}, kEnglish, 2, "unknown paper 'a5'"},
        {{"print", "torema"}, kEnglish, 2, "print needs -o FILE"},
        {{"print", "torema", "-o", "no folder/a.pdf"}, kEnglish, 1, "cannot write no folder/a.pdf"},
        {{"print", "sorena", "-o", "a.pdf"}, kEnglish, 1, "holds no question to print"},
        {{"print", "sorena", "-o", "a.pdf"}, kJapanese, 1, "印刷する問題がありません"},
        {{"print", "torema", "-o", "a.pdf", "--paper", "a5"}, kJapanese, 2, "a5"},
    };
    for (const Case& c : cases) {
        const auto r = runQuiztool(folder_.path(), c.args, {}, c.lang);
        EXPECT_EQ(r.status, c.status) << c.message;
        EXPECT_THAT(r.err, HasSubstr(c.message));
        EXPECT_FALSE(fs::exists(folder_.path() / "a.pdf")) << c.message;
    }
}

} // namespace
} // namespace quiztool::testing
