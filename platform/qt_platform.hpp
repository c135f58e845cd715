#pragma once
// The platform on Qt: message boxes, pictures, the event loop, random numbers and the windows
// opened from controllers.

#include "core/window/platform.hpp"
#include "platform/beep_sound.hpp"
#include "platform/rendered_window.hpp"

#include <QApplication>
#include <QPointer>

#include <cstdint>
#include <random>
#include <vector>

class QWidget;

namespace quiz::qt {

class QtPlatform : public ui::Platform, private WindowHost {
public:
    QtPlatform();
    ~QtPlatform() override;
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    // The kit's beep through the desktop's sound server, or the window system's bell.
    void beep() override;
    BeepSound& sound() { return sound_; }
    // Modal boxes; tests override these two to answer without blocking.
    void message(std::string_view text, std::string_view caption) override;
    bool askYesNo(std::string_view text, std::string_view caption) override;
    std::optional<std::string> askText(std::string_view text, std::string_view caption) override;

    std::optional<ui::Picture> loadPicture(const std::string& path) override;
    void processPendingEvents() override;
    double random() override;
    void reseedFromClock() override;
    void seed(std::uint64_t value) { random_.seed(value); }

    std::pair<int, int> outerSize(const ui::WindowController& window) override;
    void openWindow(ui::WindowController& window) override;
    void closeWindow(ui::WindowController& window) override;
    void quit() override;

    // The open window of a controller, or nullptr.
    RenderedWindow* windowFor(const ui::WindowController& window) const;
    QWidget* widgetFor(const ui::WindowController& window) const;
    // The open window built from the design named `designName`, or nullptr.
    RenderedWindow* windowNamed(const std::string& designName) const;
    // Shows the state of every open window.
    void syncAll();

private:
    void handlerDone() override { syncAll(); }
    void closedByUser(RenderedWindow& window) override;
    // Forgets a window and deletes it once the event loop comes back to it.
    void release(RenderedWindow* window);
    QWidget* activeParent() const;

    std::vector<QPointer<RenderedWindow>> windows_; // in opening order
    std::mt19937_64 random_;
    BeepSound sound_{[] { QApplication::beep(); }};
};

} // namespace quiz::qt
