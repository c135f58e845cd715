#pragma once
// What each program plugs into the question editor: its files and records, how its boxes are
// filled, checked and stored, and a few differences of behaviour.

#include "core/records/file_system.hpp"
#include "core/window/state.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quiz {

// One test of "問題作成": when `fails` holds, `message` is shown and nothing is written.
struct EditorCheck {
    std::function<bool(const ui::WindowState&)> fails;
    std::string message;
};

// The controls of the frame, which have other names in each program.
struct EditorControls {
    std::string numberBox = "Text6";
    std::string nameBox;
    std::string totalBox = "Text7";
    std::string probeBox;
    std::string make = "Command1";
    std::string show = "Command2";
    std::string next;
    std::string previous;
    std::string clear = "Command3";
    std::string registerHeader = "Command5";
    std::string finish = "Command4";
};

class EditorKind {
public:
    virtual ~EditorKind() = default;

    virtual const EditorControls& controls() const = 0;

    // Reads question n of every file into the current records; false when a read failed.
    virtual void readQuestion(FileSystem& fs, long long n) = 0;
    // Reads record n of the question file alone into the current question record and
    // returns its question text as read; nothing when the read failed.
    virtual std::optional<std::string> probe(FileSystem& fs, long long n) = 0;
    // Sets the question boxes (and marks) from the current records, fields as read.
    virtual void fill(ui::WindowState& window) const = 0;
    // The boxes whose leading and trailing blanks are removed after filling.
    virtual const std::vector<std::string>& trimmedBoxes() const = 0;
    // Empties the question boxes and removes the marks ("クリア").
    virtual void clear(ui::WindowState& window) const = 0;
    // The tests of "問題作成" before the number check, in their order.
    virtual const std::vector<EditorCheck>& checks() const = 0;
    // Whether the checks come before the probe (else the probe and overwrite question first).
    virtual bool checksBeforeProbe() const = 0;
    // Sets every field of the current records from the boxes.
    virtual void store(const ui::WindowState& window) = 0;
    // Writes the current records as question n, all files or none; false when it failed.
    virtual bool write(FileSystem& fs, long long n) = 0;
    // The number of files a question is written to (one beep each once it is stored).
    virtual int fileCount() const = 0;
    // Caption of the overwrite question.
    virtual std::string overwriteCaption() const = 0;
    // Whether "問題表示" beeps.
    virtual bool showBeeps() const = 0;

    // The kind's own controls (input-mode buttons, keys); true when handled.
    virtual bool onClick(ui::WindowState&, const std::string& /*control*/) { return false; }
    // A key typed in a box: true discards it. `message` shows a message box.
    virtual bool onKeyPress(ui::WindowState&, const std::string& /*control*/, int /*key*/,
                            const std::function<void(const std::string&)>& /*message*/) {
        return false;
    }
};

// Length of a box text as the editors count it: characters, a line break counting two.
std::size_t editorLength(std::string_view text);

// A check that fails when the box holds more than `limit` characters.
EditorCheck lengthCheck(std::string box, std::size_t limit, std::string message);

} // namespace quiz
