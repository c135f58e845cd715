#include "kinds/multiple_choice/editor_design.hpp"

#include "core/editor/editor_design.hpp"

#include <cstdint>
#include <string>
#include <utility>

namespace quiz {
namespace {

using ui::Colour;
using ui::Font;

using ui::editorBox;
using ui::editorCommandRow;
using ui::editorFinishButton;
using ui::editorLabel;
using ui::editorNumberBox;
using ui::editorRegisterButton;
using ui::editorTotalRows;

ui::WindowDesign build() {
    ui::WindowDesign w;
    w.name = "Form1";
    w.caption = "問題作成";
    w.clientWidth = 6780;
    w.clientHeight = 6675;
    w.left = 2295;
    w.top = 1650;
    w.back = Colour::hex(0x404040);
    w.font = Font{ui::kGothic, 9, true};
    w.icon = ":icon_nobuta_32";
    w.controls = ui::stacked(
        editorLabel("Label11", "クイズ名", 240, 120, 1215, 375),
        editorBox(multiple_choice_editor::nameBox, 1560, 120, 4335, 375)
            .centred()
            .gothic(11.25)
            .imeOn()
            .labelledBy("Label11"),
        editorNumberBox(editor::numberBox, 1560, 600, 615, 375).labelledBy("Label6"),
        editorBox(multiple_choice_editor::probeBox, 2400, 600, 2655, 375).hidden(),
        editorLabel("Label6", "問題番号", 120, 720, 1215, 375),
        editorBox(multiple_choice_editor::questionBox, 1560, 1080, 4335, 975)
            .multiLine()
            .imeOn()
            .labelledBy("Label1"),
        editorLabel("Label1", "問題", 480, 1440, 735, 375),
        editorLabel("Label3", "選択肢１", 120, 2160, 1215, 375),
        editorBox(multiple_choice_editor::choice1Box, 1560, 2160, 4335, 375)
            .imeOn()
            .labelledBy("Label3"),
        editorLabel("Label4", "選択肢２", 120, 2640, 1215, 375),
        editorBox(multiple_choice_editor::choice2Box, 1560, 2640, 4335, 375)
            .imeOn()
            .labelledBy("Label4"),
        editorLabel("Label5", "選択肢３", 120, 3120, 1335, 375),
        editorBox(multiple_choice_editor::choice3Box, 1560, 3120, 4335, 375)
            .imeOn()
            .labelledBy("Label5"),
        editorLabel("Label2", "正解", 600, 3600, 735, 375),
        editorNumberBox(multiple_choice_editor::correctBox, 1560, 3600, 375, 375)
            .labelledBy("Label2"),
        editorLabel("Label9", "画像", 2160, 3600, 735, 375),
        editorBox(multiple_choice_editor::pictureBox, 2880, 3600, 1935, 375).labelledBy("Label9"),
        editorLabel("Label10", "（拡張子つきで）", 4920, 3720, 1695, 375).gothic(11.25, false),
        editorBox(multiple_choice_editor::explanationBox, 1560, 4080, 4335, 975)
            .multiLine()
            .imeOn()
            .labelledBy("Label12"),
        editorLabel("Label12", "解説", 600, 4320, 735, 375),
        editorCommandRow(multiple_choice_editor::controls, 840, 5280),
        editorRegisterButton(3840, 5880), editorFinishButton(5160, 5880),
        editorTotalRows(120, 6000, "（必ず入力）"));
    using namespace multiple_choice_editor;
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
