#include "kinds/free_answer/free_answer_editor.hpp"

#include "core/records/record_group.hpp"

#include <array>
#include <utility>

namespace quiz {
namespace {

// Each input-mode button and the box whose input method it switches.
constexpr std::array<std::pair<const char*, const char*>, 4> kModeButtons{
    {{"Command6", "Text1"},
     {"Command7", "Text2"},
     {"Command10", "Text9"},
     {"Command11", "Text10"}}};

} // namespace

FreeAnswerEditor::FreeAnswerEditor(FreeAnswerRecords& records)
    : records_(records), boxes_{"Text1", "Text2", "Text3", "Text8", "Text9", "Text10"},
      checks_{lengthCheck("Text1", 75, "問題は７５文字までです。"),
              lengthCheck("Text2", 25, "正解は２５文字までです。"),
              lengthCheck("Text3", 50, "ヒントは５０文字までです。")} {
    controls_.nameBox = "Text4";
    controls_.probeBox = "Text5";
    controls_.next = "Command8";
    controls_.previous = "Command9";
}

void FreeAnswerEditor::readQuestion(FileSystem& fs, long long n) {
    readFreeAnswerQuestion(fs, n, records_);
}

std::optional<std::string> FreeAnswerEditor::probe(FileSystem& fs, long long n) {
    readRecord(fs, kFreeAnswerQuestionFile, n, records_.question);
    return records_.question.question();
}

void FreeAnswerEditor::fill(ui::WindowState& w) const {
    w["Text1"].text = records_.question.question();
    w["Text2"].text = records_.question.answer1();
    w["Text3"].text = records_.question.picture();
    w["Text8"].text = records_.extra.explanation();
    w["Text9"].text = records_.extra.answer2();
    w["Text10"].text = records_.extra.answer3();
}

void FreeAnswerEditor::clear(ui::WindowState& w) const {
    for (const std::string& box : boxes_)
        w[box].text.clear();
}

void FreeAnswerEditor::store(const ui::WindowState& w) {
    records_.question.setQuestion(w["Text1"].text);
    records_.question.setAnswer1(w["Text2"].text);
    records_.question.setPicture(w["Text3"].text);
    records_.extra.setExplanation(w["Text8"].text);
    records_.extra.setAnswer2(w["Text9"].text);
    records_.extra.setAnswer3(w["Text10"].text);
}

bool FreeAnswerEditor::write(FileSystem& fs, long long n) {
    return writeRecordGroup(
        fs, n,
        {{kFreeAnswerQuestionFile, records_.question}, {kFreeAnswerExtraFile, records_.extra}});
}

bool FreeAnswerEditor::onClick(ui::WindowState& w, const std::string& control) {
    for (const auto& [button, box] : kModeButtons) {
        if (control != button)
            continue;
        ui::ControlState& b = w[button];
        if (b.text == "全角") {
            w[box].imeOn = false;
            b.text = "英数";
        } else if (b.text == "英数") {
            w[box].imeOn = true;
            b.text = "全角";
        }
        return true;
    }
    return false;
}

bool FreeAnswerEditor::onKeyPress(ui::WindowState&, const std::string& control, int key,
                                  const std::function<void(const std::string&)>& message) {
    if (control != "Text1" || key != 13)
        return false;
    message("ok");
    return true;
}

} // namespace quiz
