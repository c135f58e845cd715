/*
 * Plays true/false questions in the player window. readQuestion loads one fixed-size record into
 * the shared TrueFalseRecords and copies its fields into a DrawnQuestion, and showQuestion puts
 * them into the window's controls. The two mark buttons are enabled only between showQuestion and
 * lockAnswer or clearForRestart, so a mark can be given only while a question is open. judge
 * compares the mark that was given with the one read from the record.
 */
#include "kinds/true_false/true_false_kind.hpp"

#include "core/records/fields.hpp"
#include "core/records/mark.hpp"
#include "core/run/question_picture.hpp"
#include "kinds/true_false/player_design.hpp"

namespace quiz {

using namespace true_false_player;

namespace {

// Both mark buttons always switch together, so one can never be left live without the other.
void enableMarks(ui::WindowState& w, bool on) {
    w[rightButton].enabled = on;
    w[wrongButton].enabled = on;
}

} // namespace

void TrueFalseKind::clearQuestion(PlayerContext& ctx) {
    ctx.window[player::picture].picture = {};
    ctx.window[explanation].visible = false;
}

// Overwrites records_.question, which other windows share, then copies every field out so the
// returned question no longer depends on that buffer; the picture name is trimmed because its
// fixed-width field is padded.
DrawnQuestion TrueFalseKind::readQuestion(PlayerContext& ctx, int n) {
    readRecord(ctx.fs, kTrueFalseFile, n, records_.question);
    const TrueFalseRecord& r = records_.question;
    DrawnQuestion q;
    q.number = n;
    q.text = r.question();
    q.explanation = r.explanation();
    q.picture = trimBlanks(r.picture());
    q.correctMark = markIn(TrueFalseRecord::answerField, r.view());
    return q;
}

void TrueFalseKind::showQuestion(PlayerContext& ctx, const DrawnQuestion& q) {
    ui::WindowState& w = ctx.window;
    enableMarks(w, true);
    w[player::question].text = q.text;
    w[explanation].text = q.explanation;
    // With no stored mark, the correct-answer text is left empty instead of dereferencing an empty
    // value.
    w[correctAnswer].text = q.correctMark ? std::string(markText(*q.correctMark)) : std::string();
    w[player::picture].picture = questionPicture(ctx, q.picture);
}

void TrueFalseKind::openAnswer(PlayerContext& ctx) {
    ctx.window.setFocus(rightButton);
}

// An answer holding anything other than a Mark is judged wrong.
bool TrueFalseKind::judge(const DrawnQuestion& q, const GivenAnswer& given) const {
    const Mark* mark = std::get_if<Mark>(&given);
    return mark && q.correctMark == *mark;
}

// The correct answer is always revealed, but the explanation only on request; clearQuestion and
// clearForRestart hide it again.
void TrueFalseKind::revealAnswer(PlayerContext& ctx, bool withExplanation) {
    ctx.window[correctAnswer].visible = true;
    if (withExplanation)
        ctx.window[explanation].visible = true;
}

void TrueFalseKind::lockAnswer(PlayerContext& ctx) {
    enableMarks(ctx.window, false);
    ctx.window.setFocus(player::ask);
}

// Unlike clearQuestion, this also empties the correct-answer text and disables the marks.
void TrueFalseKind::clearForRestart(PlayerContext& ctx) {
    ui::WindowState& w = ctx.window;
    w[correctAnswer].text.clear();
    w[player::picture].picture = {};
    w[explanation].visible = false;
    enableMarks(w, false);
    w.setFocus(player::ask);
}

// Returns false for controls it does not handle. A click on the picture or the explanation raises
// it above the controls that overlap it.
bool TrueFalseKind::onClick(PlayerContext& ctx, Answerer& answerer, const std::string& control) {
    ui::WindowState& w = ctx.window;
    if (control == rightButton || control == wrongButton) {
        answerer.answer(control == rightButton ? Mark::Right : Mark::Wrong);
        return true;
    }
    if (control == player::picture || control == explanation) {
        w.bringToFront(control);
        return true;
    }
    return false;
}

} // namespace quiz
