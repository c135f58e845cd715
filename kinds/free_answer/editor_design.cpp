#include "kinds/free_answer/editor_design.hpp"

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

// The four input-mode buttons beside the boxes that start with Japanese input on.
Row modeButton(ui::ControlId name, int top) {
    Row r(ControlKind::Button, name, "全角", 6000, top, 615, 375);
    r.back(0xFFC0FF);
    return r;
}

ui::WindowDesign build() {
    ui::WindowDesign w;
    w.name = "Form1";
    w.caption = "問題作成";
    w.clientWidth = 6765;
    w.clientHeight = 6600;
    w.left = 990;
    w.top = 1785;
    w.back = Colour::hex(0x404040);
    w.font = Font{ui::kGothic, 9, true};
    w.icon = ":icon_torema_32";
    w.controls = ui::stacked(
        editorLabel("Label4", "クイズ名", 240, 120, 1215, 375).centred(),
        editorBox(free_answer_editor::nameBox, 1680, 120, 4215, 375)
            .centred()
            .imeOn()
            .labelledBy("Label4"),
        editorLabel("Label6", "問題番号", 240, 600, 1215, 375),
        editorNumberBox(editor::numberBox, 1680, 600, 615, 375).labelledBy("Label6"),
        editorBox(free_answer_editor::probeBox, 2640, 600, 3255, 375).hidden(),
        editorBox(free_answer_editor::questionBox, 1680, 1080, 4215, 975)
            .multiLine()
            .imeOn()
            .labelledBy("Label1"),
        editorLabel("Label1", "問題", 600, 1440, 735, 375).centred(),
        modeButton(free_answer_editor::questionMode, 1320),
        editorLabel("Label2", "正解１", 480, 2160, 975, 375).centred(),
        editorBox(free_answer_editor::answer1Box, 1680, 2160, 4215, 375)
            .centred()
            .imeOn()
            .labelledBy("Label2"),
        modeButton(free_answer_editor::answer1Mode, 2160),
        editorLabel("Label5", "正解２", 480, 2640, 975, 375).centred(),
        editorBox(free_answer_editor::answer2Box, 1680, 2640, 4215, 375)
            .centred()
            .imeOn()
            .labelledBy("Label5"),
        modeButton(free_answer_editor::answer2Mode, 2640),
        editorLabel("Label11", "正解３", 480, 3120, 975, 375).centred(),
        editorBox(free_answer_editor::answer3Box, 1680, 3120, 4215, 375)
            .centred()
            .imeOn()
            .labelledBy("Label11"),
        modeButton(free_answer_editor::answer3Mode, 3120),
        editorBox(free_answer_editor::pictureBox, 1680, 3600, 2895, 375).labelledBy("Label3"),
        editorLabel("Label3", "画像", 480, 3720, 975, 375).centred(),
        editorLabel("Label10", "（拡張子つきで入力）", 4680, 3720, 2175, 375).gothic(11.25, false),
        editorBox(free_answer_editor::explanationBox, 1680, 4080, 4215, 975)
            .multiLine()
            .imeOn()
            .labelledBy("Label9"),
        editorLabel("Label9", "解説", 600, 4440, 735, 375).centred(),
        editorCommandRow(free_answer_editor::controls, 720, 5160), editorRegisterButton(3720, 5880),
        editorFinishButton(5040, 5880), editorTotalRows(240, 6000, "（必ず入力）"));
    using namespace free_answer_editor;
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
