/*
 * Keeps one Qt widget, or a QTimer, in step with a control's state. sync applies visibility and
 * enabled state, hands the control to a function chosen by its designed kind, then stores the
 * state in shown. Each of those functions compares the new state with shown and changes only the
 * properties that differ; on the first sync (fresh) it sets them all. A label whose text overflows
 * offers the whole text as its tooltip and accessible description. A control marked as announced
 * is passed to the screen reader when it appears or its text changes.
 */
#include "platform/control_view.hpp"

#include "platform/pictures.hpp"
#include "platform/screen_reader.hpp"
#include "platform/text_boxes.hpp"
#include "platform/widget_style.hpp"
#include "platform/widgets.hpp"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace quiz::qt {

using ui::ControlKind;

namespace {

// Whether the text of `label` fits in it as the label draws it: wrapped at its width when it
// wraps, and no taller and no wider than the label.
bool textFits(const QLabel& label) {
    // The text is measured in a box as wide as the label but of unlimited height, so wrapped text
    // reports its real height; three 15-pixel lines need 45 pixels and do not fit in a 30-pixel
    // label.
    const QRect room = label.contentsRect();
    int flags = int(label.alignment());
    if (label.wordWrap())
        flags |= Qt::TextWordWrap;
    const QRect need = label.fontMetrics().boundingRect(
        QRect(room.left(), room.top(), room.width(), QWIDGETSIZE_MAX), flags, label.text());
    return need.width() <= room.width() && need.height() <= room.height();
}

// A text that needs more room than its label has is offered whole as the label's tooltip and
// as its description for screen readers; a text that fits offers neither.
void offerWholeText(QLabel& label) {
    const QString whole = textFits(label) ? QString() : label.text();
    // Setting a property only when it changes avoids needless updates of the widget and its
    // accessibility data.
    if (label.toolTip() != whole)
        label.setToolTip(whole);
    if (label.accessibleDescription() != whole)
        label.setAccessibleDescription(whole);
}

void syncLabel(ControlView& c, const ui::ControlState& s) {
    auto* label = static_cast<ClickLabel*>(c.widget);
    // While fresh, shown is not valid, so everything is treated as changed.
    const bool newText = c.fresh || s.text != c.shown.text;
    if (newText)
        label->setText(toWidgetText(s.text));
    if (c.fresh || s.back != c.shown.back || s.fore != c.shown.fore)
        setColours(label, label->backgroundRole(), label->foregroundRole(), s);
    // The label is resized before offerWholeText measures it, so the fit check sees the new size.
    if (c.design->autoSize && newText)
        label->resize(label->sizeHint());
    if (newText)
        offerWholeText(*label);
}

void syncTextBox(ControlView& c, const ui::ControlState& s) {
    QWidget* w = c.widget;
    // A multi-line box gets LF line ends; a single-line box gets the text as it is.
    if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
        const QString want = toWidgetText(s.text);
        if (edit->toPlainText() != want)
            edit->setPlainText(want);
    } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
        const QString want = toQString(s.text);
        // Comparing first keeps the cursor in place when the text is unchanged; new text puts the
        // cursor at the start so the beginning shows.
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

void syncButton(ControlView& c, const ui::ControlState& s) {
    auto* button = static_cast<QPushButton*>(c.widget);
    if (c.fresh || s.text != c.shown.text)
        button->setText(toQString(s.text));
    if (c.fresh || s.back != c.shown.back || s.fore != c.shown.fore)
        button->setStyleSheet(buttonStyle(toQColor(s.back), toQColor(s.fore)));
}

void syncOptionButton(ControlView& c, const ui::ControlState& s) {
    auto* option = static_cast<QRadioButton*>(c.widget);
    if (c.fresh || s.text != c.shown.text)
        option->setText(toQString(s.text));
    if (c.fresh || s.back != c.shown.back || s.fore != c.shown.fore)
        option->setStyleSheet(optionStyle(toQColor(s.back), toQColor(s.fore)));
    // Against the widget: a click toggles it before the handler runs.
    if (option->isChecked() != s.checked)
        option->setChecked(s.checked);
}

void syncListBox(ControlView& c, const ui::ControlState& s) {
    auto* list = static_cast<QListWidget*>(c.widget);
    // Rows are rebuilt only when the items change; each row is as tall as the font's pixel size.
    if (c.fresh || s.items != c.shown.items) {
        list->clear();
        const int rowHeight = QFontInfo(list->font()).pixelSize();
        for (const std::string& item : s.items) {
            auto* row = new QListWidgetItem(toQString(item), list);
            row->setSizeHint(QSize(0, rowHeight));
        }
    }
    const QList<QListWidgetItem*> selected = list->selectedItems();
    // -1 stands for no selection, the same value s.row uses for no row.
    const int shownRow = selected.isEmpty() ? -1 : list->row(selected.front());
    // The row is applied again after a rebuild, because clear() dropped the selection.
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

void syncImage(ControlView& c, const ui::ControlState& s, const Scale& scale,
               bool picturesReloaded) {
    // Nothing to do unless this is the first sync, the pictures were read again, or the picture
    // differs.
    if (!c.fresh && !picturesReloaded && s.picture == c.shown.picture)
        return;
    auto* image = static_cast<ClickLabel*>(c.widget);
    const QRect designed = pixelRect(scale, *c.design);
    // With no picture, the control returns to its designed place and size.
    if (s.picture.empty()) {
        image->clear();
        image->setGeometry(designed);
        return;
    }
    const QPixmap pixmap = PictureStore::instance().pixmap(s.picture.source);
    // When no pixmap can be had, the size stored in the state is used, so the control still takes
    // its place; a 200×100 picture at zoom 0.75 becomes 150×75.
    const QSizeF natural = pixmap.isNull() ? QSizeF(s.picture.width, s.picture.height)
                                           : pixmap.deviceIndependentSize();
    // A window drawn smaller than designed draws its pictures smaller too.
    const QSize size = (natural * scale.zoom()).toSize();
    // Contents are scaled only when zoomed, so at zoom 1 the pixmap is drawn as it is.
    image->setScaledContents(scale.zoom() != 1.0);
    if (pixmap.isNull())
        image->clear();
    else
        image->setPixmap(pixmap);
    image->setGeometry(QRect(designed.topLeft(), size));
}

void syncTimer(ControlView& c, const ui::ControlState& s) {
    // The timer runs only while it is enabled and has a positive interval. It is started or
    // stopped only on a change, so a running timer is not restarted by every sync.
    const bool run = s.enabled && c.design->interval > 0;
    if (run && !c.timer->isActive())
        c.timer->start();
    else if (!run && c.timer->isActive())
        c.timer->stop();
}

} // namespace

QRect pixelRect(const Scale& scale, const ui::ControlDesign& design) {
    return QRect(scale.pixels(design.left), scale.pixels(design.top), scale.pixels(design.width),
                 scale.pixels(design.height));
}

void ControlView::sync(const ui::ControlState& s, const Scale& scale, bool picturesReloaded) {
    if (QWidget* w = widget) {
        if (fresh || s.visible != shown.visible)
            w->setVisible(s.visible);
        if (fresh || s.enabled != shown.enabled)
            w->setEnabled(s.enabled);
    }
    // A Shape has no widget state to set.
    switch (design->kind) {
    case ControlKind::Label:
        syncLabel(*this, s);
        break;
    case ControlKind::TextBox:
        syncTextBox(*this, s);
        break;
    case ControlKind::Button:
        syncButton(*this, s);
        break;
    case ControlKind::OptionButton:
        syncOptionButton(*this, s);
        break;
    case ControlKind::ListBox:
        syncListBox(*this, s);
        break;
    case ControlKind::Image:
        syncImage(*this, s, scale, picturesReloaded);
        break;
    case ControlKind::Timer:
        syncTimer(*this, s);
        break;
    case ControlKind::Shape:
        break; // drawn from its design
    }
    // On the first sync nothing counts as appearing or as new text, so controls are not announced
    // while the window is built; a hidden control is never announced.
    const bool appears = s.visible && (fresh ? false : !shown.visible);
    const bool newText = s.visible && !fresh && s.text != shown.text;
    // shown is replaced only after both comparisons have read the old state.
    shown = s;
    fresh = false;
    if (design->announced && widget && (appears || newText))
        announce(*widget);
}

} // namespace quiz::qt
