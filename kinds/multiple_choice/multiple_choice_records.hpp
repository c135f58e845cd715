#pragma once
// nobuta's two question files: "mondai.txt" (question, correct choice number, three choices,
// picture) and "nbkai.txt" (explanation); record n of each is question n.

#include "core/records/fields.hpp"
#include "core/records/record_file.hpp"

#include <array>

namespace quiz {

inline constexpr const char* kMultipleChoiceQuestionFile = "mondai.txt";
inline constexpr const char* kMultipleChoiceExplanationFile = "nbkai.txt";

struct MultipleChoiceQuestionRecord : RecordBytes<212> {
    static constexpr FixedText questionField{0, 100};
    static constexpr Int16 correctField{100};
    static constexpr std::array<FixedText, 3> choiceFields{FixedText{102, 30}, FixedText{132, 30},
                                                           FixedText{162, 30}};
    static constexpr FixedText pictureField{192, 20};

    std::string question() const { return questionField.get(view()); }
    std::int16_t correct() const { return correctField.get(view()); }
    // Choice k, 1 to 3.
    std::string choice(int k) const {
        return choiceFields.at(static_cast<std::size_t>(k - 1)).get(view());
    }
    std::string picture() const { return pictureField.get(view()); }
    void setQuestion(std::string_view v) { questionField.set(view(), v); }
    void setCorrect(std::int16_t v) { correctField.set(view(), v); }
    void setChoice(int k, std::string_view v) {
        choiceFields.at(static_cast<std::size_t>(k - 1)).set(view(), v);
    }
    void setPicture(std::string_view v) { pictureField.set(view(), v); }
};

struct MultipleChoiceExplanationRecord : RecordBytes<100> {
    static constexpr FixedText explanationField{0, 100};

    std::string explanation() const { return explanationField.get(view()); }
    void setExplanation(std::string_view v) { explanationField.set(view(), v); }
};

} // namespace quiz
