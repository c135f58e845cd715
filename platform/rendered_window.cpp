/*
 * Builds a Qt window from a controller's design and keeps it in step with the controller's state.
 * The constructor makes the menu bar, the client area and one widget or timer for each control,
 * keyed by name in controls_. Every user action goes through dispatch: it calls the controller,
 * reports any exception and then has the host, or the window itself, sync. sync copies state into
 * the widgets with syncing_ set, so the widgets' change signals do not feed back into the state.
 * Once closed_ is set by any close, handlers, timers, key filtering and sync all do nothing.
 */
#include "platform/rendered_window.hpp"

#include "core/window/key_bindings.hpp"
#include "platform/key_codes.hpp"
#include "platform/menu_keyboard.hpp"
#include "platform/pictures.hpp"
#include "platform/screen_fit.hpp"
#include "platform/screen_reader.hpp"
#include "platform/text_boxes.hpp"
#include "platform/widgets.hpp"
#include "platform/window_icon.hpp"
#include "platform/window_title.hpp"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtDebug>

#include <exception>

namespace quiz::qt {

using ui::ControlKind;

namespace {

// Only the horizontal part follows the design; text always starts at the top, and Left falls
// through to the default.
Qt::Alignment alignmentOf(ui::Align align) {
    switch (align) {
    case ui::Align::Centre:
        return Qt::AlignHCenter | Qt::AlignTop;
    case ui::Align::Right:
        return Qt::AlignRight | Qt::AlignTop;
    case ui::Align::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

} // namespace

RenderedWindow::RenderedWindow(ui::WindowController& controller, WindowHost* host, QWidget* parent)
    : QWidget(parent), controller_(controller), host_(host), scale_(Scale::ofPrimaryScreen()),
      menuKeyboard_(new MenuKeyboard(*this)) {
    presentAsWindows(staticMetaObject.className());
    const ui::WindowDesign& d = controller_.state().design();
    setObjectName(toQString(d.name));
    // CustomizeWindowHint keeps exactly the decorations listed; the maximize button is added only
    // for a sizable design.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                            Qt::WindowCloseButtonHint;
    if (d.sizable)
        flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);

    // The menu bar, then the client area below it, edge to edge.
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    if (!d.menu.empty()) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setNativeMenuBar(false); // always above the client area, inside the window
        frame->setMenuBar(menuBar_);
        buildMenu(d.menu, menuBar_);
        menuKeyboard_->openOnF10(*menuBar_);
    }

    // On a screen too small for the window, everything in its client area is drawn smaller.
    scale_ = scale_.zoomed(zoomToFit(
        *this, menuBar_, QSize(scale_.pixels(d.clientWidth), scale_.pixels(d.clientHeight))));
    const QSize clientSize(scale_.pixels(d.clientWidth), scale_.pixels(d.clientHeight));
    client_ = new ClientArea(scale_, clientSize, this);
    client_->setObjectName(QStringLiteral("clientArea"));
    client_->setFont(scale_.font(d.font));
    frame->addWidget(client_);
    for (const ui::ControlDesign& c : d.controls)
        buildControl(c);
    // Accessible names and label relations from the design.
    for (auto& [name, c] : controls_)
        if (c.widget)
            nameForScreenReaders(*c.widget, *c.design, d, control(c.design->labelledBy));

    // Names in focusOrder without a widget, such as timers or unknown names, are skipped, and the
    // rest are chained in order.
    QWidget* previous = nullptr;
    for (const std::string& name : d.focusOrder) {
        QWidget* w = control(name);
        if (!w)
            continue;
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }

    // A sizable window starts at its layout's size hint and may shrink. A fixed one pins the
    // client area, and the layout fixes the window to it plus the menu bar.
    if (d.sizable) {
        client_->setMinimumSize(1, 1);
        resize(sizeHint());
    } else {
        client_->setFixedSize(clientSize);
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
    if (!d.icon.empty())
        setWindowIcon(iconFor(d.icon));
    // Moved only when the design gives left or top; a coordinate it leaves out counts as 0.
    if (d.left || d.top)
        move(scale_.pixels(d.left.value_or(0)), scale_.pixels(d.top.value_or(0)));

    // The first sync runs while synced_ is false, so the caption and stacking order are applied
    // whatever their values.
    controller_.refreshViews();
    sync();
}

RenderedWindow::~RenderedWindow() {
    // The control widgets call back into this window; they go while it is still whole.
    closed_ = true;
    // Timers are stopped so that no timeout fires while the client area and its widgets are
    // deleted.
    for (QTimer* t : timers_)
        t->stop();
    delete client_;
    client_ = nullptr;
}

void RenderedWindow::buildControl(const ui::ControlDesign& d) {
    ControlView c;
    c.design = &d;
    // A copy of the name, which the lambdas below capture by value.
    const std::string name = d.name;
    QWidget* w = nullptr;
    switch (d.kind) {
    case ControlKind::Label: {
        auto* label = new ClickLabel(client_);
        // An auto-sized label does not wrap.
        label->setWordWrap(!d.autoSize);
        label->setAlignment(alignmentOf(d.align));
        label->setBorder(d.border);
        label->setAutoFillBackground(!d.transparent);
        connect(label, &ClickLabel::clicked, this,
                [this, name] { dispatch([this, name] { controller_.labelClicked(name); }); });
        w = label;
        break;
    }
    case ControlKind::TextBox:
        if (d.multiLine) {
            auto* edit = new TextArea(client_);
            edit->setTabChangesFocus(true);
            edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            connect(edit, &QPlainTextEdit::textChanged, this, [this, name, edit] {
                // syncing_ is set while sync writes the text, so only the user's own edits reach
                // the state.
                if (!syncing_)
                    userTextChanged(name, fromWidgetText(edit->toPlainText()));
            });
            w = edit;
        } else {
            auto* edit = new TextLine(client_);
            edit->setAlignment((alignmentOf(d.align) & Qt::AlignHorizontal_Mask) |
                               Qt::AlignVCenter);
            connect(edit, &TextLine::edited, this, [this, name](const QString& text) {
                if (!syncing_)
                    userTextChanged(name, text.toStdString());
            });
            w = edit;
        }
        setDigitsInput(w, d.digits);
        // Key presses in text boxes, buttons, options and lists reach eventFilter, which passes
        // them to the controller's key bindings.
        w->installEventFilter(this);
        break;
    case ControlKind::Button: {
        auto* button = new QPushButton(client_);
        button->setAutoDefault(true); // Enter presses the focused button
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this,
                [this, name] { dispatch([this, name] { controller_.onClick(name); }); });
        w = button;
        break;
    }
    case ControlKind::OptionButton: {
        auto* option = new QRadioButton(client_);
        // Not auto-exclusive: which options are checked comes from the state on each sync, not
        // from Qt grouping sibling buttons.
        option->setAutoExclusive(false);
        option->setAutoFillBackground(true);
        option->installEventFilter(this);
        connect(option, &QRadioButton::clicked, this,
                [this, name] { dispatch([this, name] { controller_.optionClicked(name); }); });
        w = option;
        break;
    }
    case ControlKind::ListBox: {
        auto* list = new QListWidget(client_);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        // A thin frame and rows as tall as the font, so that the rows the design allows for
        // fit without a scroll bar.
        list->setFrameStyle(QFrame::Box | QFrame::Plain);
        list->setLineWidth(1);
        list->setUniformItemSizes(true);
        list->setStyleSheet(QStringLiteral("QListWidget::item { padding: 0px; margin: 0px; }"));
        list->installEventFilter(this);
        // The highlighted row is part of the state: keys answer with it.
        connect(list, &QListWidget::itemSelectionChanged, this, [this, name, list] {
            // Ignored while sync sets the row and after close. Otherwise the state and the
            // control's record of what it shows both take the row, -1 when nothing is selected,
            // with no dispatch or sync.
            if (syncing_ || closed_)
                return;
            const QList<QListWidgetItem*> selected = list->selectedItems();
            const int row = selected.isEmpty() ? -1 : list->row(selected.front());
            controller_.state()[name].row = row;
            controls_.at(name).shown.row = row;
        });
        connect(list, &QListWidget::itemClicked, this, [this, name, list](QListWidgetItem* item) {
            const int row = list->row(item);
            // A click outside any row, after close or on a list the state has disabled does
            // nothing.
            if (row < 0 || closed_ || !controller_.state()[name].enabled)
                return;
            dispatch([this, name, row] { controller_.onListClick(name, row); });
        });
        w = list;
        break;
    }
    case ControlKind::Image: {
        auto* image = new ClickLabel(client_);
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        connect(image, &ClickLabel::clicked, this,
                [this, name] { dispatch([this, name] { controller_.onClick(name); }); });
        w = image;
        break;
    }
    case ControlKind::Shape: {
        auto* shape = new ShapeWidget(client_);
        shape->setLook(d.hatch, toQColor(d.hatchColour),
                       d.shapeGround ? toQColor(*d.shapeGround) : QColor(),
                       toQColor(d.borderColour));
        w = shape;
        break;
    }
    case ControlKind::Timer: {
        // Owned by the window rather than the client area; a timer has no widget, so w stays null
        // and it gets no geometry or font.
        auto* timer = new QTimer(this);
        timer->setObjectName(toQString(name));
        timer->setInterval(d.interval);
        connect(timer, &QTimer::timeout, this, [this, name] {
            // A tick after close, or while the state has this timer disabled, is ignored.
            if (closed_ || !controller_.state()[name].enabled)
                return;
            dispatch([this, name] { controller_.onTimer(name); });
            // A countdown that has run out ends a conversion still open in this window: its
            // text was not entered in time and is not put into the box afterwards.
            if (!closed_ && !controller_.state()[name].enabled)
                dropComposition(focusWidget());
        });
        timers_.push_back(timer);
        c.timer = timer;
        break;
    }
    }
    // Geometry and font come from the design at the window's scale; a control without its own font
    // inherits the client area's.
    if (w) {
        w->setObjectName(toQString(name));
        w->setGeometry(pixelRect(scale_, d));
        if (d.font)
            w->setFont(scale_.font(*d.font));
    }
    c.widget = w;
    // emplace adds only the first control of a name; a later one with the same name is not
    // recorded.
    controls_.emplace(name, std::move(c));
}

// parent is either the bar or a menu. Items with children become submenus built recursively, and
// leaves become actions that syncMenus can find by name.
void RenderedWindow::buildMenu(const std::vector<ui::MenuDesign>& items, QWidget* parent) {
    auto* bar = qobject_cast<QMenuBar*>(parent);
    auto* menu = qobject_cast<QMenu*>(parent);
    for (const ui::MenuDesign& item : items) {
        const QString caption = toQString(item.caption);
        if (!item.children.empty()) {
            QMenu* sub = bar ? bar->addMenu(caption) : menu->addMenu(caption);
            sub->setObjectName(toQString(item.name));
            sub->menuAction()->setObjectName(toQString(item.name));
            buildMenu(item.children, sub);
            continue;
        }
        QAction* action = bar ? bar->addAction(caption) : menu->addAction(caption);
        action->setObjectName(toQString(item.name));
        const std::string name = item.name;
        connect(action, &QAction::triggered, this,
                [this, name] { dispatch([this, name] { controller_.menuChosen(name); }); });
        // Only leaf items are recorded, so syncMenus checks and enables only these.
        menuActions_.emplace(name, action);
    }
}

QWidget* RenderedWindow::clientArea() const {
    return client_;
}

QWidget* RenderedWindow::control(const std::string& name) const {
    const auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second.widget;
}

QTimer* RenderedWindow::timer(const std::string& name) const {
    const auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second.timer;
}

QAction* RenderedWindow::menuAction(const std::string& item) const {
    const auto it = menuActions_.find(item);
    return it == menuActions_.end() ? nullptr : it->second;
}

void RenderedWindow::sync() {
    if (closed_)
        return;
    const ui::WindowState& st = controller_.state();
    // syncing_ is set for the whole of sync and cleared on every way out, an exception included.
    struct Flag {
        bool& flag;
        explicit Flag(bool& f) : flag(f) { flag = true; }
        ~Flag() { flag = false; }
    } syncing(syncing_);

    // The caption is set on the first sync and whenever it changes.
    if (!synced_ || st.caption != caption_) {
        caption_ = st.caption;
        setCaption(*this, toQString(caption_));
    }
    client_->setGround(st);
    // Pictures are shown again from the store only when its generation has moved since this
    // window's last sync, that is after a reload.
    const std::uint64_t pictures = PictureStore::instance().generation();
    const bool picturesReloaded = pictures != pictures_;
    pictures_ = pictures;
    for (auto& [name, c] : controls_)
        c.sync(st[name], scale_, picturesReloaded);
    // Restacked only when the order changes. With zOrder {a label, b button, c label}, the first
    // pass raises a then c and the second raises b, so b is on top and c is above a.
    if (!synced_ || st.zOrder() != zOrder_) {
        zOrder_ = st.zOrder();
        // Labels, pictures and shapes are drawn on the window's own ground, beneath every
        // box, button and list; the stacking order applies within each of the two layers.
        for (const bool graphicalLayer : {true, false}) {
            for (const std::string& name : zOrder_) {
                const auto it = controls_.find(name);
                if (it == controls_.end() || isGraphical(it->second.design->kind) != graphicalLayer)
                    continue;
                if (QWidget* w = it->second.widget)
                    w->raise();
            }
        }
    }
    syncMenus();
    synced_ = true;
    // Focus moves only when the focus serial changes. A new request for the same control still
    // moves the focus there, and syncs without a request leave the user's focus alone.
    if (st.focusSerial() != focusSerial_) {
        focusSerial_ = st.focusSerial();
        applyFocus(st.focusRequest());
    }
}

void RenderedWindow::contextMenuEvent(QContextMenuEvent* event) {
    // The menu key outside a text box opens the window's menu.
    if (event->reason() == QContextMenuEvent::Keyboard && menuBar_) {
        // Accepted so the event does not go on to a parent widget.
        event->accept();
        menuKeyboard_->open();
        return;
    }
    QWidget::contextMenuEvent(event);
}

void RenderedWindow::syncMenus() {
    const ui::WindowState& st = controller_.state();
    for (auto& [name, action] : menuActions_) {
        // Only a checked item is checkable: an unchecked one shows no box, as in the old menus.
        const bool on = st.menuChecked(name);
        // The action is touched only when it differs from the state.
        if (action->isCheckable() != on || action->isChecked() != on) {
            action->setCheckable(on);
            action->setChecked(on);
        }
        const bool enabled = st.menuEnabled(name);
        if (action->isEnabled() != enabled)
            action->setEnabled(enabled);
    }
}

bool RenderedWindow::isGraphical(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::Image || kind == ControlKind::Shape;
}

// Timers and unknown names have no widget, so they move no focus.
void RenderedWindow::applyFocus(const std::string& name) {
    QWidget* w = control(name);
    if (!w)
        return;
    // Asked even when this window seems active: a window opened by the same handler may
    // still be waiting to take the activation.
    if (isVisible())
        activateWindow();
    w->setFocus(Qt::OtherFocusReason);
}

void RenderedWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    keepEmptyCaption(*this); // the window system has just been given Qt's own title
    // Only the first show picks the initial focus; a later show, after hiding, keeps the focus
    // where it was.
    if (firstFocusDone_ || closed_)
        return;
    firstFocusDone_ = true;
    const ui::WindowState& st = controller_.state();
    // A focus request made before the window appeared wins. Otherwise the focus goes to the first
    // control in focusOrder that is enabled, shown and takes focus.
    if (st.focusSerial() != 0) {
        applyFocus(st.focusRequest());
        return;
    }
    for (const std::string& name : st.design().focusOrder) {
        QWidget* w = control(name);
        if (w && w->isEnabled() && w->isVisibleTo(this) && w->focusPolicy() != Qt::NoFocus) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void RenderedWindow::setVisible(bool visible) {
    QWidget::setVisible(visible);
    if (visible)
        keepEmptyCaption(*this);
}

// Tells neither host nor controller. closed_ turns a later close event into a no-op and makes
// handlers and sync do nothing.
void RenderedWindow::closeQuietly() {
    closed_ = true;
    for (QTimer* t : timers_)
        t->stop();
    hide();
}

void RenderedWindow::closeEvent(QCloseEvent* event) {
    // The window always closes; the controller is told afterwards, once at most.
    event->accept();
    if (closed_)
        return;
    closed_ = true;
    for (QTimer* t : timers_)
        t->stop();
    // With a host, the host forgets the window, schedules its deletion and then calls onClosed.
    // Without a host, the controller is told directly.
    if (host_)
        host_->closedByUser(*this);
    else
        controller_.onClosed();
}

bool RenderedWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && !closed_) {
        const std::string name = watched->objectName().toStdString();
        const auto it = controls_.find(name);
        // Only presses on the very widget registered under that name reach the key bindings.
        if (it != controls_.end() && it->second.widget == watched) {
            const int code = characterCode(*static_cast<QKeyEvent*>(event));
            // Keys with code 0, such as arrows and Tab, go on to the widget untouched.
            if (code != 0) {
                bool discard = false;
                // Runs through dispatch, so windows sync after the binding. When pressKey reports
                // the key as discarded, the widget never sees it.
                dispatch([&] { discard = ui::pressKey(controller_, name, code); });
                if (discard)
                    return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void RenderedWindow::dispatch(const std::function<void()>& handler) {
    // Nothing runs for a closed window, so a late signal cannot reach the controller.
    if (closed_)
        return;
    try {
        handler();
    } catch (const std::exception& e) {
        // An exception must not cross Qt's event dispatch; report it and carry on.
        qCritical("Handler failed in window %s: %s", qPrintable(objectName()), e.what());
    }
    // With a host, handlerDone syncs every open window. Without one, only this window is
    // refreshed, and only if the handler did not close it.
    if (host_)
        host_->handlerDone();
    else if (!closed_) {
        controller_.refreshViews();
        sync();
    }
}

void RenderedWindow::userTextChanged(const std::string& name, const std::string& text) {
    if (closed_)
        return;
    // The state and the control's record of what it shows both take the text, with no dispatch and
    // no sync.
    controller_.state()[name].text = text;
    controls_.at(name).shown.text = text;
}

} // namespace quiz::qt
