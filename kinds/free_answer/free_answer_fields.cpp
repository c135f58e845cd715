/*
 * Describes each field of a free-answer question: the record holding it, its box, its limit and
 * messages, and its place in the editor's checks. The table is built on first use and shared
 * afterwards.
 */
#include "kinds/free_answer/free_answer_fields.hpp"

#include "kinds/free_answer/editor_design.hpp"
#include "kinds/free_answer/free_answer_records.hpp"

namespace quiz {

// In each entry the 0 or 1 after the role picks the file, 0 the question record and 1 the extra
// one, as the Q:: and X:: fields show; the 1 to 6 near the end is the check order, so the picture,
// listed last, is checked third; extra-record fields carry no limit but a width message.
const FieldTable& freeAnswerFields() {
    using Q = FreeAnswerQuestionRecord;
    using X = FreeAnswerExtraRecord;
    using namespace free_answer_editor;
    using enum FieldRole;
    // The editor checks the question, the first answer and the picture name, in that order;
    // then the further answers and the explanation, which their fields would otherwise cut.
    static const FieldTable table{
        {{kFreeAnswerQuestionFile, Q::length}, {kFreeAnswerExtraFile, X::length}},
        {
            {"question", "問題", Question, 0, TextValue{Q::questionField}, questionBox, 75,
             "問題は７５文字までです。", 1},
            {"answer1", "正解1", Answer, 0, TextValue{Q::answer1Field}, answer1Box, 25,
             "正解は２５文字までです。", 2, "正解を入力してください。"},
            {"answer2",
             "正解2",
             Answer,
             1,
             TextValue{X::answer2Field},
             answer2Box,
             0,
             {},
             4,
             {},
             "正解２は全角２５文字（半角５０文字）までです。"},
            {"answer3",
             "正解3",
             Answer,
             1,
             TextValue{X::answer3Field},
             answer3Box,
             0,
             {},
             5,
             {},
             "正解３は全角２５文字（半角５０文字）までです。"},
            {"explanation",
             "解説",
             Explanation,
             1,
             TextValue{X::explanationField},
             explanationBox,
             0,
             {},
             6,
             {},
             "解説は全角５０文字（半角１００文字）までです。"},
            {"picture", "画像", Picture, 0, TextValue{Q::pictureField}, pictureBox, 50,
             "ヒントは５０文字までです。", 3},
        }};
    return table;
}

} // namespace quiz
