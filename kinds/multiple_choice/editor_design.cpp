#include "kinds/multiple_choice/editor_design.hpp"

#include "core/editor/editor_design.hpp"

namespace quiz {
namespace {

// The rows of an editor window, in the style every editor shares.
using namespace ui;

WindowDesign build() {
    using namespace multiple_choice_editor;
    WindowDesign w = editorWindow(":icon_nobuta_32", 2295, 1650, 6780, 6675);
    w.controls = stacked(
        editorLabel("Label11", "クイズ名", 240, 120, 1215, 375),
        editorTextLine(nameBox, 1560, 120, 4335, "Label11").centred().gothic(11.25),
        editorNumberBox(editor::numberBox, 1560, 600, 615, 375).labelledBy("Label6"),
        editorProbeBox(probeBox, 2400, 600, 2655),
        editorLabel("Label6", "問題番号", 120, 720, 1215, 375),
        editorTextArea(questionBox, 1560, 1080, 4335, "Label1"),
        editorLabel("Label1", "問題", 480, 1440, 735, 375),
        editorLabel("Label3", "選択肢１", 120, 2160, 1215, 375),
        editorTextLine(choice1Box, 1560, 2160, 4335, "Label3"),
        editorLabel("Label4", "選択肢２", 120, 2640, 1215, 375),
        editorTextLine(choice2Box, 1560, 2640, 4335, "Label4"),
        editorLabel("Label5", "選択肢３", 120, 3120, 1335, 375),
        editorTextLine(choice3Box, 1560, 3120, 4335, "Label5"),
        editorLabel("Label2", "正解", 600, 3600, 735, 375),
        editorNumberBox(correctBox, 1560, 3600, 375, 375).labelledBy("Label2"),
        editorLabel("Label9", "画像", 2160, 3600, 735, 375),
        editorBox(pictureBox, 2880, 3600, 1935, 375).labelledBy("Label9"),
        editorLabel("Label10", "（拡張子つきで）", 4920, 3720, 1695, 375).gothic(11.25, false),
        editorTextArea(explanationBox, 1560, 4080, 4335, "Label12"),
        editorLabel("Label12", "解説", 600, 4320, 735, 375), editorCommandRow(controls, 840, 5280),
        editorRegisterButton(3840, 5880), editorFinishButton(5160, 5880),
        editorTotalRows(120, 6000, "（必ず入力）"));
    w.focusOrder = {editor::numberBox, questionBox,      correctBox,     choice1Box,
                    choice2Box,        choice3Box,       editor::make,   editor::show,
                    editor::clear,     editor::totalBox, editor::finish, editor::registerHeader,
                    pictureBox,        nameBox,          next,           previous,
                    explanationBox};
    return w;
}

} // namespace

const ui::WindowDesign& multipleChoiceEditorDesign() {
    static const ui::WindowDesign design = build();
    return design;
}

} // namespace quiz
