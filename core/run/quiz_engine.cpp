/*
 * Runs one quiz in the player window: it draws question numbers at random without repeats, counts
 * asked and right answers, keeps the rate, runs the countdown and rates the end of a run. Control
 * goes askClicked, askQuestion, drawQuestion, then the question kind reads and shows the question;
 * an answer comes back through answer or askClicked into recordAnswer and judge, and ends in
 * finishRun or readies the next ask, while countdownTick leads to timeUp. State lives in run, in
 * vars_ (drawn numbers, last-question flag, answer time, show-answer switch) and in the window's
 * controls. serial_ lets a restart or abandon stop an ask that is still drawing while events are
 * pumped. The rules choose whether a question is counted when drawn or when answered, and when the
 * countdown starts.
 */
#include "core/run/quiz_engine.hpp"

#include "core/records/box_text.hpp"
#include "core/run/menu_design.hpp"
#include "core/run/player_design.hpp"

#include <algorithm>
#include <cmath>

namespace quiz {
namespace {

constexpr const char* kConfirm = "確定";
constexpr const char* kTimeUp = "時間切れ･･･";

} // namespace

QuizEngine::QuizEngine(const EngineRules& rules, const PlayerControls& controls, QuestionKind& kind,
                       PlayerVariables& vars, PlayerContext ctx)
    : rules_(rules), controls_(controls), kind_(kind), vars_(vars), ctx_(ctx) {}

// The other methods change only run, so the counter labels show new values only after this is
// called; with no number drawn the question number label is emptied.
void QuizEngine::refreshViews() {
    control(player::askedCount).text = decimalText(run.askedCount);
    control(player::correctCount).text = decimalText(run.correctCount);
    control(player::rate).text = run.rate.text();
    control(controls_.questionNumber).text =
        run.currentNumber ? decimalText(*run.currentNumber) : std::string();
    control(player::totalQuestions).text = decimalText(run.totalQuestions);
    control(player::questionLimit).text = decimalText(questionLimit);
}

// In review the pool decides: a pool of {3, 7} is a run of 2 questions, whatever the limit.
int QuizEngine::runLength() const {
    return reviewing() ? static_cast<int>(run.reviewPool.size()) : questionLimit;
}

// An empty review pool counts as all drawn, so a review over nothing ends at once.
bool QuizEngine::allDrawn() const {
    if (!reviewing())
        return vars_.drawnSet.allMarked(run.totalQuestions);
    return std::all_of(run.reviewPool.begin(), run.reviewPool.end(),
                       [this](int n) { return vars_.drawnSet.marked(n); });
}

// Without a drawn number nothing is recorded.
void QuizEngine::noteMiss() {
    if (run.currentNumber)
        run.missed.push_back(*run.currentNumber);
}

void QuizEngine::countAsked() {
    ++run.askedCount;
    if (run.currentNumber)
        run.asked.push_back(*run.currentNumber);
}

// The rate is recomputed after the count: recordAnswer counts the question before judging it
// unless it was counted at the draw, so the rate always includes the question just answered.
void QuizEngine::judge(const GivenAnswer& given) {
    if (kind_.judge(run.question, given)) {
        control(player::rightPicture).visible = true;
        ++run.correctCount;
        ctx_.platform.beep();
    } else {
        control(player::wrongPicture).visible = true;
        noteMiss();
        if (const auto* typed = std::get_if<TypedAnswer>(&given); typed && run.currentNumber)
            run.typedMisses.push_back({*run.currentNumber, typed->text});
    }
    run.rate = Rate::of(run.correctCount, run.askedCount);
}

// The misses are copied out because restartRun clears run.missed; the review item is enabled only
// when there is something to review.
void QuizEngine::runFinished() {
    lastMissed_ = run.missed;
    ctx_.window.setMenuEnabled(menu::reviewMissed, !lastMissed_.empty());
    if (onRunFinished)
        onRunFinished();
}

EndPicture QuizEngine::answerRating() const {
    if (run.rate.perfect())
        return EndPicture::Perfect;
    return run.rate.atLeast(rules_.answerEndThreshold) ? EndPicture::Taihen : EndPicture::Syuryo;
}

// secondsLeft is set even with no limit (0), but the timer stays off then.
void QuizEngine::startCountdown() {
    run.secondsLeft = vars_.answerSeconds;
    if (vars_.answerSeconds != 0)
        control(player::countdownTimer).enabled = true;
}

void QuizEngine::hideAnswerPictures() {
    control(player::rightPicture).visible = false;
    control(player::wrongPicture).visible = false;
}

void QuizEngine::stopCountdown() {
    control(player::countdown).visible = false;
    control(player::countdownTimer).enabled = false;
}

// Numbers are drawn by rejection: a number already marked is drawn again, and the allDrawn check
// keeps the loop from spinning forever.
QuizEngine::Draw QuizEngine::drawQuestion() {
    const std::uint64_t serial = serial_;
    while (!run.currentNumber) {
        if (rules_.eventsWhileDrawing) {
            // Pumping events can run handlers that restart the run or draw a number meanwhile.
            ctx_.platform.processPendingEvents();
            // A restart, or leaving the window, during the drawing ends this ask.
            if (serial != serial_)
                return Draw::Abandoned;
            if (run.currentNumber)
                break;
        }
        // Every number is already drawn: no attempt could ever succeed.
        if (allDrawn())
            return Draw::NoneLeft;
        const double r = ctx_.platform.random();
        int n = 0;
        if (reviewing()) {
            const std::vector<int>& pool = run.reviewPool;
            // min clamps k in case r reaches 1; with pool {2, 5, 9} and r = 0.5, k = 1 and n = 5.
            const auto k =
                static_cast<std::size_t>(std::floor(static_cast<double>(pool.size()) * r));
            n = pool[std::min(k, pool.size() - 1)];
        } else {
            // A count below zero (a damaged or hostile header) draws as zero does: number 1
            // only, as the check above counts it. Numbers below 1 name no record and are never
            // marked, so they could be drawn again and again.
            const int total = std::max(run.totalQuestions, 0);
            // With 40 questions, r = 0 gives 1 and r = 0.99 gives floor(39.6) + 1 = 40.
            n = static_cast<int>(std::floor(total * r)) + 1;
        }
        if (vars_.drawnSet.marked(n))
            continue;
        vars_.drawnSet.mark(n);
        run.currentNumber = n;
        const int length = runLength();
        // Counted at the draw, the question is the last when the count reaches the run length;
        // otherwise it is the last when answering it will: with a limit of 10 and 9 asked, this is
        // the tenth.
        if (rules_.countOnDraw) {
            countAsked();
            if (run.askedCount == length)
                vars_.lastQuestionShown = true;
        } else if (length == run.askedCount + 1) {
            vars_.lastQuestionShown = true;
        }
    }
    return Draw::Drawn;
}

void QuizEngine::askQuestion() {
    // Raising the serial makes an older ask still pumping events in drawQuestion see a change and
    // give up.
    const std::uint64_t serial = ++serial_;
    if (rules_.countdownBeforeDraw) {
        kind_.clearQuestion(ctx_);
        startCountdown();
    } else {
        hideAnswerPictures();
        kind_.clearQuestion(ctx_);
    }
    ctx_.platform.reseedFromClock();
    kind_.prepareAsk(ctx_);
    hideAnswerPictures();
    control(controls_.correctAnswer).visible = false;
    // The number is cleared so the drawing loop runs, and the question is closed so answers given
    // during the drawing are ignored.
    run.currentNumber.reset();
    run.questionOpen = false;

    switch (drawQuestion()) {
    case Draw::Abandoned:
        return;
    case Draw::NoneLeft:
        finishWithoutQuestion();
        return;
    case Draw::Drawn:
        break;
    }
    // The ask is dropped if a restart or a newer ask began while it was drawing.
    if (serial != serial_)
        return;
    run.question = kind_.readQuestion(ctx_, *run.currentNumber);
    kind_.showQuestion(ctx_, run.question);
    // A confirming button turns into 確定 and stays enabled to take the typed answer; otherwise it
    // is disabled until the answer arrives.
    if (rules_.askButtonConfirms) {
        control(player::ask).text = kConfirm;
    } else {
        control(player::ask).enabled = false;
    }
    kind_.openAnswer(ctx_);
    // Opened only after openAnswer, so answer() ignores anything given before the kind is ready.
    run.questionOpen = true;
    if (!rules_.countdownBeforeDraw)
        startCountdown();
}

void QuizEngine::finishWithoutQuestion() {
    // Nothing is left to draw: the run ends here, rated by the answers given so far.
    vars_.lastQuestionShown = true;
    // With nothing answered there is no rate to judge, so the run ends on Syuryo.
    finishRun(run.askedCount > 0 ? answerRating() : EndPicture::Syuryo);
}

// When no question is open a click asks the next one unless the run is over; when one is open it
// only confirms a typed answer, and a kind that returns nothing leaves the question open.
void QuizEngine::askClicked() {
    if (!run.questionOpen) {
        if (!run.over())
            askQuestion();
        return;
    }
    if (rules_.askButtonConfirms)
        if (const std::optional<GivenAnswer> typed = kind_.confirmedAnswer(ctx_))
            recordAnswer(*typed);
}

void QuizEngine::answer(const GivenAnswer& given) {
    if (!run.questionOpen)
        return;
    // A click that names no choice shown (below or past the list) answers nothing.
    if (const auto* picked = std::get_if<PickedChoice>(&given))
        if (picked->index < 0 || picked->index >= static_cast<int>(run.question.choices.size()))
            return;
    recordAnswer(given);
}

void QuizEngine::recordAnswer(const GivenAnswer& given) {
    // Closed first, so a second answer to the same question is ignored by answer().
    run.questionOpen = false;
    // Already counted at the draw: the answer is revealed and the button re-enabled before
    // judging; finishRun disables the button again on the last question.
    if (rules_.countOnDraw) {
        if (vars_.showAnswerAfterEach)
            kind_.revealAnswer(ctx_, true);
        control(player::ask).enabled = true;
        judge(given);
        if (vars_.lastQuestionShown) {
            finishRun(answerRating());
        } else {
            kind_.lockAnswer(ctx_);
            stopCountdown();
        }
        return;
    }
    if (rules_.hideCountdownFirstOnAnswer)
        control(player::countdown).visible = false;
    countAsked();
    judge(given);
    kind_.lockAnswer(ctx_);
    if (vars_.showAnswerAfterEach)
        kind_.revealAnswer(ctx_, true);
    if (vars_.lastQuestionShown) {
        finishRun(answerRating());
    } else {
        control(player::ask).enabled = true;
        stopCountdown();
    }
}

// endPictureBox may return nothing, and then no picture is shown; runFinished comes last so its
// callback sees the finished state.
void QuizEngine::finishRun(EndPicture picture) {
    run.endPicture = picture;
    if (const auto box = endPictureBox(picture))
        control(*box).visible = true;
    control(player::ask).enabled = false;
    stopCountdown();
    runFinished();
}

void QuizEngine::countdownTick() {
    ui::ControlState& jikan = control(player::countdown);
    jikan.visible = true;
    // The count drops before it is shown: with 10 seconds the first tick shows 残り 9 秒.
    --run.secondsLeft;
    jikan.text = "残り " + decimalText(run.secondsLeft) + " 秒";
    if (run.secondsLeft < rules_.beepBelowSeconds)
        ctx_.platform.beep();
    if (run.secondsLeft == 0)
        timeUp();
}

void QuizEngine::timeUp() {
    control(player::countdown).text = kTimeUp;
    control(player::countdownTimer).enabled = false;
    run.questionOpen = false;
    kind_.lockAnswer(ctx_);
    // A time-up counts as asked, unless counted at the draw, and as a miss, but shows no wrong
    // picture and records no typed text.
    if (!rules_.countOnDraw)
        countAsked();
    noteMiss();
    run.rate = Rate::of(run.correctCount, run.askedCount);
    if (!vars_.lastQuestionShown) {
        if (vars_.showAnswerAfterEach)
            kind_.revealAnswer(ctx_, false);
        control(player::ask).enabled = true;
        return;
    }
    // A run that ends on a time-up shows the explanation with the answer only when it still
    // rates taihen.
    const bool good = run.rate.atLeast(rules_.timeUpEndThreshold);
    if (vars_.showAnswerAfterEach)
        kind_.revealAnswer(ctx_, good);
    control(player::ask).enabled = false;
    run.endPicture = good ? EndPicture::Taihen : EndPicture::Syuryo;
    control(*endPictureBox(run.endPicture)).visible = true;
    runFinished();
}

void QuizEngine::restartRun() {
    // Abandons any ask still drawing. lastMissed_ is kept so a review stays possible, and the
    // labels change only at the next refreshViews.
    ++serial_;
    vars_.drawnSet.clear();
    run.askedCount = 0;
    run.correctCount = 0;
    run.rate = {};
    control(player::question).text.clear();
    run.currentNumber.reset();
    run.questionOpen = false;
    run.endPicture = EndPicture::None;
    control(player::ask).enabled = true;
    vars_.lastQuestionShown = false;
    for (const ui::ControlId picture :
         {player::rightPicture, player::wrongPicture, player::perfectPicture, player::goodPicture,
          player::endPicture})
        control(picture).visible = false;
    stopCountdown();
    kind_.clearForRestart(ctx_);
    run.missed.clear();
    run.asked.clear();
    run.typedMisses.clear();
    run.reviewPool.clear();
}

void QuizEngine::reviewMissed() {
    if (lastMissed_.empty())
        return;
    // Duplicates are dropped: misses {7, 3, 7} give the pool {3, 7}.
    std::vector<int> pool = lastMissed_;
    std::sort(pool.begin(), pool.end());
    pool.erase(std::unique(pool.begin(), pool.end()), pool.end());
    restartRun();
    // Set after restartRun, which clears the pool.
    run.reviewPool = std::move(pool);
}

void QuizEngine::forgetMissed() {
    run.missed.clear();
    lastMissed_.clear();
    run.reviewPool.clear();
    ctx_.window.setMenuEnabled(menu::reviewMissed, false);
}

} // namespace quiz
