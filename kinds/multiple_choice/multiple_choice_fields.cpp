#include "kinds/multiple_choice/multiple_choice_fields.hpp"

#include "kinds/multiple_choice/editor_design.hpp"
#include "kinds/multiple_choice/multiple_choice_records.hpp"

namespace quiz {

const FieldTable& multipleChoiceFields() {
    using Q = MultipleChoiceQuestionRecord;
    using X = MultipleChoiceExplanationRecord;
    using namespace multiple_choice_editor;
    using enum FieldRole;
    constexpr const char* kChoiceTooLong = "選択肢は１５文字までです。";
    // The editor checks question, explanation, choices and picture name, then the correct
    // choice's number.
    static const FieldTable table{
        {{kMultipleChoiceQuestionFile, Q::length}, {kMultipleChoiceExplanationFile, X::length}},
        {
            {"question", "問題", Question, 0, TextValue{Q::questionField}, questionBox, 50,
             "問題は５０文字までです。", 0},
            {"choice1", "選択肢1", Choice, 0, TextValue{Q::choiceFields[0]}, choice1Box, 15,
             kChoiceTooLong, 2},
            {"choice2", "選択肢2", Choice, 0, TextValue{Q::choiceFields[1]}, choice2Box, 15,
             kChoiceTooLong, 3},
            {"choice3", "選択肢3", Choice, 0, TextValue{Q::choiceFields[2]}, choice3Box, 15,
             kChoiceTooLong, 4},
            {"correct", "正解", Correct, 0, NumberValue{Q::correctField, 1, 3}, correctBox, 0,
             "正解が不正です。", 6},
            {"explanation", "解説", Explanation, 1, TextValue{X::explanationField}, explanationBox,
             50, "解説は５０文字までです。", 1},
            {"picture", "画像", Picture, 0, TextValue{Q::pictureField}, pictureBox, 20,
             "画像名は半角２０文字までです。", 5},
        }};
    return table;
}

} // namespace quiz
