#pragma once
// A printed worksheet: what goes on the sheet, decided without any toolkit. The heading, the
// line for the learner's name, the numbered questions with their pictures and the room to
// answer each in its kind's way, and the answer key. tools/worksheet_pdf draws it.

#include "core/records/file_system.hpp"
#include "core/records/program_files.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace quiztool {

// The paper a sheet is printed on, and its size in millimetres (portrait).
enum class Paper { A4, B5, Letter };
struct PaperSize {
    std::string_view name; // as --paper takes it
    double widthMm;
    double heightMm;
};
// A4, JIS B5 (the B5 of Japanese stationery, not ISO's 176 × 250) and US Letter.
inline constexpr std::array<PaperSize, 3> kPapers = {{
    {"a4", 210.0, 297.0},
    {"b5", 182.0, 257.0},
    {"letter", 215.9, 279.4},
}};
inline const PaperSize& paperSize(Paper paper) {
    return kPapers[static_cast<std::size_t>(paper)];
}
std::optional<Paper> paperByName(std::string_view name);

// The fixed texts of the sheet. A worksheet is for Japanese classrooms, so they are Japanese
// whatever the author's locale.
namespace sheet_text {
inline constexpr std::string_view kNameLine = "名前 ＿＿＿＿＿＿＿＿＿＿＿＿　組 ＿＿＿　番 ＿＿＿";
inline constexpr std::string_view kAnswerKey = "解答";
inline constexpr std::string_view kAnswerRoom = "答え";
inline constexpr std::string_view kExplanation = "解説";
inline constexpr std::string_view kNoAnswer = "（登録されていません）";
inline constexpr std::array<std::string_view, 2> kMarks = {"○", "×"};
inline constexpr std::array<std::string_view, 3> kChoiceLabels = {"ア", "イ", "ウ"};
} // namespace sheet_text

// What stands in place of a picture that is not there, that cannot be read or shown, or that
// has more pixels than a sheet decodes.
inline std::string missingPictureNote(std::string_view name) {
    return "（画像「" + std::string(name) + "」が見つかりません）";
}
inline std::string unreadablePictureNote(std::string_view name) {
    return "（画像「" + std::string(name) + "」を読み込めません）";
}
inline std::string tooLargePictureNote(std::string_view name) {
    return "（画像「" + std::string(name) + "」が大きすぎます）";
}

struct SheetPicture {
    std::string name; // the file name as the question names it
    // The file's content, read once and shared by every question that names it; none when
    // `note` says why there is none.
    std::shared_ptr<const std::string> bytes;
    std::string note; // what stands in its place when it cannot be shown
};

// How the learner answers a question on the sheet.
enum class AnswerRoom {
    Write, // a ruled box (torema)
    Mark,  // a box to tick beside ○ and beside × (sorena)
    Choose // the choices, labelled (nobuta)
};

struct SheetChoice {
    std::string_view label; // ア, イ or ウ, in the order printed
    std::string text;
};

struct SheetItem {
    int number = 0;         // on the sheet: 1, 2, ... in the order of the questions
    long long question = 0; // the question's number in the quiz files
    std::string text;       // the question
    std::optional<SheetPicture> picture;
    AnswerRoom room = AnswerRoom::Write;
    std::vector<SheetChoice> choices; // Choose: in the order printed
    // The key: the accepted answers (Write), the correct mark (Mark) or the correct choice
    // with its label ("イ　東京", Choose); empty when the question registers none.
    std::vector<std::string> answers;
    std::string explanation; // empty when there is none
};

struct Worksheet {
    std::string title; // the quiz name without its padding blanks; may be empty
    std::vector<SheetItem> items;
    bool answerKey = false; // the key follows the questions on pages of its own
};

struct WorksheetOptions {
    bool answerKey = false;
    // Shuffles the choices of each multiple-choice question; the same seed gives the same
    // order on every machine.
    std::optional<std::uint32_t> shuffleSeed;
};

// The order in which `count` choices of question `question` are printed, as indexes into the
// choices in the file's order: a permutation defined by the seed and the question alone, drawn
// with std::mt19937 (whose sequence the standard fixes) and a mapping of its own.
std::vector<std::size_t> shuffledOrder(std::size_t count, std::uint32_t seed, long long question);

// The sheet of the present questions of `program` in the folder `dir`, pictures read through
// `fs`. Nothing, with the reason on `err`, when a quiz file cannot be read. A picture that is
// missing or cannot be read is noted on the sheet and told on `err`, never a failure.
std::optional<Worksheet> readWorksheet(quiz::ProgramId program, const std::string& dir,
                                       const WorksheetOptions& options, quiz::FileSystem& fs,
                                       std::ostream& err);

} // namespace quiztool

namespace quiztool {

// What a sheet is drawn with: the PDF's bytes, or nothing and why.
enum class PdfProblem {
    NoJapaneseFont, // no font with Japanese glyphs to draw the sheet in
    DrawingFailed,
    NoDrawingLibrary, // the library that draws could not be loaded (`detail` says why)
};
// A picture that had bytes but was not drawn: the sheet notes it in its place, and the print
// command tells it.
struct UnprintedPicture {
    long long question = 0; // the question's number in the quiz files
    std::string name;
    bool tooLarge = false;     // else its bytes cannot be read as a picture
    int width = 0, height = 0; // tooLarge: its pixels, as its file gives them
};
struct PdfOutcome {
    std::optional<std::string> bytes;
    PdfProblem problem = PdfProblem::DrawingFailed;
    std::string detail = {};
    std::vector<UnprintedPicture> unprinted = {}; // in the order of the sheet
};
using WorksheetPrinter = PdfOutcome (*)(const Worksheet& sheet, Paper paper);

// The printer the print command draws with. quiztool's main program sets it when the build has
// Qt (tools/worksheet_pdf, loaded when first asked to draw); without one, print is not
// available.
void setWorksheetPrinter(WorksheetPrinter printer);
WorksheetPrinter worksheetPrinter();

} // namespace quiztool
