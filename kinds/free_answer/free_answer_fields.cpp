#include "kinds/free_answer/free_answer_fields.hpp"

#include "kinds/free_answer/editor_design.hpp"
#include "kinds/free_answer/free_answer_records.hpp"

namespace quiz {

const FieldTable& freeAnswerFields() {
    using Q = FreeAnswerQuestionRecord;
    using X = FreeAnswerExtraRecord;
    using namespace free_answer_editor;
    using enum FieldRole;
    // The editor checks the question, the first answer and the picture name, in that order.
    static const FieldTable table{
        {{kFreeAnswerQuestionFile, Q::length}, {kFreeAnswerExtraFile, X::length}},
        {
            {"question", Question, 0, TextValue{Q::questionField}, questionBox, 75,
             "問題は７５文字までです。", 1},
            {"answer1", Answer, 0, TextValue{Q::answer1Field}, answer1Box, 25,
             "正解は２５文字までです。", 2},
            {"answer2", Answer, 1, TextValue{X::answer2Field}, answer2Box},
            {"answer3", Answer, 1, TextValue{X::answer3Field}, answer3Box},
            {"explanation", Explanation, 1, TextValue{X::explanationField}, explanationBox},
            {"picture", Picture, 0, TextValue{Q::pictureField}, pictureBox, 50,
             "ヒントは５０文字までです。", 3},
        }};
    return table;
}

} // namespace quiz
