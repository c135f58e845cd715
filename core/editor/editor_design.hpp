#pragma once
// What the question editors (Form1) share: the handles of the frame's controls that have the
// same name in every program, and the rows of their control tables, which share their look.

#include "core/window/control_id.hpp"
#include "core/window/design_row.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace quiz::editor {
using ui::ControlId;
inline constexpr ControlId numberBox{"Text6"};         // 問題番号
inline constexpr ControlId totalBox{"Text7"};          // 総問題数
inline constexpr ControlId make{"Command1"};           // 問題作成
inline constexpr ControlId show{"Command2"};           // 問題表示
inline constexpr ControlId clear{"Command3"};          // クリア
inline constexpr ControlId finish{"Command4"};         // 作成終了
inline constexpr ControlId registerHeader{"Command5"}; // 問題数登録
} // namespace quiz::editor

namespace quiz {

// The controls of the editor frame, which have other names in each program.
struct EditorControls {
    ui::ControlId numberBox;
    ui::ControlId nameBox;
    ui::ControlId totalBox;
    ui::ControlId probeBox; // hidden: the stored question text, read before an overwrite
    ui::ControlId make;
    ui::ControlId show;
    ui::ControlId next;
    ui::ControlId previous;
    ui::ControlId clear;
    ui::ControlId registerHeader;
    ui::ControlId finish;
};

// The frame's controls of an editor whose other four are named so.
constexpr EditorControls editorControls(ui::ControlId nameBox, ui::ControlId probeBox,
                                        ui::ControlId next, ui::ControlId previous) {
    return {editor::numberBox, nameBox, editor::totalBox, probeBox,      editor::make,
            editor::show,      next,    previous,         editor::clear, editor::registerHeader,
            editor::finish};
}

} // namespace quiz

namespace quiz::ui {

// Labels: light grey on the window's ground, 14.25 pt bold unless a row says otherwise.
inline Row editorLabel(std::string name, std::string caption, int left, int top, int width,
                       int height) {
    Row r(ControlKind::Label, std::move(name), std::move(caption), left, top, width, height);
    r.d.fore = palette::lightGrey;
    r.d.transparent = true;
    r.gothic(14.25);
    return r;
}

// Text boxes: white, in the window's font unless a row says otherwise.
inline Row editorBox(std::string name, int left, int top, int width, int height) {
    return Row(ControlKind::TextBox, std::move(name), "", left, top, width, height);
}

// Boxes for Japanese text, which start with Japanese input on and are named by their label:
// one line high...
inline Row editorTextLine(std::string name, int left, int top, int width, std::string label) {
    Row r = editorBox(std::move(name), left, top, width, 375);
    r.imeOn().labelledBy(std::move(label));
    return r;
}

// ...or a box of several lines (question, explanation).
inline Row editorTextArea(std::string name, int left, int top, int width, std::string label) {
    Row r = editorBox(std::move(name), left, top, width, 975);
    r.multiLine().imeOn().labelledBy(std::move(label));
    return r;
}

// The hidden box that holds the stored question text while an overwrite is asked about.
inline Row editorProbeBox(std::string name, int left, int top, int width) {
    Row r = editorBox(std::move(name), left, top, width, 375);
    r.hidden();
    return r;
}

// Boxes that take a number (question number, total, correct choice): centred, 11.25 pt, and
// they ask input methods for half-width digits.
inline Row editorNumberBox(std::string name, int left, int top, int width, int height) {
    Row r = editorBox(std::move(name), left, top, width, height);
    r.centred().gothic(11.25).digits();
    return r;
}

// Action buttons: their own colour, 9 pt bold.
inline Row editorButton(std::string name, std::string caption, int left, int top, int width,
                        int height, Colour colour) {
    Row r(ControlKind::Button, std::move(name), std::move(caption), left, top, width, height);
    r.back(colour).gothic(9);
    return r;
}

// The row of buttons under the question boxes: 問題作成, 問題表示, 次の問題, 前の問題, クリア.
inline std::array<Row, 5> editorCommandRow(const EditorControls& c, int left, int top) {
    return {editorButton(c.make, "問題作成", left, top, 975, 495, palette::pink),
            editorButton(c.show, "問題表示", left + 1080, top, 975, 495, palette::peach),
            editorButton(c.next, "次の問題", left + 2160, top, 975, 495, palette::lightYellow),
            editorButton(c.previous, "前の問題", left + 3240, top, 975, 495, palette::paleMagenta),
            editorButton(c.clear, "クリア", left + 4320, top, 975, 495, palette::paleGreen)};
}

inline Row editorRegisterButton(int left, int top) {
    return editorButton(editor::registerHeader, "問題数登録", left, top, 1215, 495,
                        palette::paleBlue);
}

inline Row editorFinishButton(int left, int top) {
    return editorButton(editor::finish, "作成終了", left, top, 975, 495, palette::paleCyan);
}

// The editor window (Form1) at its place on the screen, without its controls: 問題作成 on a
// dark grey ground, in 9 pt bold Gothic.
inline WindowDesign editorWindow(const char* icon, int left, int top, int width, int height) {
    WindowDesign w;
    w.name = "Form1";
    w.caption = "問題作成";
    w.clientWidth = width;
    w.clientHeight = height;
    w.left = left;
    w.top = top;
    w.back = palette::darkGrey;
    w.font = Font{kGothic, 9, true};
    w.icon = icon;
    return w;
}

// 総問題数 (Label7), its box and the note below it that asks for it.
inline std::array<Row, 3> editorTotalRows(int left, int top, const char* note) {
    return {editorLabel("Label7", "総問題数", left, top, 1215, 375),
            editorNumberBox(editor::totalBox, left + 1440, top, 615, 375).labelledBy("Label7"),
            editorLabel("Label8", note, left + 2160, top + 120, 2295, 375).gothic(11.25, false)};
}

} // namespace quiz::ui
