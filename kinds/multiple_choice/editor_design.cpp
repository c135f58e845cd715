#include "kinds/multiple_choice/editor_design.hpp"

#include "core/window/design_row.hpp"

#include <cstdint>
#include <string>
#include <utility>

namespace quiz {
namespace {

using ui::Align;
using ui::Colour;
using ui::ControlDesign;
using ui::ControlKind;
using ui::Font;

using ui::Row;

// Labels: light grey on the window's ground, 14.25 pt bold unless a row says otherwise.
Row label(std::string name, std::string caption, int left, int top, int width, int height) {
    Row r(ControlKind::Label, std::move(name), std::move(caption), left, top, width, height);
    r.d.fore = Colour::hex(0xE0E0E0);
    r.d.transparent = true;
    r.gothic(14.25);
    return r;
}

// Text boxes: white, in the window's font unless a row says otherwise.
Row box(std::string name, int left, int top, int width, int height) {
    return Row(ControlKind::TextBox, std::move(name), "", left, top, width, height);
}

// Action buttons: their own colour, 9 pt bold.
Row button(std::string name, std::string caption, int left, int top, int width, int height,
           std::uint32_t rgb) {
    Row r(ControlKind::Button, std::move(name), std::move(caption), left, top, width, height);
    r.back(rgb).gothic(9);
    return r;
}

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
    w.controls = {
        label("Label11", "クイズ名", 240, 120, 1215, 375),
        box("Text9", 1560, 120, 4335, 375).centred().gothic(11.25).imeOn(),
        box("Text6", 1560, 600, 615, 375).centred().gothic(11.25),
        box("Text11", 2400, 600, 2655, 375).hidden(),
        label("Label6", "問題番号", 120, 720, 1215, 375),
        box("Text1", 1560, 1080, 4335, 975).multiLine().imeOn(),
        label("Label1", "問題", 480, 1440, 735, 375),
        label("Label3", "選択肢１", 120, 2160, 1215, 375),
        box("Text3", 1560, 2160, 4335, 375).imeOn(),
        label("Label4", "選択肢２", 120, 2640, 1215, 375),
        box("Text4", 1560, 2640, 4335, 375).imeOn(),
        label("Label5", "選択肢３", 120, 3120, 1335, 375),
        box("Text5", 1560, 3120, 4335, 375).imeOn(),
        label("Label2", "正解", 600, 3600, 735, 375),
        box("Text2", 1560, 3600, 375, 375).centred().gothic(11.25),
        label("Label9", "画像", 2160, 3600, 735, 375),
        box("Text8", 2880, 3600, 1935, 375),
        label("Label10", "（拡張子つきで）", 4920, 3720, 1695, 375).gothic(11.25, false),
        box("Text10", 1560, 4080, 4335, 975).multiLine().imeOn(),
        label("Label12", "解説", 600, 4320, 735, 375),
        button("Command1", "問題作成", 840, 5280, 975, 495, 0xFFC0C0),
        button("Command2", "問題表示", 1920, 5280, 975, 495, 0xFFE0C0),
        button("Command6", "次の問題", 3000, 5280, 975, 495, 0xFFFF80),
        button("Command7", "前の問題", 4080, 5280, 975, 495, 0xFFC0FF),
        button("Command3", "クリア", 5160, 5280, 975, 495, 0xC0FFC0),
        button("Command5", "問題数登録", 3840, 5880, 1215, 495, 0xC0C0FF),
        button("Command4", "作成終了", 5160, 5880, 975, 495, 0xC0FFFF),
        label("Label7", "総問題数", 120, 6000, 1215, 375),
        box("Text7", 1560, 6000, 615, 375).centred().gothic(11.25),
        label("Label8", "（必ず入力）", 2280, 6120, 2295, 375).gothic(11.25, false),
    };
    w.focusOrder = {"Text6",    "Text1",    "Text2",    "Text3",    "Text4",    "Text5",
                    "Command1", "Command2", "Command3", "Text7",    "Command4", "Command5",
                    "Text8",    "Text9",    "Command6", "Command7", "Text10"};
    return w;
}

} // namespace

const ui::WindowDesign& multipleChoiceEditorDesign() {
    static const ui::WindowDesign design = build();
    return design;
}

} // namespace quiz
