#pragma once
// A compact way to write a window's control table: one row per control, its traits chained.

#include "core/window/design.hpp"
#include "core/window/palette.hpp"
#include "core/window/spoken_pictures.hpp"

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace quiz::ui {

struct Row {
    ControlDesign d;

    Row(ControlKind kind, std::string name, std::string caption, int left, int top, int width,
        int height) {
        d.kind = kind;
        d.name = std::move(name);
        d.caption = std::move(caption);
        d.left = left;
        d.top = top;
        d.width = width;
        d.height = height;
    }
    // Colours come named from the palette (core/window/palette.hpp).
    Row& back(Colour colour) {
        d.back = colour;
        return *this;
    }
    Row& fore(Colour colour) {
        d.fore = colour;
        return *this;
    }
    Row& systemColours() {
        d.back = Colour::systemWindow();
        d.fore = Colour::systemWindowText();
        return *this;
    }
    Row& transparent() {
        d.transparent = true;
        return *this;
    }
    Row& border() {
        d.border = true;
        return *this;
    }
    Row& centred() {
        d.align = Align::Centre;
        return *this;
    }
    Row& autoSize() {
        d.autoSize = true;
        return *this;
    }
    // A bold font of the given family.
    Row& font(const char* family, double points) {
        d.font = Font{family, points, true};
        return *this;
    }
    // The proportional gothic font.
    Row& gothic(double points, bool bold = true) {
        d.font = Font{kGothic, points, bold};
        return *this;
    }
    Row& hidden() {
        d.visible = false;
        return *this;
    }
    Row& disabled() {
        d.enabled = false;
        return *this;
    }
    Row& multiLine() {
        d.multiLine = true;
        return *this;
    }
    Row& imeOn() {
        d.imeOn = true;
        return *this;
    }
    Row& digits() {
        d.digits = true;
        return *this;
    }
    // A shipped picture; a screen reader hears the text it shows and hears it when it appears.
    Row& picture(const char* asset) {
        d.picture = asset;
        d.spoken = spokenTextOf(asset);
        d.announced = !d.spoken.empty();
        return *this;
    }
    // A picture that tells nothing a screen reader should say (the title picture).
    Row& silentPicture(const char* asset) {
        d.picture = asset;
        return *this;
    }
    // The label whose caption names this control for a screen reader.
    Row& labelledBy(std::string label) {
        d.labelledBy = std::move(label);
        return *this;
    }
    // Announced to a screen reader when it appears and when its text changes.
    Row& announced() {
        d.announced = true;
        return *this;
    }
    Row& stoppedTimer(int interval) {
        d.interval = interval;
        d.enabled = false;
        return *this;
    }
    Row& hatch(Hatch h, Colour colour) {
        d.hatch = h;
        d.hatchColour = colour;
        return *this;
    }
    // A shape filled with its own ground colour.
    Row& shapeGround(Colour colour) {
        d.shapeGround = colour;
        return *this;
    }
    operator const ControlDesign&() const { return d; }
};

// A window's controls from rows and blocks of rows, bottom of the stacking order first:
// `w.controls = stacked(Row(...), block(...), Row(...));`
inline void appendRows(std::vector<ControlDesign>& out, const Row& row) {
    out.push_back(row.d);
}
template <std::size_t N>
void appendRows(std::vector<ControlDesign>& out, const std::array<Row, N>& block) {
    for (const Row& row : block)
        out.push_back(row.d);
}
template <typename... Parts> std::vector<ControlDesign> stacked(const Parts&... parts) {
    std::vector<ControlDesign> out;
    (appendRows(out, parts), ...);
    return out;
}

// Short names for the kinds, for tables of rows.
namespace rows {
inline constexpr auto Label = ControlKind::Label;
inline constexpr auto TextBox = ControlKind::TextBox;
inline constexpr auto Button = ControlKind::Button;
inline constexpr auto OptionButton = ControlKind::OptionButton;
inline constexpr auto ListBox = ControlKind::ListBox;
inline constexpr auto Image = ControlKind::Image;
inline constexpr auto Shape = ControlKind::Shape;
inline constexpr auto Timer = ControlKind::Timer;
} // namespace rows

} // namespace quiz::ui
