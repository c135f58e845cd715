#include "core/shell/title_design.hpp"

#include <cstdint>
#include <string>

namespace quiz {
namespace {

using ui::Colour;
using ui::ControlDesign;
using ui::ControlKind;

// What sets the title windows of the programs apart. Colours as #RRGGBB.
struct TitleLook {
    ProgramId program;
    const char* caption;
    int clientHeight;
    int shapeHeight;
    std::uint32_t background;
    std::uint32_t hatch;
    std::uint32_t makeButton;  // "問題作成"
    std::uint32_t startButton; // "スタート"
    bool startFocusedFirst;
};

constexpr TitleLook kLooks[] = {
    {ProgramId::Torema, "torema", 5985, 6135, 0x00C0C0, 0xFFFFC0, 0x8080FF, 0xC0FFC0, true},
    {ProgramId::Sorena, "nobuta", 5925, 5895, 0xFFFFC0, 0x000000, 0xC0FFC0, 0xFFFF80, false},
    {ProgramId::Nobuta, "nobuta", 5835, 6135, 0xFF0000, 0xFFE0C0, 0xC0FFC0, 0xFFFF80, false},
};

const TitleLook& lookOf(ProgramId id) {
    for (const TitleLook& look : kLooks)
        if (look.program == id)
            return look;
    return kLooks[0];
}

ControlDesign button(const char* name, const char* caption, int top, std::uint32_t back) {
    ControlDesign c;
    c.name = name;
    c.kind = ControlKind::Button;
    c.caption = caption;
    c.left = 2520;
    c.top = top;
    c.width = 1695;
    c.height = 615;
    c.back = Colour::hex(back);
    c.font = ui::Font{ui::kRoundGothic, 14.25, true};
    return c;
}

} // namespace

ui::WindowDesign titleDesign(ProgramId id) {
    const TitleLook& look = lookOf(id);
    ui::WindowDesign w;
    w.name = "Form4";
    w.caption = look.caption;
    w.clientWidth = 6780;
    w.clientHeight = look.clientHeight;
    w.back = Colour::hex(look.background);
    w.icon = ":icon_" + std::string(programName(id)) + "_32";

    ControlDesign shape;
    shape.name = "Shape1";
    shape.kind = ControlKind::Shape;
    shape.width = 6855;
    shape.height = look.shapeHeight;
    shape.hatch = ui::Hatch::DiagonalCross;
    shape.hatchColour = Colour::hex(look.hatch);
    shape.shapeGround = w.back;

    ControlDesign picture;
    picture.name = "Image1";
    picture.kind = ControlKind::Image;
    picture.left = 1440;
    picture.top = 840;
    picture.width = 3840;
    picture.height = 3840;
    picture.picture = ":title";

    // Bottom to top: the hatched ground, the picture, the buttons over the picture.
    w.controls = {shape, picture, button("Command1", "問題作成", 2040, look.makeButton),
                  button("Command2", "スタート", 3000, look.startButton)};
    if (look.startFocusedFirst)
        w.focusOrder = {"Command2", "Command1"};
    else
        w.focusOrder = {"Command1", "Command2"};
    return w;
}

} // namespace quiz
