/*
 * Lays out torema's two fixed-size question records as byte ranges, each field with a getter and a
 * setter over the record's bytes. Record n of mondai2.txt and record n of mdkai.txt together make
 * question n; FreeAnswerKind reads both of them for each question it draws.
 */
#pragma once
// torema's two question files: "mondai2.txt" (question, first answer, picture) and
// "mdkai.txt" (explanation, second and third answers); record n of each is question n.

#include "core/records/fields.hpp"
#include "core/records/record_file.hpp"

namespace quiz {

inline constexpr const char* kFreeAnswerQuestionFile = "mondai2.txt";
inline constexpr const char* kFreeAnswerExtraFile = "mdkai.txt";

// 300 bytes in total, each field given as a start and a length: the question at 0–149, the first
// answer at 150–199 and the picture name at 200–299. The fields fill the record with no gap.
struct FreeAnswerQuestionRecord : RecordBytes<300> {
    static constexpr FixedText questionField{0, 150};
    static constexpr FixedText answer1Field{150, 50};
    static constexpr FixedText pictureField{200, 100};

    std::string question() const { return questionField.get(view()); }
    std::string answer1() const { return answer1Field.get(view()); }
    std::string picture() const { return pictureField.get(view()); }
    void setQuestion(std::string_view v) { questionField.set(view(), v); }
    void setAnswer1(std::string_view v) { answer1Field.set(view(), v); }
    void setPicture(std::string_view v) { pictureField.set(view(), v); }
};

// 200 bytes in total: the explanation at 0–99, the second answer at 100–149 and the third answer
// at 150–199, again with no gap.
struct FreeAnswerExtraRecord : RecordBytes<200> {
    static constexpr FixedText explanationField{0, 100};
    static constexpr FixedText answer2Field{100, 50};
    static constexpr FixedText answer3Field{150, 50};

    std::string explanation() const { return explanationField.get(view()); }
    std::string answer2() const { return answer2Field.get(view()); }
    std::string answer3() const { return answer3Field.get(view()); }
    void setExplanation(std::string_view v) { explanationField.set(view(), v); }
    void setAnswer2(std::string_view v) { answer2Field.set(view(), v); }
    void setAnswer3(std::string_view v) { answer3Field.set(view(), v); }
};

} // namespace quiz
