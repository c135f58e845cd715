/*
 * Drives the question editor window. Button clicks go to showing, stepping, making, clearing,
 * registering or finishing. Messages are built for text that cannot be stored and for a write that
 * fails. QuestionEditor keeps the window state through WindowController, hands field work and
 * checks to its EditorKind, reads and writes through the FileSystem, and asks the platform for
 * windows, beeps and yes/no questions. openEditor reloads the header each time the window opens,
 * and both closeEditor and onClosed clear the open flag.
 */
#include "core/editor/question_editor.hpp"

#include "core/records/box_text.hpp"
#include "core/records/characters.hpp"
#include "core/records/cp932.hpp"
#include "core/records/fields.hpp"

#include <algorithm>

namespace quiz {
namespace {

// Rounds half to even, then clamps to ±1e15 so the cast cannot overflow: 2.5 gives 2, 3.5 gives 4,
// and 1e20 gives 1e15.
long long recordNumber(double v) {
    const double r = roundHalfEven(v);
    if (r > 1e15)
        return 1000000000000000LL;
    if (r < -1e15)
        return -1000000000000000LL;
    return static_cast<long long>(r);
}

} // namespace

// Across all texts, each unholdable character is named once, in the order it is first seen. The
// result is empty when every character can be stored.
std::string unstorableMessage(const std::vector<std::string>& texts) {
    std::vector<char32_t> seen;
    std::string named;
    for (const std::string& text : texts) {
        for (char32_t cp : unholdableCharacters(text)) {
            if (std::find(seen.begin(), seen.end(), cp) != seen.end())
                continue;
            seen.push_back(cp);
            named += "「" + characterName(cp) + "」";
        }
    }
    return named.empty() ? std::string() : named + "は保存できない文字です。";
}

// The text after the first 。 of notStored is kept as the statement of what was not stored: "X。Y"
// gives "Y".
std::string notStoredMessage(const WriteOutcome& outcome, std::string_view notStored) {
    // The second sentence of the plain message: what was not stored.
    const std::string what(notStored.substr(notStored.find("。") + std::string_view("。").size()));
    const std::string lockFile = "ロック用のファイル「" + outcome.path + "」";
    switch (outcome.status) {
    case WriteStatus::Busy:
        return std::string(kFolderBusy) + "少し待ってから、もう一度やってください。" + what;
    case WriteStatus::Linked:
        return "「" + outcome.path + "」はリンクなので書き込みません。" + what;
    case WriteStatus::JournalStuck:
        return "前回中断した保存の記録「" + outcome.path + "」を片づけられません。" + what;
    case WriteStatus::LockIsLink:
        return lockFile + "がリンクなので書き込みません。リンクを削除してください。" + what;
    case WriteStatus::LockNotAFile:
        return "ロック用のファイルの名前「" + outcome.path + "」にフォルダなどが置かれています。" +
               "それを削除するか、名前を変えてください。" + what;
    case WriteStatus::LockForbidden:
        return lockFile + "を開く権限がありません。" +
               "ファイルの持ち主に頼むか、ファイルを削除してください。" + what;
    case WriteStatus::FolderUnwritable:
        return "フォルダに書き込めないので、" + lockFile + "を作れません。" +
               "フォルダのアクセス権を確かめてください。" + what;
    case WriteStatus::NoLocking:
        return std::string("このディスクはファイルをロックできないので書き込みません。") +
               "ほかのディスクにコピーして編集してください。" + what;
    case WriteStatus::LockFailed:
        return lockFile + "を開けません。" +
               "ディスクの空きとフォルダのアクセス権を確かめてください。" + what;
    // Written and Failed have no message of their own and fall back to the plain notStored text.
    case WriteStatus::Written:
    case WriteStatus::Failed:
        break;
    }
    return std::string(notStored);
}

QuestionEditor::QuestionEditor(const EditorSetup& s)
    : ui::WindowController(s.design), kind_(s.kind), platform_(s.platform), fs_(s.fs),
      header_(s.header), headerFile_(s.headerFile), applicationTitle_(s.applicationTitle),
      shell_(s.shell) {}

void QuestionEditor::openEditor() {
    // Opening while already open closes the shown window first, so the state reset below starts
    // fresh.
    if (open_)
        platform_.closeWindow(*this);
    // The state is reset and the kind told before the header is read, so the boxes show the count
    // and name from the file.
    resetState();
    kind_.windowOpened();
    readHeader(fs_, headerFile_, header_);
    const EditorControls& c = kind_.controls();
    box(c.totalBox) = decimalText(header_.count());
    box(c.nameBox) = header_.name();
    state().setFocus(c.numberBox);
    open_ = true;
    platform_.openWindow(*this);
}

void QuestionEditor::closeEditor() {
    if (!open_)
        return;
    open_ = false;
    platform_.closeWindow(*this);
}

void QuestionEditor::onClosed() {
    open_ = false;
    shell_.editorClosed();
}

void QuestionEditor::onClick(const std::string& control) {
    const EditorControls& c = kind_.controls();
    if (control == c.show)
        showAtNumber();
    else if (control == c.next)
        next();
    else if (control == c.previous)
        previous();
    else if (control == c.make)
        make();
    else if (control == c.registerHeader)
        registerHeader();
    else if (control == c.clear)
        kind_.clear(state());
    else if (control == c.finish)
        shell_.editorFinished();
    else
        kind_.onClick(state(), control);
}

// Key handling belongs wholly to the kind; its message callback shows text through this editor.
bool QuestionEditor::onKeyPress(const std::string& control, int key) {
    return kind_.onKeyPress(state(), control, key,
                            [this](const std::string& text) { message(text); });
}

// Boxes are trimmed after filling, so what is displayed has no leading or trailing blanks while
// the record keeps them.
void QuestionEditor::show(long long n, bool beep) {
    kind_.readQuestion(fs_, n);
    kind_.fill(state());
    if (beep)
        platform_.beep();
    for (const ui::ControlId name : kind_.trimmedBoxes())
        box(name) = trimBlanks(box(name));
}

void QuestionEditor::showAtNumber() {
    show(boxNumber(box(kind_.controls().numberBox)), kind_.traits().showBeeps);
}

void QuestionEditor::next() {
    std::string& number = box(kind_.controls().numberBox);
    // The box is rewritten with the next number before the read: a box holding 7 becomes 8, and
    // record 8 is shown without a beep.
    const double lead = leadingNumber(number) + 1;
    number = numberText(lead);
    show(recordNumber(lead), false);
}

void QuestionEditor::previous() {
    std::string& number = box(kind_.controls().numberBox);
    const double lead = leadingNumber(number);
    // Nothing happens when the number is 1 or less.
    if (lead <= 1)
        return;
    number = numberText(lead - 1);
    show(recordNumber(lead - 1), false);
}

// The kind's checks come first, then whether the number is plain, then storable characters; the
// first failure shows its message and stops.
bool QuestionEditor::runChecks() {
    for (const EditorCheck& check : kind_.checks()) {
        if (check.fails(state())) {
            message(check.message);
            return false;
        }
    }
    if (!isPlainNumber(box(kind_.controls().numberBox))) {
        message(kBadNumber);
        return false;
    }
    // Stored as they are or not at all: code page 932 would put "?" in their place.
    if (const std::string refused = unstorableMessage(questionBoxTexts()); !refused.empty()) {
        message(refused);
        return false;
    }
    return true;
}

// Every text box in the design except the number, name, total and probe boxes, so the kind's own
// text boxes are included.
std::vector<std::string> QuestionEditor::questionBoxTexts() const {
    const EditorControls& c = kind_.controls();
    std::vector<std::string> texts;
    for (const ui::ControlDesign& d : state().design().controls) {
        if (d.kind != ui::ControlKind::TextBox || c.numberBox == d.name || c.nameBox == d.name ||
            c.totalBox == d.name || c.probeBox == d.name)
            continue;
        texts.push_back(state()[d.name].text);
    }
    return texts;
}

// A blank stored question means the record is free, and it is overwritten without asking.
bool QuestionEditor::probeAndAsk(long long n) {
    const EditorControls& c = kind_.controls();
    box(c.probeBox) = kind_.probe(fs_, n);
    if (trimBlanks(box(c.probeBox)).empty())
        return true;
    return platform_.askYesNo(kOverwrite, kind_.traits().overwriteCaption);
}

void QuestionEditor::make() {
    const std::string& number = box(kind_.controls().numberBox);
    const long long n = boxNumber(number);
    // With checksBeforeProbe the checks run before the record is read; otherwise they run after
    // the overwrite question has been answered yes.
    if (kind_.traits().checksBeforeProbe) {
        if (!runChecks())
            return;
    }
    // No record can be read or written below the first.
    if (n < kFirstQuestion) {
        message(kBadNumber);
        return;
    }
    if (!probeAndAsk(n))
        return;
    if (!kind_.traits().checksBeforeProbe && !runChecks())
        return;
    // The upper limit is tested only after the checks and the overwrite question have passed.
    if (leadingNumber(number) > static_cast<double>(kLastQuestion)) {
        message(kLimit);
        return;
    }
    // The boxes are copied into the buffers just before writing, so a failed check leaves the
    // buffers as last read.
    kind_.store(state());
    if (const WriteOutcome written = kind_.write(fs_, n); !written) {
        message(notStoredMessage(written, kQuestionNotStored));
        return;
    }
    // One beep per file written, for example three for a kind with three files.
    for (int i = 0; i < kind_.fileCount(); ++i)
        platform_.beep();
}

// Checks run in this order: the total must begin with a number, stay under the limit, and the name
// must be storable; then the header is written.
void QuestionEditor::registerHeader() {
    const EditorControls& c = kind_.controls();
    const std::string& total = box(c.totalBox);
    // A count typed in full-width digits or in words would be read as 0.
    if (!trimBlanks(total).empty() && !beginsWithNumber(total)) {
        message(kTotalNotNumber);
        return;
    }
    if (leadingNumber(total) > static_cast<double>(kLastQuestion)) {
        message(kLimit);
        return;
    }
    if (const std::string refused = unstorableMessage({box(c.nameBox)}); !refused.empty()) {
        message(refused);
        return;
    }
    // A successful write beeps once; a failed one shows the header's not-stored message, built
    // from the outcome's status.
    if (const WriteOutcome written =
            writeHeader(fs_, headerFile_, header_, toInt16(boxNumber(total)), box(c.nameBox)))
        platform_.beep();
    else
        message(notStoredMessage(written, kHeaderNotStored));
}

} // namespace quiz
