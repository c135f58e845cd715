#pragma once
// Reaching a window's menu bar from the keyboard: F10 or the menu key takes the keyboard to
// the menu bar with its first item highlighted, the arrows walk it and open its menus, and
// Escape gives the focus back to where it was.

#include <QObject>
#include <QPointer>

class QMenuBar;
class QWidget;

namespace quiz::qt {

class MenuKeyboard final : public QObject {
public:
    // For `window`, which owns it.
    explicit MenuKeyboard(QWidget& window);

    // F10 takes the keyboard to `bar`, the window's menu bar, as Alt alone does.
    void openOnF10(QMenuBar& bar);
    // Takes the keyboard to the menu bar, its first item highlighted; nothing without one.
    void open();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    QPointer<QMenuBar> bar_;   // the window's menu bar, when it has one
    QPointer<QWidget> return_; // where the focus goes back from the menu bar
    bool filtered_ = false;
};

} // namespace quiz::qt
