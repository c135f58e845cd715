#pragma once
// What the question editors (Form1) share: the handles of the frame's controls that have the
// same name in every program, and the rows of their control tables, which share their look.

#include "core/window/control_id.hpp"
#include "core/window/design_row.hpp"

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

namespace quiz::ui {

// Labels: light grey on the window's ground, 14.25 pt bold unless a row says otherwise.
inline Row editorLabel(std::string name, std::string caption, int left, int top, int width,
                       int height) {
    Row r(ControlKind::Label, std::move(name), std::move(caption), left, top, width, height);
    r.d.fore = Colour::hex(0xE0E0E0);
    r.d.transparent = true;
    r.gothic(14.25);
    return r;
}

// Text boxes: white, in the window's font unless a row says otherwise.
inline Row editorBox(std::string name, int left, int top, int width, int height) {
    return Row(ControlKind::TextBox, std::move(name), "", left, top, width, height);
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
                        int height, std::uint32_t rgb) {
    Row r(ControlKind::Button, std::move(name), std::move(caption), left, top, width, height);
    r.back(rgb).gothic(9);
    return r;
}

} // namespace quiz::ui
