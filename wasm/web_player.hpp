#pragma once
// The player window of one program as the web page plays it: the program's own player window
// (its engine, kind and rules) over a quiz folder held in memory, with a platform that hands
// what a desktop would show at once (message boxes, beeps, the picture window) to the page,
// which asks for it after each event. The page draws the window from its design and state.

#include "core/records/memory_file_system.hpp"
#include "core/records/program_files.hpp"
#include "core/window/controller.hpp"
#include "core/window/platform.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quiz::web {

struct Message {
    std::string text, caption;
};

// The platform of the web page: nothing here blocks; what must be shown waits in queues.
class WebPlatform final : public ui::Platform {
public:
    explicit WebPlatform(FileSystem& fs) : fs_(fs) {}

    void beep() override { ++beeps; }
    void message(std::string_view text, std::string_view caption) override;
    // The player window asks nothing; a question is told and taken as Yes, its default.
    bool askYesNo(std::string_view text, std::string_view caption) override;
    // A picture file of the quiz folder that the page holds; its size is the page's to find.
    std::optional<ui::Picture> loadPicture(const std::string& path) override;
    // The page's events run between the calls into the player, never inside one.
    void processPendingEvents() override {}
    double random() override;
    void reseedFromClock() override;
    std::pair<int, int> outerSize(const ui::WindowController& window) override;
    void openWindow(ui::WindowController&) override {}
    void closeWindow(ui::WindowController&) override {}
    void quit() override {}
    std::string userName() override { return learner; }

    // A fixed sequence of random numbers from `seed`, which the clock no longer changes.
    void fixSeed(std::uint64_t seed);

    int beeps = 0;
    std::vector<Message> messages;
    std::string learner;

private:
    FileSystem& fs_;
    std::uint64_t state_ = 1;
    bool fixed_ = false;
};

// What the teacher chose for the page; nothing chosen keeps the desktop's own.
struct TeacherOptions {
    std::optional<int> answerSeconds; // one of the 回答時間 menu's times; 0 for no limit
    std::optional<bool> gentle;       // torema's judging
    std::optional<bool> showAnswer;   // 正解表示
};

class WebPlayer {
public:
    // The player of `program` over the files given (path, bytes).
    WebPlayer(ProgramId program, const std::vector<std::pair<std::string, std::string>>& files);
    ~WebPlayer();

    // Opens the player window as the desktop does, with the teacher's options applied and a
    // results record in memory that each finished run adds its file to.
    void open(const TeacherOptions& options);

    ui::WindowController& window();
    const ui::WindowDesign& design();
    WebPlatform& platform() { return platform_; }
    MemoryFileSystem& files() { return fs_; }

    // The menu items that change the teacher's options, which a locked page does not offer.
    static std::vector<std::string> teacherItems();
    // The menu items the page never offers: the editor and the end of the program.
    static std::vector<std::string> desktopOnlyItems();

    // The events; each ends with the window's views brought up to date.
    void click(const std::string& control);
    void optionClicked(const std::string& control);
    void labelClicked(const std::string& control);
    void menu(const std::string& item);
    void timer(const std::string& timer);
    void typed(const std::string& control, const std::string& text);
    // A key typed in a control: the window's own handler, then the design's key bindings;
    // true when the key was used.
    bool key(const std::string& control, int key);
    void listClicked(const std::string& list, int row);

    // The picture window's picture while it is shown.
    std::optional<ui::Picture> shownPicture() const;
    // The file each finished run added to the results record, newest last, as (name, bytes).
    std::vector<std::pair<std::string, std::string>> resultFiles();

    // The player window with what the desktop's program gives it (web_player.cpp).
    struct Session;

private:
    MemoryFileSystem fs_;
    WebPlatform platform_{fs_};
    ProgramId program_;
    std::unique_ptr<Session> session_;
};

} // namespace quiz::web
