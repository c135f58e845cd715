#pragma once
// The state of a quiz run and what outlives the player window.

#include "core/run/drawn_question.hpp"
#include "core/window/control_id.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quiz {

// Marks of the question numbers drawn in the current quiz run.
class DrawnSet {
public:
    bool marked(int n) const { return n >= 1 && n < static_cast<int>(marks_.size()) && marks_[n]; }
    void mark(int n);
    void clear() {
        marks_.clear();
        count_ = 0;
    }
    // Whether every number from 1 to `total` (at least 1) is marked.
    bool allMarked(int total) const;

private:
    std::vector<bool> marks_;
    int count_ = 0;
};

// The picture that rates a finished quiz run.
enum class EndPicture { None, Perfect, Taihen, Syuryo };

// The image box that shows `picture`; nothing for None.
std::optional<ui::ControlId> endPictureBox(EndPicture picture);

// The rate of correct answers in tenths of a percent, cut (not rounded): 666 for 2 of 3.
struct Rate {
    int tenths = 0;

    static Rate of(int correct, int asked);
    // As the rate label shows it, to one decimal without a trailing zero: "66.6", "100", "0".
    std::string text() const;
    bool perfect() const { return tenths == 1000; }
    bool atLeast(int percent) const { return tenths >= percent * 10; }
    friend bool operator==(Rate, Rate) = default;
};

// A wrong answer typed to a question (torema): its number and the text exactly as typed.
struct TypedMiss {
    int number = 0;
    std::string typed;
    friend bool operator==(const TypedMiss&, const TypedMiss&) = default;
};

// The state of one quiz run, from which the engine decides and the player window's labels,
// captions and pictures are written; nothing is read back from them.
struct QuizRun {
    int askedCount = 0;
    int correctCount = 0;
    // Worked out when an answer is judged or a question times out.
    Rate rate;
    std::optional<int> currentNumber;
    int totalQuestions = 0;
    // The question drawn last; shown while `currentNumber` is set.
    DrawnQuestion question;
    // The question on screen takes an answer: asked, and neither answered nor timed out.
    bool questionOpen = false;
    // Seconds left in the countdown of the question on screen.
    int secondsLeft = 0;
    // Set when the run finishes; a run is over exactly when its end picture is shown.
    EndPicture endPicture = EndPicture::None;
    // Questions answered wrongly or timed out so far, in the order they were missed.
    std::vector<int> missed;
    // Questions counted as asked so far, in the order asked (as many as `askedCount`).
    std::vector<int> asked;
    // The wrong answers typed so far, in the order given; a time-up types nothing.
    std::vector<TypedMiss> typedMisses;
    // Sorted question numbers a review run asks; empty in a normal run.
    std::vector<int> reviewPool;

    bool over() const { return endPicture != EndPicture::None; }
    bool reviewing() const { return !reviewPool.empty(); }
};

// What the player window keeps while it is closed, for as long as the program runs.
struct PlayerVariables {
    // The question on screen is the last the run asks.
    bool lastQuestionShown = false;
    // Show the correct answer (and the explanation) after each answer.
    bool showAnswerAfterEach = false;
    // The answer time in seconds; 0 runs no countdown.
    int answerSeconds = 0;
    DrawnSet drawnSet;
    // The name the learner gave at the last スタート; empty when none was asked or given.
    std::string learner;
};

// The rate of correct answers in percent, cut (not rounded) to one decimal: "66.6", "100".
inline std::string rateText(int correct, int asked) {
    return Rate::of(correct, asked).text();
}

} // namespace quiz
