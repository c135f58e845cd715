#include "kinds/true_false/editor_design.hpp"

#include "core/editor/editor_design.hpp"

#include <cstdint>
#include <string>
#include <utility>

namespace quiz {
namespace {

using ui::Colour;
using ui::ControlKind;
using ui::Font;

using ui::editorBox;
using ui::editorCommandRow;
using ui::editorFinishButton;
using ui::editorLabel;
using ui::editorNumberBox;
using ui::editorRegisterButton;
using ui::editorTotalRows;
using ui::Row;

// The two option buttons that carry the answer: no caption, on the window's ground.
Row option(ui::ControlId name, int left) {
    Row r(ControlKind::OptionButton, name, "", left, 2280, 255, 375);
    r.back(0x404040);
    return r;
}

ui::WindowDesign build() {
    ui::WindowDesign w;
    w.name = "Form1";
    w.caption = "問題作成";
    w.clientWidth = 6795;
    w.clientHeight = 6675;
    w.left = 2310;
    w.top = 1665;
    w.back = Colour::hex(0x404040);
    w.font = Font{ui::kGothic, 9, true};
    w.icon = ":icon_sorena_32";
    w.controls = ui::stacked(
        editorLabel("Label11", "クイズ名", 240, 120, 1215, 375),
        editorBox(true_false_editor::nameBox, 1560, 120, 4335, 375)
            .centred()
            .gothic(11.25)
            .imeOn()
            .labelledBy("Label11"),
        editorNumberBox(editor::numberBox, 1560, 600, 615, 375).labelledBy("Label6"),
        editorBox(true_false_editor::probeBox, 2400, 600, 1935, 375).hidden(),
        editorLabel("Label6", "問題番号", 120, 720, 1215, 375),
        editorBox(true_false_editor::questionBox, 1560, 1080, 4335, 975)
            .multiLine()
            .imeOn()
            .labelledBy("Label1"),
        editorLabel("Label1", "問題", 480, 1440, 735, 375),
        editorLabel("Label2(0)", "正解", 480, 2280, 735, 375),
        editorLabel("Label2(1)", "○", 1560, 2280, 375, 375),
        option(true_false_editor::rightOption, 2040).labelledBy("Label2(1)"),
        editorLabel("Label2(2)", "×", 2520, 2280, 375, 375).gothic(18),
        option(true_false_editor::wrongOption, 3000).labelledBy("Label2(2)"),
        editorBox(true_false_editor::explanationBox, 1560, 2760, 4335, 975)
            .multiLine()
            .imeOn()
            .labelledBy("Label2(3)"),
        editorLabel("Label2(3)", "解説", 480, 3120, 735, 375),
        editorBox(true_false_editor::pictureBox, 1560, 3960, 1935, 375).labelledBy("Label9"),
        editorLabel("Label9", "画像", 480, 4080, 735, 375),
        editorLabel("Label10", "（拡張子つきで入力）", 3720, 4080, 2175, 375).gothic(11.25, false),
        editorCommandRow(true_false_editor::controls, 840, 4680), editorRegisterButton(4680, 5280),
        editorTotalRows(120, 5400, "（必ず入力して下さい）"), editorFinishButton(1560, 6000));
    using namespace true_false_editor;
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
