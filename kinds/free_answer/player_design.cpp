#include "kinds/free_answer/player_design.hpp"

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
using namespace free_answer_player;

constexpr const char* kIcon = ":icon_torema_32";

ui::WindowDesign buildPlayer() {
    using ui::kGothic;
    using ui::kPop;
    using ui::kRoundGothic;
    ui::WindowDesign w;
    w.name = "Form2";
    w.clientWidth = 6780;
    w.clientHeight = 6405;
    w.back = Colour::hex(0x008080);
    w.font = Font{kGothic, 9, true};
    w.icon = kIcon;
    w.controls = {
        Row(Shape, "Shape1", "", 0, 0, 6855, 6375).hatch(ui::Hatch::FallingRight, 0xE0E0E0),
        Row(Label, "Label13", "問題番号", 120, 600, 1335, 375)
            .border()
            .centred()
            .systemColours()
            .font(kRoundGothic, 14.25),
        Row(Label, questionNumber, "", 1560, 600, 735, 375)
            .border()
            .centred()
            .back(0xFFFFFF)
            .font(kGothic, 14.25)
            .labelledBy("Label13"),
        Row(Label, player::totalQuestions, "", 1800, 120, 495, 375)
            .border()
            .back(0xFFE0C0)
            .font(kGothic, 14.25)
            .hidden(),
        Row(Label, player::questionLimit, "", 2400, 120, 495, 375)
            .border()
            .back(0xFFE0C0)
            .font(kGothic, 14.25)
            .hidden(),
        Row(Label, player::askedCount, "0", 3120, 120, 615, 375)
            .border()
            .centred()
            .back(0xFFE0C0)
            .font(kGothic, 14.25)
            .labelledBy("Label16"),
        Row(Label, "Label16", "問中", 3840, 120, 735, 375)
            .transparent()
            .fore(0xFFFFFF)
            .font(kGothic, 14.25),
        Row(Label, player::correctCount, "0", 4680, 120, 615, 375)
            .border()
            .centred()
            .back(0xFFE0C0)
            .font(kGothic, 14.25)
            .labelledBy("Label8"),
        Row(Label, "Label8", "問正解", 5400, 120, 1095, 375)
            .transparent()
            .centred()
            .fore(0xFFFFFF)
            .font(kRoundGothic, 14.25),
        Row(Label, "Label10", "正解率", 3555, 600, 945, 285)
            .transparent()
            .centred()
            .autoSize()
            .fore(0xFFFFFF)
            .font(kRoundGothic, 14.25),
        Row(Label, player::rate, "0", 4680, 600, 615, 375)
            .border()
            .centred()
            .back(0xFFE0C0)
            .font(kGothic, 14.25)
            .labelledBy("Label10"),
        Row(Label, "Label12", "％", 5400, 600, 495, 375)
            .transparent()
            .centred()
            .fore(0xFFFFFF)
            .font(kGothic, 14.25),
        Row(Label, "Label15", "問題", 480, 1320, 735, 375)
            .border()
            .centred()
            .systemColours()
            .font(kRoundGothic, 14.25),
        Row(Label, player::question, "", 1560, 1080, 4335, 855)
            .border()
            .back(0xFFFFFF)
            .font(kGothic, 11.25)
            .labelledBy("Label15"),
        Row(Image, player::rightPicture, "", 2400, 2040, 1935, 705).picture(":seikai").hidden(),
        Row(Image, player::wrongPicture, "", 2160, 2040, 2355, 645).picture(":fusei").hidden(),
        // The countdown lies in front of the two answer pictures.
        Row(Label, player::countdown, "", 2040, 2160, 2535, 495)
            .border()
            .centred()
            .back(0xC0FFFF)
            .fore(0x404040)
            .font(kPop, 20.25)
            .hidden()
            .announced(),
        Row(Label, correctCaption, "正解", 480, 2760, 735, 375)
            .border()
            .centred()
            .back(0xFFC0C0)
            .systemFore()
            .font(kRoundGothic, 14.25),
        Row(Label, correctAnswer, "", 1560, 2760, 5055, 345)
            .border()
            .back(0xFFC0C0)
            .font(kGothic, 9)
            .hidden()
            .labelledBy(std::string(correctCaption).c_str()),
        Row(Label, "Label14", "解答", 480, 3240, 735, 375)
            .border()
            .centred()
            .systemColours()
            .font(kRoundGothic, 14.25),
        Row(TextBox, answerBox, "", 1560, 3240, 4215, 400)
            .font(kGothic, 11.25)
            .imeOn()
            .labelledBy("Label14"),
        Row(Button, inputModeButton, "英数", 5880, 3240, 735, 495)
            .back(0xE0E0E0)
            .font(kRoundGothic, 9),
        Row(Button, player::ask, "出題", 1800, 3840, 855, 495)
            .back(0x00C0C0)
            .font(kRoundGothic, 11.25),
        Row(Label, "Label17", "解説", 480, 4680, 735, 375)
            .border()
            .centred()
            .systemColours()
            .font(kRoundGothic, 14.25),
        Row(Label, explanation, "", 1560, 4440, 4935, 735)
            .border()
            .back(0xFFFFFF)
            .font(kGothic, 11.25)
            .labelledBy("Label17"),
        Row(TextBox, acceptedAnswer1, "", 4680, 2400, 1695, 330).font(kGothic, 11.25).hidden(),
        Row(TextBox, acceptedAnswer2, "", 4680, 3720, 1695, 330).font(kGothic, 11.25).hidden(),
        Row(TextBox, acceptedAnswer3, "", 4680, 4080, 1695, 330).font(kGothic, 11.25).hidden(),
        Row(Image, player::picture, "", 2760, 4080, 3615, 2055).hidden(),
        Row(Image, player::perfectPicture, "", 1200, 5400, 4560, 885)
            .border()
            .picture(":perfect")
            .hidden(),
        Row(Image, player::goodPicture, "", 1200, 5280, 4575, 930)
            .border()
            .picture(":taihen")
            .hidden(),
        Row(Image, player::endPicture, "", 1320, 5400, 4335, 750)
            .border()
            .picture(":syuryo")
            .hidden(),
        Row(Timer, player::countdownTimer, "", 0, 0, 0, 0).stoppedTimer(1000),
        // Background helpers: the colour text, the one-shot start-up timer, the wallpaper tile.
        Row(TextBox, colourBox, "", 0, 0, 0, 0).hidden(),
        Row(Timer, startupTimer, "", 0, 0, 0, 0).stoppedTimer(1),
        Row(Image, player::wallpaperTile, "", 0, 0, 2100, 720).picture(":wall_torema").hidden(),
    };
    w.focusOrder = {answerBox, player::ask, inputModeButton};
    w.menu = playerMenu(ProgramId::Torema);
    return w;
}

ui::WindowDesign buildPictureWindow() {
    ui::WindowDesign w;
    w.name = "Form5";
    w.caption = "Picture";
    w.clientWidth = 3840;
    w.clientHeight = 3795;
    w.left = 7875;
    w.top = 1800;
    w.back = Colour::hex(0x000000);
    w.sizable = true;
    w.icon = kIcon;
    return w;
}

} // namespace

const ui::WindowDesign& freeAnswerPlayerDesign() {
    static const ui::WindowDesign design = buildPlayer();
    return design;
}

const ui::WindowDesign& pictureWindowDesign() {
    static const ui::WindowDesign design = buildPictureWindow();
    return design;
}

} // namespace quiz
