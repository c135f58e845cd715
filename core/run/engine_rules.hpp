#pragma once
// Where the quiz run engine differs between the programs.

namespace quiz {

struct EngineRules {
    // torema counts a question when it is drawn; the others when it is answered or times out.
    bool countOnDraw = false;
    // torema lets pending window events run between drawing attempts.
    bool eventsWhileDrawing = false;
    // torema starts the countdown before drawing; the others after showing the question.
    bool countdownBeforeDraw = false;
    // torema's ask button stays enabled and becomes the confirm button ("確定"); the others
    // disable it while a question is open.
    bool askButtonConfirms = false;
    // nobuta hides the countdown label first thing when an answer is recorded.
    bool hideCountdownFirstOnAnswer = false;
    // Rate at or above which a finished run shows taihen after a recorded answer.
    double answerEndThreshold = 80;
};

} // namespace quiz
