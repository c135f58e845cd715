#include "kinds/multiple_choice/player_design.hpp"

#include "core/run/menu_design.hpp"

#include "core/window/design_row.hpp"

#include <cstddef>
#include <string>

namespace quiz {
namespace {

using ui::Row;
using namespace ui::rows;
using namespace multiple_choice_player;

// The number 1, 2 or 3 beside row k of the list.
Row choiceNumber(std::size_t k, int top) {
    Row r(Label, choiceNumbers[k], std::to_string(k + 1), 1800, top, 255, 255);
    r.border().centred().back(palette::darkCyan).fore(palette::white);
    return r;
}

ui::WindowDesign build() {
    using ui::kGothic;
    using namespace player_rows;
    ui::WindowDesign w = playerWindow(":icon_nobuta_32", 6795, 6525, 9);
    w.controls = ui::stacked(
        Row(Shape, "Shape2", "", 0, -120, 6855, 6615)
            .hatch(ui::Hatch::RisingRight, palette::lightGrey),
        sharedUpperRows(controls), answerPictures(2520, 2250, 2520, 2280, 2400, 2350),
        caption("Label13", "選択肢", 600, 3120, 1095, 375), choiceNumber(0, 3000),
        choiceNumber(1, 3240), choiceNumber(2, 3480),
        Row(ListBox, choiceList, "", 2040, 3000, 3135, 735)
            .font(kGothic, 11.25)
            .labelledBy("Label13"),
        Row(Button, player::ask, "出題", 1920, 3840, 975, 495)
            .back(palette::paleYellow)
            .font(kGothic, 11.25),
        caption("Label18", "解説", 600, 4775, 1095, 375),
        panel(explanation, 1800, 4440, 4335, 975, 11.25, "Label18"),
        // The question picture starts over the explanation; a click on either lifts it.
        Row(Image, player::picture, "", 3840, 3840, 2500, 2500),
        Row(TextBox, correctChoice, "", 5280, 3480, 1095, 375).hidden(),
        endPictures(5520, 5520, 5520), countdownTimer(), Row(Shape, "Shape1", "", 0, 0, 6855, 6495),
        backgroundHelpers(controls, ":wall_nobuta", 1815, 750));
    w.focusOrder = {player::ask, choiceList};
    // Enter or Space in the list answers with the highlighted choice; 1, 2 and 3 answer with
    // the rows the labels beside the list number.
    for (int key : {13, 32})
        w.keys.push_back({key, choiceList, -1, {choiceList}});
    for (int row = 0; row < 3; ++row)
        w.keys.push_back({'1' + row, choiceList, row, {}});
    w.menu = playerMenu(ProgramId::Nobuta);
    return w;
}

} // namespace

const ui::WindowDesign& multipleChoicePlayerDesign() {
    static const ui::WindowDesign design = build();
    return design;
}

} // namespace quiz
