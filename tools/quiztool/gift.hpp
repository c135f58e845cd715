#pragma once
// Moodle's GIFT format, for moving a quiz into a Moodle question bank: the free-answer quiz
// as short-answer questions, the true/false quiz as true/false questions and the
// multiple-choice quiz as multiple-choice questions, each with its explanation as general
// feedback. What each column is comes from the column table (Column::role).
//
// Every text is written so that GIFT's readers (Moodle's import, the gift-pegjs parser that
// scripts/gift-check.sh runs) read back the text itself: GIFT's special characters are
// escaped, and a text that a reader would take for something else at its start is given the
// format it has anyway, "[moodle]", in front. Where GIFT has no way to write a text as it is,
// what is written instead is told in a warning.

#include "tools/quiztool/columns.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quiztool {

// The text with GIFT's special characters ~ = # { } : and the backslash escaped by a
// backslash, and each line break (CR LF, CR or LF) written as \n.
std::string giftEscaped(std::string_view text);

// Where a text stands in a question: the question text and the general feedback, or an
// answer or choice, where a reader also takes a leading %…% for the answer's weight.
enum class GiftPart { Text, Answer };

// The text escaped, with "[moodle]" in front when it begins (after spaces and tabs) with a
// format marker ([html], [markdown], [plain], [moodle]) or, as an answer, with a % that would
// begin a weight. [moodle] is the format the text has without a marker, and the readers take
// only the first marker, so the rest is read as the text.
std::string giftText(std::string_view text, GiftPart part);

// The category line that files the questions under the quiz name, and a blank line. A
// category is read as it is, without GIFT's escapes, and Moodle takes a "/" for the step to a
// subcategory: each "/" of the name is written "//", with a blank before a name that begins
// with it and after one that ends with it, so the name is one category. What a category
// cannot hold is written otherwise, and `warnings` receives a note for each: a line break as a
// blank, a backslash that Moodle would read as an escape (before \ : # = { } ~ or n) as "＼".
std::string giftCategory(std::string_view quizName, std::vector<std::string>& warnings);

// The GIFT block of question n followed by a blank line: a comment naming its picture file
// (when it has one), then "::n::" as its title. Empty choices are left out, as Moodle leaves
// them out itself. Nothing when the records hold no question GIFT can express (a ○/× other
// than -1 or 0, a correct choice out of range or empty, a single choice, a
// free-answer question without an answer); `warnings` then says why.
//
// GIFT has no escape for "->", and a reader takes an answer holding it for a matching pair:
// in a short-answer question every accepted answer ("->" is then written "-＞"), in a
// multiple-choice question the correct choice when it comes first (it is then written after
// the next choice: Moodle shuffles the choices by default). `warnings` tells of each.
std::optional<std::string> giftQuestion(const KindLayout& layout, const QuestionRecords& records,
                                        long long n, std::vector<std::string>& warnings);

} // namespace quiztool
