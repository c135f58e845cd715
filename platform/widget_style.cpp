/*
 * Builds the palettes and style sheets that give control widgets the colours their state asks for.
 * The disabled parts of the sheets and the palettes share one mid grey.
 */
#include "platform/widget_style.hpp"

#include "platform/convert.hpp"

#include <QWidget>

namespace quiz::qt {

namespace {

const QColor kDisabledText(0x80, 0x80, 0x80);

} // namespace

QString buttonStyle(const QColor& back, const QColor& fore) {
    // A focused or pressed button trades its 1px padding for a 2px border, so border plus padding
    // stays 2px and the label does not move. A pressed button shows its ground somewhat darker.
    return QStringLiteral("QPushButton { background-color: %1; color: %2;"
                          " border: 1px solid #404040; padding: 1px; }"
                          "QPushButton:focus { border: 2px solid #000000; padding: 0px; }"
                          "QPushButton:pressed { background-color: %3;"
                          " border: 2px inset #404040; padding: 0px; }"
                          "QPushButton:disabled { color: #808080; border: 1px solid #808080;"
                          " padding: 1px; }")
        .arg(back.name(), fore.name(), back.darker(115).name());
}

QString optionStyle(const QColor& back, const QColor& fore) {
    // A ground lightness below 128 counts as dark: the ring turns light grey and the focus ring
    // yellow. On a light ground they are dark grey and blue.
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

void setColours(QWidget* w, QPalette::ColorRole ground, QPalette::ColorRole text,
                const ui::ControlState& s) {
    // Starting from the widget's own palette keeps every role not set here.
    QPalette p = w->palette();
    p.setColor(ground, toQColor(s.back));
    p.setColor(text, toQColor(s.fore));
    p.setColor(QPalette::Disabled, text, kDisabledText);
    w->setPalette(p);
}

} // namespace quiz::qt
