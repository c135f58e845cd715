#pragma once
// sorena's kind of question: a statement judged with "○" (right) or "×" (wrong).

#include "core/run/question_kind.hpp"
#include "kinds/true_false/true_false_records.hpp"

namespace quiz {

// The program's current record of sorena's question file, shared by its windows.
struct TrueFalseRecords {
    TrueFalseRecord question;
};

class TrueFalseKind final : public QuestionKind {
public:
    explicit TrueFalseKind(TrueFalseRecords& records) : records_(records) {}

    void clearQuestion(PlayerContext& ctx) override;
    DrawnQuestion readQuestion(PlayerContext& ctx, int n) override;
    void showQuestion(PlayerContext& ctx, const DrawnQuestion& question) override;
    // The keyboard focus goes to "○" while a question is open, and back to "出題" after.
    void openAnswer(PlayerContext& ctx) override;
    bool judge(const DrawnQuestion& question, const GivenAnswer& given) const override;
    void revealAnswer(PlayerContext& ctx, bool withExplanation) override;
    void lockAnswer(PlayerContext& ctx) override;
    void clearForRestart(PlayerContext& ctx) override;
    bool onClick(PlayerContext& ctx, Answerer& answerer, const std::string& control) override;

private:
    TrueFalseRecords& records_;
};

} // namespace quiz
