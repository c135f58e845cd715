#pragma once
// The text boxes of the windows. Whatever comes from the clipboard, the selection or a drop
// arrives as plain text under the same rules as typed text: one line in a one-line box, line
// breaks of any kind as the box's own, no control characters. An empty or missing payload, a
// picture or anything else without text inserts nothing.
//
// Each box says for itself whether it takes Japanese input: input methods (fcitx5, ibus) ask
// the focused widget through the input-method queries `Qt::ImEnabled` and `Qt::ImHints`, and
// a box with Japanese input off answers that it takes no input method, so its keys reach it
// directly. Where fcitx5 runs, the focus entering a box (or the box's mode changing while it
// has the focus) also switches fcitx5 itself on or off to match (input_method_switch.hpp);
// ibus's on/off state is left alone. A box for a
// number also asks for half-width digits (`Qt::ImhDigitsOnly`), which on-screen keyboards and
// some input methods follow.

#include "platform/input_method_switch.hpp"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QVariant>

#include <functional>
#include <utility>

class QInputMethodEvent;
class QMimeData;

namespace quiz::qt {

// Most characters a text box holds; Qt's one-line box has the same limit of its own.
inline constexpr qsizetype kMaxBoxText = 32767;

// `text` as a box takes it from outside: CR LF, CR and the Unicode line and paragraph
// separators become LF; a one-line box keeps only the first line; a tab becomes a blank and
// other control characters go (typing can give none of them).
QString insertableText(const QString& text, bool multiLine);

// What a box tells input methods, and the conversion it shows.
class InputMode {
public:
    void setJapanese(bool on) { japanese_ = on; }
    bool japanese() const { return japanese_; }
    void setDigits(bool on) { digits_ = on; }
    bool digits() const { return digits_; }
    // The answer to `query` given what the widget itself answers and whether it takes input
    // at all (enabled, not read-only): with Japanese input off no input method is taken, and
    // the box asks for half-width Latin input; a box for digits asks for half-width digits.
    QVariant answer(Qt::InputMethodQuery query, const QVariant& own, bool takesInput) const;
    // Keeps the text being converted (the pre-edit text) that the box shows.
    void noteComposition(const QString& preedit) { preedit_ = preedit; }
    bool composing() const { return !preedit_.isEmpty(); }
    // While set, what the input method commits is not entered (a conversion being dropped).
    void setDropping(bool on) { dropping_ = on; }
    bool dropping() const { return dropping_; }

private:
    bool japanese_ = false;
    bool digits_ = false;
    bool dropping_ = false;
    QString preedit_;
};

// Switches a text box's Japanese input on or off and tells the input method at once when the
// box has the focus. Does nothing to widgets that are not text boxes.
void setJapaneseInput(QWidget* box, bool on);
// Makes a text box ask input methods for half-width digits, or no longer. Does nothing to
// widgets that are not text boxes.
void setDigitsInput(QWidget* box, bool on);
// Whether `box` shows text still being converted.
bool isComposing(const QWidget* box);
// Ends a conversion open in `box` without entering its text: the input method forgets it and
// the box no longer shows it. The box's text is left as it is.
void dropComposition(QWidget* box);

// The box's own answers to the queries an input method decides by, set on a query event
// after the widget has given its own.
void answerQueries(const InputMode& mode, QEvent* event, bool takesInput);
// An input-method event as a box takes it: while a conversion is being dropped, only the end of
// the pre-edit text gets through to `pass`, never a commit.
void takeInputMethodEvent(InputMode& mode, QInputMethodEvent* event,
                          const std::function<void(QInputMethodEvent*)>& pass);

// What both boxes do for input methods, over Qt's one-line or multi-line box.
template <class Base> class InputMethodBox : public Base {
public:
    using Base::Base;
    InputMode& inputMode() { return mode_; }
    const InputMode& inputMode() const { return mode_; }
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override {
        return mode_.answer(query, Base::inputMethodQuery(query), takesInput());
    }

protected:
    // The two-argument form Qt's own widget offers to QInputMethod::queryFocusObject; each box
    // declares it Q_INVOKABLE itself, as moc wants.
    QVariant answerQuery(Qt::InputMethodQuery query, QVariant argument) const {
        return mode_.answer(query, Base::inputMethodQuery(query, std::move(argument)),
                            takesInput());
    }
    bool event(QEvent* event) override {
        const bool handled = Base::event(event);
        if (event->type() == QEvent::FocusIn)
            switchInputMethod(mode_.japanese() && takesInput());
        if (event->type() != QEvent::InputMethodQuery)
            return handled;
        answerQueries(mode_, event, takesInput());
        return true;
    }
    void inputMethodEvent(QInputMethodEvent* event) override {
        takeInputMethodEvent(mode_, event,
                             [this](QInputMethodEvent* e) { Base::inputMethodEvent(e); });
    }

private:
    bool takesInput() const { return this->isEnabled() && !this->isReadOnly(); }

    InputMode mode_;
};

// A multi-line box.
class TextArea : public InputMethodBox<QPlainTextEdit> {
    Q_OBJECT
public:
    explicit TextArea(QWidget* parent = nullptr);
    using InputMethodBox::inputMethodQuery;
    Q_INVOKABLE QVariant inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const {
        return answerQuery(query, std::move(argument));
    }

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

// A one-line box. Qt's own box has no hook for pasting; each edit by the user is checked
// instead, and what it inserted is made insertable before anyone hears of the edit.
class TextLine : public InputMethodBox<QLineEdit> {
    Q_OBJECT
public:
    explicit TextLine(QWidget* parent = nullptr);
    using InputMethodBox::inputMethodQuery;
    Q_INVOKABLE QVariant inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const {
        return answerQuery(query, std::move(argument));
    }

signals:
    // The user changed the text (typing, pasting, dropping); `text` is what the box now holds.
    void edited(const QString& text);

private:
    void userEdited();

    QString before_; // the text before the latest change
};

} // namespace quiz::qt
