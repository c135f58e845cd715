#pragma once
// The player window (Form2): opening steps, and the routing of clicks, menu items, timer
// ticks and keys to the engine, the run options, the background and the question kind.

#include "core/records/quiz_header.hpp"
#include "core/run/player_design.hpp"
#include "core/run/quiz_engine.hpp"
#include "core/run/run_options.hpp"
#include "core/shell/program_profile.hpp"
#include "core/window/controller.hpp"

namespace quiz {

// The menu items that leave the player window.
class PlayerShell {
public:
    virtual ~PlayerShell() = default;
    virtual void leaveForEditor() = 0;
    virtual void endProgram() = 0;
    virtual void playerClosed() = 0;
};

class PlayerWindow final : public ui::WindowController {
public:
    PlayerWindow(const ui::WindowDesign& design, const PlayerControls& controls,
                 const ProgramProfile& profile, QuestionKind& kind, ui::Platform& platform,
                 FileSystem& fs, QuizHeader& header, PlayerVariables& vars, PlayerShell& shell,
                 PictureHost* pictures);

    // The opening steps; run each time the window is loaded, before it is shown.
    void open();
    // The window is about to close: an ask in progress stops.
    void abandon() { engine_.abandon(); }

    QuizEngine& engine() { return engine_; }

    void onClick(const std::string& control) override;
    void onMenu(const std::string& item) override;
    void onTimer(const std::string& timer) override;
    bool onKeyPress(const std::string& control, int key) override;
    void onListClick(const std::string& list, int row) override;
    void onClosed() override;
    void refreshViews() override { engine_.refreshViews(); }

private:
    OptionsContext optionsContext();
    BackgroundContext backgroundContext();
    // Adds the run that just finished to the folder's results record, when it has one.
    void noteFinishedRun();

    const PlayerControls& controls_;
    const ProgramProfile& profile_;
    ui::Platform& platform_;
    FileSystem& fs_;
    QuizHeader& header_;
    PlayerVariables& vars_;
    PlayerShell& shell_;
    QuizEngine engine_;
};

} // namespace quiz
