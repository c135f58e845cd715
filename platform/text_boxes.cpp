#include "platform/text_boxes.hpp"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QMimeData>
#include <QTextCursor>

#include <algorithm>
#include <utility>

namespace quiz::qt {

QString insertableText(const QString& text, bool multiLine) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        const bool lineBreak = c == u'\n' || c == u'\r' || c == u'\u2028' || c == u'\u2029';
        if (lineBreak) {
            if (!multiLine)
                break;
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            out += QLatin1Char('\n');
        } else if (c == u'\t') {
            out += QLatin1Char(' ');
        } else if (c >= 0x20 && c != 0x7F) {
            out += text.at(i);
        }
    }
    return out;
}

namespace {

// The first `room` characters of `text`, never cutting a surrogate pair in two.
QString cutToRoom(const QString& text, qsizetype room) {
    if (text.size() <= room)
        return text;
    if (room <= 0)
        return {};
    if (text.at(room - 1).isHighSurrogate())
        --room;
    return text.left(room);
}

bool hasInsertableText(const QMimeData* source) {
    return source && source->hasText() && !insertableText(source->text(), true).isEmpty();
}

InputMode* modeOf(QWidget* box) {
    if (auto* line = qobject_cast<TextLine*>(box))
        return &line->inputMode();
    if (auto* area = qobject_cast<TextArea*>(box))
        return &area->inputMode();
    return nullptr;
}

} // namespace

// Qt 6.4's text widgets answer `Qt::ImEnabled` with true whatever `Qt::WA_InputMethodEnabled`
// says, so the answer is set here, after the widget has given its own.
void answerQueries(const InputMode& mode, QEvent* event, bool takesInput) {
    auto* query = static_cast<QInputMethodQueryEvent*>(event);
    for (const Qt::InputMethodQuery q : {Qt::ImEnabled, Qt::ImHints}) {
        if (query->queries() & q)
            query->setValue(q, mode.answer(q, query->value(q), takesInput));
    }
    query->accept();
}

void takeInputMethodEvent(InputMode& mode, QInputMethodEvent* event,
                          const std::function<void(QInputMethodEvent*)>& pass) {
    if (mode.dropping() && !event->commitString().isEmpty()) {
        QInputMethodEvent cleared;
        mode.noteComposition({});
        pass(&cleared);
        return;
    }
    mode.noteComposition(event->preeditString());
    pass(event);
}

QVariant InputMode::answer(Qt::InputMethodQuery query, const QVariant& own, bool takesInput) const {
    if (query == Qt::ImEnabled)
        return QVariant(japanese_ && takesInput && own.toBool());
    if (query == Qt::ImHints) {
        Qt::InputMethodHints hints(own.toInt());
        if (!japanese_)
            hints |= Qt::ImhPreferLatin;
        if (digits_)
            hints |= Qt::ImhDigitsOnly | Qt::ImhPreferLatin;
        return QVariant(int(hints));
    }
    return own;
}

void setJapaneseInput(QWidget* box, bool on) {
    InputMode* mode = modeOf(box);
    if (!mode)
        return;
    const bool changed = mode->japanese() != on;
    mode->setJapanese(on);
    box->setAttribute(Qt::WA_InputMethodEnabled, on);
    if (box->hasFocus()) {
        QGuiApplication::inputMethod()->update(Qt::ImEnabled | Qt::ImHints);
        // Only a change of mode switches: a pupil who turned the input method off by hand
        // keeps it so while the box stays in its mode.
        if (changed)
            switchInputMethod(on);
    }
}

void setDigitsInput(QWidget* box, bool on) {
    InputMode* mode = modeOf(box);
    if (!mode)
        return;
    mode->setDigits(on);
    if (box->hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImHints);
}

bool isComposing(const QWidget* box) {
    InputMode* mode = modeOf(const_cast<QWidget*>(box));
    return mode && mode->composing();
}

void dropComposition(QWidget* box) {
    InputMode* mode = modeOf(box);
    if (!mode || !mode->composing())
        return;
    // Some input methods commit their pre-edit text when they are reset; the box does not
    // take it.
    mode->setDropping(true);
    if (box->hasFocus())
        QGuiApplication::inputMethod()->reset();
    if (mode->composing()) {
        QInputMethodEvent cleared;
        QCoreApplication::sendEvent(box, &cleared);
    }
    mode->setDropping(false);
}

TextArea::TextArea(QWidget* parent) : InputMethodBox(parent) {}

bool TextArea::canInsertFromMimeData(const QMimeData* source) const {
    return !isReadOnly() && hasInsertableText(source);
}

void TextArea::insertFromMimeData(const QMimeData* source) {
    // Qt's own insertion reads the first format of any payload without asking whether there
    // is one, which crashes on an empty clipboard; only plain text is taken here.
    if (isReadOnly() || !source || !source->hasText())
        return;
    const QTextCursor cursor = textCursor();
    const qsizetype kept = toPlainText().size() - (cursor.selectionEnd() - cursor.selectionStart());
    const QString text = cutToRoom(insertableText(source->text(), true), kMaxBoxText - kept);
    if (text.isEmpty())
        return;
    insertPlainText(text);
    ensureCursorVisible();
}

TextLine::TextLine(QWidget* parent) : InputMethodBox(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] { before_ = text(); });
    connect(this, &QLineEdit::textEdited, this, &TextLine::userEdited);
}

void TextLine::userEdited() {
    // The inserted part lies between what the edit left alone at either end.
    const QString now = text();
    const qsizetype common = std::min(now.size(), before_.size());
    qsizetype head = 0;
    while (head < common && now.at(head) == before_.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < common - head &&
           now.at(now.size() - 1 - tail) == before_.at(before_.size() - 1 - tail))
        ++tail;
    const QString inserted = now.mid(head, now.size() - head - tail);
    const QString clean = insertableText(inserted, false);
    if (clean != inserted) {
        const QString fixed = now.left(head) + clean + now.right(tail);
        setText(fixed);
        setCursorPosition(int(head + clean.size()));
    }
    emit edited(text());
}

} // namespace quiz::qt
