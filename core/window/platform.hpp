#pragma once
// Everything the handlers need from the desktop that is not window state: sounds, message
// boxes, pictures, pending events, random numbers, window sizes, opening and closing windows,
// and the time and user that a results record notes. The Qt layer realises it; tests replace
// it with a scripted fake.

#include "core/window/state.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace quiz::ui {

class WindowController;

class Platform {
public:
    virtual ~Platform() = default;

    // One short system sound.
    virtual void beep() = 0;
    // A modal message box with one OK button, no icon and the given caption.
    virtual void message(std::string_view text, std::string_view caption) = 0;
    // A modal question with Yes (the default) and No; true for Yes.
    virtual bool askYesNo(std::string_view text, std::string_view caption) = 0;
    // A modal question with a box of one line, OK and Cancel: the text typed, or nothing for
    // Cancel. A platform that cannot ask answers an empty text.
    virtual std::optional<std::string> askText(std::string_view text, std::string_view caption);

    // Loads a picture file (relative to the current folder); nothing when the file is
    // missing, not a regular file, or not a picture that can be shown.
    virtual std::optional<Picture> loadPicture(const std::string& path) = 0;

    // Lets the pending window events (clicks, menu choices, timer ticks, repainting) run.
    virtual void processPendingEvents() = 0;

    // Uniform pseudo-random numbers 0 <= r < 1, and re-seeding from the clock.
    virtual double random() = 0;
    virtual void reseedFromClock() = 0;

    // The window's outer width and height in twips: frame, title bar and menu bar included.
    virtual std::pair<int, int> outerSize(const WindowController& window) = 0;

    // Shows a window built from the controller's design and state (modeless), or closes it.
    virtual void openWindow(WindowController& window) = 0;
    virtual void closeWindow(WindowController& window) = 0;
    // Ends the program at once.
    virtual void quit() = 0;

    // The local date and time to the second, ISO 8601 ("2026-12-13T09:30:05"), and the name
    // of the user logged in ("" when it cannot be told). The system's, unless replaced.
    virtual std::string localDateTime();
    virtual std::string userName();
};

} // namespace quiz::ui
