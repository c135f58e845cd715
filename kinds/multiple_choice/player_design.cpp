#include "kinds/multiple_choice/player_design.hpp"

#include "core/run/menu_design.hpp"

#include "core/window/design_row.hpp"

#include <cstdint>
#include <string>
#include <utility>

namespace quiz {
namespace {

using ui::Colour;
using ui::Font;

using ui::Row;
using namespace ui::rows;
using namespace multiple_choice_player;

ui::WindowDesign build() {
    using ui::kGothic;
    using ui::kPop;
    using ui::kRoundGothic;
    ui::WindowDesign w;
    w.name = "Form2";
    w.clientWidth = 6795;
    w.clientHeight = 6525;
    w.back = Colour::hex(0x008080);
    w.font = Font{kGothic, 9, true};
    w.icon = ":icon_nobuta_32";
    // Controls without a font of their own use the window's font.
    w.controls = {
        Row(Shape, "Shape2", "", 0, -120, 6855, 6615).hatch(ui::Hatch::RisingRight, 0xE0E0E0),
        Row(Label, "Label16", "問題番号", 360, 720, 1335, 375)
            .border()
            .centred()
            .systemColours()
            .font(kRoundGothic, 14.25),
        Row(Label, questionNumber, "", 1800, 720, 615, 375)
            .border()
            .centred()
            .back(0xFFFFFF)
            .font(kGothic, 14.25)
            .labelledBy("Label16"),
        Row(Label, player::totalQuestions, "", 2160, 240, 495, 375)
            .border()
            .back(0xFFE0C0)
            .font(kGothic, 14.25)
            .hidden(),
        Row(Label, player::questionLimit, "", 2760, 240, 495, 375)
            .border()
            .back(0xFFE0C0)
            .font(kGothic, 14.25)
            .hidden(),
        Row(Label, player::askedCount, "0", 3360, 240, 615, 375)
            .border()
            .centred()
            .back(0xFFE0C0)
            .font(kGothic, 14.25)
            .labelledBy("Label5"),
        Row(Label, "Label5", "問中", 4080, 240, 735, 375)
            .transparent()
            .centred()
            .fore(0xFFFFFF)
            .font(kRoundGothic, 14.25),
        Row(Label, player::correctCount, "0", 4920, 240, 615, 375)
            .border()
            .centred()
            .back(0xFFE0C0)
            .font(kGothic, 14.25)
            .labelledBy("Label8"),
        Row(Label, "Label8", "問正解", 5640, 240, 1095, 375)
            .transparent()
            .centred()
            .fore(0xFFFFFF)
            .font(kRoundGothic, 14.25),
        Row(Label, "Label10", "正解率", 3720, 720, 1095, 375)
            .transparent()
            .centred()
            .fore(0xFFFFFF)
            .font(kRoundGothic, 14.25),
        Row(Label, player::rate, "0", 4920, 720, 615, 375)
            .border()
            .centred()
            .back(0xFFE0C0)
            .font(kGothic, 14.25)
            .labelledBy("Label10"),
        Row(Label, "Label12", "％", 5640, 720, 495, 375)
            .transparent()
            .centred()
            .fore(0xFFFFFF)
            .font(kGothic, 14.25),
        Row(Label, "Label14", "問題", 960, 1440, 735, 375)
            .border()
            .centred()
            .systemColours()
            .font(kRoundGothic, 14.25),
        Row(Label, player::question, "", 1800, 1200, 4335, 975)
            .border()
            .back(0xFFFFFF)
            .font(kGothic, 11.25)
            .labelledBy("Label14"),
        Row(Label, correctCaption, "正解", 960, 2400, 735, 375)
            .border()
            .centred()
            .back(0xFFC0C0)
            .systemFore()
            .font(kRoundGothic, 14.25),
        Row(Label, correctAnswer, "", 1800, 2400, 375, 375)
            .border()
            .centred()
            .back(0xFFFFFF)
            .font(kGothic, 14.25)
            .labelledBy("Label15"),
        Row(Image, player::rightPicture, "", 2520, 2250, 1935, 705).picture(":seikai").hidden(),
        Row(Image, player::wrongPicture, "", 2520, 2280, 2355, 645).picture(":fusei").hidden(),
        // The countdown lies in front of the two answer pictures.
        Row(Label, player::countdown, "", 2400, 2350, 2535, 495)
            .border()
            .centred()
            .back(0xC0FFFF)
            .fore(0x404040)
            .font(kPop, 20.25)
            .hidden()
            .announced(),
        Row(Label, "Label13", "選択肢", 600, 3120, 1095, 375)
            .border()
            .centred()
            .systemColours()
            .font(kRoundGothic, 14.25),
        Row(Label, choiceNumbers[0], "1", 1800, 3000, 255, 255)
            .border()
            .centred()
            .back(0x00C0C0)
            .fore(0xFFFFFF),
        Row(Label, choiceNumbers[1], "2", 1800, 3240, 255, 255)
            .border()
            .centred()
            .back(0x00C0C0)
            .fore(0xFFFFFF),
        Row(Label, choiceNumbers[2], "3", 1800, 3480, 255, 255)
            .border()
            .centred()
            .back(0x00C0C0)
            .fore(0xFFFFFF),
        Row(ListBox, choiceList, "", 2040, 3000, 3135, 735)
            .font(kGothic, 11.25)
            .labelledBy("Label13"),
        Row(Button, player::ask, "出題", 1920, 3840, 975, 495).back(0xFFFFC0).font(kGothic, 11.25),
        Row(Label, "Label18", "解説", 600, 4775, 1095, 375)
            .border()
            .centred()
            .systemColours()
            .font(kRoundGothic, 14.25),
        Row(Label, explanation, "", 1800, 4440, 4335, 975)
            .border()
            .back(0xFFFFFF)
            .font(kGothic, 11.25)
            .labelledBy("Label18"),
        // The question picture starts over the explanation; a click on either lifts it.
        Row(Image, player::picture, "", 3840, 3840, 2500, 2500),
        Row(TextBox, correctChoice, "", 5280, 3480, 1095, 375).hidden(),
        Row(Image, player::perfectPicture, "", 1200, 5520, 4560, 885)
            .border()
            .picture(":perfect")
            .hidden(),
        Row(Image, player::goodPicture, "", 1200, 5520, 4575, 930)
            .border()
            .picture(":taihen")
            .hidden(),
        Row(Image, player::endPicture, "", 1320, 5520, 4335, 750)
            .border()
            .picture(":syuryo")
            .hidden(),
        Row(Timer, player::countdownTimer, "", 0, 0, 0, 0).stoppedTimer(1000),
        Row(Shape, "Shape1", "", 0, 0, 6855, 6495),
        // Background helpers: the colour text, the one-shot start-up timer, the wallpaper tile.
        Row(TextBox, colourBox, "", 0, 0, 0, 0).hidden(),
        Row(Timer, startupTimer, "", 0, 0, 0, 0).stoppedTimer(1),
        Row(Image, player::wallpaperTile, "", 0, 0, 1815, 750).picture(":wall_nobuta").hidden(),
    };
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
