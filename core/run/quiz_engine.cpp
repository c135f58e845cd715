#include "core/run/quiz_engine.hpp"

#include "core/records/box_text.hpp"
#include "core/run/menu_design.hpp"
#include "core/run/player_design.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quiz {
namespace {

constexpr const char* kConfirm = "確定";
constexpr const char* kTimeUp = "時間切れ･･･";

} // namespace

QuizEngine::QuizEngine(const EngineRules& rules, const PlayerControls& controls, QuestionKind& kind,
                       PlayerVariables& vars, PlayerContext ctx)
    : rules_(rules), controls_(controls), kind_(kind), vars_(vars), ctx_(ctx) {}

void QuizEngine::refreshViews() {
    control(player::askedCount).text = decimalText(run.askedCount);
    control(player::correctCount).text = decimalText(run.correctCount);
    control(player::rate).text = run.rateText;
    control(controls_.questionNumber).text =
        run.currentNumber ? decimalText(*run.currentNumber) : std::string();
    control(player::totalQuestions).text = decimalText(run.totalQuestions);
    control(player::questionLimit).text = decimalText(questionLimit);
}

double QuizEngine::rate() const {
    return std::strtod(run.rateText.c_str(), nullptr);
}

int QuizEngine::runLength() const {
    return reviewing() ? static_cast<int>(reviewPool_.size()) : questionLimit;
}

bool QuizEngine::allDrawn() const {
    if (!reviewing())
        return vars_.drawnSet.allMarked(run.totalQuestions);
    return std::all_of(reviewPool_.begin(), reviewPool_.end(),
                       [this](int n) { return vars_.drawnSet.marked(n); });
}

void QuizEngine::noteMiss() {
    if (run.currentNumber)
        missed_.push_back(*run.currentNumber);
}

void QuizEngine::judge(const std::string& answer) {
    if (kind_.judgeAnswer(ctx_, answer)) {
        control(player::rightPicture).visible = true;
        ++run.correctCount;
        ctx_.platform.beep();
    } else {
        control(player::wrongPicture).visible = true;
        noteMiss();
    }
    run.rateText = rateText(run.correctCount, run.askedCount);
}

void QuizEngine::runFinished() {
    lastMissed_ = missed_;
    ctx_.window.setMenuEnabled(menu::reviewMissed, !lastMissed_.empty());
    if (onRunFinished)
        onRunFinished();
}

EndPicture QuizEngine::rating(double threshold) const {
    const double r = rate();
    if (r == 100)
        return EndPicture::Perfect;
    return r >= threshold ? EndPicture::Taihen : EndPicture::Syuryo;
}

void QuizEngine::showEndPicture(EndPicture picture) {
    run.endPicture = picture;
    if (const auto box = endPictureBox(picture))
        control(*box).visible = true;
}

void QuizEngine::startCountdown() {
    vars_.byou = vars_.tflg;
    if (vars_.tflg != 0)
        control(player::countdownTimer).enabled = true;
}

void QuizEngine::stopCountdown() {
    control(player::countdown).visible = false;
    control(player::countdownTimer).enabled = false;
}

QuizEngine::Draw QuizEngine::drawQuestion() {
    const std::uint64_t serial = serial_;
    while (!run.currentNumber) {
        if (rules_.eventsWhileDrawing) {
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
            const auto k =
                static_cast<std::size_t>(std::floor(static_cast<double>(reviewPool_.size()) * r));
            n = reviewPool_[std::min(k, reviewPool_.size() - 1)];
        } else {
            // A count below zero (a damaged or hostile header) draws as zero does: number 1
            // only, as the check above counts it. Numbers below 1 name no record and are never
            // marked, so they could be drawn again and again.
            const int total = std::max(run.totalQuestions, 0);
            n = static_cast<int>(std::floor(total * r)) + 1;
        }
        if (vars_.drawnSet.marked(n))
            continue;
        vars_.drawnSet.mark(n);
        run.currentNumber = n;
        const int length = runLength();
        if (rules_.countOnDraw) {
            ++run.askedCount;
            if (run.askedCount == length)
                vars_.flag = 1;
        } else if (length == run.askedCount + 1) {
            vars_.flag = 1;
        }
    }
    return Draw::Drawn;
}

void QuizEngine::askQuestion() {
    const std::uint64_t serial = ++serial_;
    if (rules_.countdownBeforeDraw) {
        kind_.clearQuestion(ctx_);
        startCountdown();
    } else {
        control(player::rightPicture).visible = false;
        control(player::wrongPicture).visible = false;
        kind_.clearQuestion(ctx_);
    }
    ctx_.platform.reseedFromClock();
    kind_.prepareAsk(ctx_);
    control(player::rightPicture).visible = false;
    control(player::wrongPicture).visible = false;
    control(controls_.correctAnswer).visible = false;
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
    if (serial != serial_)
        return;
    kind_.showQuestion(ctx_, *run.currentNumber);
    if (rules_.askButtonConfirms) {
        control(player::ask).text = kConfirm;
    } else {
        control(player::ask).enabled = false;
    }
    kind_.openAnswer(ctx_);
    run.questionOpen = true;
    if (!rules_.countdownBeforeDraw)
        startCountdown();
    kind_.finishAsk(ctx_);
}

void QuizEngine::finishWithoutQuestion() {
    // Nothing is left to draw: the run ends here, rated by the answers given so far.
    control(player::countdownTimer).enabled = false;
    control(player::countdown).visible = false;
    control(player::ask).enabled = false;
    showEndPicture(run.askedCount > 0 ? rating(rules_.answerEndThreshold) : EndPicture::Syuryo);
    vars_.flag = 1;
    runFinished();
}

void QuizEngine::recordAnswer(const std::string& answer) {
    run.questionOpen = false;
    if (rules_.countOnDraw) {
        if (vars_.flag2 == 1)
            kind_.revealAnswer(ctx_, true);
        control(player::ask).enabled = true;
        judge(answer);
        if (vars_.flag == 1) {
            finishRun(rules_.answerEndThreshold);
        } else {
            kind_.lockAnswer(ctx_);
            stopCountdown();
        }
        return;
    }
    if (rules_.hideCountdownFirstOnAnswer)
        control(player::countdown).visible = false;
    ++run.askedCount;
    judge(answer);
    kind_.lockAnswer(ctx_);
    if (vars_.flag2 == 1)
        kind_.revealAnswer(ctx_, true);
    if (vars_.flag == 1) {
        finishRun(rules_.answerEndThreshold);
    } else {
        control(player::ask).enabled = true;
        stopCountdown();
    }
}

void QuizEngine::finishRun(double threshold) {
    showEndPicture(rating(threshold));
    control(player::ask).enabled = false;
    stopCountdown();
    runFinished();
}

void QuizEngine::countdownTick() {
    ui::ControlState& jikan = control(player::countdown);
    jikan.visible = true;
    --vars_.byou;
    jikan.text = "残り " + decimalText(vars_.byou) + " 秒";
    if (vars_.byou < 10)
        ctx_.platform.beep();
    if (vars_.byou != 0)
        return;
    jikan.text = kTimeUp;
    control(player::countdownTimer).enabled = false;
    run.questionOpen = false;
    kind_.lockAnswer(ctx_);
    if (!rules_.countOnDraw)
        ++run.askedCount;
    noteMiss();
    run.rateText = rateText(run.correctCount, run.askedCount);
    if (vars_.flag != 1) {
        if (vars_.flag2 == 1)
            kind_.revealAnswer(ctx_, false);
        control(player::ask).enabled = true;
    } else if (rate() >= 80) {
        if (vars_.flag2 == 1)
            kind_.revealAnswer(ctx_, true);
        control(player::ask).enabled = false;
        showEndPicture(EndPicture::Taihen);
    } else {
        if (vars_.flag2 == 1)
            kind_.revealAnswer(ctx_, false);
        control(player::ask).enabled = false;
        showEndPicture(EndPicture::Syuryo);
    }
    if (vars_.flag == 1)
        runFinished();
}

void QuizEngine::restartRun() {
    ++serial_;
    vars_.drawnSet.clear();
    run.askedCount = 0;
    run.correctCount = 0;
    run.rateText = "0";
    control(player::question).text.clear();
    run.currentNumber.reset();
    run.questionOpen = false;
    run.endPicture = EndPicture::None;
    control(player::ask).enabled = true;
    vars_.flag = 0;
    for (const ui::ControlId picture :
         {player::rightPicture, player::wrongPicture, player::perfectPicture, player::goodPicture,
          player::endPicture})
        control(picture).visible = false;
    stopCountdown();
    kind_.clearForRestart(ctx_);
    missed_.clear();
    reviewPool_.clear();
}

void QuizEngine::reviewMissed() {
    if (lastMissed_.empty())
        return;
    std::vector<int> pool = lastMissed_;
    std::sort(pool.begin(), pool.end());
    pool.erase(std::unique(pool.begin(), pool.end()), pool.end());
    restartRun();
    reviewPool_ = std::move(pool);
}

void QuizEngine::forgetMissed() {
    missed_.clear();
    lastMissed_.clear();
    reviewPool_.clear();
    ctx_.window.setMenuEnabled(menu::reviewMissed, false);
}

} // namespace quiz
