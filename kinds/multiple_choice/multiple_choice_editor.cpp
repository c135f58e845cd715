#include "kinds/multiple_choice/multiple_choice_editor.hpp"

#include "core/records/record_group.hpp"

#include "core/records/box_text.hpp"

namespace quiz {
namespace {

constexpr const char* kChoiceBoxes[] = {"Text3", "Text4", "Text5"};
constexpr const char* kChoiceTooLong = "選択肢は１５文字までです。";

} // namespace

bool isChoiceNumber(std::string_view text) {
    if (!isPlainNumber(text))
        return false;
    const double v = leadingNumber(text);
    return v == 1 || v == 2 || v == 3;
}

MultipleChoiceEditor::MultipleChoiceEditor(MultipleChoiceRecords& records)
    : records_(records), boxes_{"Text1", "Text2", "Text3", "Text4", "Text5", "Text8", "Text10"},
      checks_{lengthCheck("Text1", 50, "問題は５０文字までです。"),
              lengthCheck("Text10", 50, "解説は５０文字までです。"),
              lengthCheck("Text3", 15, kChoiceTooLong),
              lengthCheck("Text4", 15, kChoiceTooLong),
              lengthCheck("Text5", 15, kChoiceTooLong),
              lengthCheck("Text8", 20, "画像名は半角２０文字までです。"),
              EditorCheck{[](const ui::WindowState& w) { return !isChoiceNumber(w["Text2"].text); },
                          "正解が不正です。"}} {
    controls_.nameBox = "Text9";
    controls_.probeBox = "Text11";
    controls_.next = "Command6";
    controls_.previous = "Command7";
}

void MultipleChoiceEditor::readQuestion(FileSystem& fs, long long n) {
    readRecord(fs, kMultipleChoiceQuestionFile, n, records_.question);
    readRecord(fs, kMultipleChoiceExplanationFile, n, records_.explanation);
}

std::optional<std::string> MultipleChoiceEditor::probe(FileSystem& fs, long long n) {
    readRecord(fs, kMultipleChoiceQuestionFile, n, records_.question);
    return records_.question.question();
}

void MultipleChoiceEditor::fill(ui::WindowState& w) const {
    const MultipleChoiceQuestionRecord& q = records_.question;
    w["Text1"].text = q.question();
    w["Text2"].text = decimalText(q.correct());
    for (int k = 1; k <= 3; ++k)
        w[kChoiceBoxes[k - 1]].text = q.choice(k);
    w["Text8"].text = q.picture();
    w["Text10"].text = records_.explanation.explanation();
}

void MultipleChoiceEditor::clear(ui::WindowState& w) const {
    for (const std::string& box : boxes_)
        w[box].text.clear();
}

void MultipleChoiceEditor::store(const ui::WindowState& w) {
    MultipleChoiceQuestionRecord& q = records_.question;
    q.setQuestion(w["Text1"].text);
    q.setCorrect(toInt16(boxNumber(w["Text2"].text)));
    for (int k = 1; k <= 3; ++k)
        q.setChoice(k, w[kChoiceBoxes[k - 1]].text);
    q.setPicture(w["Text8"].text);
    records_.explanation.setExplanation(w["Text10"].text);
}

bool MultipleChoiceEditor::write(FileSystem& fs, long long n) {
    return writeRecordGroup(fs, n,
                            {{kMultipleChoiceQuestionFile, records_.question},
                             {kMultipleChoiceExplanationFile, records_.explanation}});
}

} // namespace quiz
