#pragma once
// The beep: the kit's own short sound played through the desktop's sound server with
// libcanberra, or the window system's bell where no sound server answers.
//
// Nothing is loaded before the first beep. Then a worker thread loads libcanberra
// (libcanberra.so.0) and connects to the sound server; the event loop never waits for either,
// nor for the sound to play.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace quiz::qt {

class BeepSound {
public:
    // `bell` sounds the fallback; it is called on the thread that owns the application object.
    explicit BeepSound(std::function<void()> bell);
    ~BeepSound();
    BeepSound(const BeepSound&) = delete;
    BeepSound& operator=(const BeepSound&) = delete;

    // Plays the beep once; returns at once.
    void play();

    // How the beeps went so far, for tests and diagnostics.
    struct Counts {
        int played = 0; // through the sound server
        int belled = 0; // fallback
    };
    Counts counts() const;
    // Waits until every beep asked for so far has been handed on (tests only).
    void waitIdle();

private:
    struct Library;
    void work();
    bool playThroughServer();
    void ringBell();

    std::function<void()> bell_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    int pending_ = 0;
    bool busy_ = false;
    bool stop_ = false;
    Counts counts_;
    std::thread worker_;
    Library* library_ = nullptr; // used by the worker only
};

} // namespace quiz::qt
