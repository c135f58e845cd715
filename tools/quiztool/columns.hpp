#pragma once
// The CSV columns of each kind of quiz: which record field each column is, how a cell is read
// from it and stored into it, and how the question editor checks the cell. Export, import
// and show all work from these columns, made from each kind's field table.

#include "core/editor/editor_kind.hpp"
#include "core/editor/field_table.hpp"
#include "core/records/fields.hpp"
#include "core/records/program_files.hpp"
#include "core/records/quiz_header.hpp"
#include "core/records/utf8.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quiztool {

using quiz::kFirstQuestion;
using quiz::kLastQuestion;

using quiz::QuestionFile;

// What a column means to a quiz, for formats that have their own places for these (GIFT).
using Role = quiz::FieldRole;

// A CSV column: the question number, or one field of the kind's field table, whose editor
// limits the import checks by.
struct Column {
    std::string_view name;         // as export writes it
    std::string_view japaneseName; // a header row may name every column so instead
    Role role;
    const quiz::QuestionField* field = nullptr; // nothing: the number column
    bool multiLine = false; // the editor shows the field in a box of several lines
    std::size_t file() const { return field ? field->file : 0; }
    // The name in the user's language, as messages, show and the help name the column.
    std::string label() const;
    // The editor's limit in characters of a text column; 0 for the others.
    std::size_t textLimit() const;
};

struct KindLayout {
    std::vector<QuestionFile> files; // files[0] is the question file
    std::vector<Column> columns;     // in CSV order; columns[0] is the number
    std::size_t questionColumn;      // index of the column that holds the question text
    std::vector<std::string> columnNames() const;
    std::vector<std::string> japaneseColumnNames() const;
    // Whether the cells are a header row import takes: every column's name in order, all in
    // English or all in Japanese (where 正解１ with a full-width digit, as the editor's label
    // has it, stands for 正解1).
    bool isHeaderRow(const std::vector<std::string>& cells) const;
    // The editor's character limits, in column order: "question 75", "answer1 25", ...
    std::vector<std::string> textLimits() const;
};

const KindLayout& layoutOf(quiz::ProgramId id);

// The records of one question, one byte buffer per file of the kind.
using QuestionRecords = std::vector<std::vector<std::uint8_t>>;

// Zero-filled records (a question never written).
QuestionRecords emptyRecords(const KindLayout& layout);

// Whether the question text, blanks removed, is not empty.
bool isPresent(const KindLayout& layout, const QuestionRecords& records);

// The text of one cell as export and show write it: texts without their trailing blanks,
// numbers in decimal, ○/×. For a ○/× field holding neither -1 nor 0, the number is written
// and `warning` receives a note.
std::string readCell(const Column& column, const QuestionRecords& records, long long number,
                     std::string* warning);

// The text of one cell as export writes it to CSV: readCell's, but for a text field holding what
// import would refuse (the field's bytes as a foreign or damaged file may hold them), the text
// import takes back and stores as the same bytes, so that export, import and export again give
// the same CSV. A byte that code page 932 does not decode and a control character (U+0000 to
// U+001F, U+007F; a line break too where the editor's box has one line) are written as "?",
// which the editor stores for a character it cannot hold; in a box of several lines, a lone LF
// is written as CR LF, the line break a quiz file holds, and the text is cut where it no longer
// fits its field. Each change is told in `warnings` (the column, what the field held and what
// was written), once per kind of change and character in the cell.
std::string exportedCell(const Column& column, const QuestionRecords& records, long long number,
                         std::vector<std::string>& warnings);

// What is wrong with a cell by the editor's checks and the field's room; nothing when it
// passes. The message names the column.
std::optional<std::string> checkCell(const Column& column, std::string_view text);

// Stores a cell that passed checkCell into its field (the number column stores nothing).
void storeCell(const Column& column, QuestionRecords& records, std::string_view text);

// The value of a text that is a plain whole number (blanks around it allowed, "2.0" is 2);
// nothing for anything else ("2.5", "abc", "").
std::optional<long long> wholeNumber(std::string_view text);

// Text rules shared by the checks: well-formed UTF-8, and the length as the editors count it
// (one per character, two per line break).
using quiz::editorLength;
using quiz::isValidUtf8;
// The text without its trailing blanks (U+0020); leading blanks stay.
std::string trimTrailingBlanks(std::string_view text);
// The first character code page 932 cannot hold, described as describedCharacter does; nothing
// when every character fits.
std::optional<std::string> firstUnholdable(std::string_view utf8);
// A text for a message: quoted, line breaks shown as \r and \n, characters that cannot be seen
// as <U+202E>, long texts cut.
std::string quotedText(std::string_view text);
// A character as quiztool's messages name it: `"é" (U+00E9)`, or `U+202E` alone for one that
// cannot be seen (quiz::characterName).
std::string describedCharacter(char32_t cp);
// What is wrong with a text holding a character that no text box of the editor holds (a
// control character; a line break where the box has one line); the message begins with
// `name`. Nothing when there is none.
std::optional<std::string> controlCharacterProblem(std::string_view name, std::string_view text,
                                                   bool multiLine);

} // namespace quiztool
