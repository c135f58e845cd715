/*
 * Runs the free-answer editor on the shared EditorKind with its field table and both records, and
 * handles two things itself: the four input-mode buttons and Enter in the question box. A button's
 * mode is kept in modes_ at the index of its pair in kModeButtons, so the two must stay in the
 * same order.
 */
#include "kinds/free_answer/free_answer_editor.hpp"

#include "kinds/free_answer/editor_design.hpp"
#include "kinds/free_answer/free_answer_fields.hpp"

#include <array>
#include <utility>

namespace quiz {
namespace {

using namespace free_answer_editor;

// Each input-mode button and the box whose input method it switches.
constexpr std::array<std::pair<ui::ControlId, ui::ControlId>, 4> kModeButtons{{
    {questionMode, questionBox},
    {answer1Mode, answer1Box},
    {answer2Mode, answer2Box},
    {answer3Mode, answer3Box},
}};

} // namespace

// The record views go in the same order as the field table's files, question record first, then
// the extra one.
FreeAnswerEditor::FreeAnswerEditor(FreeAnswerRecords& records)
    : EditorKind(freeAnswerFields(), {records.question.view(), records.extra.view()},
                 EditorTraits{.controls = free_answer_editor::controls,
                              .checksBeforeProbe = false,
                              .overwriteCaption = "問題の作成",
                              .showBeeps = true}) {}

void FreeAnswerEditor::windowOpened() {
    modes_.fill(ui::InputMode::Japanese);
}

bool FreeAnswerEditor::onClick(ui::WindowState& w, const std::string& control) {
    for (std::size_t k = 0; k < kModeButtons.size(); ++k) {
        const auto& [button, box] = kModeButtons[k];
        if (button == control) {
            // The stored mode goes in and the switched one comes back, ready for the next click.
            modes_[k] = ui::switchInputMode(w, button, box, modes_[k]);
            return true;
        }
    }
    return false;
}

bool FreeAnswerEditor::onKeyPress(ui::WindowState&, const std::string& control, int key,
                                  const std::function<void(const std::string&)>& message) {
    // Key 13 is Enter.
    if (questionBox != control || key != 13)
        return false;
    message("ok");
    return true;
}

} // namespace quiz
