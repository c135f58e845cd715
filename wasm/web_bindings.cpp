// The web page's way into the player (wasm/web_player.hpp), through Emscripten's embind: the
// page starts the player with the quiz folder's files and the teacher's options, reads the
// window's design once and its state after each event, and hands in the user's events.

#include "core/window/design.hpp"
#include "core/window/spoken_pictures.hpp"
#include "core/window/state.hpp"
#include "wasm/web_player.hpp"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdio>
#include <memory>

namespace quiz::web {
namespace {

using emscripten::val;

// Set by start, which replaces any earlier player along with its in-memory quiz folder. Every
// other binding below goes through it, so the page calls start before anything else.
std::unique_ptr<WebPlayer> player;

// #RRGGBB; the desktop's window and window-text colours as white and black.
std::string css(ui::Colour c) {
    // This test comes before isSystem, so the window colour gets white and every other system
    // colour gets black.
    if (c.value == ui::Colour::kSystemWindow)
        return "#ffffff";
    if (c.isSystem())
        return "#000000";
    // The buffer holds "#", six hex digits and the terminator. For example, red 255, green 128 and
    // blue 0 give "#ff8000".
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.red(), c.green(), c.blue());
    return text;
}

// Copies the strings into a new JS array in the same order; an empty list gives [].
val strings(const std::vector<std::string>& list) {
    val out = val::array();
    for (const std::string& s : list)
        out.call<void>("push", s);
    return out;
}

// The page receives width and height as the picture holds them; WebPlatform::loadPicture leaves
// both 0 for the page to measure. "spoken" carries whatever ui::spokenTextOf gives for the source.
val picture(const ui::Picture& p) {
    val out = val::object();
    out.set("source", p.source);
    out.set("width", p.width);
    out.set("height", p.height);
    out.set("spoken", std::string(ui::spokenTextOf(p.source)));
    return out;
}

// Timer leaves the switch and reaches the final return, so a value outside the listed kinds also
// reads as "timer".
const char* kindName(ui::ControlKind kind) {
    switch (kind) {
    case ui::ControlKind::Label:
        return "label";
    case ui::ControlKind::TextBox:
        return "text";
    case ui::ControlKind::Button:
        return "button";
    case ui::ControlKind::OptionButton:
        return "option";
    case ui::ControlKind::ListBox:
        return "list";
    case ui::ControlKind::Image:
        return "image";
    case ui::ControlKind::Shape:
        return "shape";
    case ui::ControlKind::Timer:
        break;
    }
    return "timer";
}

// Gives CSS text-align names; any alignment other than Centre or Right is "left".
const char* alignName(ui::Align a) {
    return a == ui::Align::Centre ? "center" : a == ui::Align::Right ? "right" : "left";
}

val font(const ui::Font& f) {
    val out = val::object();
    out.set("family", f.family);
    out.set("points", f.points);
    out.set("bold", f.bold);
    return out;
}

// Recurses so each item's children nest the same way; a leaf gets an empty "children" array.
val menuTree(const std::vector<ui::MenuDesign>& items) {
    val out = val::array();
    for (const ui::MenuDesign& m : items) {
        val item = val::object();
        item.set("name", m.name);
        item.set("caption", m.caption);
        item.set("children", menuTree(m.children));
        out.call<void>("push", item);
    }
    return out;
}

// The window's fixed layout, which the page reads once after start, flattened into plain JS
// objects. teacherItems and desktopOnlyItems go with it so the page knows which menu items to lock
// or leave out.
val design() {
    const ui::WindowDesign& d = player->design();
    val out = val::object();
    out.set("width", d.clientWidth);
    out.set("height", d.clientHeight);
    out.set("back", css(d.back));
    out.set("font", font(d.font));
    val controls = val::array();
    for (const ui::ControlDesign& c : d.controls) {
        val row = val::object();
        row.set("name", c.name);
        row.set("kind", kindName(c.kind));
        row.set("left", c.left);
        row.set("top", c.top);
        row.set("width", c.width);
        row.set("height", c.height);
        row.set("transparent", c.transparent);
        row.set("border", c.border);
        row.set("align", alignName(c.align));
        // A control with no font of its own is sent the window's font, so the page never has to
        // resolve the fallback.
        row.set("font", font(c.font.value_or(d.font)));
        row.set("multiLine", c.multiLine);
        row.set("digits", c.digits);
        row.set("interval", c.interval);
        // Only whether a hatch is set crosses over, not which pattern.
        row.set("hatch", c.hatch != ui::Hatch::None);
        row.set("hatchColour", css(c.hatchColour));
        // null when the control has no ground colour of its own, so the page can tell "unset" from
        // any colour.
        row.set("shapeGround", c.shapeGround ? val(css(*c.shapeGround)) : val::null());
        row.set("borderColour", css(c.borderColour));
        row.set("labelledBy", c.labelledBy);
        row.set("spoken", c.spoken);
        row.set("announced", c.announced);
        controls.call<void>("push", row);
    }
    out.set("controls", controls);
    out.set("focusOrder", strings(d.focusOrder));
    out.set("menu", menuTree(d.menu));
    // Each key binding goes as its key, target, row and the list of controls it applies from.
    val keys = val::array();
    for (const ui::KeyBinding& k : d.keys) {
        val row = val::object();
        row.set("key", k.key);
        row.set("target", k.target);
        row.set("row", k.row);
        row.set("from", strings(k.from));
        keys.call<void>("push", row);
    }
    out.set("keys", keys);
    out.set("teacherItems", strings(WebPlayer::teacherItems()));
    out.set("desktopOnlyItems", strings(WebPlayer::desktopOnlyItems()));
    return out;
}

// The names of the menu items at every depth.
std::vector<std::string> menuNames(const std::vector<ui::MenuDesign>& items) {
    // Depth first, each parent before its children. For example, A with children B and C gives A,
    // B, C.
    std::vector<std::string> names;
    for (const ui::MenuDesign& m : items) {
        names.push_back(m.name);
        for (std::string& child : menuNames(m.children))
            names.push_back(std::move(child));
    }
    return names;
}

// The window's state now, with the messages and beeps that came since the last call.
val state() {
    // Also drains the platform's queues. Messages and beeps come back only from the first call
    // after they happen, so the page must act on them from that call.
    const ui::WindowState& s = player->window().state();
    val out = val::object();
    out.set("caption", s.caption);
    out.set("back", css(s.background()));
    out.set("windowPicture", picture(s.windowPicture));
    val tiles = val::array();
    // The painted tiles in paint-layer order, each a picture object with its position added.
    for (const ui::PaintedTile& t : s.paintLayer()) {
        val tile = picture(t.picture);
        tile.set("left", t.left);
        tile.set("top", t.top);
        tiles.call<void>("push", tile);
    }
    out.set("tiles", tiles);
    val controls = val::object();
    // An object keyed by control name, so the page can look up a control directly.
    for (const auto& [name, c] : s.controls()) {
        val row = val::object();
        row.set("text", c.text);
        row.set("visible", c.visible);
        row.set("enabled", c.enabled);
        row.set("back", css(c.back));
        row.set("fore", css(c.fore));
        row.set("picture", picture(c.picture));
        row.set("items", strings(c.items));
        row.set("row", c.row);
        row.set("checked", c.checked);
        controls.set(name, row);
    }
    out.set("controls", controls);
    out.set("zOrder", strings(s.zOrder()));
    val checks = val::object();
    for (const auto& [item, on] : s.menuChecks())
        checks.set(item, on);
    out.set("menuChecked", checks);
    // Walks every menu item at every depth and sends only the names that are disabled.
    val disabled = val::array();
    for (const std::string& item : menuNames(s.design().menu))
        if (!s.menuEnabled(item))
            disabled.call<void>("push", item);
    out.set("menuDisabled", disabled);
    out.set("focus", s.focusRequest());
    // Passed as a double because a JS number has no 64-bit integer; it stays exact up to 2^53.
    out.set("focusSerial", static_cast<double>(s.focusSerial()));
    WebPlatform& platform = player->platform();
    val messages = val::array();
    for (const Message& m : platform.messages) {
        val row = val::object();
        row.set("text", m.text);
        row.set("caption", m.caption);
        messages.call<void>("push", row);
    }
    // Cleared after copying, so each message is handed over once.
    platform.messages.clear();
    out.set("messages", messages);
    out.set("beeps", platform.beeps);
    platform.beeps = 0;
    const std::optional<ui::Picture> shown = player->shownPicture();
    // null while no picture is shown, which includes every program built without a picture window.
    out.set("shownPicture", shown ? picture(*shown) : val::null());
    return out;
}

// start(program, [[path, Uint8Array], ...], {answerSeconds, gentle, showAnswer, seed})
bool start(const std::string& program, val files, val options) {
    // An unknown program name returns false before anything changes, so any earlier player stays
    // as it was.
    const std::optional<ProgramId> id = programByName(program);
    if (!id)
        return false;
    std::vector<std::pair<std::string, std::string>> contents;
    // files is an array of [path, Uint8Array] pairs. The bytes go into a std::string, which keeps
    // zero bytes and non-text data intact.
    const auto count = files["length"].as<unsigned>();
    for (unsigned i = 0; i < count; ++i) {
        const std::vector<unsigned char> bytes =
            emscripten::convertJSArrayToNumberVector<unsigned char>(files[i][1]);
        contents.emplace_back(files[i][0].as<std::string>(),
                              std::string(bytes.begin(), bytes.end()));
    }
    player = std::make_unique<WebPlayer>(*id, contents);
    TeacherOptions chosen;
    // Each option counts only when it has the right JS type: a number for answerSeconds and seed,
    // a boolean for gentle and showAnswer. Anything else, such as gentle: "yes", leaves the option
    // unset and the desktop's own choice in place.
    if (options["answerSeconds"].isNumber())
        chosen.answerSeconds = options["answerSeconds"].as<int>();
    if (options["gentle"].isTrue() || options["gentle"].isFalse())
        chosen.gentle = options["gentle"].as<bool>();
    if (options["showAnswer"].isTrue() || options["showAnswer"].isFalse())
        chosen.showAnswer = options["showAnswer"].as<bool>();
    // fixSeed comes before open, so a reseed from the clock during or after opening leaves the
    // fixed sequence alone. Seeds above 2^53 lose precision through the double.
    if (options["seed"].isNumber())
        player->platform().fixSeed(static_cast<std::uint64_t>(options["seed"].as<double>()));
    player->open(chosen);
    return true;
}

// The event bindings forward straight to the player; the page then calls state to see the result.
void click(const std::string& c) {
    player->click(c);
}
void optionClicked(const std::string& c) {
    player->optionClicked(c);
}
void labelClicked(const std::string& c) {
    player->labelClicked(c);
}
void menu(const std::string& item) {
    player->menu(item);
}
void timer(const std::string& t) {
    player->timer(t);
}
// Only stores the text; no views are refreshed.
void typed(const std::string& c, const std::string& text) {
    player->typed(c, text);
}
// Returns pressKey's result unchanged.
bool key(const std::string& c, int k) {
    return player->key(c, k);
}
void listClicked(const std::string& list, int row) {
    player->listClicked(list, row);
}
// Becomes the platform's userName for what the player asks after this.
void setLearner(const std::string& name) {
    player->platform().learner = name;
}

// A file of the quiz folder (a question's picture), or null.
val fileBytes(const std::string& path) {
    // Looks up the exact path in the memory folder. Building a Uint8Array from the memory view
    // copies the bytes, so the result does not point into wasm memory.
    const auto found = player->files().files.find(path);
    if (found == player->files().files.end())
        return val::null();
    const std::string& bytes = found->second;
    return val::global("Uint8Array")
        .new_(emscripten::typed_memory_view(bytes.size(),
                                            reinterpret_cast<const unsigned char*>(bytes.data())));
}

// Each file a finished run wrote to the results folder, as {name, text}.
val results() {
    val out = val::array();
    for (const auto& [name, text] : player->resultFiles()) {
        val row = val::object();
        row.set("name", name);
        row.set("text", text);
        out.call<void>("push", row);
    }
    return out;
}

} // namespace
} // namespace quiz::web

// Exports each function under the given name on the module object.
EMSCRIPTEN_BINDINGS(quizkit_player) {
    using namespace quiz::web;
    emscripten::function("start", &start);
    emscripten::function("design", &design);
    emscripten::function("state", &state);
    emscripten::function("click", &click);
    emscripten::function("optionClicked", &optionClicked);
    emscripten::function("labelClicked", &labelClicked);
    emscripten::function("menu", &menu);
    emscripten::function("timer", &timer);
    emscripten::function("typed", &typed);
    emscripten::function("key", &key);
    emscripten::function("listClicked", &listClicked);
    emscripten::function("setLearner", &setLearner);
    emscripten::function("fileBytes", &fileBytes);
    emscripten::function("results", &results);
}
