/*
 * Takes the keyboard to a window's menu bar and back. openOnF10 must run first: it records the bar
 * and binds F10 to open. open remembers the focused widget and highlights the bar's first item. An
 * event filter on the bar catches Escape, clears the highlight and gives the focus back to that
 * widget, or drops it when that widget is gone, disabled or hidden.
 */
#include "platform/menu_keyboard.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QShortcut>

namespace quiz::qt {

MenuKeyboard::MenuKeyboard(QWidget& window) : QObject(&window), window_(window) {}

void MenuKeyboard::openOnF10(QMenuBar& bar) {
    bar_ = &bar;
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &window_);
    connect(f10, &QShortcut::activated, this, [this] { open(); });
}

void MenuKeyboard::open() {
    QMenuBar* bar = bar_;
    if (!bar || !bar->isVisible() || bar->actions().isEmpty())
        return;
    // A second open while the bar already has the focus keeps the earlier target, not the bar
    // itself.
    if (QApplication::focusWidget() != bar)
        return_ = QApplication::focusWidget();
    // Installed on the first open only, so repeated opens do not stack filters.
    if (!filtered_) {
        bar->installEventFilter(this);
        filtered_ = true;
    }
    bar->setFocus(Qt::MenuBarFocusReason);
    bar->setActiveAction(bar->actions().constFirst());
}

bool MenuKeyboard::eventFilter(QObject* watched, QEvent* event) {
    if (bar_ && watched == bar_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        QMenuBar* bar = bar_;
        bar->setActiveAction(nullptr);
        if (return_ && return_->isEnabled() && return_->isVisible())
            return_->setFocus(Qt::MenuBarFocusReason);
        else
            bar->clearFocus();
        // Escape is consumed, so the bar does not handle it as well.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quiz::qt
