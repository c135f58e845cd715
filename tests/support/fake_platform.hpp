/*
 * Implements ui::Platform for headless tests by recording each call in public fields that a test
 * inspects afterwards, and by serving replies from queues that the test fills beforehand.
 * askYesNo, askText and random each pop the front of their queue. Once a queue is empty they fall
 * back to a fixed default: Yes, no text, or a deterministic generator. openWindow and closeWindow
 * keep openWindows matched to the controllers on screen. userCloses also calls the controller's
 * own onClosed. processPendingEvents runs a one-shot hook, so a test can make something happen
 * while the code under test yields to events.
 */
#pragma once
// A scripted stand-in for the desktop: records beeps, messages and windows, answers
// questions from a script, hands out scripted random numbers and picture sizes.

#include "core/window/controller.hpp"
#include "core/window/platform.hpp"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace quiz::testing {

class FakePlatform : public ui::Platform {
public:
    struct Message {
        std::string text;
        std::string caption;
    };

    int beeps = 0;
    std::vector<Message> messages;
    std::vector<Message> questions;
    std::deque<bool> answers;                     // answers to askYesNo; Yes when empty
    std::vector<Message> textQuestions;           // askText's questions
    std::deque<std::optional<std::string>> texts; // answers to askText; Cancel when empty
    std::map<std::string, ui::Picture> pictures;  // loadable picture files by path
    std::vector<std::string> loadedPaths;
    std::deque<double> randoms; // scripted random numbers; an LCG when empty
    int reseeds = 0;
    int pendingEventRuns = 0;
    std::function<void()> onPendingEvents;
    // The size that every outerSize call returns, whatever window it is asked about; a test may
    // reassign it.
    std::pair<int, int> outer{6900, 7300};
    std::vector<ui::WindowController*> openWindows;
    std::vector<std::string> opened; // window names in the order they were opened
    bool quitCalled = false;

    void beep() override { ++beeps; }
    void message(std::string_view text, std::string_view caption) override {
        messages.push_back({std::string(text), std::string(caption)});
    }
    bool askYesNo(std::string_view text, std::string_view caption) override {
        questions.push_back({std::string(text), std::string(caption)});
        if (answers.empty())
            return true;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    std::optional<std::string> askText(std::string_view text, std::string_view caption) override {
        textQuestions.push_back({std::string(text), std::string(caption)});
        if (texts.empty())
            return std::nullopt;
        // The answer is moved out of the front before the pop, so the element is never read after
        // it is gone.
        std::optional<std::string> a = std::move(texts.front());
        texts.pop_front();
        return a;
    }
    std::optional<ui::Picture> loadPicture(const std::string& path) override {
        loadedPaths.push_back(path);
        const auto it = pictures.find(path);
        if (it == pictures.end())
            return std::nullopt;
        return it->second;
    }
    void processPendingEvents() override {
        ++pendingEventRuns;
        if (onPendingEvents) {
            // The hook is moved out and cleared before it runs, so each hook fires at most once. A
            // hook that calls processPendingEvents again, or sets a new hook, does not rerun
            // itself.
            auto f = std::move(onPendingEvents);
            onPendingEvents = nullptr;
            f();
        }
    }
    double random() override {
        if (!randoms.empty()) {
            const double r = randoms.front();
            randoms.pop_front();
            return r;
        }
        // With the queue empty, this takes one 64-bit linear congruential step. The top 53 bits
        // divided by 2^53 give a double in [0, 1), and the sequence from seed 42 repeats in every
        // test.
        lcg_ = lcg_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(lcg_ >> 11) / 9007199254740992.0;
    }
    void reseedFromClock() override { ++reseeds; }
    std::pair<int, int> outerSize(const ui::WindowController&) override { return outer; }
    void openWindow(ui::WindowController& w) override {
        // Nothing stops the same controller being opened twice; it is then listed twice, and
        // closeWindow removes both entries.
        openWindows.push_back(&w);
        opened.push_back(w.state().design().name);
    }
    void closeWindow(ui::WindowController& w) override {
        // Erases every entry that points at w; closing a window that is not open changes nothing.
        openWindows.erase(std::remove(openWindows.begin(), openWindows.end(), &w),
                          openWindows.end());
    }
    void quit() override { quitCalled = true; }
    std::string now = "2026-12-13T09:30:05";
    std::string user = "sato";
    std::string localDateTime() override { return now; }
    std::string userName() override { return user; }

    bool isOpen(const ui::WindowController& w) const {
        return std::find(openWindows.begin(), openWindows.end(), &w) != openWindows.end();
    }
    // The user closes a window with its close box.
    void userCloses(ui::WindowController& w) {
        // The window leaves openWindows before onClosed runs, so isOpen(w) is already false inside
        // that callback.
        closeWindow(w);
        w.onClosed();
    }

private:
    // The seed for random's fallback; it is per instance, so each new platform starts the same
    // sequence.
    unsigned long long lcg_ = 42;
};

} // namespace quiz::testing
