/*
 * Checks the window designs of the three programs (torema, sorena and nobuta) for their title,
 * editor and player windows, plus torema's picture window. Ten DesignCase entries from allDesigns
 * drive the EveryDesign suite, and playerDesigns filters the three player windows out of them for
 * the PlayerDesign suite. The helpers layer, control and collectMenu read a WindowDesign's
 * controls and menu without changing them. Some tests build a ui::WindowState from a design, to
 * check that the state starts with as many controls and menu entries as the design has. The plain
 * TEST cases pin details that belong to one program or one kind of window.
 */
#include "core/records/program_files.hpp"
#include "core/run/menu_design.hpp"
#include "core/shell/title_design.hpp"
#include "core/window/state.hpp"
#include "kinds/free_answer/editor_design.hpp"
#include "kinds/free_answer/player_design.hpp"
#include "kinds/multiple_choice/editor_design.hpp"
#include "kinds/multiple_choice/player_design.hpp"
#include "kinds/true_false/editor_design.hpp"
#include "kinds/true_false/player_design.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace quiz {
namespace {

using ui::ControlDesign;
using ui::ControlKind;
using ui::WindowDesign;

// The enumerator order matters, because IconAndWindowNameMatchTheProgramAndRole uses a Role as an
// index into {"Form4", "Form1", "Form2", "Form5"}. Reordering or inserting values would shift
// every expected window name.
enum class Role { Title, Editor, Player, Picture };

struct DesignCase {
    // caseName uses this as the gtest parameter name. It must therefore be unique and use only
    // letters, digits and underscores.
    std::string label;
    // The cases are built once, when the suites are instantiated. So this pointer must stay valid
    // for the whole run, which is why title designs go through storedTitle.
    const WindowDesign* design;
    ProgramId program;
    Role role;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const DesignCase& d, std::ostream* os) {
    *os << d.label;
}

// titleDesign returns a design by value, so each title is kept in a function-local static. This
// gives allDesigns an address that outlives the call, and every call of allDesigns gets the same
// objects. Any id that is neither Torema nor Sorena yields the nobuta title.
const WindowDesign& storedTitle(ProgramId id) {
    static const WindowDesign torema = titleDesign(ProgramId::Torema);
    static const WindowDesign sorena = titleDesign(ProgramId::Sorena);
    static const WindowDesign nobuta = titleDesign(ProgramId::Nobuta);
    return id == ProgramId::Torema ? torema : id == ProgramId::Sorena ? sorena : nobuta;
}

// Only torema has a picture window here, so the Picture role appears once and the total is ten
// cases. This is called both by the EveryDesign instantiation and by playerDesigns.
std::vector<DesignCase> allDesigns() {
    return {
        {"toremaTitle", &storedTitle(ProgramId::Torema), ProgramId::Torema, Role::Title},
        {"sorenaTitle", &storedTitle(ProgramId::Sorena), ProgramId::Sorena, Role::Title},
        {"nobutaTitle", &storedTitle(ProgramId::Nobuta), ProgramId::Nobuta, Role::Title},
        {"toremaEditor", &freeAnswerEditorDesign(), ProgramId::Torema, Role::Editor},
        {"sorenaEditor", &trueFalseEditorDesign(), ProgramId::Sorena, Role::Editor},
        {"nobutaEditor", &multipleChoiceEditorDesign(), ProgramId::Nobuta, Role::Editor},
        {"toremaPlayer", &freeAnswerPlayerDesign(), ProgramId::Torema, Role::Player},
        {"sorenaPlayer", &trueFalsePlayerDesign(), ProgramId::Sorena, Role::Player},
        {"nobutaPlayer", &multipleChoicePlayerDesign(), ProgramId::Nobuta, Role::Player},
        {"toremaPicture", &pictureWindowDesign(), ProgramId::Torema, Role::Picture},
    };
}

// Position in the stacking order, bottom = 0; -1 when absent.
int layer(const WindowDesign& w, const std::string& name) {
    // A control's index in the controls vector is its stacking position, and the first control
    // with a matching name wins. The -1 for an absent control is below every real index, so
    // callers assert presence before comparing layers with EXPECT_GT.
    for (std::size_t i = 0; i < w.controls.size(); ++i)
        if (w.controls[i].name == name)
            return static_cast<int>(i);
    return -1;
}

// A missing name throws instead of returning null. gtest then reports a failure that names both
// the control and the window, rather than the test dereferencing a null pointer.
const ControlDesign& control(const WindowDesign& w, const std::string& name) {
    const ControlDesign* c = w.find(name);
    if (!c)
        throw std::out_of_range("no control " + name + " in " + w.name);
    return *c;
}

// Flattens the menu tree depth first, each parent before its children. The pointers point into
// items, so they are only valid while that menu vector lives.
void collectMenu(const std::vector<ui::MenuDesign>& items,
                 std::vector<const ui::MenuDesign*>& out) {
    for (const ui::MenuDesign& m : items) {
        out.push_back(&m);
        collectMenu(m.children, out);
    }
}

// --- checks over every window ---------------------------------------------------------------

class EveryDesign : public testing::TestWithParam<DesignCase> {};

// insert(...).second is false when the name is already in the set, so each repeated name fails
// once.
TEST_P(EveryDesign, ControlNamesAreUnique) {
    std::set<std::string> seen;
    for (const ControlDesign& c : GetParam().design->controls)
        EXPECT_TRUE(seen.insert(c.name).second) << "twice: " << c.name;
}

// The test collects names in a set to catch repeats in the focus order. It uses ASSERT_NE because
// c is dereferenced just below, so a missing control stops this test before any null access.
TEST_P(EveryDesign, FocusOrderNamesExistOnceAndCanTakeFocus) {
    const WindowDesign& w = *GetParam().design;
    std::set<std::string> seen;
    for (const std::string& name : w.focusOrder) {
        EXPECT_TRUE(seen.insert(name).second) << "twice in focus order: " << name;
        const ControlDesign* c = w.find(name);
        ASSERT_NE(c, nullptr) << "focus order names a missing control: " << name;
        EXPECT_TRUE(c->kind == ControlKind::TextBox || c->kind == ControlKind::Button ||
                    c->kind == ControlKind::OptionButton || c->kind == ControlKind::ListBox)
            << name << " cannot take the focus";
        EXPECT_TRUE(c->visible) << name;
    }
}

// Each timer must be disabled in the design and still have a positive interval, ready for when it
// is started.
TEST_P(EveryDesign, TimersStartStopped) {
    for (const ControlDesign& c : GetParam().design->controls)
        if (c.kind == ControlKind::Timer) {
            EXPECT_FALSE(c.enabled) << c.name;
            EXPECT_GT(c.interval, 0) << c.name;
        }
}

// Controls with an empty picture are skipped. Any other picture must be on an Image control and be
// one of the listed asset names.
TEST_P(EveryDesign, PicturesAreShippedAssetsOnImageBoxes) {
    const std::set<std::string> assets{":seikai",      ":fusei",       ":perfect",
                                       ":taihen",      ":syuryo",      ":title",
                                       ":wall_torema", ":wall_sorena", ":wall_nobuta"};
    for (const ControlDesign& c : GetParam().design->controls) {
        if (c.picture.empty())
            continue;
        EXPECT_EQ(c.kind, ControlKind::Image) << c.name;
        EXPECT_TRUE(assets.count(c.picture)) << c.name << " shows unknown " << c.picture;
    }
}

// For example, a program named "torema" expects the icon ":icon_torema_32". Only the Picture role
// is sizable.
TEST_P(EveryDesign, IconAndWindowNameMatchTheProgramAndRole) {
    const DesignCase& d = GetParam();
    EXPECT_EQ(d.design->icon, ":icon_" + std::string(programName(d.program)) + "_32");
    const char* expected[] = {"Form4", "Form1", "Form2", "Form5"};
    EXPECT_EQ(d.design->name, expected[static_cast<int>(d.role)]);
    EXPECT_EQ(d.design->sizable, d.role == Role::Picture);
}

// Because collectMenu flattens the tree, the counts 36 and 33 include every nested item. Per the
// comment below, torema's extra three are "判定" and its two items. Windows other than players must
// have no menu at all.
TEST_P(EveryDesign, OnlyPlayerWindowsHaveTheMenuOfTheirProgram) {
    const DesignCase& d = GetParam();
    if (d.role != Role::Player) {
        EXPECT_TRUE(d.design->menu.empty());
        return;
    }
    std::vector<const ui::MenuDesign*> items;
    collectMenu(d.design->menu, items);
    // "間違えた問題" in every program; torema also has "判定" with its two items.
    EXPECT_EQ(items.size(), d.program == ProgramId::Torema ? 36u : 33u);
    const std::string option = d.program == ProgramId::Torema ? "mnuoption" : "mnuop";
    EXPECT_TRUE(std::any_of(items.begin(), items.end(),
                            [&](const ui::MenuDesign* m) { return m->name == option; }));
}

// Every hatched shape must sit at index 0, so a design can hold at most one hatched shape.
// Unhatched shapes may lie anywhere.
TEST_P(EveryDesign, HatchedShapeLiesBeneathEverything) {
    const WindowDesign& w = *GetParam().design;
    for (std::size_t i = 0; i < w.controls.size(); ++i)
        if (w.controls[i].kind == ControlKind::Shape && w.controls[i].hatch != ui::Hatch::None) {
            EXPECT_EQ(i, 0u) << w.controls[i].name;
        }
}

// WindowState apparently keys controls by name, so equal sizes show that no two controls share a
// name and every control has a place in the z-order.
TEST_P(EveryDesign, WindowStateStartsFromTheDesign) {
    const WindowDesign& w = *GetParam().design;
    const ui::WindowState state(w);
    EXPECT_EQ(state.controls().size(), w.controls.size()); // duplicates would collapse
    EXPECT_EQ(state.zOrder().size(), w.controls.size());
}

std::string caseName(const testing::TestParamInfo<DesignCase>& info) {
    return info.param.label;
}

// The last argument makes the test output show each design's label instead of a number.
INSTANTIATE_TEST_SUITE_P(Designs, EveryDesign, testing::ValuesIn(allDesigns()), caseName);

// --- player windows -------------------------------------------------------------------------

std::vector<DesignCase> playerDesigns() {
    // Keeps only the Player role, which gives the three player windows, one per program.
    std::vector<DesignCase> v;
    for (const DesignCase& d : allDesigns())
        if (d.role == Role::Player)
            v.push_back(d);
    return v;
}

class PlayerDesign : public testing::TestWithParam<DesignCase> {};

// The window's font and every font a control sets for itself must both be bold. Controls without
// their own font are not checked individually.
TEST_P(PlayerDesign, EveryFontIsBold) {
    const WindowDesign& w = *GetParam().design;
    EXPECT_TRUE(w.font.bold);
    for (const ControlDesign& c : w.controls)
        if (c.font) {
            EXPECT_TRUE(c.font->bold) << c.name;
        }
}

// The two ASSERT_GE calls make sure both answer pictures exist. Otherwise a layer of -1 would let
// the countdown pass the EXPECT_GT checks trivially.
TEST_P(PlayerDesign, CountdownLiesInFrontOfTheAnswerPictures) {
    const WindowDesign& w = *GetParam().design;
    ASSERT_GE(layer(w, player::rightPicture), 0);
    ASSERT_GE(layer(w, player::wrongPicture), 0);
    EXPECT_GT(layer(w, player::countdown), layer(w, player::rightPicture));
    EXPECT_GT(layer(w, player::countdown), layer(w, player::wrongPicture));
    EXPECT_FALSE(control(w, player::countdown).visible);
}

// Every listed control must start invisible. The "出題" button must be enabled and appear in the
// focus order at index 1 for torema (after its answer box) and at index 0 otherwise.
TEST_P(PlayerDesign, ResultPicturesAndProbeLabelsStartHidden) {
    const WindowDesign& w = *GetParam().design;
    for (ui::ControlId name :
         {player::rightPicture, player::wrongPicture, player::perfectPicture, player::goodPicture,
          player::endPicture, player::totalQuestions, player::questionLimit})
        EXPECT_FALSE(control(w, name).visible) << name.name();
    EXPECT_EQ(control(w, player::ask).caption, "出題");
    EXPECT_TRUE(control(w, player::ask).enabled);
    // torema's answer box comes before the button in the focus order.
    const std::size_t askAt = GetParam().program == ProgramId::Torema ? 1 : 0;
    EXPECT_EQ(w.focusOrder.at(askAt), player::ask);
}

// Exactly allQuestions and showAnswerOff start checked, plus exactJudging for torema. The count
// check uses the same 36 and 33 as the flattened menu, so a duplicate name in the menu would show
// up as a smaller count.
TEST_P(PlayerDesign, MenuStartsWithAllQuestionsAndAnswersOff) {
    const bool torema = GetParam().program == ProgramId::Torema;
    const ui::WindowState state(*GetParam().design);
    // Duplicate names would collapse.
    EXPECT_EQ(state.menuChecks().size(), torema ? 36u : 33u);
    std::set<std::string> checked;
    for (const auto& [name, on] : state.menuChecks())
        if (on)
            checked.insert(name);
    std::set<std::string> expected{std::string(menu::allQuestions),
                                   std::string(menu::showAnswerOff)};
    if (torema)
        expected.insert(std::string(menu::exactJudging));
    EXPECT_EQ(checked, expected);
    // Only the review of missed questions waits for a finished run.
    for (const auto& [name, on] : state.menuChecks())
        EXPECT_EQ(state.menuEnabled(name), name != menu::reviewMissed) << name;
}

// The expected tile is chosen by program: torema gets 140 by 48 pixels, sorena 105 by 39 and
// nobuta 121 by 50. Each comes with that program's PlayerControls for the colour box and the
// startup timer.
TEST_P(PlayerDesign, WallpaperTileHasTheProgramsSize) {
    const DesignCase& d = GetParam();
    struct Tile {
        const char* picture;
        int width, height; // pixels
        PlayerControls controls;
    };
    const Tile tile = d.program == ProgramId::Torema
                          ? Tile{":wall_torema", 140, 48, free_answer_player::controls}
                      : d.program == ProgramId::Sorena
                          ? Tile{":wall_sorena", 105, 39, true_false_player::controls}
                          : Tile{":wall_nobuta", 121, 50, multiple_choice_player::controls};
    const ui::ControlId colourBox = tile.controls.colourBox;
    const ui::ControlId startTimer = tile.controls.startupTimer;
    const ui::WindowState state(*d.design);
    EXPECT_EQ(state[player::wallpaperTile].picture,
              (ui::Picture{tile.picture, tile.width, tile.height}));
    EXPECT_FALSE(state[player::wallpaperTile].visible);
    EXPECT_FALSE(state[colourBox].visible);
    EXPECT_EQ(control(*d.design, colourBox).kind, ControlKind::TextBox);
    // The startup timer's interval is 1, while the countdown timer's is 1000.
    EXPECT_EQ(control(*d.design, startTimer).interval, 1);
    EXPECT_EQ(control(*d.design, player::countdownTimer).interval, 1000);
}

INSTANTIATE_TEST_SUITE_P(Designs, PlayerDesign, testing::ValuesIn(playerDesigns()), caseName);

// Torema's focus order is exactly three controls, starting at the answer box, which opens with the
// input method on.
TEST(PlayerDesigns, ToremaAnswerBoxTakesTheFocusWithJapaneseInput) {
    const WindowDesign& w = freeAnswerPlayerDesign();
    EXPECT_EQ(w.focusOrder, (std::vector<std::string>{free_answer_player::answerBox, player::ask,
                                                      free_answer_player::inputModeButton}));
    EXPECT_TRUE(control(w, free_answer_player::answerBox).imeOn);
    EXPECT_EQ(control(w, free_answer_player::inputModeButton).caption, "英数");
    EXPECT_EQ(w.controls.front().name, "Shape1");
    // Kind state and the question picture are hidden; the correct answer waits to be revealed.
    for (ui::ControlId name :
         {free_answer_player::correctAnswer, free_answer_player::acceptedAnswer1,
          free_answer_player::acceptedAnswer2, free_answer_player::acceptedAnswer3,
          player::picture})
        EXPECT_FALSE(control(w, name).visible) << name.name();
    EXPECT_TRUE(control(w, player::picture).picture.empty());
}

// Case holds a reference, which works because both player design functions return references whose
// addresses are also taken in allDesigns. The question picture must lie above the explanation,
// start visible and have no picture set yet.
TEST(PlayerDesigns, QuestionPictureStartsOverTheExplanation) {
    struct Case {
        const WindowDesign& w;
        ui::ControlId explanation;
    };
    for (const Case& c :
         {Case{trueFalsePlayerDesign(), true_false_player::explanation},
          Case{multipleChoicePlayerDesign(), multiple_choice_player::explanation}}) {
        EXPECT_GT(layer(c.w, player::picture), layer(c.w, c.explanation)) << c.explanation.name();
        EXPECT_TRUE(control(c.w, player::picture).visible);
        EXPECT_TRUE(control(c.w, player::picture).picture.empty());
        EXPECT_EQ(c.w.focusOrder.front(), player::ask);
    }
}

// Both answer buttons start disabled, with the captions "○" and "×". "Shape1" is the bottom
// control.
TEST(PlayerDesigns, SorenaAnswerButtonsWaitForTheFirstQuestion) {
    const WindowDesign& w = trueFalsePlayerDesign();
    EXPECT_FALSE(control(w, true_false_player::rightButton).enabled);
    EXPECT_FALSE(control(w, true_false_player::wrongButton).enabled);
    EXPECT_EQ(control(w, true_false_player::rightButton).caption, "○");
    EXPECT_EQ(control(w, true_false_player::wrongButton).caption, "×");
    EXPECT_EQ(w.controls.front().name, "Shape1");
}

// Here "Shape2" is the bottom control and "Shape1" has no hatch, which matches
// HatchedShapeLiesBeneathEverything. The choice numbers are captioned "1" to "3", and the correct
// choice starts hidden.
TEST(PlayerDesigns, NobutaChoiceRowsAndHatchedGround) {
    const WindowDesign& w = multipleChoicePlayerDesign();
    EXPECT_EQ(w.controls.front().name, "Shape2");
    EXPECT_EQ(control(w, "Shape1").hatch, ui::Hatch::None);
    EXPECT_EQ(control(w, multiple_choice_player::choiceNumbers[0]).caption, "1");
    EXPECT_EQ(control(w, multiple_choice_player::choiceNumbers[1]).caption, "2");
    EXPECT_EQ(control(w, multiple_choice_player::choiceNumbers[2]).caption, "3");
    EXPECT_EQ(control(w, multiple_choice_player::choiceList).kind, ControlKind::ListBox);
    EXPECT_FALSE(control(w, multiple_choice_player::correctChoice).visible);
}

// The picture window has no controls, the caption "Picture" and a black background.
TEST(PlayerDesigns, PictureWindowIsEmptyAndSizable) {
    const WindowDesign& w = pictureWindowDesign();
    EXPECT_TRUE(w.controls.empty());
    EXPECT_EQ(w.caption, "Picture");
    EXPECT_EQ(w.back, ui::Colour::hex(0x000000));
}

// --- the player menu ------------------------------------------------------------------------

TEST(PlayerMenuDesign, TreeShapeAndOptionName) {
    // For each program the menu bar has five top entries, with the option menu at index 3. Its
    // submenus are question limits (6 items), show answer (2) and answer time (7). Next is a
    // background submenu of 7 whose fifth entry, "mnurnd", has two items. The fifth question
    // limit's caption is the full-width "１００問".
    for (ProgramId id : {ProgramId::Torema, ProgramId::Sorena, ProgramId::Nobuta}) {
        const std::vector<ui::MenuDesign> bar = playerMenu(id);
        std::vector<std::string> top;
        for (const ui::MenuDesign& m : bar)
            top.push_back(m.name);
        const std::string option = id == ProgramId::Torema ? "mnuoption" : "mnuop";
        EXPECT_EQ(top, (std::vector<std::string>{menu::restart, menu::reviewMissed, menu::make,
                                                 option, menu::end}));
        const ui::MenuDesign& options = bar.at(3);
        // torema alone has the judging of typed answers, as the options' last submenu.
        ASSERT_EQ(options.children.size(), id == ProgramId::Torema ? 5u : 4u);
        EXPECT_EQ(options.children[0].children.size(), 6u); // question limits
        EXPECT_EQ(options.children[1].children.size(), 2u); // show answer
        EXPECT_EQ(options.children[2].children.size(), 7u); // answer time
        const ui::MenuDesign& background = options.children[3];
        ASSERT_EQ(background.children.size(), 7u);
        EXPECT_EQ(background.children[4].name, "mnurnd");
        EXPECT_EQ(background.children[4].children.size(), 2u);
        EXPECT_EQ(options.children[0].children[4].caption, "１００問");
    }
}

// --- title windows --------------------------------------------------------------------------

TEST(TitleDesign, DifferencesBetweenPrograms) {
    // The expected values per program are the caption, client height, height of the hatched shape
    // and first focus. Sorena expects the caption "nobuta", exactly as written here.
    struct Case {
        ProgramId id;
        const char* caption;
        int height;
        int shapeHeight;
        ui::ControlId firstFocus;
    };
    // Sorena's shape (5895) is shorter than its client height (5925), while the other two shapes
    // (6135) are taller than theirs. This is what the final check below relies on.
    for (const Case& c : {Case{ProgramId::Torema, "torema", 5985, 6135, title::start},
                          Case{ProgramId::Sorena, "nobuta", 5925, 5895, title::make},
                          Case{ProgramId::Nobuta, "nobuta", 5835, 6135, title::make}}) {
        const WindowDesign w = titleDesign(c.id);
        SCOPED_TRACE(std::string(programName(c.id)));
        EXPECT_EQ(w.caption, c.caption);
        EXPECT_EQ(w.clientWidth, 6780);
        EXPECT_EQ(w.clientHeight, c.height);
        const ControlDesign& shape = control(w, "Shape1");
        EXPECT_EQ(shape.height, c.shapeHeight);
        EXPECT_EQ(shape.hatch, ui::Hatch::DiagonalCross);
        EXPECT_EQ(shape.shapeGround, std::optional<ui::Colour>(w.back));
        EXPECT_EQ(w.focusOrder.front(), c.firstFocus);
        EXPECT_EQ(w.focusOrder.size(), 2u);
        // The buttons lie over the title picture.
        EXPECT_GT(layer(w, title::make), layer(w, "Image1"));
        EXPECT_GT(layer(w, title::start), layer(w, "Image1"));
        EXPECT_EQ(control(w, title::make).caption, "問題作成");
        EXPECT_EQ(control(w, title::start).caption, "スタート");
    }
    // Only sorena's hatch shows its bottom edge inside the client area.
    const WindowDesign sorena = titleDesign(ProgramId::Sorena);
    EXPECT_LT(control(sorena, "Shape1").height, sorena.clientHeight);
}

// --- editors --------------------------------------------------------------------------------

TEST(EditorDesigns, NumberBoxTakesTheFocusWithDirectInput) {
    // In all three editors the number box gets the focus first with the input method off. The
    // question box is multi-line with the input method on.
    struct Case {
        const WindowDesign* w;
        ui::ControlId questionBox;
    };
    for (const Case& c :
         {Case{&freeAnswerEditorDesign(), free_answer_editor::questionBox},
          Case{&trueFalseEditorDesign(), true_false_editor::questionBox},
          Case{&multipleChoiceEditorDesign(), multiple_choice_editor::questionBox}}) {
        const WindowDesign* w = c.w;
        SCOPED_TRACE(w->icon);
        EXPECT_EQ(w->caption, "問題作成");
        EXPECT_EQ(w->focusOrder.front(), editor::numberBox);
        EXPECT_FALSE(control(*w, editor::numberBox).imeOn);
        EXPECT_TRUE(control(*w, c.questionBox).imeOn);
        EXPECT_TRUE(control(*w, c.questionBox).multiLine);
        EXPECT_EQ(control(*w, editor::finish).caption, "作成終了");
    }
}

// Each "全角" button is paired with the box it serves. Each button has no font of its own, so it
// uses the window's font, and each box opens with the input method on.
TEST(EditorDesigns, ToremaInputModeButtonsMatchTheirBoxes) {
    const WindowDesign& w = freeAnswerEditorDesign();
    using namespace free_answer_editor;
    for (const auto& [button, box] :
         {std::pair{questionMode, questionBox}, std::pair{answer1Mode, answer1Box},
          std::pair{answer2Mode, answer2Box}, std::pair{answer3Mode, answer3Box}}) {
        EXPECT_EQ(control(w, button).caption, "全角") << button.name();
        // The window's font.
        EXPECT_FALSE(control(w, button).font.has_value()) << button.name();
        EXPECT_TRUE(control(w, box).imeOn) << box.name();
    }
    EXPECT_FALSE(control(w, probeBox).visible);
}

// The two answer options are OptionButtons with empty captions. The labels "Label2(1)" and
// "Label2(2)" carry the "○" and "×" beside them.
TEST(EditorDesigns, SorenaAnswerIsAPairOfOptionButtons) {
    const WindowDesign& w = trueFalseEditorDesign();
    for (ui::ControlId name : {true_false_editor::rightOption, true_false_editor::wrongOption}) {
        EXPECT_EQ(control(w, name).kind, ControlKind::OptionButton) << name.name();
        EXPECT_TRUE(control(w, name).caption.empty()) << name.name();
    }
    EXPECT_EQ(control(w, "Label2(1)").caption, "○");
    EXPECT_EQ(control(w, "Label2(2)").caption, "×");
    EXPECT_FALSE(control(w, true_false_editor::probeBox).visible);
}

} // namespace
} // namespace quiz
