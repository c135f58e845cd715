#pragma once
// A program's windows and the hand-overs between them: the title window, the player window
// (torema) the picture window and the question editor.

#include "core/editor/question_editor.hpp"
#include "core/records/quiz_header.hpp"
#include "core/run/question_kind.hpp"
#include "core/run/quiz_run.hpp"
#include "core/shell/player_window.hpp"
#include "core/shell/program_profile.hpp"
#include "core/window/controller.hpp"

#include <memory>
#include <string>
#include <vector>

namespace quiz {

class Program;

class TitleWindow final : public ui::WindowController {
public:
    TitleWindow(const ui::WindowDesign& design, Program& program)
        : ui::WindowController(design), program_(program) {}
    void onClick(const std::string& control) override;
    void onClosed() override;

private:
    Program& program_;
};

class PictureWindow final : public ui::WindowController {
public:
    PictureWindow(const ui::WindowDesign& design, Program& program)
        : ui::WindowController(design), program_(program) {}
    void onClosed() override;

private:
    Program& program_;
};

struct ProgramParts {
    const ProgramProfile& profile;
    const ui::WindowDesign& titleDesign;
    const ui::WindowDesign& playerDesign;
    const PlayerControls& playerControls;
    const ui::WindowDesign* pictureDesign = nullptr; // torema only
    QuestionKind& kind;
    std::vector<std::string> questionFiles = {}; // the question file first
};

class Program final : public PlayerShell, public PictureHost, public EditorShell {
public:
    Program(const ProgramParts& parts, ui::Platform& platform, FileSystem& fs);

    // Settles what an interrupted write left in the folder (write_journal.hpp), then shows the
    // title window; nothing else runs at start.
    void start();

    // Hand-overs.
    void titleMake();  // "問題作成" in the title window
    void titleStart(); // "スタート" in the title window
    void openPlayer(); // loads the player window afresh, runs its opening, shows it
    void leaveForEditor() override;
    void endProgram() override;
    // The editor's "作成終了".
    void editorFinished() override;

    void setEditor(EditorHost* editor) { editor_ = editor; }

    // A window was closed by its close box.
    void titleClosed();
    void playerClosed() override;
    void pictureClosed();
    void editorClosed() override;

    void showPicture(const ui::Picture& picture) override;
    void closePicture() override;

    const ProgramProfile& profile() const { return profile_; }
    ui::Platform& platform() { return platform_; }
    FileSystem& fileSystem() { return fs_; }
    QuizHeader& header() { return header_; }
    PlayerVariables& variables() { return vars_; }
    TitleWindow& title() { return title_; }
    PlayerWindow& player() { return player_; }
    PictureWindow* pictureWindow() { return picture_.get(); }

    bool titleOpen() const { return titleOpen_; }
    bool playerOpen() const { return playerOpen_; }
    bool pictureOpen() const { return pictureOpen_; }
    bool editorOpen() const { return editorOpen_; }

private:
    void closeTitle();
    void closePlayer();
    void quitWhenNothingIsOpen();

    const ProgramProfile& profile_;
    ui::Platform& platform_;
    FileSystem& fs_;
    std::vector<std::string> questionFiles_;
    QuizHeader header_;
    PlayerVariables vars_;
    TitleWindow title_;
    std::unique_ptr<PictureWindow> picture_;
    PlayerWindow player_;
    EditorHost* editor_ = nullptr;
    bool titleOpen_ = false;
    bool playerOpen_ = false;
    bool pictureOpen_ = false;
    bool editorOpen_ = false;
};

} // namespace quiz
