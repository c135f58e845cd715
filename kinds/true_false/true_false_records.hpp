#pragma once
// sorena's question file "mondai3.txt": one 222-byte record per question.

#include "core/records/fields.hpp"
#include "core/records/record_file.hpp"

namespace quiz {

inline constexpr const char* kTrueFalseFile = "mondai3.txt";

struct TrueFalseRecord : RecordBytes<222> {
    static constexpr FixedText questionField{0, 100};
    static constexpr Flag16 answerField{100};
    static constexpr FixedText explanationField{102, 100};
    static constexpr FixedText pictureField{202, 20};

    std::string question() const { return questionField.get(view()); }
    // The stored answer as a number: -1 is ○ (right), 0 is × (wrong); a foreign file may
    // hold any other value.
    std::int16_t answerValue() const { return answerField.raw(view()); }
    std::string explanation() const { return explanationField.get(view()); }
    std::string picture() const { return pictureField.get(view()); }
    void setQuestion(std::string_view v) { questionField.set(view(), v); }
    void setAnswer(bool right) { answerField.set(view(), right); }
    void setExplanation(std::string_view v) { explanationField.set(view(), v); }
    void setPicture(std::string_view v) { pictureField.set(view(), v); }
};

} // namespace quiz
