#pragma once
// The text boxes of the windows. Whatever comes from the clipboard, the selection or a drop
// arrives as plain text under the same rules as typed text: one line in a one-line box, line
// breaks of any kind as the box's own, no control characters. An empty or missing payload, a
// picture or anything else without text inserts nothing.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>

class QMimeData;

namespace quiz::qt {

// Most characters a text box holds; Qt's one-line box has the same limit of its own.
inline constexpr qsizetype kMaxBoxText = 32767;

// `text` as a box takes it from outside: CR LF, CR and the Unicode line and paragraph
// separators become LF; a one-line box keeps only the first line; a tab becomes a blank and
// other control characters go (typing can give none of them).
QString insertableText(const QString& text, bool multiLine);

// A multi-line box.
class TextArea : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextArea(QWidget* parent = nullptr);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

// A one-line box. Qt's own box has no hook for pasting; each edit by the user is checked
// instead, and what it inserted is made insertable before anyone hears of the edit.
class TextLine : public QLineEdit {
    Q_OBJECT
public:
    explicit TextLine(QWidget* parent = nullptr);

signals:
    // The user changed the text (typing, pasting, dropping); `text` is what the box now holds.
    void edited(const QString& text);

private:
    void userEdited();

    QString before_; // the text before the latest change
};

} // namespace quiz::qt
