#pragma once
// sorena's question editor: statement, the answer as two option buttons (○ and ×),
// explanation and picture name.

#include "core/editor/editor_kind.hpp"
#include "kinds/true_false/true_false_kind.hpp"

namespace quiz {

class TrueFalseEditor final : public EditorKind {
public:
    explicit TrueFalseEditor(TrueFalseRecords& records);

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
    int fileCount() const override { return 1; }
    std::string overwriteCaption() const override { return "問題登録"; }
    bool showBeeps() const override { return false; }

private:
    TrueFalseRecords& records_;
    EditorControls controls_;
    std::vector<std::string> boxes_;
    std::vector<EditorCheck> checks_;
};

} // namespace quiz
