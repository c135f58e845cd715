#include "kinds/free_answer/free_answer_kind.hpp"

#include "core/records/cp932_stored_form.hpp"
#include "core/records/fields.hpp"
#include "kinds/free_answer/gentle_match.hpp"
#include "kinds/free_answer/player_design.hpp"

namespace quiz {
namespace {

using namespace free_answer_player;

constexpr const char* kOr = " または ";
constexpr ControlId kAnswerBoxes[] = {acceptedAnswer1, acceptedAnswer2, acceptedAnswer3};

void closePicture(PlayerContext& ctx) {
    if (ctx.pictures)
        ctx.pictures->closePicture();
}

} // namespace

void readFreeAnswerQuestion(FileSystem& fs, long long n, FreeAnswerRecords& records) {
    readRecord(fs, kFreeAnswerQuestionFile, n, records.question);
    readRecord(fs, kFreeAnswerExtraFile, n, records.extra);
}

void FreeAnswerKind::clearQuestion(PlayerContext& ctx) {
    ctx.window[player::picture].picture = {};
    closePicture(ctx);
    ctx.window[explanation].visible = false;
    for (ControlId box : kAnswerBoxes)
        ctx.window[box].text.clear();
}

void FreeAnswerKind::showQuestion(PlayerContext& ctx, int n) {
    ui::WindowState& w = ctx.window;
    readRecord(ctx.fs, kFreeAnswerQuestionFile, n, records_.question);
    const FreeAnswerQuestionRecord& q = records_.question;
    w[player::question].text = q.question();
    w[acceptedAnswer1].text = q.answer1();
    w[correctAnswer].text = trimBlanks(q.answer1());
    readRecord(ctx.fs, kFreeAnswerExtraFile, n, records_.extra);
    const FreeAnswerExtraRecord& e = records_.extra;
    w[explanation].text = e.explanation();
    w[acceptedAnswer2].text = e.answer2();
    if (!trimBlanks(e.answer2()).empty())
        w[correctAnswer].text = trimBlanks(q.answer1()) + kOr + trimBlanks(e.answer2());
    w[acceptedAnswer3].text = e.answer3();
    if (!trimBlanks(e.answer3()).empty())
        w[correctAnswer].text = trimBlanks(w[correctAnswer].text) + kOr + trimBlanks(e.answer3());
    const std::string picture = trimBlanks(q.picture());
    if (!picture.empty()) {
        w[player::picture].picture = ctx.platform.loadPicture(picture).value_or(ui::Picture{});
        if (ctx.pictures)
            ctx.pictures->showPicture(w[player::picture].picture);
    }
}

bool FreeAnswerKind::judgeAnswer(PlayerContext& ctx, const std::string& answer) {
    // Both sides as they would be stored: 〜 typed matches ～ stored, and so on.
    if (judging_ == Judging::Gentle) {
        const std::string typed = foldForGentleMatch(asStored(answer));
        if (typed.empty())
            return false;
        for (ControlId box : kAnswerBoxes) {
            const std::string accepted = foldForGentleMatch(asStored(ctx.window[box].text));
            if (!accepted.empty() && accepted == typed)
                return true;
        }
        return false;
    }
    const std::string typed = asStored(answer);
    for (ControlId box : kAnswerBoxes) {
        const std::string accepted = asStored(trimBlanks(ctx.window[box].text));
        if (!accepted.empty() && accepted == typed)
            return true;
    }
    return false;
}

void FreeAnswerKind::revealAnswer(PlayerContext& ctx, bool withExplanation) {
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

bool FreeAnswerKind::onClick(PlayerContext& ctx, Answerer& answerer, const std::string& control) {
    ui::WindowState& w = ctx.window;
    if (control == player::ask) {
        if (w[player::ask].enabled && w[player::ask].text != "出題")
            answerer.recordAnswer(w[answerBox].text);
        return true;
    }
    if (control == inputModeButton) {
        ui::ControlState& button = w[inputModeButton];
        if (button.text == "英数") {
            w[answerBox].imeOn = true;
            button.text = "全角";
        } else if (button.text == "全角") {
            w[answerBox].imeOn = false;
            button.text = "英数";
        }
        return true;
    }
    return false;
}

void FreeAnswerKind::windowOpened(PlayerContext& ctx) {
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
    if (control == answerBox && key == 13)
        ctx.window.setFocus(player::ask);
    return false;
}

} // namespace quiz
