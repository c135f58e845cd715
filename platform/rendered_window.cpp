#include "platform/rendered_window.hpp"

#include "core/window/key_bindings.hpp"
#include "platform/pictures.hpp"
#include "platform/text_boxes.hpp"
#include "platform/widgets.hpp"
#include "platform/window_title.hpp"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QIconEngine>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QTimer>
#include <QtDebug>

#include <exception>

namespace quiz::qt {

using ui::ControlKind;

namespace {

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

// Under the Fusion style a push button shows its own colour only through a style sheet, and
// a style sheet takes effect only with a border of its own.
QString buttonStyle(const QColor& back, const QColor& fore) {
    return QStringLiteral("QPushButton { background-color: %1; color: %2;"
                          " border: 1px solid #404040; padding: 1px; }"
                          "QPushButton:focus { border: 2px solid #000000; padding: 0px; }"
                          "QPushButton:pressed { background-color: %3;"
                          " border: 2px inset #404040; padding: 0px; }"
                          "QPushButton:disabled { color: #808080; border: 1px solid #808080;"
                          " padding: 1px; }")
        .arg(back.name(), fore.name(), back.darker(115).name());
}

const QColor kDisabledText(0x80, 0x80, 0x80);

// An option button on its ground: an unmarked one is an empty ring, a marked one has a dot
// inside; ring and dot contrast with the ground, and the focused one has a brighter ring.
QString optionStyle(const QColor& back, const QColor& fore) {
    const bool dark = back.lightness() < 128;
    const QColor ring = dark ? QColor(0xE0, 0xE0, 0xE0) : QColor(0x40, 0x40, 0x40);
    const QColor focus = dark ? QColor(0xFF, 0xFF, 0x80) : QColor(0x00, 0x00, 0xC0);
    return QStringLiteral("QRadioButton { background-color: %1; color: %2; }"
                          "QRadioButton::indicator { width: 9px; height: 9px;"
                          " border: 2px solid %3; border-radius: 6px; background-color: %1; }"
                          "QRadioButton::indicator:focus { border-color: %4; }"
                          "QRadioButton::indicator:checked { background-color:"
                          " qradialgradient(cx: 0.5, cy: 0.5, fx: 0.5, fy: 0.5, radius: 0.5,"
                          " stop: 0 %3, stop: 0.6 %3, stop: 0.7 %1, stop: 1 %1); }"
                          "QRadioButton::indicator:disabled { border-color: #808080; }")
        .arg(back.name(), fore.name(), ring.name(), focus.name());
}

// A ground and text colour pair on the palette roles a widget paints with.
void setColours(QWidget* w, QPalette::ColorRole ground, QPalette::ColorRole text,
                const ui::ControlState& s) {
    QPalette p = w->palette();
    p.setColor(ground, toQColor(s.back));
    p.setColor(text, toQColor(s.fore));
    p.setColor(QPalette::Disabled, text, kDisabledText);
    w->setPalette(p);
}

// The character code of a key press as the handlers see it; 0 for keys without one.
int characterCode(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 0; // moves the focus
    default:
        break;
    }
    const QList<uint> code = key.text().toUcs4();
    return code.isEmpty() ? 0 : int(code.front());
}

// An icon of square pictures in several sizes, each read only when the icon is first drawn
// or asked for a picture. Reading them all up front would decode every size when a window is
// built, though a desktop asks only for what it shows (and a platform without window frames
// for nothing); once read, the pictures behave as an icon made of the same files.
class SizedFilesIconEngine final : public QIconEngine {
public:
    SizedFilesIconEngine(QStringList files, QList<QSize> sizes)
        : files_(std::move(files)), sizes_(std::move(sizes)) {}

    QIconEngine* clone() const override { return new SizedFilesIconEngine(files_, sizes_); }
    QString key() const override { return QStringLiteral("SizedFilesIconEngine"); }
    bool isNull() override { return files_.isEmpty(); }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return mode == QIcon::Normal && state == QIcon::Off ? sizes_ : QList<QSize>{};
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

private:
    const QIcon& icon() {
        if (!read_) {
            read_ = true;
            for (const QString& file : files_)
                icon_.addFile(file);
        }
        return icon_;
    }

    QStringList files_;
    QList<QSize> sizes_;
    QIcon icon_;
    bool read_ = false;
};

// A window icon from its asset name (":icon_torema_32" or "icon_torema_32"); the other sizes
// of the same icon ("icon_torema_16", "_48", ...) join it when they ship too.
QIcon iconFor(const std::string& name) {
    const QString asset = picturePath(name.front() == ':' ? name : ":" + name);
    static const QRegularExpression sized(QStringLiteral("^(.*_)(\\d+)\\.png$"));
    const QRegularExpressionMatch m = sized.match(asset);
    if (!m.hasMatch())
        return QIcon(asset);
    QStringList files;
    QList<QSize> sizes;
    const auto add = [&](const QString& file, int side) {
        if (QFile::exists(file)) {
            files.append(file);
            sizes.append(QSize(side, side));
        }
    };
    add(asset, m.captured(2).toInt());
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString other = m.captured(1) + QString::number(size) + QStringLiteral(".png");
        if (other != asset)
            add(other, size);
    }
    if (files.isEmpty())
        return QIcon(asset);
    return QIcon(new SizedFilesIconEngine(std::move(files), std::move(sizes)));
}

} // namespace

RenderedWindow::RenderedWindow(ui::WindowController& controller, WindowHost* host, QWidget* parent)
    : QMainWindow(parent), controller_(controller), host_(host), scale_(Scale::ofPrimaryScreen()) {
    const ui::WindowDesign& d = controller_.state().design();
    setObjectName(toQString(d.name));
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                            Qt::WindowCloseButtonHint;
    if (d.sizable)
        flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);

    const QSize clientSize(scale_.pixels(d.clientWidth), scale_.pixels(d.clientHeight));
    client_ = new ClientArea(scale_, clientSize, this);
    client_->setObjectName(QStringLiteral("clientArea"));
    client_->setFont(toQFont(d.font));
    setCentralWidget(client_);

    if (!d.menu.empty()) {
        QMenuBar* bar = menuBar();
        bar->setNativeMenuBar(false); // always above the client area, inside the window
        buildMenu(d.menu, bar);
        // F10 takes the keyboard to the menu bar, as Alt alone does.
        auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
        connect(f10, &QShortcut::activated, this, &RenderedWindow::openMenuBar);
    }
    for (const ui::ControlDesign& c : d.controls)
        buildControl(c);
    nameForScreenReaders();

    QWidget* previous = nullptr;
    for (const std::string& name : d.focusOrder) {
        QWidget* w = control(name);
        if (!w)
            continue;
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }

    if (d.sizable) {
        client_->setMinimumSize(1, 1);
        resize(sizeHint());
    } else {
        client_->setFixedSize(clientSize);
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
    if (!d.icon.empty())
        setWindowIcon(iconFor(d.icon));
    if (d.left || d.top)
        move(scale_.pixels(d.left.value_or(0)), scale_.pixels(d.top.value_or(0)));

    controller_.refreshViews();
    sync();
}

RenderedWindow::~RenderedWindow() {
    // The control widgets call back into this window; they go while it is still whole.
    closed_ = true;
    for (QTimer* t : timers_)
        t->stop();
    delete client_;
    client_ = nullptr;
}

QRect RenderedWindow::pixelRect(const ui::ControlDesign& d) const {
    return QRect(scale_.pixels(d.left), scale_.pixels(d.top), scale_.pixels(d.width),
                 scale_.pixels(d.height));
}

void RenderedWindow::buildControl(const ui::ControlDesign& d) {
    Control c;
    c.design = &d;
    const std::string name = d.name;
    QWidget* w = nullptr;
    switch (d.kind) {
    case ControlKind::Label: {
        auto* label = new ClickLabel(client_);
        label->setWordWrap(!d.autoSize);
        label->setAlignment(alignmentOf(d.align));
        label->setBorder(d.border);
        label->setAutoFillBackground(!d.transparent);
        connect(label, &ClickLabel::clicked, this,
                [this, name] { dispatch([this, name] { controller_.onClick(name); }); });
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
            if (syncing_ || closed_)
                return;
            const QList<QListWidgetItem*> selected = list->selectedItems();
            const int row = selected.isEmpty() ? -1 : list->row(selected.front());
            controller_.state()[name].row = row;
            controls_.at(name).shown.row = row;
        });
        connect(list, &QListWidget::itemClicked, this, [this, name, list](QListWidgetItem* item) {
            const int row = list->row(item);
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
        auto* timer = new QTimer(this);
        timer->setObjectName(toQString(name));
        timer->setInterval(d.interval);
        connect(timer, &QTimer::timeout, this, [this, name] {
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
    if (w) {
        w->setObjectName(toQString(name));
        w->setGeometry(pixelRect(d));
        if (d.font)
            w->setFont(toQFont(*d.font));
    }
    c.widget = w;
    controls_.emplace(name, std::move(c));
}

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
                [this, name] { dispatch([this, name] { controller_.onMenu(name); }); });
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
    struct Flag {
        bool& flag;
        explicit Flag(bool& f) : flag(f) { flag = true; }
        ~Flag() { flag = false; }
    } syncing(syncing_);

    if (!synced_ || st.caption != caption_) {
        caption_ = st.caption;
        setCaption(*this, toQString(caption_));
    }
    client_->setGround(st);
    const std::uint64_t pictures = PictureStore::instance().generation();
    picturesReloaded_ = pictures != pictures_;
    pictures_ = pictures;
    for (auto& [name, c] : controls_)
        syncControl(c, st[name]);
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
    if (st.focusSerial() != focusSerial_) {
        focusSerial_ = st.focusSerial();
        applyFocus(st.focusRequest());
    }
}

void RenderedWindow::syncControl(Control& c, const ui::ControlState& s) {
    if (QWidget* w = c.widget) {
        if (c.fresh || s.visible != c.shown.visible)
            w->setVisible(s.visible);
        if (c.fresh || s.enabled != c.shown.enabled)
            w->setEnabled(s.enabled);
    }
    switch (c.design->kind) {
    case ControlKind::Label:
        syncLabel(c, s);
        break;
    case ControlKind::TextBox:
        syncTextBox(c, s);
        break;
    case ControlKind::Button:
        syncButton(c, s);
        break;
    case ControlKind::OptionButton:
        syncOptionButton(c, s);
        break;
    case ControlKind::ListBox:
        syncListBox(c, s);
        break;
    case ControlKind::Image:
        syncImage(c, s);
        break;
    case ControlKind::Timer:
        syncTimer(c, s);
        break;
    case ControlKind::Shape:
        break; // drawn from its design
    }
    const bool appears = s.visible && (c.fresh ? false : !c.shown.visible);
    const bool newText = s.visible && !c.fresh && s.text != c.shown.text;
    c.shown = s;
    c.fresh = false;
    if (c.design->announced && c.widget && (appears || newText))
        announce(c.widget);
}

void RenderedWindow::nameForScreenReaders() {
    for (auto& [name, c] : controls_) {
        QWidget* w = c.widget;
        if (!w)
            continue;
        const ui::ControlDesign& d = *c.design;
        if (!d.spoken.empty())
            w->setAccessibleName(toQString(d.spoken));
        if (d.labelledBy.empty())
            continue;
        auto* label = qobject_cast<QLabel*>(control(d.labelledBy));
        if (!label)
            continue;
        // The label names the box; a label that shows a value keeps its value as its name
        // and is only related to its caption.
        label->setBuddy(w);
        if (d.kind != ControlKind::Label)
            w->setAccessibleName(
                toQString(controller_.state().design().find(d.labelledBy)->caption));
    }
}

void RenderedWindow::announce(QWidget* w) {
    // Shown already (the toolkit told that); a change of name makes screen readers speak it.
    QAccessibleEvent named(w, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent alert(w, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void RenderedWindow::openMenuBar() {
    QMenuBar* bar = qobject_cast<QMenuBar*>(menuWidget());
    if (!bar || !bar->isVisible() || bar->actions().isEmpty())
        return;
    // The menu bar takes the keyboard with its first item highlighted; the arrows walk it and
    // open its menus, and Escape gives the focus back.
    if (QApplication::focusWidget() != bar)
        menuReturn_ = QApplication::focusWidget();
    if (!menuFiltered_) {
        bar->installEventFilter(this);
        menuFiltered_ = true;
    }
    bar->setFocus(Qt::MenuBarFocusReason);
    bar->setActiveAction(bar->actions().constFirst());
}

void RenderedWindow::contextMenuEvent(QContextMenuEvent* event) {
    // The menu key outside a text box opens the window's menu.
    if (event->reason() == QContextMenuEvent::Keyboard && menuWidget()) {
        event->accept();
        openMenuBar();
        return;
    }
    QMainWindow::contextMenuEvent(event);
}

void RenderedWindow::syncLabel(Control& c, const ui::ControlState& s) {
    auto* label = static_cast<ClickLabel*>(c.widget);
    const bool newText = c.fresh || s.text != c.shown.text;
    if (newText)
        label->setText(toWidgetText(s.text));
    if (c.fresh || s.back != c.shown.back || s.fore != c.shown.fore)
        setColours(label, label->backgroundRole(), label->foregroundRole(), s);
    if (c.design->autoSize && newText)
        label->resize(label->sizeHint());
}

void RenderedWindow::syncTextBox(Control& c, const ui::ControlState& s) {
    QWidget* w = c.widget;
    if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
        const QString want = toWidgetText(s.text);
        if (edit->toPlainText() != want)
            edit->setPlainText(want);
    } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
        const QString want = toQString(s.text);
        if (line->text() != want) {
            line->setText(want);
            line->setCursorPosition(0);
        }
    }
    if (c.fresh || s.back != c.shown.back || s.fore != c.shown.fore)
        setColours(w, QPalette::Base, QPalette::Text, s);
    // Last: a change of the read-only or enabled state may switch the input method back on.
    if (c.fresh || s.imeOn != c.shown.imeOn || s.enabled != c.shown.enabled)
        setJapaneseInput(w, s.imeOn);
}

void RenderedWindow::syncButton(Control& c, const ui::ControlState& s) {
    auto* button = static_cast<QPushButton*>(c.widget);
    if (c.fresh || s.text != c.shown.text)
        button->setText(toQString(s.text));
    if (c.fresh || s.back != c.shown.back || s.fore != c.shown.fore)
        button->setStyleSheet(buttonStyle(toQColor(s.back), toQColor(s.fore)));
}

void RenderedWindow::syncOptionButton(Control& c, const ui::ControlState& s) {
    auto* option = static_cast<QRadioButton*>(c.widget);
    if (c.fresh || s.text != c.shown.text)
        option->setText(toQString(s.text));
    if (c.fresh || s.back != c.shown.back || s.fore != c.shown.fore)
        option->setStyleSheet(optionStyle(toQColor(s.back), toQColor(s.fore)));
    // Against the widget: a click toggles it before the handler runs.
    if (option->isChecked() != s.checked)
        option->setChecked(s.checked);
}

void RenderedWindow::syncListBox(Control& c, const ui::ControlState& s) {
    auto* list = static_cast<QListWidget*>(c.widget);
    if (c.fresh || s.items != c.shown.items) {
        list->clear();
        const int rowHeight = QFontInfo(list->font()).pixelSize();
        for (const std::string& item : s.items) {
            auto* row = new QListWidgetItem(toQString(item), list);
            row->setSizeHint(QSize(0, rowHeight));
        }
    }
    const QList<QListWidgetItem*> selected = list->selectedItems();
    const int shownRow = selected.isEmpty() ? -1 : list->row(selected.front());
    if (s.row != shownRow || (c.fresh || s.items != c.shown.items)) {
        if (s.row >= 0 && s.row < list->count())
            list->setCurrentRow(s.row);
        else { // nothing highlighted, not even on taking the focus: Down starts at row 1
            list->setCurrentIndex(QModelIndex());
            list->clearSelection();
        }
    }
    if (c.fresh || s.back != c.shown.back || s.fore != c.shown.fore)
        setColours(list, QPalette::Base, QPalette::Text, s);
}

void RenderedWindow::syncImage(Control& c, const ui::ControlState& s) {
    if (!c.fresh && !picturesReloaded_ && s.picture == c.shown.picture)
        return;
    auto* image = static_cast<ClickLabel*>(c.widget);
    const QRect designed = pixelRect(*c.design);
    if (s.picture.empty()) {
        image->clear();
        image->setGeometry(designed);
        return;
    }
    const QPixmap pixmap = PictureStore::instance().pixmap(s.picture.source);
    QSize size = pixmap.isNull() ? QSize(s.picture.width, s.picture.height)
                                 : pixmap.deviceIndependentSize().toSize();
    if (pixmap.isNull())
        image->clear();
    else
        image->setPixmap(pixmap);
    image->setGeometry(QRect(designed.topLeft(), size));
}

void RenderedWindow::syncTimer(Control& c, const ui::ControlState& s) {
    const bool run = s.enabled && c.design->interval > 0;
    if (run && !c.timer->isActive())
        c.timer->start();
    else if (!run && c.timer->isActive())
        c.timer->stop();
}

void RenderedWindow::syncMenus() {
    const ui::WindowState& st = controller_.state();
    for (auto& [name, action] : menuActions_) {
        // Only a checked item is checkable: an unchecked one shows no box, as in the old menus.
        const bool on = st.menuChecked(name);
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
    QMainWindow::showEvent(event);
    keepEmptyCaption(*this); // the window system has just been given Qt's own title
    if (firstFocusDone_ || closed_)
        return;
    firstFocusDone_ = true;
    const ui::WindowState& st = controller_.state();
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

void RenderedWindow::closeQuietly() {
    closed_ = true;
    for (QTimer* t : timers_)
        t->stop();
    hide();
}

void RenderedWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (closed_)
        return;
    closed_ = true;
    for (QTimer* t : timers_)
        t->stop();
    if (host_)
        host_->closedByUser(*this);
    else
        controller_.onClosed();
}

bool RenderedWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == menuWidget() && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        auto* bar = static_cast<QMenuBar*>(menuWidget());
        bar->setActiveAction(nullptr);
        if (menuReturn_ && menuReturn_->isEnabled() && menuReturn_->isVisible())
            menuReturn_->setFocus(Qt::MenuBarFocusReason);
        else
            bar->clearFocus();
        return true;
    }
    if (event->type() == QEvent::KeyPress && !closed_) {
        const std::string name = watched->objectName().toStdString();
        const auto it = controls_.find(name);
        if (it != controls_.end() && it->second.widget == watched) {
            const int code = characterCode(*static_cast<QKeyEvent*>(event));
            if (code != 0) {
                bool discard = false;
                dispatch([&] { discard = ui::pressKey(controller_, name, code); });
                if (discard)
                    return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void RenderedWindow::dispatch(const std::function<void()>& handler) {
    if (closed_)
        return;
    try {
        handler();
    } catch (const std::exception& e) {
        // An exception must not cross Qt's event dispatch; report it and carry on.
        qCritical("Handler failed in window %s: %s", qPrintable(objectName()), e.what());
    }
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
    controller_.state()[name].text = text;
    controls_.at(name).shown.text = text;
}

} // namespace quiz::qt
