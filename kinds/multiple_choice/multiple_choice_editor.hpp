#pragma once
// nobuta's question editor: question, three choices, the number of the correct choice,
// picture name and explanation.

#include "core/editor/editor_kind.hpp"
#include "kinds/multiple_choice/multiple_choice_kind.hpp"

namespace quiz {

class MultipleChoiceEditor final : public EditorKind {
public:
    explicit MultipleChoiceEditor(MultipleChoiceRecords& records);

    const EditorControls& controls() const override { return controls_; }
    void readQuestion(FileSystem& fs, long long n) override;
    std::optional<std::string> probe(FileSystem& fs, long long n) override;
    void fill(ui::WindowState& window) const override;
    const std::vector<std::string>& trimmedBoxes() const override { return boxes_; }
    void clear(ui::WindowState& window) const override;
    const std::vector<EditorCheck>& checks() const override { return checks_; }
    bool checksBeforeProbe() const override { return true; }
    void store(const ui::WindowState& window) override;
    bool write(FileSystem& fs, long long n) override;
    int fileCount() const override { return 2; }
    std::string overwriteCaption() const override { return "問題登録"; }
    bool showBeeps() const override { return false; }

private:
    MultipleChoiceRecords& records_;
    EditorControls controls_;
    std::vector<std::string> boxes_;
    std::vector<EditorCheck> checks_;
};

// Whether the correct box holds 1, 2 or 3: a plain number, blanks around it allowed.
bool isChoiceNumber(std::string_view text);

} // namespace quiz
