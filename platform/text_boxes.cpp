#include "platform/text_boxes.hpp"

#include <QMimeData>
#include <QTextCursor>

#include <algorithm>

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

} // namespace

TextArea::TextArea(QWidget* parent) : QPlainTextEdit(parent) {}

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

TextLine::TextLine(QWidget* parent) : QLineEdit(parent) {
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
