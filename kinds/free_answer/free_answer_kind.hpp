#pragma once
// torema's kind of question: the player types the answer, which is judged against up to
// three accepted answers; a question's picture shows in the picture window.

#include "core/run/question_kind.hpp"
#include "kinds/free_answer/free_answer_records.hpp"
#include "kinds/free_answer/judging_choice.hpp"

namespace quiz {

// The program's current records of torema's two question files, shared by its windows.
struct FreeAnswerRecords {
    FreeAnswerQuestionRecord question;
    FreeAnswerExtraRecord extra;
};

// Reads question n of both files into the current records.
void readFreeAnswerQuestion(FileSystem& fs, long long n, FreeAnswerRecords& records);

class FreeAnswerKind final : public QuestionKind {
public:
    explicit FreeAnswerKind(FreeAnswerRecords& records) : records_(records) {}

    void clearQuestion(PlayerContext& ctx) override;
    void showQuestion(PlayerContext& ctx, int n) override;
    bool judgeAnswer(PlayerContext& ctx, const std::string& answer) override;
    void revealAnswer(PlayerContext& ctx, bool withExplanation) override;
    void lockAnswer(PlayerContext& ctx) override;
    void clearForRestart(PlayerContext& ctx) override;
    void prepareAsk(PlayerContext& ctx) override;
    void openAnswer(PlayerContext& ctx) override;
    bool onClick(PlayerContext& ctx, Answerer& answerer, const std::string& control) override;
    bool onKeyPress(PlayerContext& ctx, const std::string& control, int key) override;
    void windowOpened(PlayerContext& ctx) override;
    bool onMenu(PlayerContext& ctx, const std::string& item) override;

    Judging judging() const { return judging_; }

private:
    FreeAnswerRecords& records_;
    Judging judging_ = Judging::Exact;
};

} // namespace quiz
