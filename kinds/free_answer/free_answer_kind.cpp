/*
 * Carries torema's free-answer questions through the player window. readQuestion loads record n of
 * both question files into the shared records and builds a DrawnQuestion, showQuestion writes its
 * texts into the window, and judge compares a typed answer with the three accepted answers, either
 * exactly or after gentle folding. The accepted answers are also written into hidden boxes, and
 * the correct answer and explanation stay hidden until revealAnswer. windowOpened reads the stored
 * judging choice and resets the input mode; onMenu changes the choice, shows it and saves it.
 */
#include "kinds/free_answer/free_answer_kind.hpp"

#include "core/records/cp932_stored_form.hpp"
#include "core/records/fields.hpp"
#include "core/run/question_picture.hpp"
#include "kinds/free_answer/gentle_match.hpp"
#include "kinds/free_answer/player_design.hpp"

namespace quiz {
namespace {

using namespace free_answer_player;

// Joins the shown correct answers: with answers A, a blank one and C, the shown text is "A または C".
constexpr const char* kOr = " または ";
// The hidden boxes for accepted answers 1 to 3, in that order; showQuestion fills them by index
// from acceptedAnswers.
constexpr ControlId kAnswerBoxes[] = {acceptedAnswer1, acceptedAnswer2, acceptedAnswer3};

// ctx.pictures may be null, so every picture window call in this file is guarded by the same
// check.
void closePicture(PlayerContext& ctx) {
    if (ctx.pictures)
        ctx.pictures->closePicture();
}

} // namespace

void FreeAnswerKind::clearQuestion(PlayerContext& ctx) {
    ctx.window[player::picture].picture = {};
    closePicture(ctx);
    ctx.window[explanation].visible = false;
    for (ControlId box : kAnswerBoxes)
        ctx.window[box].text.clear();
}

DrawnQuestion FreeAnswerKind::readQuestion(PlayerContext& ctx, int n) {
    // Both reads overwrite the records shared with the program's other windows, so after this call
    // they hold question n.
    readRecord(ctx.fs, kFreeAnswerQuestionFile, n, records_.question);
    readRecord(ctx.fs, kFreeAnswerExtraFile, n, records_.extra);
    const FreeAnswerQuestionRecord& r = records_.question;
    const FreeAnswerExtraRecord& e = records_.extra;
    DrawnQuestion q;
    q.number = n;
    q.text = r.question();
    q.explanation = e.explanation();
    // The picture name is trimmed, so a field holding only blanks gives an empty name and
    // showQuestion shows no picture.
    q.picture = trimBlanks(r.picture());
    // The accepted answers are kept untrimmed; judge trims or folds them when it compares.
    q.acceptedAnswers = {r.answer1(), e.answer2(), e.answer3()};
    // "a または b または c": the first answer, then each further one that is not blank.
    q.correctAnswerShown = trimBlanks(r.answer1());
    // Each further answer that is not blank is appended after its own trim. For example, answers
    // "A", "" and "C" leave "A" after the second answer and give "A または C" after the third.
    for (const std::string& further : {e.answer2(), e.answer3()})
        if (!trimBlanks(further).empty())
            q.correctAnswerShown = trimBlanks(q.correctAnswerShown) + kOr + trimBlanks(further);
    return q;
}

void FreeAnswerKind::showQuestion(PlayerContext& ctx, const DrawnQuestion& q) {
    ui::WindowState& w = ctx.window;
    w[player::question].text = q.text;
    // at() would throw on fewer than three answers; readQuestion always gives exactly three.
    for (std::size_t k = 0; k < std::size(kAnswerBoxes); ++k)
        w[kAnswerBoxes[k]].text = q.acceptedAnswers.at(k);
    w[correctAnswer].text = q.correctAnswerShown;
    w[explanation].text = q.explanation;
    if (!q.picture.empty()) {
        w[player::picture].picture = questionPicture(ctx, q.picture);
        if (ctx.pictures)
            ctx.pictures->showPicture(w[player::picture].picture);
    }
}

bool FreeAnswerKind::judge(const DrawnQuestion& q, const GivenAnswer& given) const {
    // Any answer that is not typed text counts as wrong.
    const TypedAnswer* typed = std::get_if<TypedAnswer>(&given);
    if (!typed)
        return false;
    // Both sides as they would be stored: 〜 typed matches ～ stored, and so on.
    if (judging_ == Judging::Gentle) {
        // Both sides pass through asStored before folding, so they are compared as a record field
        // would hold them. A typed answer that folds to nothing is never right, and an accepted
        // answer that folds to nothing is skipped.
        const std::string folded = foldForGentleMatch(asStored(typed->text));
        if (folded.empty())
            return false;
        for (const std::string& accepted : q.acceptedAnswers) {
            const std::string a = foldForGentleMatch(asStored(accepted));
            if (!a.empty() && a == folded)
                return true;
        }
        return false;
    }
    const std::string exact = asStored(typed->text);
    for (const std::string& accepted : q.acceptedAnswers) {
        // Here only the accepted side is trimmed, and a blank accepted answer is skipped.
        const std::string a = asStored(trimBlanks(accepted));
        if (!a.empty() && a == exact)
            return true;
    }
    return false;
}

void FreeAnswerKind::revealAnswer(PlayerContext& ctx, bool withExplanation) {
    // The correct answer is always revealed; the explanation is revealed only when it is asked
    // for.
    ctx.window[correctAnswer].visible = true;
    if (withExplanation)
        ctx.window[explanation].visible = true;
}

void FreeAnswerKind::lockAnswer(PlayerContext& ctx) {
    ctx.window[player::ask].text = "出題";
}

void FreeAnswerKind::clearForRestart(PlayerContext& ctx) {
    ui::WindowState& w = ctx.window;
    w[answerBox].text.clear();
    w[correctAnswer].text.clear();
    w[explanation].text.clear();
    w[explanation].visible = false;
    w[player::ask].text = "出題";
    for (ControlId box : kAnswerBoxes)
        w[box].text.clear();
    closePicture(ctx);
}

void FreeAnswerKind::prepareAsk(PlayerContext& ctx) {
    ctx.window[answerBox].text.clear();
}

void FreeAnswerKind::openAnswer(PlayerContext& ctx) {
    ctx.window.setFocus(answerBox);
}

std::optional<GivenAnswer> FreeAnswerKind::confirmedAnswer(PlayerContext& ctx) {
    // The result is never empty: an empty box gives empty text, which gentle judging rejects.
    return TypedAnswer{ctx.window[answerBox].text};
}

bool FreeAnswerKind::onClick(PlayerContext& ctx, Answerer&, const std::string& control) {
    if (control != inputModeButton)
        return false;
    // switchInputMode takes the current mode and returns the new one, which is kept so that the
    // next press switches back.
    answerInput_ = ui::switchInputMode(ctx.window, inputModeButton, answerBox, answerInput_);
    return true;
}

void FreeAnswerKind::windowOpened(PlayerContext& ctx) {
    // Reset each time the window opens, so the remembered mode agrees again with the design's "英数"
    // button.
    answerInput_ = kOpeningAnswerInput;
    // Exact judging unless the folder remembers the other choice; the design checks "厳密".
    judging_ = readJudging(ctx.fs);
    showJudging(ctx.window, judging_);
}

bool FreeAnswerKind::onMenu(PlayerContext& ctx, const std::string& item) {
    const std::optional<Judging> chosen = judgingItem(item);
    if (!chosen)
        return false;
    judging_ = *chosen;
    showJudging(ctx.window, judging_);
    // A file that cannot be written is passed over, as the settings file is: the choice holds
    // until the window closes.
    saveJudging(ctx.fs, judging_);
    return true;
}

bool FreeAnswerKind::onKeyPress(PlayerContext& ctx, const std::string& control, int key) {
    // Enter (13) in the answer box moves focus to the ask button; false is returned in either
    // case.
    if (control == answerBox && key == 13)
        ctx.window.setFocus(player::ask);
    return false;
}

} // namespace quiz
