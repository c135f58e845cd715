#pragma once
// The question on screen as a record, and an answer given to it. The kinds fill the record
// when a question is drawn and judge answers against it; the window's labels are its views.

#include "core/records/mark.hpp"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quiz {

struct DrawnQuestion {
    int number = 0;
    std::string text;        // the question, as stored
    std::string explanation; // as stored
    std::string picture;     // the picture's file name, blanks trimmed; empty for none
    // The correct answer as the window reveals it.
    std::string correctAnswerShown;
    // Free answer: the accepted answers as stored (blank ones included, in their order).
    std::vector<std::string> acceptedAnswers;
    // True or false: the correct mark; none when the stored value names neither.
    std::optional<Mark> correctMark;
    // Multiple choice: the choices in the order shown, and the text (blanks trimmed) of the
    // correct one; empty when the stored number names no choice.
    std::vector<std::string> choices;
    std::string correctChoiceText;
};

// An answer: the text typed, the mark pressed, or the index of the choice picked (in the
// order shown).
struct TypedAnswer {
    std::string text;
};
struct PickedChoice {
    int index = 0;
};
using GivenAnswer = std::variant<TypedAnswer, Mark, PickedChoice>;

} // namespace quiz
