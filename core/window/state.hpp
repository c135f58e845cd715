#pragma once
// The live state of a window: what each control shows now. Handlers change it; a renderer
// keeps the real widgets in step with it.

#include "core/window/control_id.hpp"
#include "core/window/design.hpp"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace quiz::ui {

// A loaded picture: where it comes from and its size in pixels. `source` is a file path,
// or an asset name starting with ':' (the pictures that ship with the programs).
struct Picture {
    std::string source;
    int width = 0, height = 0; // pixels
    bool empty() const { return source.empty(); }
    friend bool operator==(const Picture&, const Picture&) = default;
};

// One tile painted onto the window's paint layer, combined with what lies beneath by a
// bitwise AND of the colour values. Position in twips from the client area's top left.
struct PaintedTile {
    Picture picture;
    int left = 0, top = 0;
    friend bool operator==(const PaintedTile&, const PaintedTile&) = default;
};

struct ControlState {
    std::string text;
    bool visible = true;
    bool enabled = true;
    Colour back{};
    Colour fore{};
    Picture picture;                // image boxes
    std::vector<std::string> items; // list boxes
    int row = -1;                   // list boxes: the highlighted row, -1 none
    bool checked = false;           // option buttons
    bool imeOn = false;             // text boxes: Japanese input on
};

class WindowState {
public:
    explicit WindowState(const WindowDesign& design);

    const WindowDesign& design() const { return *design_; }

    // The state of a control; throws std::out_of_range for a name the design lacks.
    ControlState& operator[](const std::string& name) { return controls_.at(name); }
    const ControlState& operator[](const std::string& name) const { return controls_.at(name); }
    ControlState& operator[](ControlId id) { return controls_.at(std::string(id)); }
    const ControlState& operator[](ControlId id) const { return controls_.at(std::string(id)); }
    bool has(const std::string& name) const { return controls_.count(name) != 0; }
    const std::map<std::string, ControlState>& controls() const { return controls_; }

    std::string caption;

    // Background: colour, window picture at the top left, and the painted layer.
    Colour background() const { return background_; }
    // Setting the background colour also erases the painted layer.
    void setBackground(Colour c);
    Picture windowPicture;
    const std::vector<PaintedTile>& paintLayer() const { return paintLayer_; }
    void paintTile(const Picture& p, int left, int top) { paintLayer_.push_back({p, left, top}); }

    // Stacking order, bottom to top.
    const std::vector<std::string>& zOrder() const { return zOrder_; }
    void bringToFront(const std::string& name);
    void sendToBack(const std::string& name);

    // Option buttons: the option buttons of one window form one group. A click marks the
    // clicked one and unmarks the others of its group; the program may still leave them all
    // unmarked by setting `checked` itself.
    void markOption(const std::string& name);

    // Menu check marks by item name.
    bool menuChecked(const std::string& item) const;
    void setMenuChecked(const std::string& item, bool on);
    bool menuChecked(ControlId item) const { return menuChecked(std::string(item)); }
    void setMenuChecked(ControlId item, bool on) { setMenuChecked(std::string(item), on); }
    const std::map<std::string, bool>& menuChecks() const { return menuChecks_; }

    // Whether a menu item can be chosen; every item can unless its design or a handler says
    // otherwise.
    bool menuEnabled(const std::string& item) const { return menuDisabled_.count(item) == 0; }
    void setMenuEnabled(const std::string& item, bool on);
    bool menuEnabled(ControlId item) const { return menuEnabled(std::string(item)); }
    void setMenuEnabled(ControlId item, bool on) { setMenuEnabled(std::string(item), on); }

    // Keyboard focus: a request that the renderer carries out once per change of serial.
    void setFocus(const std::string& name) {
        focusRequest_ = name;
        ++focusSerial_;
    }
    const std::string& focusRequest() const { return focusRequest_; }
    std::uint64_t focusSerial() const { return focusSerial_; }

private:
    const WindowDesign* design_;
    std::map<std::string, ControlState> controls_;
    std::vector<std::string> zOrder_;
    std::map<std::string, bool> menuChecks_;
    std::set<std::string> menuDisabled_;
    Colour background_;
    std::vector<PaintedTile> paintLayer_;
    std::string focusRequest_;
    std::uint64_t focusSerial_ = 0;
};

// The default colours of a control kind when its design names none.
Colour defaultBack(ControlKind kind);
Colour defaultFore(ControlKind kind);

} // namespace quiz::ui
