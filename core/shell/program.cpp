/*
 * Tracks which of the four windows is open, with one flag each, and hands control between them.
 * Each hand-over opens the next window before closing the current one. When a window is closed by
 * hand-over or by its close box, its flag is cleared, and the program quits once all four flags
 * are false. endProgram closes everything and quits outright.
 */
#include "core/shell/program.hpp"

#include "core/records/write_journal.hpp"
#include "core/shell/learner_name.hpp"
#include "core/shell/title_design.hpp"

namespace quiz {

void TitleWindow::onClick(const std::string& control) {
    if (control == title::make)
        program_.titleMake();
    else if (control == title::start)
        program_.titleStart();
}

void TitleWindow::onClosed() {
    program_.titleClosed();
}

void PictureWindow::onClosed() {
    program_.pictureClosed();
}

Program::Program(const ProgramParts& parts, ui::Platform& platform, FileSystem& fs)
    : profile_(parts.profile), platform_(platform), fs_(fs), questionFiles_(parts.questionFiles),
      title_(parts.titleDesign, *this),
      picture_(parts.pictureDesign ? std::make_unique<PictureWindow>(*parts.pictureDesign, *this)
                                   : nullptr),
      player_(parts.playerDesign, parts.playerControls, parts.profile, parts.kind, platform, fs,
              header_, vars_, *this, parts.pictureDesign ? this : nullptr) {}

void Program::start() {
    // Recovery covers the question files, the header and the settings; its result is ignored, so
    // the title window opens anyway.
    std::vector<std::string> files = questionFiles_;
    files.push_back(profile_.files.header);
    files.push_back(profile_.files.settings);
    (void)recoverFolder(fs_, "", files);
    title_.resetState();
    titleOpen_ = true;
    platform_.openWindow(title_);
}

void Program::closeTitle() {
    if (!titleOpen_)
        return;
    titleOpen_ = false;
    platform_.closeWindow(title_);
}

void Program::titleMake() {
    if (!editor_)
        return;
    editorOpen_ = true;
    editor_->openEditor();
    closeTitle();
}

void Program::titleStart() {
    // Who plays, when a teacher has the folder ask; a learner who cancels stays at the title.
    vars_.learner.clear();
    // The name is cleared first, so a name from an earlier start never carries over once the
    // switch file is gone.
    if (asksLearnerName(fs_, programName(profile_.id))) {
        const std::optional<std::string> name =
            askLearnerName(platform_, profile_.applicationTitle);
        if (!name)
            return;
        vars_.learner = *name;
    }
    // The player opens before the title closes, so a window stays open throughout the hand-over.
    openPlayer();
    closeTitle();
}

void Program::openPlayer() {
    // Reopening closes the player first, so an ask in progress is abandoned and open() starts from
    // a fresh state.
    if (playerOpen_)
        closePlayer();
    player_.open();
    playerOpen_ = true;
    platform_.openWindow(player_);
}

void Program::closePlayer() {
    if (!playerOpen_)
        return;
    player_.abandon();
    playerOpen_ = false;
    platform_.closeWindow(player_);
}

void Program::leaveForEditor() {
    // The questions drawn so far and the last-question flag are forgotten before editing begins.
    vars_.drawnSet.clear();
    vars_.lastQuestionShown = false;
    if (editor_) {
        editorOpen_ = true;
        editor_->openEditor();
    }
    closePlayer();
    closePicture();
    // Without an editor nothing stays open here, so the program quits.
    quitWhenNothingIsOpen();
}

void Program::editorFinished() {
    // The player opens before the editor closes, for the same reason as at スタート.
    openPlayer();
    if (editorOpen_ && editor_) {
        editorOpen_ = false;
        editor_->closeEditor();
    }
}

void Program::endProgram() {
    closePicture();
    closePlayer();
    closeTitle();
    if (editorOpen_ && editor_) {
        editorOpen_ = false;
        editor_->closeEditor();
    }
    platform_.quit();
}

void Program::showPicture(const ui::Picture& picture) {
    // Without a picture design this does nothing. The first call resets and opens the window;
    // later calls only put the new picture in the open window.
    if (!picture_)
        return;
    if (!pictureOpen_) {
        picture_->resetState();
        pictureOpen_ = true;
        picture_->state().windowPicture = picture;
        platform_.openWindow(*picture_);
        return;
    }
    picture_->state().windowPicture = picture;
}

void Program::closePicture() {
    if (!picture_ || !pictureOpen_)
        return;
    pictureOpen_ = false;
    platform_.closeWindow(*picture_);
}

void Program::quitWhenNothingIsOpen() {
    if (!titleOpen_ && !playerOpen_ && !pictureOpen_ && !editorOpen_)
        platform_.quit();
}

void Program::titleClosed() {
    titleOpen_ = false;
    quitWhenNothingIsOpen();
}

void Program::playerClosed() {
    playerOpen_ = false;
    quitWhenNothingIsOpen();
}

void Program::pictureClosed() {
    pictureOpen_ = false;
    quitWhenNothingIsOpen();
}

void Program::editorClosed() {
    editorOpen_ = false;
    quitWhenNothingIsOpen();
}

} // namespace quiz
