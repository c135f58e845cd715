/*
 * Implements the web player. Its platform queues messages and beeps for the page and draws random
 * numbers from a 64-bit linear congruential generator. Each program gets a session that owns the
 * records, kind and PlayerWindow a desktop program would hold. The constructor fills the memory
 * folder before building the session. open adds the results folder and replays the teacher's
 * options as menu choices. Each event forwards to the window and then refreshes its views, and
 * resultFiles reads back what finished runs wrote.
 */
#include "wasm/web_player.hpp"

#include "core/records/quiz_header.hpp"
#include "core/run/menu_design.hpp"
#include "core/run/quiz_run.hpp"
#include "core/run/results_record.hpp"
#include "core/shell/player_window.hpp"
#include "core/shell/program_profile.hpp"
#include "core/window/key_bindings.hpp"
#include "kinds/free_answer/free_answer_kind.hpp"
#include "kinds/free_answer/player_design.hpp"
#include "kinds/multiple_choice/multiple_choice_kind.hpp"
#include "kinds/multiple_choice/player_design.hpp"
#include "kinds/true_false/player_design.hpp"
#include "kinds/true_false/true_false_kind.hpp"

#include <chrono>

namespace quiz::web {

void WebPlatform::message(std::string_view text, std::string_view caption) {
    messages.push_back({std::string(text), std::string(caption)});
}

// Queues the question as a message and answers yes without waiting.
bool WebPlatform::askYesNo(std::string_view text, std::string_view caption) {
    message(text, caption);
    return true;
}

std::optional<ui::Picture> WebPlatform::loadPicture(const std::string& path) {
    // An empty path, one starting with ':', or one that fs_.fileSize tests false for gives no
    // picture. Otherwise the size is left 0 by 0.
    if (path.empty() || path.front() == ':' || !fs_.fileSize(path))
        return std::nullopt;
    return ui::Picture{path, 0, 0};
}

// The top 53 bits divided by 2^53 give a value in [0, 1).
double WebPlatform::random() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(state_ >> 11) / 9007199254740992.0;
}

// After fixSeed this returns at once. Otherwise the clock's microseconds are XORed into the
// current state.
void WebPlatform::reseedFromClock() {
    if (fixed_)
        return;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    state_ ^= static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

void WebPlatform::fixSeed(std::uint64_t seed) {
    state_ = seed;
    fixed_ = true;
}

// The design's client size, since the page draws no frame around it.
std::pair<int, int> WebPlatform::outerSize(const ui::WindowController& window) {
    const ui::WindowDesign& d = window.state().design();
    return {d.clientWidth, d.clientHeight};
}

// The player window with what the desktop's program gives it: the quiz header, the player's
// variables and the shell; the picture window (torema's) is the page's.
struct WebPlayer::Session : PlayerShell, PictureHost {
    // Virtual so that deleting through unique_ptr<Session> destroys the whole KindSession.
    virtual ~Session() = default;
    virtual PlayerWindow& player() = 0;

    void leaveForEditor() override {}
    void endProgram() override {}
    void playerClosed() override {}
    // Kept here until closePicture; the page reads it through shownPicture after each event.
    void showPicture(const ui::Picture& picture) override { shown = picture; }
    void closePicture() override { shown.reset(); }

    QuizHeader header;
    PlayerVariables vars;
    std::optional<ui::Picture> shown;
};

namespace {

// Member order matters. records is built before kind, which takes it, and kind before window,
// which takes kind; header and vars live in the base and exist before all three.
template <typename Records, typename Kind> struct KindSession final : WebPlayer::Session {
    KindSession(ProgramId id, const ui::WindowDesign& design, const PlayerControls& controls,
                bool pictureWindow, ui::Platform& platform, FileSystem& fs)
        : window(design, controls, programProfile(id), kind, platform, fs, header, vars, *this,
                 pictureWindow ? this : nullptr) {}
    PlayerWindow& player() override { return window; }

    Records records;
    Kind kind{records};
    PlayerWindow window;
};

// Torema gets free answer with a picture window, and Sorena gets true/false without one. Nobuta,
// and any id not listed, gets multiple choice.
std::unique_ptr<WebPlayer::Session> sessionOf(ProgramId id, ui::Platform& platform,
                                              FileSystem& fs) {
    switch (id) {
    case ProgramId::Torema:
        return std::make_unique<KindSession<FreeAnswerRecords, FreeAnswerKind>>(
            id, freeAnswerPlayerDesign(), free_answer_player::controls, true, platform, fs);
    case ProgramId::Sorena:
        return std::make_unique<KindSession<TrueFalseRecords, TrueFalseKind>>(
            id, trueFalsePlayerDesign(), true_false_player::controls, false, platform, fs);
    case ProgramId::Nobuta:
        break;
    }
    return std::make_unique<KindSession<MultipleChoiceRecords, MultipleChoiceKind>>(
        id, multipleChoicePlayerDesign(), multiple_choice_player::controls, false, platform, fs);
}

} // namespace

// Files are copied in before the session is built; if a path repeats, the later bytes win.
WebPlayer::WebPlayer(ProgramId program,
                     const std::vector<std::pair<std::string, std::string>>& files)
    : program_(program) {
    for (const auto& [path, bytes] : files)
        fs_.files[path] = bytes;
    session_ = sessionOf(program, platform_, fs_);
}

WebPlayer::~WebPlayer() = default;

ui::WindowController& WebPlayer::window() {
    return session_->player();
}

const ui::WindowDesign& WebPlayer::design() {
    return window().state().design();
}

void WebPlayer::open(const TeacherOptions& options) {
    // Adds the results folder before opening, so finished runs have a folder to write into.
    fs_.folders.insert(resultsFolderName(programName(program_)));
    PlayerWindow& player = session_->player();
    player.open();
    // A time matching none of menu::answerTimes chooses nothing, leaving the desktop's default.
    if (options.answerSeconds)
        for (const auto& [item, seconds] : menu::answerTimes)
            if (seconds == *options.answerSeconds)
                player.onMenu(std::string(item));
    // Only Torema has the judging menu; gentle is ignored for the other programs.
    if (options.gentle && program_ == ProgramId::Torema)
        player.onMenu(std::string(*options.gentle ? menu::gentleJudging : menu::exactJudging));
    if (options.showAnswer)
        player.onMenu(std::string(*options.showAnswer ? menu::showAnswerOn : menu::showAnswerOff));
    player.refreshViews();
}

std::vector<std::string> WebPlayer::teacherItems() {
    std::vector<std::string> items{
        std::string(menu::showAnswerOn), std::string(menu::showAnswerOff),
        std::string(menu::exactJudging), std::string(menu::gentleJudging)};
    for (const auto& [item, seconds] : menu::answerTimes)
        items.emplace_back(item);
    return items;
}

std::vector<std::string> WebPlayer::desktopOnlyItems() {
    return {std::string(menu::make), std::string(menu::end)};
}

void WebPlayer::click(const std::string& control) {
    window().onClick(control);
    window().refreshViews();
}

void WebPlayer::optionClicked(const std::string& control) {
    window().optionClicked(control);
    window().refreshViews();
}

void WebPlayer::labelClicked(const std::string& control) {
    window().labelClicked(control);
    window().refreshViews();
}

void WebPlayer::menu(const std::string& item) {
    // The page never reaches the editor or ends the program, even if it sends these names.
    for (const std::string& hidden : desktopOnlyItems())
        if (item == hidden)
            return;
    window().menuChosen(item);
    window().refreshViews();
}

void WebPlayer::timer(const std::string& timer) {
    // A tick for an unknown or disabled timer is dropped, but views are refreshed either way.
    if (window().state().has(timer) && window().state()[timer].enabled)
        window().onTimer(timer);
    window().refreshViews();
}

void WebPlayer::typed(const std::string& control, const std::string& text) {
    // Unknown controls are ignored. Nothing is refreshed, since the window only reads the text
    // when a later event runs.
    if (window().state().has(control))
        window().state()[control].text = text;
}

bool WebPlayer::key(const std::string& control, int key) {
    const bool discarded = ui::pressKey(window(), control, key);
    window().refreshViews();
    return discarded;
}

void WebPlayer::listClicked(const std::string& list, int row) {
    window().onListClick(list, row);
    window().refreshViews();
}

std::optional<ui::Picture> WebPlayer::shownPicture() const {
    return session_->shown;
}

std::vector<std::pair<std::string, std::string>> WebPlayer::resultFiles() {
    const std::string folder = resultsFolderName(programName(program_)) + "/";
    std::vector<std::pair<std::string, std::string>> found;
    // Keeps paths that start with the folder and have a name after it not starting with '.'. For
    // example, with folder "R/", "R/a.txt" gives "a.txt", while "R/" and "R/.x" are skipped.
    for (const auto& [path, bytes] : fs_.files)
        if (path.rfind(folder, 0) == 0 && path.size() > folder.size() && path[folder.size()] != '.')
            found.emplace_back(path.substr(folder.size()), bytes);
    return found;
}

} // namespace quiz::web
