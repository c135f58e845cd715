#include "kinds/true_false/editor_design.hpp"

#include "core/editor/editor_rows.hpp"

#include <cstdint>
#include <string>
#include <utility>

namespace quiz {
namespace {

using ui::Colour;
using ui::ControlKind;
using ui::Font;

using ui::editorBox;
using ui::editorButton;
using ui::editorLabel;
using ui::editorNumberBox;
using ui::Row;

// The two option buttons that carry the answer: no caption, on the window's ground.
Row option(std::string name, int left) {
    Row r(ControlKind::OptionButton, std::move(name), "", left, 2280, 255, 375);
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
    w.controls = {
        editorLabel("Label11", "クイズ名", 240, 120, 1215, 375),
        editorBox("Text9", 1560, 120, 4335, 375)
            .centred()
            .gothic(11.25)
            .imeOn()
            .labelledBy("Label11"),
        editorNumberBox("Text6", 1560, 600, 615, 375).labelledBy("Label6"),
        editorBox("Text2", 2400, 600, 1935, 375).hidden(),
        editorLabel("Label6", "問題番号", 120, 720, 1215, 375),
        editorBox("Text1", 1560, 1080, 4335, 975).multiLine().imeOn().labelledBy("Label1"),
        editorLabel("Label1", "問題", 480, 1440, 735, 375),
        editorLabel("Label2(0)", "正解", 480, 2280, 735, 375),
        editorLabel("Label2(1)", "○", 1560, 2280, 375, 375),
        option("Option1(0)", 2040).labelledBy("Label2(1)"),
        editorLabel("Label2(2)", "×", 2520, 2280, 375, 375).gothic(18),
        option("Option1(1)", 3000).labelledBy("Label2(2)"),
        editorBox("Text10", 1560, 2760, 4335, 975).multiLine().imeOn().labelledBy("Label2(3)"),
        editorLabel("Label2(3)", "解説", 480, 3120, 735, 375),
        editorBox("Text8", 1560, 3960, 1935, 375).labelledBy("Label9"),
        editorLabel("Label9", "画像", 480, 4080, 735, 375),
        editorLabel("Label10", "（拡張子つきで入力）", 3720, 4080, 2175, 375).gothic(11.25, false),
        editorButton("Command1", "問題作成", 840, 4680, 975, 495, 0xFFC0C0),
        editorButton("Command2", "問題表示", 1920, 4680, 975, 495, 0xFFE0C0),
        editorButton("Command6", "次の問題", 3000, 4680, 975, 495, 0xFFFF80),
        editorButton("Command7", "前の問題", 4080, 4680, 975, 495, 0xFFC0FF),
        editorButton("Command3", "クリア", 5160, 4680, 975, 495, 0xC0FFC0),
        editorButton("Command5", "問題数登録", 4680, 5280, 1215, 495, 0xC0C0FF),
        editorLabel("Label7", "総問題数", 120, 5400, 1215, 375),
        editorNumberBox("Text7", 1560, 5400, 615, 375).labelledBy("Label7"),
        editorLabel("Label8", "（必ず入力して下さい）", 2280, 5520, 2295, 375).gothic(11.25, false),
        editorButton("Command4", "作成終了", 1560, 6000, 975, 495, 0xC0FFFF),
    };
    w.focusOrder = {"Text6",    "Text1",    "Command1", "Command2",   "Command3",
                    "Text7",    "Command4", "Command5", "Text8",      "Text9",
                    "Command6", "Command7", "Text10",   "Option1(0)", "Option1(1)"};
    return w;
}

} // namespace

const ui::WindowDesign& trueFalseEditorDesign() {
    static const ui::WindowDesign design = build();
    return design;
}

} // namespace quiz
