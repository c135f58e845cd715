#include "kinds/multiple_choice/multiple_choice_kind.hpp"

#include "core/records/box_text.hpp"
#include "core/records/fields.hpp"
#include "kinds/multiple_choice/player_design.hpp"

#include <algorithm>
#include <cmath>

namespace quiz {

using namespace multiple_choice_player;

const std::array<int, 3>& shuffleOrder(int s) {
    static const std::array<std::array<int, 3>, 6> orders{
        {{1, 2, 3}, {1, 3, 2}, {2, 1, 3}, {2, 3, 1}, {3, 1, 2}, {3, 2, 1}}};
    return orders.at(static_cast<std::size_t>(std::clamp(s, 1, 6) - 1));
}

void MultipleChoiceKind::clearQuestion(PlayerContext& ctx) {
    ctx.window[explanation].visible = false;
    ctx.window[player::picture].picture = {};
}

void MultipleChoiceKind::showQuestion(PlayerContext& ctx, int n) {
    ui::WindowState& w = ctx.window;
    ui::ControlState& list = w[choiceList];
    list.items.clear();
    list.row = -1;
    list.enabled = true;
    readRecord(ctx.fs, kMultipleChoiceQuestionFile, n, records_.question);
    const MultipleChoiceQuestionRecord& q = records_.question;
    w[player::question].text = q.question();
    w[correctAnswer].text = decimalText(q.correct());
    std::string& atari = w[correctChoice].text;
    if (q.correct() >= 1 && q.correct() <= 3)
        atari = q.choice(q.correct());
    atari = trimBlanks(atari);
    ctx.platform.reseedFromClock();
    const int s = static_cast<int>(std::floor(6 * ctx.platform.random())) + 1;
    for (int k : shuffleOrder(s))
        list.items.push_back(q.choice(k));
    const std::string picture = trimBlanks(q.picture());
    w[player::picture].picture =
        picture.empty() ? ui::Picture{} : ctx.platform.loadPicture(picture).value_or(ui::Picture{});
    readRecord(ctx.fs, kMultipleChoiceExplanationFile, n, records_.explanation);
    w[explanation].text = records_.explanation.explanation();
}

void MultipleChoiceKind::openAnswer(PlayerContext& ctx) {
    ctx.window.setFocus(choiceList);
}

void MultipleChoiceKind::finishAsk(PlayerContext& ctx) {
    ui::WindowState& w = ctx.window;
    const std::vector<std::string>& items = w[choiceList].items;
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (trimBlanks(items[k]) == w[correctChoice].text) {
            w[correctAnswer].text = decimalText(static_cast<long long>(k) + 1);
            return;
        }
    }
}

bool MultipleChoiceKind::judgeAnswer(PlayerContext& ctx, const std::string& answer) {
    return trimBlanks(answer) == ctx.window[correctChoice].text;
}

void MultipleChoiceKind::revealAnswer(PlayerContext& ctx, bool withExplanation) {
    ctx.window[correctAnswer].visible = true;
    if (withExplanation)
        ctx.window[explanation].visible = true;
}

void MultipleChoiceKind::lockAnswer(PlayerContext& ctx) {
    ctx.window[choiceList].enabled = false;
    ctx.window.setFocus(player::ask);
}

void MultipleChoiceKind::clearForRestart(PlayerContext& ctx) {
    ui::WindowState& w = ctx.window;
    w[correctAnswer].text.clear();
    w[choiceList].items.clear();
    w[choiceList].row = -1;
    w[player::picture].picture = {};
    w[explanation].visible = false;
    w.setFocus(player::ask);
}

bool MultipleChoiceKind::onClick(PlayerContext& ctx, Answerer&, const std::string& control) {
    ui::WindowState& w = ctx.window;
    if (control == player::picture) {
        w.bringToFront(player::picture);
        return true;
    }
    if (control == explanation) {
        w.bringToFront(explanation);
        w.sendToBack(player::picture);
        return true;
    }
    return false;
}

bool MultipleChoiceKind::onListClick(PlayerContext& ctx, Answerer& answerer,
                                     const std::string& list, int row) {
    if (list != choiceList)
        return false;
    const ui::ControlState& l = ctx.window[choiceList];
    if (l.enabled && row >= 0 && row < static_cast<int>(l.items.size()))
        answerer.recordAnswer(l.items[static_cast<std::size_t>(row)]);
    return true;
}

} // namespace quiz
