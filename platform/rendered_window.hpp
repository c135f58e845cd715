#pragma once
// One window built from its design and kept in step with its state. Every user action is passed
// to the window's controller by control name; after each handler the host brings all open
// windows up to date, since a handler may change any window.

#include "core/window/controller.hpp"
#include "platform/control_view.hpp"
#include "platform/convert.hpp"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QTimer;

namespace quiz::qt {

class ClientArea;
class MenuKeyboard;
class RenderedWindow;

// What a window needs from whoever opened it.
class WindowHost {
public:
    virtual ~WindowHost() = default;
    // A handler of some window has run: show the state of every open window.
    virtual void handlerDone() = 0;
    // The user closed `window` with its close box; it is already hidden.
    virtual void closedByUser(RenderedWindow& window) = 0;
};

class RenderedWindow : public QWidget {
    Q_OBJECT
public:
    // Builds the window and shows the controller's state in it (it is not shown yet). Without
    // a host the window syncs only itself after a handler, and reports its closing to the
    // controller directly.
    explicit RenderedWindow(ui::WindowController& controller, WindowHost* host = nullptr,
                            QWidget* parent = nullptr);
    ~RenderedWindow() override;

    ui::WindowController& controller() const { return controller_; }
    const Scale& scale() const { return scale_; }

    // Shows or hides the window; a window just shown keeps an empty caption empty (on Wayland
    // it meets the compositor only now).
    void setVisible(bool visible) override;

    // Brings every widget in step with the state; cheap when nothing changed.
    void sync();

    // Hides the window for good without telling the controller; no handler runs after it.
    void closeQuietly();
    bool isClosed() const { return closed_; }

    // For tests and tools: the client area, a control's widget (nullptr for a timer or an
    // unknown name), a timer, and a menu item's action.
    QWidget* clientArea() const;
    QWidget* control(const std::string& name) const;
    QTimer* timer(const std::string& name) const;
    QAction* menuAction(const std::string& item) const;
    // The menu bar above the client area; nullptr for a window without a menu.
    QMenuBar* menuBar() const { return menuBar_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControl(const ui::ControlDesign& design);
    void buildMenu(const std::vector<ui::MenuDesign>& items, QWidget* parent);
    void syncMenus();
    static bool isGraphical(ui::ControlKind kind);
    void applyFocus(const std::string& name);

    // Runs a handler, then lets the host show the state of all windows.
    void dispatch(const std::function<void()>& handler);
    void userTextChanged(const std::string& name, const std::string& text);

    ui::WindowController& controller_;
    WindowHost* host_;
    Scale scale_;
    MenuKeyboard* menuKeyboard_; // owned by the window
    QMenuBar* menuBar_ = nullptr;
    ClientArea* client_ = nullptr;
    std::map<std::string, ControlView> controls_;
    std::map<std::string, QAction*> menuActions_;
    std::vector<QTimer*> timers_;

    bool synced_ = false; // window-wide parts shown at least once
    std::string caption_;
    std::vector<std::string> zOrder_;
    std::uint64_t focusSerial_ = 0;
    bool firstFocusDone_ = false;
    std::uint64_t pictures_ = 0; // picture store generation last shown
    bool syncing_ = false;
    bool closed_ = false;
};

} // namespace quiz::qt
