/*
 * Builds the free-answer question editor's window from the rows every editor shares, adds an
 * input-mode button beside the question box and each answer box, and sets the tab order through
 * the boxes. freeAnswerEditorDesign builds it on its first call and returns the same object from
 * then on.
 */
#include "kinds/free_answer/editor_design.hpp"

#include "core/editor/editor_design.hpp"

namespace quiz {
namespace {

// The rows of an editor window, in the style every editor shares.
using namespace ui;

// The four input-mode buttons beside the boxes that start with Japanese input on.
Row modeButton(ControlId name, int top) {
    // Every mode button sits at left 6000 with one 615 by 375 size, just right of the boxes that
    // start at 1680 and are 4215 wide (ending at 5895); callers pick only the top.
    Row r(ControlKind::Button, name, "全角", 6000, top, 615, 375);
    r.back(palette::paleMagenta);
    return r;
}

WindowDesign build() {
    using namespace free_answer_editor;
    WindowDesign w = editorWindow(":icon_torema_32", 990, 1785, 6765, 6600);
    // Boxes name their labels by string, as "Label4" here, so renaming a label means changing both
    // the label row and every box that refers to it.
    w.controls = stacked(
        editorLabel("Label4", "クイズ名", 240, 120, 1215, 375).centred(),
        editorTextLine(nameBox, 1680, 120, 4215, "Label4").centred(),
        editorLabel("Label6", "問題番号", 240, 600, 1215, 375),
        editorNumberBox(editor::numberBox, 1680, 600, 615, 375).labelledBy("Label6"),
        editorProbeBox(probeBox, 2640, 600, 3255),
        editorTextArea(questionBox, 1680, 1080, 4215, "Label1"),
        editorLabel("Label1", "問題", 600, 1440, 735, 375).centred(),
        modeButton(questionMode, 1320),
        editorLabel("Label2", "正解１", 480, 2160, 975, 375).centred(),
        editorTextLine(answer1Box, 1680, 2160, 4215, "Label2").centred(),
        modeButton(answer1Mode, 2160),
        editorLabel("Label5", "正解２", 480, 2640, 975, 375).centred(),
        editorTextLine(answer2Box, 1680, 2640, 4215, "Label5").centred(),
        modeButton(answer2Mode, 2640),
        editorLabel("Label11", "正解３", 480, 3120, 975, 375).centred(),
        editorTextLine(answer3Box, 1680, 3120, 4215, "Label11").centred(),
        modeButton(answer3Mode, 3120),
        editorBox(pictureBox, 1680, 3600, 2895, 375).labelledBy("Label3"),
        editorLabel("Label3", "画像", 480, 3720, 975, 375).centred(),
        editorLabel("Label10", "（拡張子つきで入力）", 4680, 3720, 2175, 375).gothic(11.25, false),
        editorTextArea(explanationBox, 1680, 4080, 4215, "Label9"),
        editorLabel("Label9", "解説", 600, 4440, 735, 375).centred(),
        editorCommandRow(controls, 720, 5160), editorRegisterButton(3720, 5880),
        editorFinishButton(5040, 5880), editorTotalRows(240, 6000, "（必ず入力）"));
    // Only these seven boxes take part; the name and probe boxes and the mode buttons are left
    // out.
    w.focusOrder = {editor::numberBox, questionBox, answer1Box,    answer2Box,
                    answer3Box,        pictureBox,  explanationBox};
    return w;
}

} // namespace

const ui::WindowDesign& freeAnswerEditorDesign() {
    static const ui::WindowDesign design = build();
    return design;
}

} // namespace quiz
