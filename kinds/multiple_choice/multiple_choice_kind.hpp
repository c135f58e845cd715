#pragma once
// nobuta's kind of question: three choices listed in a random order; a click on one answers.

#include "core/run/question_kind.hpp"
#include "kinds/multiple_choice/multiple_choice_records.hpp"

#include <array>

namespace quiz {

// The program's current records of nobuta's two question files, shared by its windows.
struct MultipleChoiceRecords {
    MultipleChoiceQuestionRecord question;
    MultipleChoiceExplanationRecord explanation;
};

// The order in which shuffle s (1 to 6) lists choices 1, 2 and 3.
const std::array<int, 3>& shuffleOrder(int s);

class MultipleChoiceKind final : public QuestionKind {
public:
    explicit MultipleChoiceKind(MultipleChoiceRecords& records) : records_(records) {}

    void clearQuestion(PlayerContext& ctx) override;
    DrawnQuestion readQuestion(PlayerContext& ctx, int n) override;
    void showQuestion(PlayerContext& ctx, const DrawnQuestion& question) override;
    // The keyboard focus goes to the choice list while a question is open, and back to
    // "出題" after.
    void openAnswer(PlayerContext& ctx) override;
    bool judge(const DrawnQuestion& question, const GivenAnswer& given) const override;
    void revealAnswer(PlayerContext& ctx, bool withExplanation) override;
    void lockAnswer(PlayerContext& ctx) override;
    void clearForRestart(PlayerContext& ctx) override;
    bool onClick(PlayerContext& ctx, Answerer& answerer, const std::string& control) override;
    bool onListClick(PlayerContext& ctx, Answerer& answerer, const std::string& list,
                     int row) override;

    void windowOpened(PlayerContext& ctx) override;

private:
    MultipleChoiceRecords& records_;
    std::string correctChoiceText_; // of the last question whose number named a choice
};

} // namespace quiz
