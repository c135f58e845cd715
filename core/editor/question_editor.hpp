#pragma once
// The question editor (Form1): opening with the quiz header, showing a question by number,
// creating or overwriting one, registering the header, clearing, and ending.

#include "core/editor/editor_kind.hpp"
#include "core/records/quiz_header.hpp"
#include "core/window/controller.hpp"
#include "core/window/platform.hpp"

#include <string>
#include <vector>

namespace quiz {

// The question editor as the program's shell sees it.
class EditorHost {
public:
    virtual ~EditorHost() = default;
    // Loads the editor afresh, runs its opening steps and shows it.
    virtual void openEditor() = 0;
    virtual void closeEditor() = 0;
};

// What the editor asks of the program's shell.
class EditorShell {
public:
    virtual ~EditorShell() = default;
    virtual void editorFinished() = 0; // "作成終了"
    virtual void editorClosed() = 0;   // the close box
};

inline constexpr const char* kBadNumber = "問題番号が不正です。";
inline constexpr const char* kLimit = "作成できる問題は１０００問までです。";
inline constexpr const char* kOverwrite = "問題を上書しますか？";
inline constexpr const char* kTotalNotNumber = "総問題数は半角数字で入力してください。";
inline constexpr const char* kQuestionNotStored =
    "書き込みに失敗しました。問題は保存されていません。";
inline constexpr const char* kHeaderNotStored =
    "書き込みに失敗しました。問題数は登録されていません。";
inline constexpr const char* kFolderBusy = "ほかのプログラムが保存中です。";

// Why a store or a registration did not happen: `notStored` (kQuestionNotStored or
// kHeaderNotStored) for a plain failure; another program storing, a link or an interrupted
// store's journal named as such.
std::string notStoredMessage(const WriteOutcome& outcome, std::string_view notStored);

// The message that refuses texts holding characters code page 932 cannot store, naming each
// of them once: "「𠮷」は保存できない文字です。", an invisible one by its code point
// ("「U+202E」", see characterName); empty when every character can be stored.
std::string unstorableMessage(const std::vector<std::string>& texts);

struct EditorSetup {
    const ui::WindowDesign& design;
    EditorKind& kind;
    ui::Platform& platform;
    FileSystem& fs;
    QuizHeader& header;
    std::string headerFile;
    std::string applicationTitle;
    EditorShell& shell;
};

class QuestionEditor final : public ui::WindowController, public EditorHost {
public:
    explicit QuestionEditor(const EditorSetup& setup);

    void openEditor() override;
    void closeEditor() override;

    void onClick(const std::string& control) override;
    bool onKeyPress(const std::string& control, int key) override;
    void onClosed() override;

    // The common core of "問題表示", "次の問題" and "前の問題".
    void show(long long n, bool beep);
    void showAtNumber();
    void next();
    void previous();
    void make();
    void registerHeader();

private:
    bool runChecks();
    // The question boxes: every text box but the number, name, total and probe boxes.
    std::vector<std::string> questionBoxTexts() const;
    bool probeAndAsk(long long n);
    std::string& box(ui::ControlId name) { return state()[name].text; }
    void message(const std::string& text) { platform_.message(text, applicationTitle_); }

    EditorKind& kind_;
    ui::Platform& platform_;
    FileSystem& fs_;
    QuizHeader& header_;
    std::string headerFile_;
    std::string applicationTitle_;
    EditorShell& shell_;
    bool open_ = false;
};

} // namespace quiz
