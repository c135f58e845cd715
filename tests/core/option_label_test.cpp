// A label tied to an option button (the option is labelled by it) selects that option when it is
// clicked, as a click on the option itself would: sorena's editor shows big ○ and × labels
// beside its small answer buttons.

#include "core/window/controller.hpp"
#include "kinds/true_false/editor_design.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quiz::testing {
namespace {

using namespace true_false_editor;

// Records the clicks that reach the window's handler.
struct ClicksSeen : ui::WindowController {
    using ui::WindowController::WindowController;
    std::vector<std::string> clicks;
    void onClick(const std::string& control) override { clicks.push_back(control); }
};

// The label that names `control` in sorena's editor.
std::string labelOf(ui::ControlId control) {
    return trueFalseEditorDesign().find(std::string(control))->labelledBy;
}

struct LabelCase {
    const char* what;
    ui::ControlId labelOf;            // the label clicked is the one naming this control
    std::vector<ui::ControlId> off;   // controls disabled before the click
    const char* marks;                // ○ and × afterwards, '1' marked
    std::vector<std::string> clicked; // what the handler was told
};

TEST(OptionLabel, ClickOnALabelSelectsTheOptionItNames) {
    const std::vector<LabelCase> cases = {
        {"the ○ label", rightOption, {}, "10", {std::string(rightOption)}},
        {"the × label", wrongOption, {}, "01", {std::string(wrongOption)}},
        {"the ○ label of a disabled ○", rightOption, {rightOption}, "00", {}},
        {"the × label with ○ disabled",
         wrongOption,
         {rightOption},
         "01",
         {std::string(wrongOption)}},
        {"the caption of a text box", questionBox, {}, "00", {labelOf(questionBox)}},
    };
    for (const LabelCase& c : cases) {
        ClicksSeen window(trueFalseEditorDesign());
        for (ui::ControlId off : c.off)
            window.state()[off].enabled = false;
        window.labelClicked(labelOf(c.labelOf));
        const std::string marks = std::string(window.state()[rightOption].checked ? "1" : "0") +
                                  (window.state()[wrongOption].checked ? "1" : "0");
        EXPECT_EQ(marks, c.marks) << c.what;
        EXPECT_EQ(window.clicks, c.clicked) << c.what;
    }
}

TEST(OptionLabel, ClickOnTheOtherLabelMovesTheMark) {
    ClicksSeen window(trueFalseEditorDesign());
    window.labelClicked(labelOf(rightOption));
    window.labelClicked(labelOf(wrongOption));
    EXPECT_FALSE(window.state()[rightOption].checked);
    EXPECT_TRUE(window.state()[wrongOption].checked);
}

} // namespace
} // namespace quiz::testing
