// quiztool print, the real program: the PDF read back as a user sees it, through poppler's
// pdftotext, pdfinfo, pdffonts and pdfimages (poppler-utils, scripts/install-deps.sh).

#include "core/records/utf8.hpp"
#include "program_run.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <regex>
#include <set>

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

std::string bigEndian16(unsigned value) {
    return {static_cast<char>(value >> 8), static_cast<char>(value & 0xff)};
}

// A baseline JPEG of width × height grey pixels, all one shade: one component, every 8 × 8
// block coded in two bits (no change of its mean, then the end of the block) by Huffman tables
// of one code each. Cheap to make and to store at any size a JPEG may have.
std::string greyJpeg(unsigned width, unsigned height) {
    using namespace std::string_literals;
    std::string jpeg = "\xff\xd8"s;
    jpeg += "\xff\xdb"s + bigEndian16(67) + '\0' + std::string(64, '\1');
    jpeg += "\xff\xc0"s + bigEndian16(11) + '\x08' + bigEndian16(height) + bigEndian16(width) +
            "\x01\x01\x11\x00"s;
    for (const char table : {'\x00', '\x10'}) // DC, then AC: one code of one bit, for symbol 0
        jpeg += "\xff\xc4"s + bigEndian16(20) + table + '\1' + std::string(15, '\0') + '\0';
    jpeg += "\xff\xda"s + bigEndian16(8) + "\x01\x01\x00\x00\x3f\x00"s;
    const std::size_t bits = std::size_t{2} * ((width + 7) / 8) * ((height + 7) / 8);
    jpeg += std::string(bits / 8, '\0');
    if (bits % 8)
        jpeg += static_cast<char>(0xff >> (bits % 8)); // the last byte filled up with 1 bits
    return jpeg + "\xff\xd9"s;
}

// The header of a BMP picture of width × height pixels with none of its pixels: what a reader
// learns before it decodes.
std::string bmpHeader(std::uint32_t width, std::uint32_t height) {
    const auto le32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8),
                           static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
    };
    return "BM" + le32(54) + le32(0) + le32(54) + le32(40) + le32(width) + le32(height) +
           std::string("\x01\x00\x18\x00", 4) + le32(0) + le32(0) + le32(2835) + le32(2835) +
           le32(0) + le32(0);
}

// One line of `pdfimages -list`: an image drawn on a page.
struct DrawnImage {
    int page = 0;
    int width = 0, height = 0; // its pixels
    int object = 0;            // the PDF object that holds it
    int ppi = 0;               // its pixels to the inch as drawn, across
};

std::vector<DrawnImage> drawnImages(const std::string& pdf) {
    std::vector<DrawnImage> images;
    std::istringstream lines(commandOutput("pdfimages -list " + pdf));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream row(line);
        DrawnImage image;
        std::string num, type, color, comp, bpc, enc, interp, generation;
        if (row >> image.page >> num >> type >> image.width >> image.height >> color >> comp >>
            bpc >> enc >> interp >> image.object >> generation >> image.ppi)
            images.push_back(image);
    }
    return images;
}

// The pixels across a picture as wide as the column needs at 300 to the inch: A4, less the
// margins (15 mm each side) and the room for the question's number (10 mm).
constexpr int kColumnPixels = static_cast<int>((210 - 2 * 15 - 10) / 25.4 * 300 + 1);

// Skipped unless this build prints and poppler is there to read what it printed.
class Printing : public ::testing::Test {
protected:
    void SetUp() override {
#ifndef QUIZTOOL_PRINTS_PDF
        GTEST_SKIP() << "this build has no Qt: print is not available";
#endif
        if (!popplerInstalled())
            GTEST_SKIP() << "poppler-utils is not installed (scripts/install-deps.sh)";
    }

    // A torema quiz in `folder`, question n naming pictures[n - 1] ("" for none).
    static void importQuiz(const TempFolder& folder, const std::vector<std::string>& pictures) {
        std::string csv = "number,question,answer1,answer2,answer3,explanation,picture\n";
        for (std::size_t n = 1; n <= pictures.size(); ++n)
            csv += std::to_string(n) + ",問" + std::to_string(n) + ",答え,,,," + pictures[n - 1] +
                   "\n";
        writeFile(folder / "q.csv", csv);
        const auto imported = runQuiztool(folder.path(), {"import", "torema", "q.csv"});
        ASSERT_EQ(imported.status, 0) << imported.err;
    }
};

class PrintPdf : public Printing {
protected:
    void SetUp() override {
        Printing::SetUp();
        if (IsSkipped())
            return;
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

    std::string pdf(const std::string& name) const { return shellQuoted(folder_ / name); }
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

TEST_F(Printing, EmbedsEachPictureOnceAtThePixelsItsPrintedSizeNeeds) {
    const TempFolder folder;
    writeFile(folder / "photo.jpg", greyJpeg(4000, 3000));
    writeFile(folder / "other.jpg", greyJpeg(4000, 3000) + "another file");
    writeFile(folder / "dot.png", kPng);
    importQuiz(folder,
               {"photo.jpg", "photo.jpg", "other.jpg", "photo.jpg", "", "dot.png", "photo.jpg"});
    const auto r = runQuiztool(folder.path(), {"print", "torema", "-o", "sheet.pdf"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::vector<DrawnImage> images = drawnImages(shellQuoted(folder / "sheet.pdf"));
    ASSERT_EQ(images.size(), 6u);
    std::set<int> photos, objects;
    for (const DrawnImage& image : images) {
        objects.insert(image.object);
        if (image.width == 4) {
            // A picture smaller than its printed size needs is embedded as it is.
            EXPECT_EQ(image.height, 4);
            continue;
        }
        EXPECT_LE(image.width, kColumnPixels);
        EXPECT_GE(image.width, kColumnPixels * 9 / 10) << "scaled down further than it prints";
        EXPECT_NEAR(image.height, image.width * 3 / 4, 1);
        EXPECT_LE(image.ppi, 301);
    }
    for (const std::size_t i : std::array<std::size_t, 4>{0, 1, 3, 5})
        photos.insert(images[i].object);
    EXPECT_EQ(photos.size(), 1u) << "the four questions showing photo.jpg share one image";
    EXPECT_EQ(objects.size(), 3u) << "one image for each distinct picture";
}

TEST_F(Printing, NotesAndTellsAPictureTooLargeToDecodeAndPrintsALargeJpegDecodedSmaller) {
    const TempFolder folder;
    // 48 million pixels, over the 40 million a picture may have: a JPEG is decoded at a
    // fraction of its size, so it prints.
    writeFile(folder / "camera.jpg", greyJpeg(8000, 6000));
    // 144 million: too many even to decode at a fraction.
    writeFile(folder / "panorama.jpg", greyJpeg(12000, 12000));
    // A BMP cannot be decoded smaller: over the limit, it is not decoded at all.
    writeFile(folder / "scan.bmp", bmpHeader(10000, 10000));
    writeFile(folder / "notes.png", "not a picture");
    importQuiz(folder, {"camera.jpg", "panorama.jpg", "scan.bmp", "notes.png", "scan.bmp"});
    struct Case {
        std::string lang;
        std::vector<std::string> told;
    };
    const std::vector<Case> cases = {
        {kEnglish,
         {"quiztool: question 2: the picture panorama.jpg is too large to print (12000 × 12000 "
          "pixels); the sheet notes it in its place",
          "quiztool: question 3: the picture scan.bmp is too large to print (10000 × 10000 "
          "pixels)",
          "quiztool: question 4: the picture notes.png cannot be read as a picture",
          "quiztool: question 5: the picture scan.bmp is too large"}},
        {kJapanese,
         {"問題 2：画像 panorama.jpg は大きすぎて印刷できません（12000 × 12000 ピクセル）",
          "問題 4：画像 notes.png を画像として読み込めません"}},
    };
    for (const Case& c : cases) {
        const auto r =
            runQuiztool(folder.path(), {"print", "torema", "-o", "sheet.pdf"}, {}, c.lang);
        ASSERT_EQ(r.status, 0) << r.err;
        for (const std::string& told : c.told)
            EXPECT_THAT(r.err, HasSubstr(told)) << c.lang;
        EXPECT_THAT(r.err, Not(HasSubstr("camera.jpg"))) << c.lang;
        const std::string sheet = withoutBlanks(
            commandOutput("pdftotext -layout " + shellQuoted(folder / "sheet.pdf") + " -"));
        EXPECT_THAT(sheet, HasSubstr("2.問2（画像「panorama.jpg」が大きすぎます）"));
        EXPECT_THAT(sheet, HasSubstr("3.問3（画像「scan.bmp」が大きすぎます）"));
        EXPECT_THAT(sheet, HasSubstr("4.問4（画像「notes.png」を読み込めません）"));
        EXPECT_THAT(sheet, HasSubstr("5.問5（画像「scan.bmp」が大きすぎます）"));
        EXPECT_THAT(sheet, Not(HasSubstr("camera.jpg")));
        const std::vector<DrawnImage> images = drawnImages(shellQuoted(folder / "sheet.pdf"));
        ASSERT_EQ(images.size(), 1u);
        EXPECT_LE(images[0].width, kColumnPixels);
        EXPECT_NEAR(images[0].height, images[0].width * 3 / 4, 1);
    }
}

} // namespace
} // namespace quiztool::testing
