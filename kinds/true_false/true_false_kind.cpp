#include "kinds/true_false/true_false_kind.hpp"

#include "core/records/fields.hpp"
#include "kinds/true_false/player_design.hpp"

namespace quiz {

using namespace true_false_player;

namespace {

constexpr const char* kRight = "○";
constexpr const char* kWrong = "×";

void enableMarks(ui::WindowState& w, bool on) {
    w[rightButton].enabled = on;
    w[wrongButton].enabled = on;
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
    ctx.window[player::picture].picture = {};
    ctx.window[explanation].visible = false;
}

void TrueFalseKind::showQuestion(PlayerContext& ctx, int n) {
    ui::WindowState& w = ctx.window;
    enableMarks(w, true);
    readRecord(ctx.fs, kTrueFalseFile, n, records_.question);
    const TrueFalseRecord& r = records_.question;
    w[player::question].text = r.question();
    w[explanation].text = r.explanation();
    w[correctAnswer].text = answerMark(r.answerValue());
    const std::string picture = trimBlanks(r.picture());
    w[player::picture].picture =
        picture.empty() ? ui::Picture{} : ctx.platform.loadPicture(picture).value_or(ui::Picture{});
}

void TrueFalseKind::openAnswer(PlayerContext& ctx) {
    ctx.window.setFocus(rightButton);
}

bool TrueFalseKind::judgeAnswer(PlayerContext& ctx, const std::string& answer) {
    return ctx.window[correctAnswer].text == answer;
}

void TrueFalseKind::revealAnswer(PlayerContext& ctx, bool withExplanation) {
    ctx.window[correctAnswer].visible = true;
    if (withExplanation)
        ctx.window[explanation].visible = true;
}

void TrueFalseKind::lockAnswer(PlayerContext& ctx) {
    enableMarks(ctx.window, false);
    ctx.window.setFocus(player::ask);
}

void TrueFalseKind::clearForRestart(PlayerContext& ctx) {
    ui::WindowState& w = ctx.window;
    w[correctAnswer].text.clear();
    w[player::picture].picture = {};
    w[explanation].visible = false;
    enableMarks(w, false);
    w.setFocus(player::ask);
}

bool TrueFalseKind::onClick(PlayerContext& ctx, Answerer& answerer, const std::string& control) {
    ui::WindowState& w = ctx.window;
    if (control == rightButton || control == wrongButton) {
        if (w[control].enabled)
            answerer.recordAnswer(control == rightButton ? kRight : kWrong);
        return true;
    }
    if (control == player::picture || control == explanation) {
        w.bringToFront(control);
        return true;
    }
    return false;
}

} // namespace quiz
