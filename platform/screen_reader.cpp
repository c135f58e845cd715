#include "platform/screen_reader.hpp"

#include "platform/convert.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace quiz::qt {

void nameForScreenReaders(QWidget& widget, const ui::ControlDesign& control,
                          const ui::WindowDesign& window, QWidget* label) {
    if (!control.spoken.empty())
        widget.setAccessibleName(toQString(control.spoken));
    if (control.labelledBy.empty())
        return;
    auto* caption = qobject_cast<QLabel*>(label);
    if (!caption)
        return;
    // The label names the box; a label that shows a value keeps its value as its name and is
    // only related to its caption.
    caption->setBuddy(&widget);
    if (control.kind != ui::ControlKind::Label)
        widget.setAccessibleName(toQString(window.find(control.labelledBy)->caption));
}

namespace {

QString& windowClass() {
    static QString name;
    return name;
}

QAccessibleInterface* windowInterface(const QString& key, QObject* object) {
    if (key != windowClass() || !object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    return widget->isWindow() ? new QAccessibleWidget(widget, QAccessible::Window) : nullptr;
}

} // namespace

void presentAsWindows(const char* className) {
    if (!windowClass().isEmpty())
        return;
    windowClass() = QString::fromLatin1(className);
    QAccessible::installFactory(windowInterface);
}

void announce(QWidget& widget) {
    // Shown already (the toolkit told that); a change of name makes screen readers speak it.
    QAccessibleEvent named(&widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent alert(&widget, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

} // namespace quiz::qt
