#pragma once
// torema's question editor: its field table, plus an input-mode button beside the question and
// answer boxes, and Enter in the question box.

#include "core/editor/editor_kind.hpp"
#include "core/window/input_mode.hpp"
#include "kinds/free_answer/free_answer_kind.hpp"

#include <array>

namespace quiz {

class FreeAnswerEditor final : public EditorKind {
public:
    explicit FreeAnswerEditor(FreeAnswerRecords& records);

    void windowOpened() override;
    bool onClick(ui::WindowState& window, const std::string& control) override;
    bool onKeyPress(ui::WindowState& window, const std::string& control, int key,
                    const std::function<void(const std::string&)>& message) override;

private:
    // The modes of the question box and the three answer boxes, in that order.
    std::array<ui::InputMode, 4> modes_{};
};

} // namespace quiz
