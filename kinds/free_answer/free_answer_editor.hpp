#pragma once
// torema's question editor: question, three accepted answers, picture name and explanation,
// with an input-mode button beside the question and answer boxes.

#include "core/editor/editor_kind.hpp"
#include "kinds/free_answer/free_answer_kind.hpp"

namespace quiz {

class FreeAnswerEditor final : public EditorKind {
public:
    explicit FreeAnswerEditor(FreeAnswerRecords& records);

    const EditorControls& controls() const override { return controls_; }
    void readQuestion(FileSystem& fs, long long n) override;
    std::optional<std::string> probe(FileSystem& fs, long long n) override;
    void fill(ui::WindowState& window) const override;
    const std::vector<std::string>& trimmedBoxes() const override { return boxes_; }
    void clear(ui::WindowState& window) const override;
    const std::vector<EditorCheck>& checks() const override { return checks_; }
    bool checksBeforeProbe() const override { return false; }
    void store(const ui::WindowState& window) override;
    bool write(FileSystem& fs, long long n) override;
    int fileCount() const override { return 2; }
    std::string overwriteCaption() const override { return "問題の作成"; }
    bool showBeeps() const override { return true; }
    bool onClick(ui::WindowState& window, const std::string& control) override;
    bool onKeyPress(ui::WindowState& window, const std::string& control, int key,
                    const std::function<void(const std::string&)>& message) override;

private:
    FreeAnswerRecords& records_;
    EditorControls controls_;
    std::vector<std::string> boxes_;
    std::vector<EditorCheck> checks_;
};

} // namespace quiz
