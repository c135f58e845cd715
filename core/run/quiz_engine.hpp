#pragma once
// The quiz run engine of the player window: drawing without repetition, counting, the rate,
// the countdown, the end rating and the restart. The question kind supplies the rest.

#include "core/run/engine_rules.hpp"
#include "core/run/player_design.hpp"
#include "core/run/question_kind.hpp"
#include "core/run/quiz_run.hpp"

#include <cstdint>
#include <functional>
#include <vector>

namespace quiz {

class QuizEngine final : private QuestionKind::Answerer {
public:
    QuizEngine(const EngineRules& rules, const PlayerControls& controls, QuestionKind& kind,
               PlayerVariables& vars, PlayerContext ctx);

    // The run as a record: counters, rate, the question on screen, and its end. Labels and
    // pictures of the window show it; handlers and tests read it here.
    QuizRun run;
    int questionLimit = 0; // shown in the hidden label Label9
    // Told when a run has finished, its end picture shown: the results record notes it.
    std::function<void()> onRunFinished;

    // A click on the ask button: asks the next question, or (where the button confirms)
    // records the answer typed to the question on screen.
    void askClicked();
    void askQuestion();
    // Records an answer to the question on screen; nothing when no question is open.
    void answer(const GivenAnswer& given) override;
    void countdownTick();
    void restartRun();
    // Starts a run over exactly the questions answered wrongly or timed out in the last
    // finished run, drawn at random without repetition; nothing when there were none.
    void reviewMissed();
    // The window opens afresh: no run has finished yet, so nothing can be reviewed.
    void forgetMissed();

    // Questions missed in the last run that finished.
    const std::vector<int>& lastMissed() const { return lastMissed_; }
    // Whether the run on screen goes over missed questions only.
    bool reviewing() const { return run.reviewing(); }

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
    bool kindMenu(const std::string& item) { return kind_.onMenu(ctx_, item); }
    void kindWindowOpened() { kind_.windowOpened(ctx_); }

    PlayerContext& context() { return ctx_; }

private:
    enum class Draw { Drawn, NoneLeft, Abandoned };
    Draw drawQuestion();
    void startCountdown();
    void stopCountdown();
    void recordAnswer(const GivenAnswer& given);
    void timeUp();
    // Ends the run on `picture`: no more asking, no countdown, the results noted.
    void finishRun(EndPicture picture);
    // The end picture of a run that ends on an answer, rated now.
    EndPicture answerRating() const;
    void finishWithoutQuestion();
    void hideAnswerPictures();
    // The number of questions this run asks: the question limit, or the questions reviewed.
    int runLength() const;
    bool allDrawn() const;
    void noteMiss();
    // Counts the question on screen as asked.
    void countAsked();
    // Judges an answer: the right or wrong picture, the beep for a right one, the counts and
    // the rate.
    void judge(const GivenAnswer& given);
    void runFinished();

    ui::ControlState& control(ui::ControlId id) { return ctx_.window[id]; }

    const EngineRules& rules_;
    const PlayerControls& controls_;
    QuestionKind& kind_;
    PlayerVariables& vars_;
    PlayerContext ctx_;
    std::uint64_t serial_ = 0;
    std::vector<int> lastMissed_;
};

} // namespace quiz
