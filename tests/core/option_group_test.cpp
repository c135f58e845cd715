// Option buttons: a click marks the clicked button and unmarks the others of its group before
// the window's handler runs; the program may still leave the whole group unmarked.

#include "core/window/controller.hpp"
#include "kinds/true_false/true_false_program.hpp"
#include "support/program_fixture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quiz::testing {
namespace {

ui::WindowDesign threeOptions() {
    ui::WindowDesign d;
    d.name = "Form1";
    for (const char* name : {"Option1(0)", "Option1(1)", "Option1(2)"}) {
        ui::ControlDesign c;
        c.name = name;
        c.kind = ui::ControlKind::OptionButton;
        d.controls.push_back(c);
    }
    ui::ControlDesign button;
    button.name = "Command1";
    button.kind = ui::ControlKind::Button;
    d.controls.push_back(button);
    return d;
}

// Records, for each click, which option buttons were marked when its handler ran.
struct MarksSeen : ui::WindowController {
    using ui::WindowController::WindowController;
    std::vector<std::string> seen;
    std::string marks() const {
        std::string out;
        for (const char* name : {"Option1(0)", "Option1(1)", "Option1(2)"})
            out += state()[name].checked ? '1' : '0';
        return out;
    }
    void onClick(const std::string& control) override { seen.push_back(control + ":" + marks()); }
};

struct Case {
    std::vector<int> clicks;
    std::string marks; // after the clicks, Option1(0) first
};

TEST(OptionGroup, AClickMarksItsButtonAndUnmarksTheOthers) {
    const ui::WindowDesign design = threeOptions();
    const Case cases[] = {
        {{}, "000"},     {{0}, "100"},       {{2}, "001"},          {{0, 1}, "010"},
        {{1, 1}, "010"}, {{2, 0, 2}, "001"}, {{0, 1, 2, 1}, "010"},
    };
    for (const Case& c : cases) {
        MarksSeen w(design);
        for (int i : c.clicks)
            w.optionClicked("Option1(" + std::to_string(i) + ")");
        EXPECT_EQ(w.marks(), c.marks) << ::testing::PrintToString(c.clicks);
        EXPECT_TRUE(w.state()["Command1"].enabled);
    }
}

TEST(OptionGroup, TheHandlerSeesTheGroupAlreadyMarked) {
    const ui::WindowDesign design = threeOptions();
    MarksSeen w(design);
    w.optionClicked("Option1(1)");
    w.optionClicked("Option1(0)");
    EXPECT_EQ(w.seen, (std::vector<std::string>{"Option1(1):010", "Option1(0):100"}));
}

TEST(OptionGroup, TheProgramMayLeaveAllUnmarked) {
    const ui::WindowDesign design = threeOptions();
    MarksSeen w(design);
    w.optionClicked("Option1(2)");
    w.state()["Option1(2)"].checked = false;
    EXPECT_EQ(w.marks(), "000");
    w.optionClicked("Option1(0)");
    EXPECT_EQ(w.marks(), "100");
}

// sorena's editor: its two option buttons choose the answer that 問題作成 writes.
struct SorenaEditor : ProgramFixture<TrueFalseProgram> {
    SorenaEditor() { startEditor(); }
    bool marked(ui::ControlId option) { return e()[option].checked; }
};

TEST(OptionGroup, SorenaEditorWritesTheAnswerLastClicked) {
    struct Step {
        ui::ControlId option;
        int stored; // answer field as written: -1 right (○), 0 wrong (×)
    };
    SorenaEditor t;
    t.box(true_false_editor::questionBox) = "文";
    t.box(editor::numberBox) = "1";
    for (const Step& s :
         {Step{true_false_editor::rightOption, -1}, Step{true_false_editor::wrongOption, 0},
          Step{true_false_editor::rightOption, -1}}) {
        t.editor.optionClicked(s.option);
        EXPECT_NE(t.marked(true_false_editor::rightOption),
                  t.marked(true_false_editor::wrongOption))
            << s.option.name();
        t.editor.onClick(editor::make);
        TrueFalseRecord r;
        readRecord(t.fs, kTrueFalseFile, 1, r);
        EXPECT_EQ(r.answerValue(), s.stored) << s.option.name();
    }
    EXPECT_TRUE(t.messages().empty());
}

} // namespace
} // namespace quiz::testing
