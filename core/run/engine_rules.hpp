#pragma once
// The quiz run engine's rules, as data: what one program's run does differently from another's.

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
    // Rate (percent) at or above which a run that ends on an answer shows taihen; a perfect
    // run shows perfect, any other syuryo.
    int answerEndThreshold = 80;
    // Rate (percent) at or above which a run that ends on a time-up shows taihen (never
    // perfect, since the last question was missed), any other syuryo.
    int timeUpEndThreshold = 80;
    // The answer time a player window opens with, in seconds.
    int openingAnswerSeconds = 20;
    // The countdown beeps each second while fewer seconds than this are left.
    int beepBelowSeconds = 10;
};

} // namespace quiz
