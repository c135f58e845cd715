#pragma once
// A window described as data: its controls (name, kind, caption, geometry in twips, colours,
// fonts, first state), their stacking and focus order, and its menu tree. A renderer builds
// the real window from it; the handlers never touch the toolkit.

#include "core/window/colour.hpp"
#include "core/window/palette.hpp"

#include <optional>
#include <string>
#include <vector>

namespace quiz::ui {

// Font names as the windows give them; the renderer substitutes installed fonts.
inline constexpr const char* kGothic = "ＭＳ Ｐゴシック";
inline constexpr const char* kRoundGothic = "HG丸ｺﾞｼｯｸM-PRO";
inline constexpr const char* kPop = "ＤＦPOP体";

struct Font {
    std::string family = kGothic;
    double points = 9;
    bool bold = true;
    friend bool operator==(const Font&, const Font&) = default;
};

enum class ControlKind {
    Label,        // text; border or not; transparent or coloured ground
    TextBox,      // one-line or multi-line text box
    Button,       // push button with its own background colour
    OptionButton, // option button; the buttons of one window form one group
    ListBox,      // list of texts, one clicked at a time
    Image,        // picture box; not stretched, takes the size of its picture
    Shape,        // rectangle shape, outline and hatch
    Timer,        // invisible; fires every `interval` ms while enabled
};

enum class Align { Left, Centre, Right };

enum class Hatch {
    None,         // outline only
    FallingRight, // lines from top left to bottom right
    RisingRight,  // lines from bottom left to top right
    DiagonalCross,
};

struct ControlDesign {
    std::string name; // control name; elements of arrays as "Label3(0)"
    ControlKind kind = ControlKind::Label;
    std::string caption;                          // caption or first text
    int left = 0, top = 0, width = 0, height = 0; // twips
    std::optional<Colour> back; // nothing: the kind's default (white box, grey button)
    std::optional<Colour> fore; // nothing: the kind's default (black)
    bool transparent = false;   // label without a ground of its own
    bool border = false;        // label with a fixed single border
    Align align = Align::Left;
    std::optional<Font> font; // nothing: the window's font
    bool visible = true;
    bool enabled = true;
    bool multiLine = false;            // text box
    bool imeOn = false;                // text box starts with Japanese input on
    bool digits = false;               // text box asks input methods for half-width digits
    bool autoSize = false;             // label sized to its text
    std::string picture;               // image: the asset shown at first ("" none)
    int interval = 0;                  // timer, milliseconds
    Hatch hatch = Hatch::None;         // shape
    Colour hatchColour{};              // shape: colour of the hatch lines
    std::optional<Colour> shapeGround; // shape: ground colour; nothing is transparent
    Colour borderColour = Colour::systemWindowText();
    // For screen readers: the label whose caption names this control ("" none), the text a
    // picture shows, and whether the control is announced when it appears or its text changes.
    std::string labelledBy;
    std::string spoken;
    bool announced = false;
};

// A key that stands for a click: pressed in one of the controls `from` (any control but a
// text box when empty), it clicks `target`; a list box target takes `row` (0-based), or its
// highlighted row when `row` is negative. The key is a character code (13 Enter, 32 Space).
struct KeyBinding {
    int key = 0;
    std::string target;
    int row = -1;
    std::vector<std::string> from;
};

struct MenuDesign {
    std::string name;
    std::string caption;
    bool checked = false;
    std::vector<MenuDesign> children;
    bool enabled = true;
    // The control that takes the keyboard focus once the item's command has run, when it can
    // ("" none).
    std::string focusAfter{};
};

struct WindowDesign {
    std::string name;                      // "Form1", "Form2", "Form4", "Form5"
    std::string caption;                   // first caption
    int clientWidth = 0, clientHeight = 0; // twips
    std::optional<int> left, top;          // screen position, twips
    // Where the window system places windows itself and takes no position from a program
    // (Wayland): the window, by its design name, that this one is placed near ("" none).
    std::string beside;
    Colour back = palette::silver;
    Font font;
    bool sizable = false;
    std::string icon; // asset name of the window icon ("" none)
    // Controls from the bottom of the stacking order to the top.
    std::vector<ControlDesign> controls;
    // Names of the controls in focus (Tab) order; the first takes the focus on opening.
    std::vector<std::string> focusOrder;
    std::vector<MenuDesign> menu;
    std::vector<KeyBinding> keys;

    const ControlDesign* find(const std::string& control) const;
    // The menu item of that name at any depth of the menu tree, or nullptr.
    const MenuDesign* findMenu(const std::string& item) const;
};

// Twips per pixel at 96 dots per inch.
inline constexpr int kTwipsPerPixel = 15;

} // namespace quiz::ui
