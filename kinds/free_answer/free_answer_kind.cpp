#include "kinds/free_answer/free_answer_kind.hpp"

#include "core/records/fields.hpp"
#include "kinds/free_answer/gentle_match.hpp"

namespace quiz {
namespace {

constexpr const char* kOr = " または ";
constexpr const char* kAnswerBoxes[] = {"Text3", "Text4", "Text5"};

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
    ctx.window["Image1"].picture = {};
    closePicture(ctx);
    ctx.window["Label5"].visible = false;
    for (const char* box : kAnswerBoxes)
        ctx.window[box].text.clear();
}

void FreeAnswerKind::showQuestion(PlayerContext& ctx, int n) {
    ui::WindowState& w = ctx.window;
    readRecord(ctx.fs, kFreeAnswerQuestionFile, n, records_.question);
    const FreeAnswerQuestionRecord& q = records_.question;
    w["Label1"].text = q.question();
    w["Text3"].text = q.answer1();
    w["Label3"].text = trimBlanks(q.answer1());
    readRecord(ctx.fs, kFreeAnswerExtraFile, n, records_.extra);
    const FreeAnswerExtraRecord& e = records_.extra;
    w["Label5"].text = e.explanation();
    w["Text4"].text = e.answer2();
    if (!trimBlanks(e.answer2()).empty())
        w["Label3"].text = trimBlanks(q.answer1()) + kOr + trimBlanks(e.answer2());
    w["Text5"].text = e.answer3();
    if (!trimBlanks(e.answer3()).empty())
        w["Label3"].text = trimBlanks(w["Label3"].text) + kOr + trimBlanks(e.answer3());
    const std::string picture = trimBlanks(q.picture());
    if (!picture.empty()) {
        w["Image1"].picture = ctx.platform.loadPicture(picture).value_or(ui::Picture{});
        if (ctx.pictures)
            ctx.pictures->showPicture(w["Image1"].picture);
    }
}

bool FreeAnswerKind::judgeAnswer(PlayerContext& ctx, const std::string& answer) {
    if (judging_ == Judging::Gentle) {
        const std::string typed = foldForGentleMatch(answer);
        if (typed.empty())
            return false;
        for (const char* box : kAnswerBoxes) {
            const std::string accepted = foldForGentleMatch(ctx.window[box].text);
            if (!accepted.empty() && accepted == typed)
                return true;
        }
        return false;
    }
    for (const char* box : kAnswerBoxes) {
        const std::string accepted = trimBlanks(ctx.window[box].text);
        if (!accepted.empty() && accepted == answer)
            return true;
    }
    return false;
}

void FreeAnswerKind::revealAnswer(PlayerContext& ctx, bool withExplanation) {
    ctx.window["Label3"].visible = true;
    if (withExplanation)
        ctx.window["Label5"].visible = true;
}

void FreeAnswerKind::lockAnswer(PlayerContext& ctx) {
    ctx.window["Command1"].text = "出題";
}

void FreeAnswerKind::clearForRestart(PlayerContext& ctx) {
    ui::WindowState& w = ctx.window;
    w["Text1"].text.clear();
    w["Label3"].text.clear();
    w["Label5"].text.clear();
    w["Label5"].visible = false;
    w["Command1"].text = "出題";
    for (const char* box : kAnswerBoxes)
        w[box].text.clear();
    closePicture(ctx);
}

void FreeAnswerKind::prepareAsk(PlayerContext& ctx) {
    ctx.window["Text1"].text.clear();
}

void FreeAnswerKind::openAnswer(PlayerContext& ctx) {
    ctx.window.setFocus("Text1");
}

bool FreeAnswerKind::onClick(PlayerContext& ctx, Answerer& answerer, const std::string& control) {
    ui::WindowState& w = ctx.window;
    if (control == "Command1") {
        if (w["Command1"].enabled && w["Command1"].text != "出題")
            answerer.recordAnswer(w["Text1"].text);
        return true;
    }
    if (control == "Command2") {
        ui::ControlState& button = w["Command2"];
        if (button.text == "英数") {
            w["Text1"].imeOn = true;
            button.text = "全角";
        } else if (button.text == "全角") {
            w["Text1"].imeOn = false;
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
    if (control == "Text1" && key == 13)
        ctx.window.setFocus("Command1");
    return false;
}

} // namespace quiz
