#include "kinds/true_false/editor_design.hpp"

#include "core/editor/editor_design.hpp"

namespace quiz {
namespace {

// The rows of an editor window, in the style every editor shares.
using namespace ui;

// The two option buttons that carry the answer: no caption, on the window's ground.
Row option(ControlId name, int left) {
    Row r(ControlKind::OptionButton, name, "", left, 2280, 255, 375);
    r.back(palette::darkGrey);
    return r;
}

WindowDesign build() {
    using namespace true_false_editor;
    WindowDesign w = editorWindow(":icon_sorena_32", 2310, 1665, 6795, 6675);
    w.controls = stacked(
        editorLabel("Label11", "クイズ名", 240, 120, 1215, 375),
        editorTextLine(nameBox, 1560, 120, 4335, "Label11").centred().gothic(11.25),
        editorNumberBox(editor::numberBox, 1560, 600, 615, 375).labelledBy("Label6"),
        editorProbeBox(probeBox, 2400, 600, 1935),
        editorLabel("Label6", "問題番号", 120, 720, 1215, 375),
        editorTextArea(questionBox, 1560, 1080, 4335, "Label1"),
        editorLabel("Label1", "問題", 480, 1440, 735, 375),
        editorLabel("Label2(0)", "正解", 480, 2280, 735, 375),
        editorLabel("Label2(1)", "○", 1560, 2280, 375, 375),
        option(rightOption, 2040).labelledBy("Label2(1)"),
        editorLabel("Label2(2)", "×", 2520, 2280, 375, 375).gothic(18),
        option(wrongOption, 3000).labelledBy("Label2(2)"),
        editorTextArea(explanationBox, 1560, 2760, 4335, "Label2(3)"),
        editorLabel("Label2(3)", "解説", 480, 3120, 735, 375),
        editorBox(pictureBox, 1560, 3960, 1935, 375).labelledBy("Label9"),
        editorLabel("Label9", "画像", 480, 4080, 735, 375),
        editorLabel("Label10", "（拡張子つきで入力）", 3720, 4080, 2175, 375).gothic(11.25, false),
        editorCommandRow(controls, 840, 4680), editorRegisterButton(4680, 5280),
        editorTotalRows(120, 5400, "（必ず入力して下さい）"), editorFinishButton(1560, 6000));
    w.focusOrder = {editor::numberBox, questionBox,      editor::make,   editor::show,
                    editor::clear,     editor::totalBox, editor::finish, editor::registerHeader,
                    pictureBox,        nameBox,          next,           previous,
                    explanationBox,    rightOption,      wrongOption};
    return w;
}

} // namespace

const ui::WindowDesign& trueFalseEditorDesign() {
    static const ui::WindowDesign design = build();
    return design;
}

} // namespace quiz
