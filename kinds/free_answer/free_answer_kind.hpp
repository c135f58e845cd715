#pragma once
// torema's kind of question: the player types the answer, which is judged against up to
// three accepted answers; a question's picture shows in the picture window.

#include "core/run/question_kind.hpp"
#include "core/window/input_mode.hpp"
#include "kinds/free_answer/free_answer_records.hpp"
#include "kinds/free_answer/judging_choice.hpp"

namespace quiz {

// The mode the answer box's button names when the window opens; the box itself starts with
// Japanese input on, and the first press makes the button say so.
inline constexpr ui::InputMode kOpeningAnswerInput = ui::InputMode::Alphanumeric;

// The program's current records of torema's two question files, shared by its windows.
struct FreeAnswerRecords {
    FreeAnswerQuestionRecord question;
    FreeAnswerExtraRecord extra;
};

class FreeAnswerKind final : public QuestionKind {
public:
    explicit FreeAnswerKind(FreeAnswerRecords& records) : records_(records) {}

    void clearQuestion(PlayerContext& ctx) override;
    DrawnQuestion readQuestion(PlayerContext& ctx, int n) override;
    void showQuestion(PlayerContext& ctx, const DrawnQuestion& question) override;
    bool judge(const DrawnQuestion& question, const GivenAnswer& given) const override;
    void revealAnswer(PlayerContext& ctx, bool withExplanation) override;
    void lockAnswer(PlayerContext& ctx) override;
    void clearForRestart(PlayerContext& ctx) override;
    void prepareAsk(PlayerContext& ctx) override;
    void openAnswer(PlayerContext& ctx) override;
    std::optional<GivenAnswer> confirmedAnswer(PlayerContext& ctx) override;
    bool onClick(PlayerContext& ctx, Answerer& answerer, const std::string& control) override;
    bool onKeyPress(PlayerContext& ctx, const std::string& control, int key) override;
    void windowOpened(PlayerContext& ctx) override;
    bool onMenu(PlayerContext& ctx, const std::string& item) override;

    Judging judging() const { return judging_; }

private:
    FreeAnswerRecords& records_;
    Judging judging_ = Judging::Exact;
    ui::InputMode answerInput_ = kOpeningAnswerInput;
};

} // namespace quiz
