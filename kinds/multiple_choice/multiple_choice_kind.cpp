#include "kinds/multiple_choice/multiple_choice_kind.hpp"

#include "core/records/box_text.hpp"
#include "core/records/fields.hpp"
#include "core/run/question_picture.hpp"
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

DrawnQuestion MultipleChoiceKind::readQuestion(PlayerContext& ctx, int n) {
    readRecord(ctx.fs, kMultipleChoiceQuestionFile, n, records_.question);
    const MultipleChoiceQuestionRecord& r = records_.question;
    DrawnQuestion q;
    q.number = n;
    q.text = r.question();
    // A stored number that names no choice leaves the correct text of the question before.
    if (r.correct() >= 1 && r.correct() <= 3)
        correctChoiceText_ = trimBlanks(r.choice(r.correct()));
    q.correctChoiceText = correctChoiceText_;
    ctx.platform.reseedFromClock();
    const int s = static_cast<int>(std::floor(6 * ctx.platform.random())) + 1;
    for (int k : shuffleOrder(s))
        q.choices.push_back(r.choice(k));
    q.picture = trimBlanks(r.picture());
    readRecord(ctx.fs, kMultipleChoiceExplanationFile, n, records_.explanation);
    q.explanation = records_.explanation.explanation();
    // The correct answer as shown: the position of the correct choice in the list, or the
    // stored number when no choice shown is the correct one.
    q.correctAnswerShown = decimalText(r.correct());
    for (std::size_t k = 0; k < q.choices.size(); ++k) {
        if (trimBlanks(q.choices[k]) == q.correctChoiceText) {
            q.correctAnswerShown = decimalText(static_cast<long long>(k) + 1);
            break;
        }
    }
    return q;
}

void MultipleChoiceKind::showQuestion(PlayerContext& ctx, const DrawnQuestion& q) {
    ui::WindowState& w = ctx.window;
    ui::ControlState& list = w[choiceList];
    list.items = q.choices;
    list.row = -1;
    list.enabled = true;
    w[player::question].text = q.text;
    w[correctAnswer].text = q.correctAnswerShown;
    w[correctChoice].text = q.correctChoiceText;
    w[player::picture].picture = questionPicture(ctx, q.picture);
    w[explanation].text = q.explanation;
}

void MultipleChoiceKind::windowOpened(PlayerContext&) {
    correctChoiceText_.clear();
}

void MultipleChoiceKind::openAnswer(PlayerContext& ctx) {
    ctx.window.setFocus(choiceList);
}

bool MultipleChoiceKind::judge(const DrawnQuestion& q, const GivenAnswer& given) const {
    const PickedChoice* picked = std::get_if<PickedChoice>(&given);
    if (!picked || picked->index < 0 || picked->index >= static_cast<int>(q.choices.size()))
        return false;
    return trimBlanks(q.choices[static_cast<std::size_t>(picked->index)]) == q.correctChoiceText;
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

bool MultipleChoiceKind::onListClick(PlayerContext&, Answerer& answerer, const std::string& list,
                                     int row) {
    if (list != choiceList)
        return false;
    answerer.answer(PickedChoice{row});
    return true;
}

} // namespace quiz
