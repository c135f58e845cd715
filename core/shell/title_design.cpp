/*
 * Builds the title window's design for one program. The program's entry in a small table of looks
 * supplies the caption, the height and the colours, and the layout that all three programs share
 * is written once around it. Each call returns a fresh design by value.
 */
#include "core/shell/title_design.hpp"

#include "core/window/design_row.hpp"

#include <string>

namespace quiz {
namespace {

using ui::Colour;
using ui::ControlKind;

// What sets the title windows of the programs apart.
struct TitleLook {
    ProgramId program;
    const char* caption;
    int clientHeight;
    int shapeHeight;
    Colour background;
    Colour hatch;
    Colour makeButton;  // "問題作成"
    Colour startButton; // "スタート"
    bool startFocusedFirst;
};

using namespace palette;
constexpr TitleLook kLooks[] = {
    {ProgramId::Torema, "torema", 5985, 6135, darkCyan, paleYellow, lightBlue, paleGreen, true},
    {ProgramId::Sorena, "nobuta", 5925, 5895, paleYellow, black, paleGreen, lightYellow, false},
    {ProgramId::Nobuta, "nobuta", 5835, 6135, red, peach, paleGreen, lightYellow, false},
};

// Linear search by program. An id with no entry gets the first look, so a valid reference is
// always returned.
const TitleLook& lookOf(ProgramId id) {
    for (const TitleLook& look : kLooks)
        if (look.program == id)
            return look;
    return kLooks[0];
}

// The two buttons over the picture.
ui::Row titleButton(ui::ControlId name, const char* caption, int top, Colour colour) {
    // Both buttons share the left edge, the width and the height; only the top differs. At 2040
    // and 3000 twips, the make button sits above the start button.
    ui::Row r(ControlKind::Button, name, caption, 2520, top, 1695, 615);
    r.back(colour).font(ui::kRoundGothic, 14.25);
    return r;
}

} // namespace

ui::WindowDesign titleDesign(ProgramId id) {
    const TitleLook& look = lookOf(id);
    ui::WindowDesign w;
    w.name = "Form4";
    w.caption = look.caption;
    w.clientWidth = 6780;
    w.clientHeight = look.clientHeight;
    w.back = look.background;
    w.icon = ":icon_" + std::string(programName(id)) + "_32";
    // Bottom to top: the hatched ground, the picture, the buttons over the picture.
    w.controls = {
        ui::Row(ControlKind::Shape, "Shape1", "", 0, 0, 6855, look.shapeHeight)
            .hatch(ui::Hatch::DiagonalCross, look.hatch)
            .shapeGround(look.background),
        ui::Row(ControlKind::Image, "Image1", "", 1440, 840, 3840, 3840).silentPicture(":title"),
        titleButton(title::make, "問題作成", 2040, look.makeButton),
        titleButton(title::start, "スタート", 3000, look.startButton),
    };
    // The first name in the focus order takes the focus when the window opens. For Torema the
    // start button is focused first; for the other two programs the make button is.
    if (look.startFocusedFirst)
        w.focusOrder = {title::start, title::make};
    else
        w.focusOrder = {title::make, title::start};
    return w;
}

} // namespace quiz
