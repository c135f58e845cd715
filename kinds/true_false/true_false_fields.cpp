#include "kinds/true_false/true_false_fields.hpp"

#include "kinds/true_false/editor_design.hpp"
#include "kinds/true_false/true_false_records.hpp"

namespace quiz {

const FieldTable& trueFalseFields() {
    using R = TrueFalseRecord;
    using namespace true_false_editor;
    using enum FieldRole;
    // The editor checks the answer first, then the texts.
    static const FieldTable table{
        {{kTrueFalseFile, R::length}},
        {
            {"question", "問題", Question, 0, TextValue{R::questionField}, questionBox, 50,
             "問題は５０文字までです。", 1},
            {"answer", "正解", Answer, 0, MarkValue{R::answerField, wrongOption}, rightOption, 0,
             "正解が指定されていません。", 0},
            {"explanation", "解説", Explanation, 0, TextValue{R::explanationField}, explanationBox,
             50, "解説は５０文字までです。", 2},
            {"picture", "画像", Picture, 0, TextValue{R::pictureField}, pictureBox, 20,
             "画像名は半角２０文字までです。", 3},
        }};
    return table;
}

} // namespace quiz
