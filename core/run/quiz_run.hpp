#pragma once
// The state of a quiz run and what outlives the player window.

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

// The state of one quiz run. The player window's counter labels are views of these fields;
// the engine shows the end picture named here.
struct QuizRun {
    int askedCount = 0;
    int correctCount = 0;
    std::string rateText = "0";
    std::optional<int> currentNumber;
    int totalQuestions = 0;
    // The question on screen takes an answer: asked, and neither answered nor timed out.
    bool questionOpen = false;
    // Set when the run finishes; a run is over exactly when its end picture is shown.
    EndPicture endPicture = EndPicture::None;

    bool over() const { return endPicture != EndPicture::None; }
};

// Variables of the player window that keep their values while it is closed, for as long as
// the program runs.
struct PlayerVariables {
    std::int16_t flag = 0;  // 1 once the question on screen is the last of the quiz run
    std::int16_t flag2 = 0; // show the correct answer after each answer (1) or not (0)
    std::int16_t tflg = 0;  // answer time in seconds; 0 runs no countdown
    std::int16_t byou = 0;  // seconds left in the countdown
    DrawnSet drawnSet;
};

// The rate of correct answers in percent, cut (not rounded) to one decimal: "66.6", "100".
std::string rateText(int correct, int asked);

} // namespace quiz
