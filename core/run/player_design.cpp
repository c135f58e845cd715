/*
 * Builds the rows of the player window's control tables, and the window itself, from a few shared
 * shapes. Each builder constructs a ui::Row from kind, name, text, position and size, chains style
 * setters on it and returns it by value; the array builders group rows that the programs place
 * together. Names that differ between programs come from the PlayerControls passed in, the rest
 * from the player namespace. A panel or counter is named for a screen reader by the name of its
 * caption row, so sharedUpperRows must keep those pairs of strings equal.
 */
#include "core/run/player_design.hpp"

#include <utility>

namespace quiz::player_rows {

using ui::ControlKind;
using ui::kGothic;
using ui::kPop;
using ui::kRoundGothic;
using ui::Row;

// No caption is set here; the window takes bold Gothic of the given size and a teal ground.
ui::WindowDesign playerWindow(const char* icon, int width, int height, double points) {
    ui::WindowDesign w;
    w.name = "Form2";
    w.clientWidth = width;
    w.clientHeight = height;
    w.back = palette::teal;
    w.font = ui::Font{kGothic, points, true};
    w.icon = icon;
    return w;
}

// Boxed, centred and in system colours; a later setter such as back() can still change the ground,
// as the 正解 caption does.
Row caption(std::string name, std::string text, int left, int top, int width, int height) {
    Row r(ControlKind::Label, std::move(name), std::move(text), left, top, width, height);
    r.border().centred().systemColours().font(kRoundGothic, 14.25);
    return r;
}

Row counterCaption(std::string name, std::string text, int left, int top, int width, int height) {
    Row r(ControlKind::Label, std::move(name), std::move(text), left, top, width, height);
    r.transparent().centred().fore(palette::white).font(kRoundGothic, 14.25);
    return r;
}

// The panel starts empty; the engine or the question kind writes its text.
Row panel(std::string name, int left, int top, int width, int height, double points,
          std::string caption) {
    Row r(ControlKind::Label, std::move(name), "", left, top, width, height);
    r.border().back(palette::white).font(kGothic, points).labelledBy(std::move(caption));
    return r;
}

// Every counter has the same size and starts at "0", the value a fresh run shows.
Row counter(ui::ControlId name, int left, int top, std::string caption) {
    Row r(ControlKind::Label, name, "0", left, top, 615, 375);
    r.border().centred().back(palette::peach).font(kGothic, 14.25);
    r.labelledBy(std::move(caption));
    return r;
}

// The number starts empty and hidden; refreshViews writes it.
Row hiddenNumber(ui::ControlId name, int left, int top) {
    Row r(ControlKind::Label, name, "", left, top, 495, 375);
    r.border().back(palette::peach).font(kGothic, 14.25).hidden();
    return r;
}

// The counters name their captions by the strings "Label5", "Label8" and "Label10", which must
// match the counterCaption rows below, as "Label14" and "Label16" must for the panels. The 正解
// caption gets its pink ground after caption's system colours, and the "％" caption switches to
// Gothic after counterCaption's round Gothic.
std::array<Row, 15> sharedUpperRows(const PlayerControls& c) {
    return {
        caption("Label16", "問題番号", 360, 720, 1335, 375),
        panel(c.questionNumber, 1800, 720, 615, 375, 14.25, "Label16").centred(),
        hiddenNumber(player::totalQuestions, 2160, 240),
        hiddenNumber(player::questionLimit, 2760, 240),
        counter(player::askedCount, 3360, 240, "Label5"),
        counterCaption("Label5", "問中", 4080, 240, 735, 375),
        counter(player::correctCount, 4920, 240, "Label8"),
        counterCaption("Label8", "問正解", 5640, 240, 1095, 375),
        counterCaption("Label10", "正解率", 3720, 720, 1095, 375),
        counter(player::rate, 4920, 720, "Label10"),
        counterCaption("Label12", "％", 5640, 720, 495, 375).gothic(14.25),
        caption("Label14", "問題", 960, 1440, 735, 375),
        panel(player::question, 1800, 1200, 4335, 975, 11.25, "Label14"),
        caption(c.correctCaption, "正解", 960, 2400, 735, 375).back(palette::pink),
        panel(c.correctAnswer, 1800, 2400, 375, 375, 14.25, c.correctCaption).centred(),
    };
}

// Only the positions vary between programs; the sizes and the pictures are fixed, and all three
// rows start hidden until an answer or the countdown shows them.
std::array<Row, 3> answerPictures(int rightLeft, int rightTop, int wrongLeft, int wrongTop,
                                  int countdownLeft, int countdownTop) {
    Row right(ControlKind::Image, player::rightPicture, "", rightLeft, rightTop, 1935, 705);
    right.picture(":seikai").hidden();
    Row wrong(ControlKind::Image, player::wrongPicture, "", wrongLeft, wrongTop, 2355, 645);
    wrong.picture(":fusei").hidden();
    Row countdown(ControlKind::Label, player::countdown, "", countdownLeft, countdownTop, 2535,
                  495);
    // Hidden at the start; countdownTick makes it visible on the first tick.
    countdown.border()
        .centred()
        .back(palette::paleCyan)
        .fore(palette::darkGrey)
        .font(kPop, 20.25)
        .hidden();
    countdown.announced();
    return {right, wrong, countdown};
}

// The left edges are fixed; only the tops vary between programs.
std::array<Row, 3> endPictures(int perfectTop, int goodTop, int endTop) {
    Row perfect(ControlKind::Image, player::perfectPicture, "", 1200, perfectTop, 4560, 885);
    Row good(ControlKind::Image, player::goodPicture, "", 1200, goodTop, 4575, 930);
    Row end(ControlKind::Image, player::endPicture, "", 1320, endTop, 4335, 750);
    perfect.border().picture(":perfect").hidden();
    good.border().picture(":taihen").hidden();
    end.border().picture(":syuryo").hidden();
    return {perfect, good, end};
}

// Interval 1000, so one tick per second; it starts stopped, and startCountdown enables it only
// when there is an answer time.
Row countdownTimer() {
    Row r(ControlKind::Timer, player::countdownTimer, "", 0, 0, 0, 0);
    r.stoppedTimer(1000);
    return r;
}

// Timers and the colour box have no extent; only the tile takes the size the caller gives.
std::array<Row, 3> backgroundHelpers(const PlayerControls& controls, const char* wallpaper,
                                     int tileWidth, int tileHeight) {
    Row colour(ControlKind::TextBox, controls.colourBox, "", 0, 0, 0, 0);
    colour.hidden();
    Row timer(ControlKind::Timer, controls.startupTimer, "", 0, 0, 0, 0);
    // An interval of 1 makes the start-up timer fire almost at once once it is enabled.
    timer.stoppedTimer(1);
    Row tile(ControlKind::Image, player::wallpaperTile, "", 0, 0, tileWidth, tileHeight);
    tile.picture(wallpaper).hidden();
    return {colour, timer, tile};
}

} // namespace quiz::player_rows
