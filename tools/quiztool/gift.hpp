#pragma once
// Moodle's GIFT format, for moving a quiz into a Moodle question bank: the free-answer quiz
// as short-answer questions, the true/false quiz as true/false questions and the
// multiple-choice quiz as multiple-choice questions, each with its explanation as general
// feedback. What each column is comes from the column table (Column::role).

#include "tools/quiztool/columns.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace quiztool {

// The text with GIFT's special characters ~ = # { } : and the backslash escaped by a
// backslash, and each line break (CR LF, CR or LF) written as \n.
std::string giftEscaped(std::string_view text);

// The category line that files the questions under the quiz name, and a blank line.
std::string giftCategory(std::string_view quizName);

// The GIFT block of question n followed by a blank line: a comment naming its picture file
// (when it has one), then "::n::" as its title. Nothing when the records hold no answer GIFT
// can express (a ○/× other than -1 or 0, a correct choice out of range, a free-answer
// question without an answer); `warning` then says why.
std::optional<std::string> giftQuestion(const KindLayout& layout, const QuestionRecords& records,
                                        long long n, std::string* warning);

} // namespace quiztool
