#include "kinds/true_false/true_false_editor.hpp"

#include "core/records/record_group.hpp"

namespace quiz {
namespace {

constexpr const char* kRightOption = "Option1(0)";
constexpr const char* kWrongOption = "Option1(1)";

} // namespace

TrueFalseEditor::TrueFalseEditor(TrueFalseRecords& records)
    : records_(records), boxes_{"Text1", "Text8", "Text10"},
      checks_{EditorCheck{[](const ui::WindowState& w) {
                              return !w[kRightOption].checked && !w[kWrongOption].checked;
                          },
                          "正解が指定されていません。"},
              lengthCheck("Text1", 50, "問題は５０文字までです。"),
              lengthCheck("Text10", 50, "解説は５０文字までです。"),
              lengthCheck("Text8", 20, "画像名は半角２０文字までです。")} {
    controls_.nameBox = "Text9";
    controls_.probeBox = "Text2";
    controls_.next = "Command6";
    controls_.previous = "Command7";
}

void TrueFalseEditor::readQuestion(FileSystem& fs, long long n) {
    readRecord(fs, kTrueFalseFile, n, records_.question);
}

std::optional<std::string> TrueFalseEditor::probe(FileSystem& fs, long long n) {
    readRecord(fs, kTrueFalseFile, n, records_.question);
    return records_.question.question();
}

void TrueFalseEditor::fill(ui::WindowState& w) const {
    const TrueFalseRecord& r = records_.question;
    w["Text1"].text = r.question();
    const bool right = r.answerValue() != 0;
    w[kRightOption].checked = right;
    w[kWrongOption].checked = !right;
    if (w["Text1"].text.empty()) {
        // A record never written: neither answer is marked.
        w[kRightOption].checked = false;
        w[kWrongOption].checked = false;
    }
    w["Text8"].text = r.picture();
    w["Text10"].text = r.explanation();
}

void TrueFalseEditor::clear(ui::WindowState& w) const {
    for (const std::string& box : boxes_)
        w[box].text.clear();
    w[kRightOption].checked = false;
    w[kWrongOption].checked = false;
}

void TrueFalseEditor::store(const ui::WindowState& w) {
    TrueFalseRecord& r = records_.question;
    r.setQuestion(w["Text1"].text);
    r.setAnswer(w[kRightOption].checked);
    r.setPicture(w["Text8"].text);
    r.setExplanation(w["Text10"].text);
}

bool TrueFalseEditor::write(FileSystem& fs, long long n) {
    return writeRecordGroup(fs, n, {{kTrueFalseFile, records_.question}});
}

} // namespace quiz
