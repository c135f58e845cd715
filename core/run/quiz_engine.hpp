#pragma once
// The quiz run engine of the player window: drawing without repetition, counting, the rate,
// the countdown, the end rating and the restart. The question kind supplies the rest.

#include "core/run/engine_rules.hpp"
#include "core/run/question_kind.hpp"
#include "core/run/quiz_run.hpp"

#include <cstdint>

namespace quiz {

class QuizEngine final : private QuestionKind::Answerer {
public:
    QuizEngine(const EngineRules& rules, QuestionKind& kind, PlayerVariables& vars,
               PlayerContext ctx);

    QuizRun run;
    int questionLimit = 0; // shown in the hidden label Label9

    void askQuestion();
    void recordAnswer(const std::string& answer) override;
    void countdownTick();
    void restartRun();

    // Labels that show the run's fields.
    void refreshViews();
    // The window is going away: an ask in progress stops where it is.
    void abandon() { ++serial_; }

    // Routes the kind's own controls; false when the event is not the kind's.
    bool kindClick(const std::string& control) { return kind_.onClick(ctx_, *this, control); }
    bool kindKeyPress(const std::string& control, int key) {
        return kind_.onKeyPress(ctx_, control, key);
    }
    bool kindListClick(const std::string& list, int row) {
        return kind_.onListClick(ctx_, *this, list, row);
    }

    PlayerContext& context() { return ctx_; }

private:
    enum class Draw { Drawn, NoneLeft, Abandoned };
    Draw drawQuestion();
    void startCountdown();
    void stopCountdown();
    void finishRun(double threshold);
    void finishWithoutQuestion();
    double rate() const;

    ui::ControlState& control(const std::string& name) { return ctx_.window[name]; }

    const EngineRules& rules_;
    QuestionKind& kind_;
    PlayerVariables& vars_;
    PlayerContext ctx_;
    std::uint64_t serial_ = 0;
};

} // namespace quiz
