#pragma once
// How a program plugs its kind of question into the quiz run engine.

#include "core/records/file_system.hpp"
#include "core/run/drawn_question.hpp"
#include "core/window/platform.hpp"
#include "core/window/state.hpp"

#include <optional>
#include <string>

namespace quiz {

// The picture window that shows a question's picture beside the player window (torema).
class PictureHost {
public:
    virtual ~PictureHost() = default;
    virtual void showPicture(const ui::Picture& picture) = 0;
    virtual void closePicture() = 0;
};

// What a question kind works on: the player window's state and the platform.
struct PlayerContext {
    ui::WindowState& window;
    ui::Platform& platform;
    FileSystem& fs;
    PictureHost* pictures = nullptr;
};

class QuestionKind {
public:
    virtual ~QuestionKind() = default;

    // Hides or empties what belongs to the previous question.
    virtual void clearQuestion(PlayerContext& ctx) = 0;
    // Reads question n as the run will ask it (nobuta's choices in the order they are shown).
    virtual DrawnQuestion readQuestion(PlayerContext& ctx, int n) = 0;
    // Shows the question; the correct answer and explanation stay hidden.
    virtual void showQuestion(PlayerContext& ctx, const DrawnQuestion& question) = 0;
    // Whether the answer given is correct.
    virtual bool judge(const DrawnQuestion& question, const GivenAnswer& given) const = 0;
    // Makes the correct answer visible, and the explanation too when asked.
    virtual void revealAnswer(PlayerContext& ctx, bool withExplanation) = 0;
    // Stops further answers to the question on screen.
    virtual void lockAnswer(PlayerContext& ctx) = 0;
    // The kind's own part of a restart.
    virtual void clearForRestart(PlayerContext& ctx) = 0;

    // Steps of the ask that only some kinds have.
    virtual void prepareAsk(PlayerContext&) {} // before the drawing
    virtual void openAnswer(PlayerContext&) {} // right after the question is shown
    // The answer the ask button confirms, where it confirms one (the text typed).
    virtual std::optional<GivenAnswer> confirmedAnswer(PlayerContext&) { return std::nullopt; }

    // The player window has opened, its state fresh from the design.
    virtual void windowOpened(PlayerContext&) {}
    // A menu item of the kind's own; true when it handled the item.
    virtual bool onMenu(PlayerContext&, const std::string& /*item*/) { return false; }

    // The kind's own controls. Each returns true when it handled the event; an answer it
    // receives is passed to the answerer, which takes it only while a question is open.
    struct Answerer {
        virtual ~Answerer() = default;
        virtual void answer(const GivenAnswer& given) = 0;
    };
    virtual bool onClick(PlayerContext&, Answerer&, const std::string& /*control*/) {
        return false;
    }
    virtual bool onKeyPress(PlayerContext&, const std::string& /*control*/, int /*key*/) {
        return false;
    }
    virtual bool onListClick(PlayerContext&, Answerer&, const std::string& /*list*/, int /*row*/) {
        return false;
    }
};

} // namespace quiz
