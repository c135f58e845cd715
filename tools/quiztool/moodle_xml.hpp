#pragma once
// Moodle XML, the format of Moodle's question bank import: the free-answer quiz as
// short-answer questions, the true/false quiz as true/false questions and the multiple-choice
// quiz as multiple-choice questions, filed under a category named after the quiz, each with
// its explanation as general feedback and its picture embedded in the question text. What each
// column is comes from the column table (Column::role).
//
// Every text goes into the document through xmlEscaped. The texts Moodle shows as HTML (the
// question text, the choices, the feedback) are made HTML first by htmlText, which escapes
// them with the same function; the accepted answers of a short-answer question, which Moodle
// compares with what a student types, stay plain text. A text is written as the quiz files
// hold it: the characters read from code page 932 are those its decoding gives (〜 is read as
// ～ U+FF5E, − as － U+FF0D, and so on), as every program of the kit stores and compares them.

#include "core/records/file_system.hpp"
#include "tools/quiztool/columns.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quiztool {

// The text as XML character data or an attribute value: & < > " as entity references, a
// carriage return as &#13; (a parser would read a bare one as a line feed), and the characters
// XML 1.0 cannot hold at all (control characters other than tab, line feed and carriage
// return; U+FFFE, U+FFFF) left out, `removed` counting them when given. Text that is not
// well-formed UTF-8 has each bad byte as U+FFFD.
std::string xmlEscaped(std::string_view text, std::size_t* removed = nullptr);

// The text as HTML that shows it as it is: escaped by xmlEscaped, each line break (CR LF, CR
// or LF) as <br>.
std::string htmlText(std::string_view text, std::size_t* removed = nullptr);

// A file name as a URL path segment: every byte but the letters, digits and - . _ ~ as %XX,
// as Moodle links its files.
std::string urlEncoded(std::string_view name);

// The start of the document, up to the category question that files the questions under
// `quizName` ($course$/top/NAME; a "/" of the name is written "//", as Moodle reads a single
// one as the step to a subcategory, and a line break as a blank).
std::string moodleXmlStart(std::string_view quizName);

// The end of the document.
std::string moodleXmlEnd();

// Where the questions' pictures are: the quiz folder (`dir`, "" the current folder), as the
// programs find them.
struct PictureFolder {
    quiz::FileSystem& fs;
    std::string dir;
};

// The <question> element of question n. Empty choices are left out. Nothing when the records
// hold no question Moodle can take (a ○/× other than -1 or 0, a correct choice out of range or
// empty, a single choice, a free-answer question without an answer); `warnings` then says why.
// A picture that cannot be read is left out, and so is a character XML cannot hold; `warnings`
// tells of each.
std::optional<std::string> moodleQuestion(const KindLayout& layout, const QuestionRecords& records,
                                          long long n, const PictureFolder& pictures,
                                          std::vector<std::string>& warnings);

} // namespace quiztool
