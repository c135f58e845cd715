#include "kinds/true_false/true_false_kind.hpp"

#include "core/records/fields.hpp"

namespace quiz {
namespace {

constexpr const char* kRight = "○";
constexpr const char* kWrong = "×";

void enableMarks(ui::WindowState& w, bool on) {
    w["Command2"].enabled = on;
    w["Command3"].enabled = on;
}

} // namespace

std::string answerMark(std::int16_t value) {
    if (value == -1)
        return kRight;
    if (value == 0)
        return kWrong;
    return {};
}

void TrueFalseKind::clearQuestion(PlayerContext& ctx) {
    ctx.window["Image1"].picture = {};
    ctx.window["Label3"].visible = false;
}

void TrueFalseKind::showQuestion(PlayerContext& ctx, int n) {
    ui::WindowState& w = ctx.window;
    enableMarks(w, true);
    readRecord(ctx.fs, kTrueFalseFile, n, records_.question);
    const TrueFalseRecord& r = records_.question;
    w["Label1"].text = r.question();
    w["Label3"].text = r.explanation();
    w["Label2"].text = answerMark(r.answerValue());
    const std::string picture = trimBlanks(r.picture());
    w["Image1"].picture =
        picture.empty() ? ui::Picture{} : ctx.platform.loadPicture(picture).value_or(ui::Picture{});
}

void TrueFalseKind::openAnswer(PlayerContext& ctx) {
    ctx.window.setFocus("Command2");
}

bool TrueFalseKind::judgeAnswer(PlayerContext& ctx, const std::string& answer) {
    return ctx.window["Label2"].text == answer;
}

void TrueFalseKind::revealAnswer(PlayerContext& ctx, bool withExplanation) {
    ctx.window["Label2"].visible = true;
    if (withExplanation)
        ctx.window["Label3"].visible = true;
}

void TrueFalseKind::lockAnswer(PlayerContext& ctx) {
    enableMarks(ctx.window, false);
    ctx.window.setFocus("Command1");
}

void TrueFalseKind::clearForRestart(PlayerContext& ctx) {
    ui::WindowState& w = ctx.window;
    w["Label2"].text.clear();
    w["Image1"].picture = {};
    w["Label3"].visible = false;
    enableMarks(w, false);
    w.setFocus("Command1");
}

bool TrueFalseKind::onClick(PlayerContext& ctx, Answerer& answerer, const std::string& control) {
    ui::WindowState& w = ctx.window;
    if (control == "Command2" || control == "Command3") {
        if (w[control].enabled)
            answerer.recordAnswer(control == "Command2" ? kRight : kWrong);
        return true;
    }
    if (control == "Image1" || control == "Label3") {
        w.bringToFront(control);
        return true;
    }
    return false;
}

} // namespace quiz
