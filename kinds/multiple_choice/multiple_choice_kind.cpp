#include "kinds/multiple_choice/multiple_choice_kind.hpp"

#include "core/records/box_text.hpp"
#include "core/records/fields.hpp"

#include <algorithm>
#include <cmath>

namespace quiz {

const std::array<int, 3>& shuffleOrder(int s) {
    static const std::array<std::array<int, 3>, 6> orders{
        {{1, 2, 3}, {1, 3, 2}, {2, 1, 3}, {2, 3, 1}, {3, 1, 2}, {3, 2, 1}}};
    return orders.at(static_cast<std::size_t>(std::clamp(s, 1, 6) - 1));
}

void MultipleChoiceKind::clearQuestion(PlayerContext& ctx) {
    ctx.window["Label17"].visible = false;
    ctx.window["Image1"].picture = {};
}

void MultipleChoiceKind::showQuestion(PlayerContext& ctx, int n) {
    ui::WindowState& w = ctx.window;
    ui::ControlState& list = w["List1"];
    list.items.clear();
    list.row = -1;
    list.enabled = true;
    readRecord(ctx.fs, kMultipleChoiceQuestionFile, n, records_.question);
    const MultipleChoiceQuestionRecord& q = records_.question;
    w["Label1"].text = q.question();
    w["Label2"].text = decimalText(q.correct());
    std::string& atari = w["atari"].text;
    if (q.correct() >= 1 && q.correct() <= 3)
        atari = q.choice(q.correct());
    atari = trimBlanks(atari);
    ctx.platform.reseedFromClock();
    const int s = static_cast<int>(std::floor(6 * ctx.platform.random())) + 1;
    for (int k : shuffleOrder(s))
        list.items.push_back(q.choice(k));
    const std::string picture = trimBlanks(q.picture());
    w["Image1"].picture =
        picture.empty() ? ui::Picture{} : ctx.platform.loadPicture(picture).value_or(ui::Picture{});
    readRecord(ctx.fs, kMultipleChoiceExplanationFile, n, records_.explanation);
    w["Label17"].text = records_.explanation.explanation();
}

void MultipleChoiceKind::openAnswer(PlayerContext& ctx) {
    ctx.window.setFocus("List1");
}

void MultipleChoiceKind::finishAsk(PlayerContext& ctx) {
    ui::WindowState& w = ctx.window;
    const std::vector<std::string>& items = w["List1"].items;
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (trimBlanks(items[k]) == w["atari"].text) {
            w["Label2"].text = decimalText(static_cast<long long>(k) + 1);
            return;
        }
    }
}

bool MultipleChoiceKind::judgeAnswer(PlayerContext& ctx, const std::string& answer) {
    return trimBlanks(answer) == ctx.window["atari"].text;
}

void MultipleChoiceKind::revealAnswer(PlayerContext& ctx, bool withExplanation) {
    ctx.window["Label2"].visible = true;
    if (withExplanation)
        ctx.window["Label17"].visible = true;
}

void MultipleChoiceKind::lockAnswer(PlayerContext& ctx) {
    ctx.window["List1"].enabled = false;
    ctx.window.setFocus("Command1");
}

void MultipleChoiceKind::clearForRestart(PlayerContext& ctx) {
    ui::WindowState& w = ctx.window;
    w["Label2"].text.clear();
    w["List1"].items.clear();
    w["List1"].row = -1;
    w["Image1"].picture = {};
    w["Label17"].visible = false;
    w.setFocus("Command1");
}

bool MultipleChoiceKind::onClick(PlayerContext& ctx, Answerer&, const std::string& control) {
    ui::WindowState& w = ctx.window;
    if (control == "Image1") {
        w.bringToFront("Image1");
        return true;
    }
    if (control == "Label17") {
        w.bringToFront("Label17");
        w.sendToBack("Image1");
        return true;
    }
    return false;
}

bool MultipleChoiceKind::onListClick(PlayerContext& ctx, Answerer& answerer,
                                     const std::string& list, int row) {
    if (list != "List1")
        return false;
    const ui::ControlState& l = ctx.window["List1"];
    if (l.enabled && row >= 0 && row < static_cast<int>(l.items.size()))
        answerer.recordAnswer(l.items[static_cast<std::size_t>(row)]);
    return true;
}

} // namespace quiz
