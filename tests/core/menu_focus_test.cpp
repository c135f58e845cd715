// The keyboard focus after a menu command: the item's design names the control that takes it,
// and the player menus send it to 出題 after the commands that leave a question to ask.

#include "core/run/menu_design.hpp"
#include "core/run/player_design.hpp"
#include "core/window/controller.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace quiz::testing {
namespace {

TEST(MenuFocus, PlayerMenusSendTheFocusToAskAfterRestartAndMissedQuestions) {
    for (const ProgramId id : {ProgramId::Torema, ProgramId::Sorena, ProgramId::Nobuta}) {
        ui::WindowDesign design;
        design.menu = playerMenu(id);
        for (const ui::ControlId item : {menu::restart, menu::reviewMissed})
            EXPECT_EQ(design.findMenu(std::string(item))->focusAfter, std::string(player::ask))
                << std::string(item);
        for (const ui::ControlId item : {menu::make, menu::end, menu::allQuestions})
            EXPECT_EQ(design.findMenu(std::string(item))->focusAfter, "") << std::string(item);
    }
}

// A window with a button and a menu whose item "mnuGo" sends the focus to it.
ui::WindowDesign goMenu() {
    ui::WindowDesign d;
    ui::ControlDesign button;
    button.name = "Command1";
    button.kind = ui::ControlKind::Button;
    d.controls = {button};
    d.menu = {{"mnuTop", "上", false, {{"mnuGo", "行く", false, {}, true, "Command1"}}, true, ""},
              {"mnuStay", "留まる", false, {}, true, ""}};
    return d;
}

struct Menus : ui::WindowController {
    using ui::WindowController::WindowController;
    std::function<void(const std::string&)> command;
    void onMenu(const std::string& item) override {
        if (command)
            command(item);
    }
};

struct FocusCase {
    const char* what;
    const char* item;
    bool enabledBefore; // the button, before the command runs
    std::function<void(ui::WindowState&)> command;
    bool focused;
};

TEST(MenuFocus, TheFocusGoesWhereTheItemSaysOnceItsCommandRan) {
    const ui::WindowDesign design = goMenu();
    const std::vector<FocusCase> cases = {
        {"an item that names the button", "mnuGo", true, nullptr, true},
        {"an item that names nothing", "mnuStay", true, nullptr, false},
        {"the button is disabled", "mnuGo", false, nullptr, false},
        {"the command disables the button", "mnuGo", true,
         [](ui::WindowState& s) { s["Command1"].enabled = false; }, false},
        {"the command hides the button", "mnuGo", true,
         [](ui::WindowState& s) { s["Command1"].visible = false; }, false},
        {"the command enables the button", "mnuGo", false,
         [](ui::WindowState& s) { s["Command1"].enabled = true; }, true},
    };
    for (const FocusCase& c : cases) {
        Menus window(design);
        window.state()["Command1"].enabled = c.enabledBefore;
        std::string ran;
        window.command = [&](const std::string& item) {
            ran = item;
            if (c.command)
                c.command(window.state());
        };
        window.menuChosen(c.item);
        EXPECT_EQ(ran, c.item) << c.what;
        EXPECT_EQ(window.state().focusSerial(), c.focused ? 1u : 0u) << c.what;
        EXPECT_EQ(window.state().focusRequest(), c.focused ? "Command1" : "") << c.what;
    }
}

} // namespace
} // namespace quiz::testing
