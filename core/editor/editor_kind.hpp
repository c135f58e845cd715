#pragma once
// What each program plugs into the question editor: its field table bound to the program's
// current records, the controls of the frame, a few traits, and (torema) its own controls.
// Filling, clearing, checking and storing the boxes all follow the field table.

#include "core/editor/editor_design.hpp"
#include "core/editor/field_table.hpp"
#include "core/records/file_system.hpp"
#include "core/records/write_journal.hpp"
#include "core/window/state.hpp"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace quiz {

// One test of "問題作成": when `fails` holds, `message` is shown and nothing is written.
struct EditorCheck {
    std::function<bool(const ui::WindowState&)> fails;
    std::string message;
};

struct EditorTraits {
    EditorControls controls;
    // Whether the checks come before the probe (else the probe and overwrite question first).
    bool checksBeforeProbe = false;
    // Caption of the overwrite question.
    const char* overwriteCaption = "";
    // Whether "問題表示" beeps.
    bool showBeeps = false;
};

class EditorKind {
public:
    // `records` are the program's current records, one per file of the table, in its order.
    EditorKind(const FieldTable& table, std::vector<std::span<std::uint8_t>> records,
               const EditorTraits& traits);
    virtual ~EditorKind() = default;
    EditorKind(const EditorKind&) = delete;
    EditorKind& operator=(const EditorKind&) = delete;

    const EditorControls& controls() const { return traits_.controls; }
    const EditorTraits& traits() const { return traits_; }
    const FieldTable& table() const { return table_; }

    // Reads question n of every file into the current records.
    void readQuestion(FileSystem& fs, long long n);
    // Reads record n of the question file alone into the current question record and
    // returns its question text as read. A read that fails leaves the record, and so the
    // text returned, as they were.
    std::string probe(FileSystem& fs, long long n);
    // Sets the question boxes (and marks) from the current records, fields as read.
    void fill(ui::WindowState& window) const;
    // The boxes whose leading and trailing blanks are removed after filling.
    std::vector<ui::ControlId> trimmedBoxes() const;
    // Empties the question boxes and removes the marks ("クリア").
    void clear(ui::WindowState& window) const;
    // The tests of "問題作成" before the number check, in their order.
    const std::vector<EditorCheck>& checks() const { return checks_; }
    // Sets every field of the current records from the boxes.
    void store(const ui::WindowState& window);
    // Writes the current records as question n, all files or none.
    WriteOutcome write(FileSystem& fs, long long n);
    // The number of files a question is written to (one beep each once it is stored).
    int fileCount() const { return static_cast<int>(table_.files.size()); }

    // The editor window has opened, its state fresh from the design.
    virtual void windowOpened() {}
    // The kind's own controls (input-mode buttons, keys); true when handled.
    virtual bool onClick(ui::WindowState&, const std::string& /*control*/) { return false; }
    // A key typed in a box: true discards it. `message` shows a message box.
    virtual bool onKeyPress(ui::WindowState&, const std::string& /*control*/, int /*key*/,
                            const std::function<void(const std::string&)>& /*message*/) {
        return false;
    }

private:
    const FieldTable& table_;
    std::vector<std::span<std::uint8_t>> records_;
    EditorTraits traits_;
    std::vector<EditorCheck> checks_;
};

// Length of a box text as the editors count it: characters, a line break counting two.
std::size_t editorLength(std::string_view text);

// Whether a box or cell holds a plain whole number from lo to hi, blanks around it allowed
// ("2.0" is 2).
bool isNumberIn(std::string_view text, int lo, int hi);

} // namespace quiz
