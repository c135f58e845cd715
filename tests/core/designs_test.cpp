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

enum class Role { Title, Editor, Player, Picture };

struct DesignCase {
    std::string label;
    const WindowDesign* design;
    ProgramId program;
    Role role;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const DesignCase& d, std::ostream* os) {
    *os << d.label;
}

const WindowDesign& storedTitle(ProgramId id) {
    static const WindowDesign torema = titleDesign(ProgramId::Torema);
    static const WindowDesign sorena = titleDesign(ProgramId::Sorena);
    static const WindowDesign nobuta = titleDesign(ProgramId::Nobuta);
    return id == ProgramId::Torema ? torema : id == ProgramId::Sorena ? sorena : nobuta;
}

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
    for (std::size_t i = 0; i < w.controls.size(); ++i)
        if (w.controls[i].name == name)
            return static_cast<int>(i);
    return -1;
}

const ControlDesign& control(const WindowDesign& w, const std::string& name) {
    const ControlDesign* c = w.find(name);
    if (!c)
        throw std::out_of_range("no control " + name + " in " + w.name);
    return *c;
}

void collectMenu(const std::vector<ui::MenuDesign>& items,
                 std::vector<const ui::MenuDesign*>& out) {
    for (const ui::MenuDesign& m : items) {
        out.push_back(&m);
        collectMenu(m.children, out);
    }
}

// --- checks over every window ---------------------------------------------------------------

class EveryDesign : public testing::TestWithParam<DesignCase> {};

TEST_P(EveryDesign, ControlNamesAreUnique) {
    std::set<std::string> seen;
    for (const ControlDesign& c : GetParam().design->controls)
        EXPECT_TRUE(seen.insert(c.name).second) << "twice: " << c.name;
}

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

TEST_P(EveryDesign, TimersStartStopped) {
    for (const ControlDesign& c : GetParam().design->controls)
        if (c.kind == ControlKind::Timer) {
            EXPECT_FALSE(c.enabled) << c.name;
            EXPECT_GT(c.interval, 0) << c.name;
        }
}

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

TEST_P(EveryDesign, IconAndWindowNameMatchTheProgramAndRole) {
    const DesignCase& d = GetParam();
    EXPECT_EQ(d.design->icon, ":icon_" + std::string(programName(d.program)) + "_32");
    const char* expected[] = {"Form4", "Form1", "Form2", "Form5"};
    EXPECT_EQ(d.design->name, expected[static_cast<int>(d.role)]);
    EXPECT_EQ(d.design->sizable, d.role == Role::Picture);
}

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

TEST_P(EveryDesign, HatchedShapeLiesBeneathEverything) {
    const WindowDesign& w = *GetParam().design;
    for (std::size_t i = 0; i < w.controls.size(); ++i)
        if (w.controls[i].kind == ControlKind::Shape && w.controls[i].hatch != ui::Hatch::None) {
            EXPECT_EQ(i, 0u) << w.controls[i].name;
        }
}

TEST_P(EveryDesign, WindowStateStartsFromTheDesign) {
    const WindowDesign& w = *GetParam().design;
    const ui::WindowState state(w);
    EXPECT_EQ(state.controls().size(), w.controls.size()); // duplicates would collapse
    EXPECT_EQ(state.zOrder().size(), w.controls.size());
}

std::string caseName(const testing::TestParamInfo<DesignCase>& info) {
    return info.param.label;
}

INSTANTIATE_TEST_SUITE_P(Designs, EveryDesign, testing::ValuesIn(allDesigns()), caseName);

// --- player windows -------------------------------------------------------------------------

std::vector<DesignCase> playerDesigns() {
    std::vector<DesignCase> v;
    for (const DesignCase& d : allDesigns())
        if (d.role == Role::Player)
            v.push_back(d);
    return v;
}

class PlayerDesign : public testing::TestWithParam<DesignCase> {};

TEST_P(PlayerDesign, EveryFontIsBold) {
    const WindowDesign& w = *GetParam().design;
    EXPECT_TRUE(w.font.bold);
    for (const ControlDesign& c : w.controls)
        if (c.font) {
            EXPECT_TRUE(c.font->bold) << c.name;
        }
}

TEST_P(PlayerDesign, CountdownLiesInFrontOfTheAnswerPictures) {
    const WindowDesign& w = *GetParam().design;
    ASSERT_GE(layer(w, "seikai"), 0);
    ASSERT_GE(layer(w, "fusei"), 0);
    EXPECT_GT(layer(w, "jikan"), layer(w, "seikai"));
    EXPECT_GT(layer(w, "jikan"), layer(w, "fusei"));
    EXPECT_FALSE(control(w, "jikan").visible);
}

TEST_P(PlayerDesign, ResultPicturesAndProbeLabelsStartHidden) {
    const WindowDesign& w = *GetParam().design;
    for (const char* name : {"seikai", "fusei", "perfect", "taihen", "syuryo", "monsu", "Label9"})
        EXPECT_FALSE(control(w, name).visible) << name;
    EXPECT_EQ(control(w, "Command1").caption, "出題");
    EXPECT_TRUE(control(w, "Command1").enabled);
    // torema's answer box comes before the button in the focus order.
    const std::size_t askAt = GetParam().program == ProgramId::Torema ? 1 : 0;
    EXPECT_EQ(w.focusOrder.at(askAt), "Command1");
}

TEST_P(PlayerDesign, MenuStartsWithAllQuestionsAndAnswersOff) {
    const bool torema = GetParam().program == ProgramId::Torema;
    const ui::WindowState state(*GetParam().design);
    // Duplicate names would collapse.
    EXPECT_EQ(state.menuChecks().size(), torema ? 36u : 33u);
    std::set<std::string> checked;
    for (const auto& [name, on] : state.menuChecks())
        if (on)
            checked.insert(name);
    std::set<std::string> expected{"mnuall", "mnuoff"};
    if (torema)
        expected.insert("mnugenmitsu"); // exact judging
    EXPECT_EQ(checked, expected);
    // Only the review of missed questions waits for a finished run.
    for (const auto& [name, on] : state.menuChecks())
        EXPECT_EQ(state.menuEnabled(name), name != "mnumiss") << name;
}

TEST_P(PlayerDesign, WallpaperTileHasTheProgramsSize) {
    const DesignCase& d = GetParam();
    struct Tile {
        const char* picture;
        int width, height; // pixels
        const char* colourBox;
        const char* startTimer;
    };
    const Tile tile =
        d.program == ProgramId::Torema   ? Tile{":wall_torema", 140, 48, "Text2", "Time3"}
        : d.program == ProgramId::Sorena ? Tile{":wall_sorena", 105, 39, "Text1", "Time1"}
                                         : Tile{":wall_nobuta", 121, 50, "Text1", "Time3"};
    const ui::WindowState state(*d.design);
    EXPECT_EQ(state["Image2"].picture, (ui::Picture{tile.picture, tile.width, tile.height}));
    EXPECT_FALSE(state["Image2"].visible);
    EXPECT_FALSE(state[tile.colourBox].visible);
    EXPECT_EQ(control(*d.design, tile.colourBox).kind, ControlKind::TextBox);
    EXPECT_EQ(control(*d.design, tile.startTimer).interval, 1);
    EXPECT_EQ(control(*d.design, "Timer1").interval, 1000);
}

INSTANTIATE_TEST_SUITE_P(Designs, PlayerDesign, testing::ValuesIn(playerDesigns()), caseName);

TEST(PlayerDesigns, ToremaAnswerBoxTakesTheFocusWithJapaneseInput) {
    const WindowDesign& w = freeAnswerPlayerDesign();
    EXPECT_EQ(w.focusOrder, (std::vector<std::string>{"Text1", "Command1", "Command2"}));
    EXPECT_TRUE(control(w, "Text1").imeOn);
    EXPECT_EQ(control(w, "Command2").caption, "英数");
    EXPECT_EQ(w.controls.front().name, "Shape1");
    // Kind state and the question picture are hidden; the correct answer waits to be revealed.
    for (const char* name : {"Label3", "Text3", "Text4", "Text5", "Image1"})
        EXPECT_FALSE(control(w, name).visible) << name;
    EXPECT_TRUE(control(w, "Image1").picture.empty());
}

TEST(PlayerDesigns, QuestionPictureStartsOverTheExplanation) {
    struct Case {
        const WindowDesign& w;
        const char* explanation;
    };
    for (const Case& c :
         {Case{trueFalsePlayerDesign(), "Label3"}, Case{multipleChoicePlayerDesign(), "Label17"}}) {
        EXPECT_GT(layer(c.w, "Image1"), layer(c.w, c.explanation)) << c.explanation;
        EXPECT_TRUE(control(c.w, "Image1").visible);
        EXPECT_TRUE(control(c.w, "Image1").picture.empty());
        EXPECT_EQ(c.w.focusOrder.front(), "Command1");
    }
}

TEST(PlayerDesigns, SorenaAnswerButtonsWaitForTheFirstQuestion) {
    const WindowDesign& w = trueFalsePlayerDesign();
    EXPECT_FALSE(control(w, "Command2").enabled);
    EXPECT_FALSE(control(w, "Command3").enabled);
    EXPECT_EQ(control(w, "Command2").caption, "○");
    EXPECT_EQ(control(w, "Command3").caption, "×");
    EXPECT_EQ(w.controls.front().name, "Shape1");
}

TEST(PlayerDesigns, NobutaChoiceRowsAndHatchedGround) {
    const WindowDesign& w = multipleChoicePlayerDesign();
    EXPECT_EQ(w.controls.front().name, "Shape2");
    EXPECT_EQ(control(w, "Shape1").hatch, ui::Hatch::None);
    EXPECT_EQ(control(w, "Label3(0)").caption, "1");
    EXPECT_EQ(control(w, "Label3(1)").caption, "2");
    EXPECT_EQ(control(w, "Label3(2)").caption, "3");
    EXPECT_EQ(control(w, "List1").kind, ControlKind::ListBox);
    EXPECT_FALSE(control(w, "atari").visible);
}

TEST(PlayerDesigns, PictureWindowIsEmptyAndSizable) {
    const WindowDesign& w = pictureWindowDesign();
    EXPECT_TRUE(w.controls.empty());
    EXPECT_EQ(w.caption, "Picture");
    EXPECT_EQ(w.back, ui::Colour::hex(0x000000));
}

// --- the player menu ------------------------------------------------------------------------

TEST(PlayerMenuDesign, TreeShapeAndOptionName) {
    for (ProgramId id : {ProgramId::Torema, ProgramId::Sorena, ProgramId::Nobuta}) {
        const std::vector<ui::MenuDesign> bar = playerMenu(id);
        std::vector<std::string> top;
        for (const ui::MenuDesign& m : bar)
            top.push_back(m.name);
        const std::string option = id == ProgramId::Torema ? "mnuoption" : "mnuop";
        EXPECT_EQ(top,
                  (std::vector<std::string>{"mnurestart", "mnumiss", "mnumake", option, "mnuend"}));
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
    struct Case {
        ProgramId id;
        const char* caption;
        int height;
        int shapeHeight;
        const char* firstFocus;
    };
    for (const Case& c : {Case{ProgramId::Torema, "torema", 5985, 6135, "Command2"},
                          Case{ProgramId::Sorena, "nobuta", 5925, 5895, "Command1"},
                          Case{ProgramId::Nobuta, "nobuta", 5835, 6135, "Command1"}}) {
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
        EXPECT_GT(layer(w, "Command1"), layer(w, "Image1"));
        EXPECT_GT(layer(w, "Command2"), layer(w, "Image1"));
        EXPECT_EQ(control(w, "Command1").caption, "問題作成");
        EXPECT_EQ(control(w, "Command2").caption, "スタート");
    }
    // Only sorena's hatch shows its bottom edge inside the client area.
    const WindowDesign sorena = titleDesign(ProgramId::Sorena);
    EXPECT_LT(control(sorena, "Shape1").height, sorena.clientHeight);
}

// --- editors --------------------------------------------------------------------------------

TEST(EditorDesigns, NumberBoxTakesTheFocusWithDirectInput) {
    for (const WindowDesign* w :
         {&freeAnswerEditorDesign(), &trueFalseEditorDesign(), &multipleChoiceEditorDesign()}) {
        SCOPED_TRACE(w->icon);
        EXPECT_EQ(w->caption, "問題作成");
        EXPECT_EQ(w->focusOrder.front(), "Text6");
        EXPECT_FALSE(control(*w, "Text6").imeOn);
        EXPECT_TRUE(control(*w, "Text1").imeOn);
        EXPECT_TRUE(control(*w, "Text1").multiLine);
        EXPECT_EQ(control(*w, "Command4").caption, "作成終了");
    }
}

TEST(EditorDesigns, ToremaInputModeButtonsMatchTheirBoxes) {
    const WindowDesign& w = freeAnswerEditorDesign();
    for (const auto& [button, box] :
         {std::pair{"Command6", "Text1"}, std::pair{"Command7", "Text2"},
          std::pair{"Command10", "Text9"}, std::pair{"Command11", "Text10"}}) {
        EXPECT_EQ(control(w, button).caption, "全角") << button;
        EXPECT_FALSE(control(w, button).font.has_value()) << button; // the window's font
        EXPECT_TRUE(control(w, box).imeOn) << box;
    }
    EXPECT_FALSE(control(w, "Text5").visible); // probe box
}

TEST(EditorDesigns, SorenaAnswerIsAPairOfOptionButtons) {
    const WindowDesign& w = trueFalseEditorDesign();
    for (const char* name : {"Option1(0)", "Option1(1)"}) {
        EXPECT_EQ(control(w, name).kind, ControlKind::OptionButton) << name;
        EXPECT_TRUE(control(w, name).caption.empty()) << name;
    }
    EXPECT_EQ(control(w, "Label2(1)").caption, "○");
    EXPECT_EQ(control(w, "Label2(2)").caption, "×");
    EXPECT_FALSE(control(w, "Text2").visible); // probe box
}

} // namespace
} // namespace quiz
