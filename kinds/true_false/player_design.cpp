#include "kinds/true_false/player_design.hpp"

#include "core/run/menu_design.hpp"

#include "core/window/design_row.hpp"

#include <string>

namespace quiz {
namespace {

using ui::Row;
using namespace ui::rows;

ui::WindowDesign build() {
    using ui::kGothic;
    using namespace true_false_player;
    using namespace player_rows;
    ui::WindowDesign w = playerWindow(":icon_sorena_32", 6780, 6405, 14.25);
    w.controls = ui::stacked(
        Row(Shape, "Shape1", "", 0, 0, 6855, 6735)
            .hatch(ui::Hatch::RisingRight, palette::lightGrey),
        sharedUpperRows(controls), answerPictures(2760, 2280, 2520, 2280, 2400, 2400),
        Row(Button, player::ask, "出題", 840, 3120, 975, 495)
            .back(palette::paleYellow)
            .font(kGothic, 11.25),
        Row(Button, rightButton, "○", 2400, 3120, 1095, 615)
            .back(palette::pink)
            .font(kGothic, 26.25)
            .disabled(),
        Row(Button, wrongButton, "×", 3960, 3120, 1095, 585)
            .back(palette::lightGrey)
            .font(kGothic, 27.75)
            .disabled(),
        caption("Label13", "解説", 960, 4080, 735, 375),
        panel(explanation, 1800, 3840, 4335, 975, 11.25, "Label13"),
        // The question picture starts over the explanation; a click on either lifts it.
        Row(Image, player::picture, "", 3840, 3840, 2500, 2500), endPictures(5160, 5160, 5280),
        countdownTimer(), backgroundHelpers(controls, ":wall_sorena", 1575, 585));
    w.focusOrder = {player::ask, rightButton, wrongButton};
    // Besides Enter and Space on the focused button: O or 1 answers ○, X or 2 answers ×.
    for (int key : {'o', 'O', '1'})
        w.keys.push_back({key, rightButton, -1, {}});
    for (int key : {'x', 'X', '2'})
        w.keys.push_back({key, wrongButton, -1, {}});
    w.menu = playerMenu(ProgramId::Sorena);
    return w;
}

} // namespace

const ui::WindowDesign& trueFalsePlayerDesign() {
    static const ui::WindowDesign design = build();
    return design;
}

} // namespace quiz
