// The worksheet quiztool print draws: what goes on the sheet for each kind, the choices'
// shuffle, pictures, and the print command's checks, with a stand-in for the PDF drawing.

#include "tool_test_support.hpp"
#include "tools/quiztool/columns.hpp"
#include "tools/quiztool/csv.hpp"
#include "tools/quiztool/worksheet.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

namespace quiztool::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A quiz of `kind` imported from CSV rows (the header row is added), named "理科テスト".
void makeQuiz(quiz::MemoryFileSystem& fs, const std::string& kind,
              const std::vector<std::vector<std::string>>& rows) {
    // kind must be a name programByName knows, since its result is dereferenced; the header row
    // comes from the kind's own column names, so import reads the rows in that order.
    const KindLayout& layout = layoutOf(*quiz::programByName(kind));
    std::string csv = csvRow(layout.columnNames());
    for (const auto& row : rows)
        csv += csvRow(row);
    fs.files["q.csv"] = csv;
    // Runs the real import and header commands on fs. Calling makeQuiz again on the same fs for
    // another kind adds that kind's files beside the ones already there.
    const auto imported = runTool(fs, {"import", kind, "--encoding", "utf-8", "q.csv"});
    // ASSERT returns only from makeQuiz; the calling test goes on, so a failed import also shows
    // up in the checks after it.
    ASSERT_EQ(imported.status, 0) << imported.err;
    const auto named = runTool(fs, {"header", kind, "--name", "理科テスト"});
    ASSERT_EQ(named.status, 0) << named.err;
}

// Reads the sheet straight from fs without a command. Whatever is written to err is handed back
// through warnings when asked.
Worksheet sheetOf(quiz::MemoryFileSystem& fs, const std::string& kind, WorksheetOptions options,
                  std::string* warnings = nullptr) {
    std::ostringstream err;
    const auto sheet = readWorksheet(*quiz::programByName(kind), "", options, fs, err);
    // On failure the test is marked failed and an empty Worksheet comes back, so the size checks
    // that follow fail instead of crashing.
    EXPECT_TRUE(sheet.has_value()) << err.str();
    if (warnings)
        *warnings = err.str();
    return sheet.value_or(Worksheet{});
}

TEST(Worksheet, HoldsEachKindsQuestionsNumberedWithTheirKey) {
    quiz::MemoryFileSystem fs;
    makeQuiz(fs, "torema",
             {{"2", "日本の首都は？", "東京", "とうきょう", "トウキョウ", "政治の中心です。", ""},
              {"5", "フランスの首都は？", "パリ", "", "", "", ""}});
    // The first option turns on the answer key and the second is an optional shuffle seed; {}
    // gives neither.
    const Worksheet torema = sheetOf(fs, "torema", {});
    EXPECT_EQ(torema.title, "理科テスト");
    EXPECT_FALSE(torema.answerKey);
    ASSERT_EQ(torema.items.size(), 2u);
    // Numbered on the sheet without the gaps of the files.
    EXPECT_EQ(torema.items[0].number, 1);
    // question is the record number in the file (2, then 5); number is the position on the sheet.
    EXPECT_EQ(torema.items[0].question, 2);
    EXPECT_EQ(torema.items[1].number, 2);
    EXPECT_EQ(torema.items[1].question, 5);
    EXPECT_EQ(torema.items[0].text, "日本の首都は？");
    EXPECT_EQ(torema.items[0].room, AnswerRoom::Write);
    // The answer field and two alternate spellings; the second row's empty alternates are left
    // out.
    EXPECT_THAT(torema.items[0].answers, ElementsAre("東京", "とうきょう", "トウキョウ"));
    EXPECT_EQ(torema.items[0].explanation, "政治の中心です。");
    EXPECT_THAT(torema.items[1].answers, ElementsAre("パリ"));
    EXPECT_EQ(torema.items[1].explanation, "");
    EXPECT_FALSE(torema.items[0].picture.has_value());

    // The sorena row has number, question, mark, one more field, and the picture name, which stays
    // empty here.
    makeQuiz(fs, "sorena",
             {{"1", "水は0℃でこおる。", "○", "", ""}, {"2", "月は光る。", "×", "", ""}});
    // Answer key on, choices in their stored order.
    const Worksheet sorena = sheetOf(fs, "sorena", {true, std::nullopt});
    EXPECT_TRUE(sorena.answerKey);
    ASSERT_EQ(sorena.items.size(), 2u);
    EXPECT_EQ(sorena.items[0].room, AnswerRoom::Mark);
    EXPECT_THAT(sorena.items[0].answers, ElementsAre("○"));
    EXPECT_THAT(sorena.items[1].answers, ElementsAre("×"));

    // The fifth field is the 1-based index of the correct choice, so 2 names the second label, イ,
    // joined to its text by an ideographic space.
    makeQuiz(fs, "nobuta", {{"1", "いちばん高い山は？", "富士山", "北岳", "槍ヶ岳", "2", "", ""}});
    const Worksheet nobuta = sheetOf(fs, "nobuta", {});
    ASSERT_EQ(nobuta.items.size(), 1u);
    EXPECT_EQ(nobuta.items[0].room, AnswerRoom::Choose);
    ASSERT_EQ(nobuta.items[0].choices.size(), 3u);
    EXPECT_EQ(nobuta.items[0].choices[0].label, "ア");
    EXPECT_EQ(nobuta.items[0].choices[0].text, "富士山");
    EXPECT_EQ(nobuta.items[0].choices[2].label, "ウ");
    EXPECT_EQ(nobuta.items[0].choices[2].text, "槍ヶ岳");
    EXPECT_THAT(nobuta.items[0].answers, ElementsAre("イ　北岳"));
}

TEST(Worksheet, LeavesEmptyChoicesOutAndNamesNoKeyWhereNoneIsRegistered) {
    quiz::MemoryFileSystem fs;
    // The middle choice is empty in both rows. Row 1's correct choice is 3 (青); row 2's correct
    // choice is 2, the empty one.
    makeQuiz(fs, "nobuta",
             {{"1", "一つ目", "赤", "", "青", "3", "", ""},
              {"2", "二つ目", "赤", "", "青", "2", "", ""}});
    const Worksheet sheet = sheetOf(fs, "nobuta", {});
    ASSERT_EQ(sheet.items.size(), 2u);
    ASSERT_EQ(sheet.items[0].choices.size(), 2u);
    // With the empty choice left out, 青 is printed second and so is labelled イ, not ウ: labels
    // follow printed places, not field positions.
    EXPECT_EQ(sheet.items[0].choices[1].label, "イ");
    EXPECT_EQ(sheet.items[0].choices[1].text, "青");
    EXPECT_THAT(sheet.items[0].answers, ElementsAre("イ　青"));
    // The correct choice is the empty one: the key has nothing to name.
    EXPECT_TRUE(sheet.items[1].answers.empty());

    // A ○/× field holding neither mark: the sheet keeps its boxes, the key names nothing, and
    // the user is told.
    quiz::MemoryFileSystem marks;
    makeQuiz(marks, "sorena", {{"1", "水は0℃でこおる。", "○", "", ""}});
    // Corrupts the stored mark directly: find sorena's Answer column, the in-memory contents of
    // its file, and the mark field's byte offset.
    const KindLayout& layout = layoutOf(quiz::ProgramId::Sorena);
    const Column& answer = *std::find_if(layout.columns.begin(), layout.columns.end(),
                                         [](const Column& c) { return c.role == Role::Answer; });
    // A reference into marks.files, so the writes below change what the sheet will read.
    std::string& record = marks.files[layout.files[answer.file()].path];
    const std::size_t at = std::get<quiz::MarkValue>(answer.field->value).field.offset;
    // These two bytes hold a value that is neither mark.
    record[at] = 5;
    record[at + 1] = 0;
    std::string warnings;
    const Worksheet odd = sheetOf(marks, "sorena", {}, &warnings);
    ASSERT_EQ(odd.items.size(), 1u);
    EXPECT_EQ(odd.items[0].room, AnswerRoom::Mark);
    EXPECT_TRUE(odd.items[0].answers.empty());
    EXPECT_THAT(warnings, HasSubstr("neither -1"));
}

TEST(Worksheet, ReadsPicturesAndNotesTheOnesItCannot) {
    quiz::MemoryFileSystem fs;
    makeQuiz(fs, "sorena",
             {{"1", "絵あり", "○", "", "map.png"},
              {"2", "絵なし", "○", "", "gone.png"},
              {"3", "読めない", "×", "", "locked.png"}});
    // Three cases: map.png can be read, gone.png never exists, and locked.png exists but fails to
    // read.
    fs.files["map.png"] = "PNG bytes";
    fs.files["locked.png"] = "x";
    // Pictures are read through a prefix read, so failing that operation makes the file present
    // yet unreadable.
    fs.failOn(quiz::MemoryFileSystem::Op::ReadPrefix, "locked.png");
    std::string warnings;
    const Worksheet sheet = sheetOf(fs, "sorena", {}, &warnings);
    ASSERT_EQ(sheet.items.size(), 3u);
    ASSERT_TRUE(sheet.items[0].picture.has_value());
    ASSERT_TRUE(sheet.items[0].picture->bytes);
    EXPECT_EQ(*sheet.items[0].picture->bytes, "PNG bytes");
    EXPECT_EQ(sheet.items[0].picture->note, "");
    ASSERT_TRUE(sheet.items[1].picture.has_value());
    // A missing picture keeps its entry, with no bytes and a note, so the sheet marks the place
    // instead of dropping it.
    EXPECT_FALSE(sheet.items[1].picture->bytes);
    EXPECT_EQ(sheet.items[1].picture->note, missingPictureNote("gone.png"));
    EXPECT_THAT(sheet.items[1].picture->note, HasSubstr("gone.png"));
    EXPECT_EQ(sheet.items[2].picture->note, unreadablePictureNote("locked.png"));
    EXPECT_THAT(warnings, HasSubstr("question 2: the picture gone.png is left out: it is not "
                                    "there; the sheet notes it in its place"));
    EXPECT_THAT(warnings, HasSubstr("question 3: the picture locked.png is left out: opening or "
                                    "reading it failed"));
}

TEST(WorksheetShuffle, IsAPermutationFixedBySeedAndQuestion) {
    std::set<std::vector<std::size_t>> seen;
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        // Counts 0 and 1 have only one order each; 3 has six, and all six should appear over 200
        // seeds.
        for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{3}}) {
            const auto order = shuffledOrder(count, seed, 7);
            auto sorted = order;
            std::sort(sorted.begin(), sorted.end());
            std::vector<std::size_t> all(count);
            for (std::size_t i = 0; i < count; ++i)
                all[i] = i;
            EXPECT_EQ(sorted, all) << "seed " << seed;
            // The same seed and question give the same order again, so nothing carries over
            // between calls.
            EXPECT_EQ(order, shuffledOrder(count, seed, 7)) << "seed " << seed;
            if (count == 3)
                seen.insert(order);
        }
    }
    // Every order of three turns up.
    EXPECT_EQ(seen.size(), 6u);
    // The sequence is std::mt19937's, which the standard fixes, and the mapping is the
    // sheet's own: these orders are the same with every compiler and library.
    EXPECT_THAT(shuffledOrder(3, 1, 1), ElementsAre(1, 2, 0));
    // Same seed, another question, another order: the question number is part of the shuffle.
    EXPECT_THAT(shuffledOrder(3, 1, 2), ElementsAre(0, 1, 2));
    // The largest 32-bit seed is taken as it is.
    EXPECT_THAT(shuffledOrder(3, 4294967295u, 1000), ElementsAre(1, 0, 2));
}

TEST(WorksheetShuffle, MovesTheKeyWithTheCorrectChoice) {
    quiz::MemoryFileSystem fs;
    std::vector<std::vector<std::string>> rows;
    for (int n = 1; n <= 12; ++n)
        rows.push_back({std::to_string(n), "問" + std::to_string(n), "甲", "乙", "丙",
                        std::to_string(n % 3 + 1), "", ""});
    makeQuiz(fs, "nobuta", rows);
    const Worksheet plain = sheetOf(fs, "nobuta", {});
    // The key is off; again reads a second time with the same seed to show that reads repeat.
    const Worksheet shuffled = sheetOf(fs, "nobuta", {false, 42u});
    const Worksheet again = sheetOf(fs, "nobuta", {false, 42u});
    bool moved = false;
    for (std::size_t i = 0; i < shuffled.items.size(); ++i) {
        const SheetItem& item = shuffled.items[i];
        // item.question is the record number, so this predicts the order: place p shows plain
        // choice order[p].
        const auto order = shuffledOrder(3, 42u, item.question);
        ASSERT_EQ(item.choices.size(), 3u);
        for (std::size_t place = 0; place < 3; ++place)
            EXPECT_EQ(item.choices[place].text, plain.items[i].choices[order[place]].text);
        // The key names the correct choice under the label it is printed with.
        const std::string right = plain.items[i].answers.at(0).substr(std::string("ア　").size());
        const auto printed = std::find_if(item.choices.begin(), item.choices.end(),
                                          [&](const SheetChoice& c) { return c.text == right; });
        ASSERT_NE(printed, item.choices.end());
        EXPECT_THAT(item.answers, ElementsAre(std::string(printed->label) + "　" + right));
        EXPECT_EQ(item.choices[0].text, again.items[i].choices[0].text);
        // At least one of the twelve first choices must change, so a shuffle that left every order
        // alone fails.
        moved = moved || item.choices[0].text != plain.items[i].choices[0].text;
    }
    EXPECT_TRUE(moved);
}

// Stands in for the PDF drawing: the sheet's title and its number of items.
PdfOutcome fakePrinter(const Worksheet& sheet, Paper paper) {
    // One sorena question on default paper gives "PDF 理科テスト 1 a4"; no problem is reported.
    return {"PDF " + sheet.title + " " + std::to_string(sheet.items.size()) + " " +
                std::string(paperSize(paper).name) + (sheet.answerKey ? " key" : ""),
            {}};
}
// Draws nothing and reports the missing Japanese font, which the command must turn into an error.
PdfOutcome fontlessPrinter(const Worksheet&, Paper) {
    return {std::nullopt, PdfProblem::NoJapaneseFont};
}

// The printer is global; TearDown puts back nullptr, which print reports as unavailable, so the
// fake does not reach other tests.
class PrintCommand : public ::testing::Test {
protected:
    void SetUp() override { setWorksheetPrinter(&fakePrinter); }
    void TearDown() override { setWorksheetPrinter(nullptr); }
};

TEST_F(PrintCommand, WritesWhatThePrinterDrawsToTheOutput) {
    quiz::MemoryFileSystem fs;
    makeQuiz(fs, "sorena", {{"1", "水は0℃でこおる。", "○", "", ""}});
    // Nothing goes to standard output: the PDF is written only to the -o file, on a4 when no paper
    // is named.
    auto r = runTool(fs, {"print", "sorena", "-o", "sheet.pdf"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(fs.files["sheet.pdf"], "PDF 理科テスト 1 a4");
    // --output=FILE and --paper letter are accepted like -o FILE; the same file is written over.
    r = runTool(fs, {"print", "sorena", "--answers", "--paper", "letter", "--output=sheet.pdf"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(fs.files["sheet.pdf"], "PDF 理科テスト 1 letter key");
    r = runTool(fs, {"print", "sorena", "--paper=b5", "-o", "sheet.pdf"});
    EXPECT_EQ(fs.files["sheet.pdf"], "PDF 理科テスト 1 b5");
}

TEST_F(PrintCommand, RefusesWhatItCannotPrint) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    // Status 2 marks wrong arguments, 1 a failure while running. 4294967296 is 2^32, one past the
    // largest seed; sorena has no choices to shuffle; mondai3.txt is the sorena question file
    // itself; the quiz holds only sorena questions, so torema has none.
    const std::vector<Case> cases = {
        {{"print", "sorena"}, 2, "print needs -o FILE"},
        {{"print", "sorena", "-o", ""}, 2, "--output needs a file name"},
        {{"print", "sorena", "-o", "a.pdf", "--paper", "a3"}, 2, "unknown paper 'a3'"},
        {{"print", "sorena", "-o", "a.pdf", "--shuffle", "1"}, 2, "--shuffle orders the choices"},
        {{"print", "nobuta", "-o", "a.pdf", "--shuffle", "-1"}, 2, "whole number from 0"},
        {{"print", "nobuta", "-o", "a.pdf", "--shuffle", "4294967296"}, 2, "not \"4294967296\""},
        {{"print", "nobuta", "-o", "a.pdf", "--shuffle", "1e3"}, 2, "not \"1e3\""},
        {{"export", "sorena", "--answers"}, 2, "--answers belongs to the print command"},
        {{"show", "sorena", "1", "--paper", "a4"}, 2, "--paper belongs to the print command"},
        {{"print", "sorena", "-o", "mondai3.txt"}, 1, "mondai3.txt"},
        {{"print", "sorena", "-o", "missing/a.pdf"}, 1, "cannot write missing/a.pdf"},
        {{"print", "torema", "-o", "a.pdf"}, 1, "holds no question to print"},
    };
    for (const Case& c : cases) {
        quiz::MemoryFileSystem fs;
        makeQuiz(fs, "sorena", {{"1", "水は0℃でこおる。", "○", "", ""}});
        // Makes writing to that path fail, as if its folder were missing.
        fs.failOn(quiz::MemoryFileSystem::Op::Replace, "missing/a.pdf");
        // Every refusal must leave every file as it was, with no partial output.
        const auto before = fs.files;
        const auto r = runTool(fs, c.args);
        EXPECT_EQ(r.status, c.status) << c.args.back();
        EXPECT_THAT(r.err, HasSubstr(c.message)) << c.args.back();
        EXPECT_EQ(fs.files, before) << c.args.back();
    }
}

TEST_F(PrintCommand, SaysWhenNoJapaneseFontOrNoPdfWriterIsThere) {
    quiz::MemoryFileSystem fs;
    makeQuiz(fs, "sorena", {{"1", "水は0℃でこおる。", "○", "", ""}});
    // Replaces the fixture's fake for this test only; TearDown still resets it.
    setWorksheetPrinter(&fontlessPrinter);
    auto r = runTool(fs, {"print", "sorena", "-o", "a.pdf"});
    EXPECT_EQ(r.status, 1);
    // The message names a font package to install.
    EXPECT_THAT(r.err, HasSubstr("fonts-ipafont-gothic"));
    EXPECT_EQ(fs.files.count("a.pdf"), 0u);
    // With no printer installed, print says it is not available and writes nothing.
    setWorksheetPrinter(nullptr);
    r = runTool(fs, {"print", "sorena", "-o", "a.pdf"});
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr("print is not available in this build"));
    EXPECT_EQ(fs.files.count("a.pdf"), 0u);
}

} // namespace
} // namespace quiztool::testing
