/*
 * Binds the player window to the quiz engine. open() resets the engine's run and missed list,
 * rereads the header and settings, then restores the background, the colour box text and the
 * show-answer state before the engine refreshes its views. Events are routed in a fixed order: the
 * ask button and the fixed menu items first, then the question kind, then the run options, and
 * last the background menu. Each finished run is added to the results record through the engine's
 * onRunFinished callback.
 */
#include "core/shell/player_window.hpp"

#include "core/records/box_text.hpp"
#include "core/run/menu_design.hpp"
#include "core/run/results_record.hpp"
#include "core/run/run_options.hpp"
#include "core/settings/settings_file.hpp"

namespace quiz {

PlayerWindow::PlayerWindow(const ui::WindowDesign& design, const PlayerControls& controls,
                           const ProgramProfile& profile, QuestionKind& kind,
                           ui::Platform& platform, FileSystem& fs, QuizHeader& header,
                           PlayerVariables& vars, PlayerShell& shell, PictureHost* pictures)
    : ui::WindowController(design), controls_(controls), profile_(profile), platform_(platform),
      fs_(fs), header_(header), vars_(vars), shell_(shell),
      engine_(profile.rules, controls, kind, vars, PlayerContext{state(), platform, fs, pictures}) {
    // The callback captures this; engine_ is a member of this window, so the callback cannot
    // outlive it.
    engine_.onRunFinished = [this] { noteFinishedRun(); };
}

void PlayerWindow::noteFinishedRun() {
    const QuizRun& run = engine_.run;
    // The learner's name comes from vars_, which the title window's スタート sets or leaves empty
    // before the player opens.
    RunResult result{platform_.localDateTime(),
                     std::string(programName(profile_.id)),
                     header_.name(),
                     run.askedCount,
                     run.correctCount,
                     run.rate.text(),
                     vars_.answerSeconds,
                     engine_.lastMissed(),
                     platform_.userName(),
                     run.asked,
                     run.typedMisses,
                     run.reviewing(),
                     vars_.learner};
    // Play goes on whatever happens to the record; a line that could not be added is told.
    if (recordRun(fs_, result) == RecordOutcome::Failed)
        platform_.message(recordFailedMessage(fs_, result.program), profile_.applicationTitle);
}

OptionsContext PlayerWindow::optionsContext() {
    return OptionsContext{state(),
                          platform_,
                          fs_,
                          header_,
                          profile_.files.header,
                          profile_.files.settings,
                          profile_.applicationTitle,
                          vars_,
                          engine_.questionLimit};
}

BackgroundContext PlayerWindow::backgroundContext() {
    return BackgroundContext{
        *this, platform_, fs_, profile_.files.settings, profile_.background, controls_, vars_};
}

// The run is cleared before the header is read, and the header is read before the question limit
// and total are taken from its count.
void PlayerWindow::open() {
    resetState();
    engine_.run = QuizRun{};
    engine_.forgetMissed();
    readHeader(fs_, profile_.files.header, header_);
    engine_.questionLimit = header_.count();
    engine_.run.totalQuestions = header_.count();
    // The caption is the quiz's name from the header just read.
    state().caption = header_.name();
    const SettingsRecord settings = readSettings(fs_, profile_.files.settings);
    BackgroundContext bg = backgroundContext();
    // The background is applied from the stored mode and colour before the colour box text is set
    // from the same item.
    applyStoredBackground(bg, settings.mode, settings.colour);
    std::string& colourText = state()[controls_.colourBox].text;
    // The colour box shows the stored colour: text as it stood, a number rebuilt by
    // SettingsItem::ofNumber from its value rather than from the file's digits, and an absent item
    // as empty.
    if (settings.colour.isText())
        colourText = settings.colour.text;
    else if (settings.colour.isNumber())
        colourText = SettingsItem::ofNumber(settings.colour.number).text;
    else
        colourText.clear();
    applyStoredShowAnswer(state(), vars_, settings.showAnswer);
    // The answer time goes back to the program's opening value each time the window opens,
    // whatever the last run used.
    vars_.answerSeconds = profile_.rules.openingAnswerSeconds;
    engine_.kindWindowOpened();
    engine_.refreshViews();
}

void PlayerWindow::onClick(const std::string& control) {
    // Only the ask button is handled here; every other click goes to the question kind.
    if (control == player::ask) {
        engine_.askClicked();
        return;
    }
    engine_.kindClick(control);
}

void PlayerWindow::onMenu(const std::string& item) {
    if (item == menu::restart) {
        engine_.restartRun();
        return;
    }
    if (item == menu::reviewMissed) {
        engine_.reviewMissed();
        return;
    }
    if (item == menu::make) {
        shell_.leaveForEditor();
        return;
    }
    if (item == menu::end) {
        shell_.endProgram();
        return;
    }
    // kindMenu returning true means the question kind took the item. Next the run options may take
    // it, and anything left goes to the background menu, whose result is not checked.
    if (engine_.kindMenu(item))
        return;
    OptionsContext options = optionsContext();
    if (handleRunOptionMenu(options, item))
        return;
    BackgroundContext bg = backgroundContext();
    handleBackgroundMenu(bg, item);
}

void PlayerWindow::onTimer(const std::string& timer) {
    // The countdown and startup timers are the only ones handled; any other timer tick is ignored.
    if (timer == player::countdownTimer) {
        engine_.countdownTick();
    } else if (timer == controls_.startupTimer) {
        BackgroundContext bg = backgroundContext();
        startupWallpaperTick(bg);
    }
}

bool PlayerWindow::onKeyPress(const std::string& control, int key) {
    return engine_.kindKeyPress(control, key);
}

void PlayerWindow::onListClick(const std::string& list, int row) {
    engine_.kindListClick(list, row);
}

void PlayerWindow::onClosed() {
    // The engine is stopped before the shell is told, because the shell may quit once nothing is
    // open.
    engine_.abandon();
    shell_.playerClosed();
}

} // namespace quiz
