/*
 * Builds torema's player window and its picture window as static designs; each is made on its
 * first call and then shared. The player window stacks its controls over a hatched background
 * shape. FreeAnswerKind reaches these controls through the same control ids. The picture window
 * names the player window as the one it sits beside.
 */
#include "kinds/free_answer/player_design.hpp"

#include "core/run/menu_design.hpp"

#include "core/window/design_row.hpp"

#include <string>

namespace quiz {
namespace {

using ui::Colour;

using ui::Row;
using namespace ui::rows;
using namespace free_answer_player;

// The same icon is used by both windows.
constexpr const char* kIcon = ":icon_torema_32";

ui::WindowDesign buildPlayer() {
    using ui::kGothic;
    using ui::kRoundGothic;
    using namespace player_rows;
    ui::WindowDesign w = playerWindow(kIcon, 6780, 6405, 9);
    // The answer box starts with Japanese input on while its button reads "英数", as
    // kOpeningAnswerInput expects. The accepted-answer boxes and the picture are hidden rows that
    // the kind writes into, and the correct answer stays hidden until revealAnswer makes it
    // visible.
    w.controls = ui::stacked(
        Row(Shape, "Shape1", "", 0, 0, 6855, 6375)
            .hatch(ui::Hatch::FallingRight, palette::lightGrey),
        caption("Label13", "問題番号", 120, 600, 1335, 375),
        panel(questionNumber, 1560, 600, 735, 375, 14.25, "Label13").centred(),
        hiddenNumber(player::totalQuestions, 1800, 120),
        hiddenNumber(player::questionLimit, 2400, 120),
        counter(player::askedCount, 3120, 120, "Label16"),
        Row(Label, "Label16", "問中", 3840, 120, 735, 375)
            .transparent()
            .fore(palette::white)
            .font(kGothic, 14.25),
        counter(player::correctCount, 4680, 120, "Label8"),
        counterCaption("Label8", "問正解", 5400, 120, 1095, 375),
        counterCaption("Label10", "正解率", 3555, 600, 945, 285).autoSize(),
        counter(player::rate, 4680, 600, "Label10"),
        counterCaption("Label12", "％", 5400, 600, 495, 375).gothic(14.25),
        caption("Label15", "問題", 480, 1320, 735, 375),
        panel(player::question, 1560, 1080, 4335, 855, 11.25, "Label15"),
        answerPictures(2400, 2040, 2160, 2040, 2040, 2160),
        caption(correctCaption, "正解", 480, 2760, 735, 375).back(palette::pink),
        Row(Label, correctAnswer, "", 1560, 2760, 5055, 345)
            .border()
            .back(palette::pink)
            .font(kGothic, 9)
            .hidden()
            .labelledBy(correctCaption),
        caption("Label14", "解答", 480, 3240, 735, 375),
        Row(TextBox, answerBox, "", 1560, 3240, 4215, 400)
            .font(kGothic, 11.25)
            .imeOn()
            .labelledBy("Label14"),
        Row(Button, inputModeButton, "英数", 5880, 3240, 735, 495)
            .back(palette::lightGrey)
            .font(kRoundGothic, 9),
        Row(Button, player::ask, "出題", 1800, 3840, 855, 495)
            .back(palette::darkCyan)
            .font(kRoundGothic, 11.25),
        caption("Label17", "解説", 480, 4680, 735, 375),
        panel(explanation, 1560, 4440, 4935, 735, 11.25, "Label17"),
        Row(TextBox, acceptedAnswer1, "", 4680, 2400, 1695, 330).font(kGothic, 11.25).hidden(),
        Row(TextBox, acceptedAnswer2, "", 4680, 3720, 1695, 330).font(kGothic, 11.25).hidden(),
        Row(TextBox, acceptedAnswer3, "", 4680, 4080, 1695, 330).font(kGothic, 11.25).hidden(),
        Row(Image, player::picture, "", 2760, 4080, 3615, 2055).hidden(),
        endPictures(5400, 5280, 5400), countdownTimer(),
        backgroundHelpers(controls, ":wall_torema", 2100, 720));
    // Focus order starts at the answer box; Enter there moves focus on to the ask button through
    // onKeyPress.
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
    // This reads the player design's name, so the player design is built first if it has not been
    // built yet.
    w.beside = freeAnswerPlayerDesign().name;
    w.back = palette::black;
    w.sizable = true;
    w.icon = kIcon;
    return w;
}

} // namespace

const ui::WindowDesign& freeAnswerPlayerDesign() {
    // A function-local static is built once on its first call; the language makes that
    // initialisation thread-safe, and the reference stays valid for the rest of the program.
    static const ui::WindowDesign design = buildPlayer();
    return design;
}

const ui::WindowDesign& pictureWindowDesign() {
    // Built the same way, once and on first call.
    static const ui::WindowDesign design = buildPictureWindow();
    return design;
}

} // namespace quiz
