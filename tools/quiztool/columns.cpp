/*
 * Builds each kind's CSV columns from its field table and the editor's window design, then moves
 * cells between CSV text and the per-file byte records of one question. Each layout is built once,
 * on first use, in layoutOf. On export, readCell turns a field into cell text, and exportedCell
 * also rewrites text fields so that import will take them back to the same bytes. On import, a
 * cell goes through checkCell first and then storeCell. Column::file() picks which buffer of
 * QuestionRecords a field lives in; emptyRecords sizes those buffers from the layout's files.
 */
#include "tools/quiztool/columns.hpp"

#include "core/records/box_text.hpp"
#include "core/records/characters.hpp"
#include "core/records/cp932.hpp"
#include "core/records/utf8.hpp"
#include "kinds/free_answer/editor_design.hpp"
#include "kinds/free_answer/free_answer_fields.hpp"
#include "kinds/multiple_choice/editor_design.hpp"
#include "kinds/multiple_choice/multiple_choice_fields.hpp"
#include "kinds/true_false/editor_design.hpp"
#include "kinds/true_false/true_false_fields.hpp"
#include "tools/quiztool/messages.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace quiztool {

namespace {

// The columns of a kind: the question number, then its fields in table order, each knowing
// from the editor's window whether its box has several lines.
KindLayout layoutFrom(const quiz::FieldTable& table, const quiz::ui::WindowDesign& editor) {
    // The number column comes first and has no field, so it reads from file 0. questionColumn
    // stays 0 until a field with the Question role is found.
    KindLayout layout{
        {table.files.begin(), table.files.end()}, {{"number", "番号", Role::Number}}, 0};
    for (const quiz::QuestionField& f : table.fields) {
        // The index is taken before push_back, so it is the index this field's column is about to
        // get. That is one more than its place in the table, because of the number column. If
        // several fields had the Question role, the last one would win.
        if (f.role == Role::Question)
            layout.questionColumn = layout.columns.size();
        // A field whose box the editor window does not list counts as one-line, because of `box &&
        // box->multiLine` below.
        const quiz::ui::ControlDesign* box = editor.find(std::string(f.box));
        layout.columns.push_back({f.column, f.japaneseColumn, f.role, &f, box && box->multiLine});
    }
    return layout;
}

// The checks run in a fixed order: control characters, then code page 932, then emptiness, then
// the character limit, then the byte room. Only the first failure is reported. An empty string
// means the text passes.
std::string textError(const Column& column, const quiz::FixedText& field, std::string_view text) {
    const quiz::QuestionField& f = *column.field;
    const std::string name = column.label();
    if (auto problem = controlCharacterProblem(name, text, column.multiLine))
        return std::move(*problem);
    if (const auto bad = firstUnholdable(text))
        return fill(tr("{1}: {2} cannot be stored in code page 932"), {name, *bad});
    // Only the question, and fields that have an empty-message, must hold text. A text of blanks
    // alone counts as empty.
    if ((f.role == Role::Question || !f.emptyMessage.empty()) && quiz::trimBlanks(text).empty())
        return fill(tr("{1} is empty"), {name});
    // The editor's count takes a line break as two characters. A limit of 0 means no limit in
    // characters, but the byte room below still applies.
    const std::size_t chars = editorLength(text);
    if (f.limit != 0 && chars > f.limit)
        return fill(tr("{1} has {2} characters; at most {3} are allowed"),
                    {name, std::to_string(chars), std::to_string(f.limit)});
    // A field holds a number of bytes of code page 932: as many half-width characters, half as
    // many full-width ones.
    const std::size_t bytes = quiz::cp932Length(text);
    // For example, a field 40 bytes wide holds 20 full-width or 40 half-width characters. 15
    // full-width and 12 half-width characters take 42 bytes, so they fail.
    if (bytes > field.width)
        return fill(tr("{1} does not fit its field, which holds {2} full-width or {3} half-width "
                       "characters; this text takes the room of {4} half-width ones"),
                    {name, std::to_string(field.width / 2), std::to_string(field.width),
                     std::to_string(bytes)});
    return {};
}

// The text with full-width digits (０ to ９) as half-width ones.
std::string halfWidthDigits(std::string_view text) {
    // For example, "正解１" becomes "正解1". Each of ０ to ９ moves to '0' plus its offset from ０, and
    // every other code point passes through unchanged.
    std::string out;
    for (const char32_t cp : quiz::toCodePoints(text))
        quiz::appendUtf8(out, cp >= U'０' && cp <= U'９' ? U'0' + (cp - U'０') : cp);
    return out;
}

// One character of a text field as its bytes hold it: a character of code page 932, or a byte
// that begins none.
struct FieldCharacter {
    // When decoded is false, only `byte` is meaningful and cp stays 0.
    bool decoded = true;
    char32_t cp = 0;
    unsigned char byte = 0; // when not decoded
};

// The characters of a text field, read as quiz::FixedText::get reads them (up to the first zero
// byte), each byte that decodes to nothing kept apart.
std::vector<FieldCharacter> fieldCharacters(const Column& column, const QuestionRecords& records) {
    // The column must be a text column: std::get throws std::bad_variant_access for any other kind
    // of value.
    const quiz::FixedText& field = std::get<quiz::TextValue>(column.field->value).field;
    const std::vector<std::uint8_t>& record = records[column.file()];
    std::string_view bytes(reinterpret_cast<const char*>(record.data()) + field.offset,
                           field.width);
    // find gives npos when the field holds no zero byte; min then keeps the whole width.
    bytes = bytes.substr(0, std::min(bytes.find('\0'), bytes.size()));
    // Decoded by the codec itself, a byte or a pair at a time, as it decodes a whole text.
    const auto one = [](std::string_view unit, char32_t& cp) {
        const std::u32string cps = quiz::toCodePoints(quiz::fromCp932(unit));
        // A unit counts only when it decodes to exactly one code point that is not the replacement
        // character. A lead byte on its own fails this test, so the pair is tried next.
        if (cps.size() != 1 || cps[0] == quiz::kReplacementCharacter)
            return false;
        cp = cps[0];
        return true;
    };
    std::vector<FieldCharacter> out;
    for (std::size_t i = 0; i < bytes.size();) {
        FieldCharacter c;
        // A single byte is tried first, then a pair. If both fail, only the first byte is marked
        // undecoded and the next byte starts afresh, so a damaged lead byte does not swallow the
        // valid character after it.
        if (one(bytes.substr(i, 1), c.cp)) {
            ++i;
        } else if (i + 1 < bytes.size() && one(bytes.substr(i, 2), c.cp)) {
            i += 2;
        } else {
            c.decoded = false;
            c.byte = static_cast<unsigned char>(bytes[i]);
            ++i;
        }
        out.push_back(c);
    }
    return out;
}

// "0x81": a byte as the warnings name it.
std::string byteName(unsigned char byte) {
    // Eight bytes hold "0xFF" and its terminating zero; for example, byte 0x81 gives "0x81".
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", byte);
    return text;
}

} // namespace

// At most 24 code points are shown, and an escape or a <U+...> name counts as one of them. For
// example, a text of 30 characters shows its first 24, then "...", then the closing quote.
std::string quotedText(std::string_view text) {
    constexpr std::size_t kShown = 24;
    std::string out = "\"";
    const std::u32string cps = quiz::toCodePoints(text);
    for (std::size_t i = 0; i < cps.size() && i < kShown; ++i) {
        if (cps[i] == U'\r')
            out += "\\r";
        else if (cps[i] == U'\n')
            out += "\\n";
        else if (quiz::isInvisible(cps[i]))
            out += "<" + quiz::codePointName(cps[i]) + ">";
        else
            quiz::appendUtf8(out, cps[i]);
    }
    if (cps.size() > kShown)
        out += "...";
    return out + "\"";
}

std::string Column::label() const {
    // The catalogue picks the name: {1} is the English one, {2} the Japanese one.
    return fill(tr("{1}"), {name, japaneseName});
}

// The number column and the number and mark fields give 0. A text field whose own limit is 0 also
// gives 0, so textLimits leaves it out.
std::size_t Column::textLimit() const {
    return field && std::holds_alternative<quiz::TextValue>(field->value) ? field->limit : 0;
}

std::vector<std::string> KindLayout::columnNames() const {
    std::vector<std::string> names;
    for (const Column& c : columns)
        names.emplace_back(c.name);
    return names;
}

std::vector<std::string> KindLayout::japaneseColumnNames() const {
    std::vector<std::string> names;
    for (const Column& c : columns)
        names.emplace_back(c.japaneseName);
    return names;
}

// The English names must match exactly. Japanese cells that are valid UTF-8 are compared after
// halfWidthDigits, and invalid ones unchanged. The whole vectors are compared, so a row with one
// extra cell is no header.
bool KindLayout::isHeaderRow(const std::vector<std::string>& cells) const {
    if (cells == columnNames())
        return true;
    std::vector<std::string> japanese;
    for (const std::string& cell : cells)
        japanese.push_back(isValidUtf8(cell) ? halfWidthDigits(cell) : cell);
    return japanese == japaneseColumnNames();
}

// Only columns with a nonzero textLimit are listed, so the number, number-field and mark columns
// never appear.
std::vector<std::string> KindLayout::textLimits() const {
    std::vector<std::string> limits;
    for (const Column& c : columns)
        if (const std::size_t limit = c.textLimit())
            limits.push_back(std::string(c.name) + " " + std::to_string(limit));
    return limits;
}

// The three layouts are built on the first call; C++ makes that initialisation happen once, even
// with several threads. Nobuta, and any id not named in the switch, gets the multiple-choice
// layout.
const KindLayout& layoutOf(quiz::ProgramId id) {
    static const KindLayout freeAnswer =
        layoutFrom(quiz::freeAnswerFields(), quiz::freeAnswerEditorDesign());
    static const KindLayout trueFalse =
        layoutFrom(quiz::trueFalseFields(), quiz::trueFalseEditorDesign());
    static const KindLayout multipleChoice =
        layoutFrom(quiz::multipleChoiceFields(), quiz::multipleChoiceEditorDesign());
    switch (id) {
    case quiz::ProgramId::Torema:
        return freeAnswer;
    case quiz::ProgramId::Sorena:
        return trueFalse;
    case quiz::ProgramId::Nobuta:
        break;
    }
    return multipleChoice;
}

// Every byte is zero, so a text field reads as empty, a number as 0 and a mark as raw 0, which
// readCell writes as ×.
QuestionRecords emptyRecords(const KindLayout& layout) {
    QuestionRecords records;
    for (const QuestionFile& f : layout.files)
        records.emplace_back(f.length, std::uint8_t{0});
    return records;
}

// The question column must hold a text field; std::get throws otherwise.
bool isPresent(const KindLayout& layout, const QuestionRecords& records) {
    const Column& q = layout.columns[layout.questionColumn];
    const auto& text = std::get<quiz::TextValue>(q.field->value);
    return !quiz::trimBlanks(text.field.get(records[q.file()])).empty();
}

// The number column writes the `number` the caller passes, not anything from the records.
// `warning` may be null; it is written only for a mark that is neither -1 nor 0, such as 1, which
// is returned as "1".
std::string readCell(const Column& column, const QuestionRecords& records, long long number,
                     std::string* warning) {
    if (!column.field)
        return quiz::decimalText(number);
    const std::span<const std::uint8_t> record = records[column.file()];
    const auto& value = column.field->value;
    if (const auto* text = std::get_if<quiz::TextValue>(&value))
        return trimTrailingBlanks(text->field.get(record));
    if (const auto* num = std::get_if<quiz::NumberValue>(&value))
        return quiz::decimalText(num->field.get(record));
    const std::int16_t raw = std::get<quiz::MarkValue>(value).field.raw(record);
    if (raw == -1)
        return "○";
    if (raw == 0)
        return "×";
    if (warning)
        *warning = fill(tr("{1} holds {2}, neither -1 (○) nor 0 (×); written as the number"),
                        {column.label(), quiz::decimalText(raw)});
    return quiz::decimalText(raw);
}

// Non-text columns defer to readCell and pass on its warning without deduplication. Text columns
// decode the field's bytes through fieldCharacters.
std::string exportedCell(const Column& column, const QuestionRecords& records, long long number,
                         std::vector<std::string>& warnings) {
    const auto* text = column.field ? std::get_if<quiz::TextValue>(&column.field->value) : nullptr;
    if (!text) {
        std::string warning;
        std::string cell = readCell(column, records, number, &warning);
        if (!warning.empty())
            warnings.push_back(std::move(warning));
        return cell;
    }
    const std::string name = column.label();
    // A warning is added only when the same text is not already anywhere in `warnings`, including
    // entries from earlier cells. That keeps one note per kind of change and character.
    const auto note = [&](std::string warning) {
        if (std::find(warnings.begin(), warnings.end(), warning) == warnings.end())
            warnings.push_back(std::move(warning));
    };
    // The units of the text, each with the code page 932 bytes it stores as: the cut below
    // falls between them, never inside a line break.
    std::vector<std::string> units;
    bool changed = false;
    const std::vector<FieldCharacter> held = fieldCharacters(column, records);
    for (std::size_t i = 0; i < held.size(); ++i) {
        const FieldCharacter& c = held[i];
        if (!c.decoded) {
            note(fill(tr("{1}: the byte {2} is no character in code page 932; written as \"?\""),
                      {name, byteName(c.byte)}));
            units.emplace_back("?");
            changed = true;
            continue;
        }
        // A CR forms a pair only with a decoded LF right after it. In a one-line box the pair
        // falls through to the control-character branch, and each of the two becomes "?".
        const bool crLf =
            c.cp == U'\r' && i + 1 < held.size() && held[i + 1].decoded && held[i + 1].cp == U'\n';
        // A stored CR LF is written as it is and does not count as a change.
        if (column.multiLine && crLf) {
            units.emplace_back("\r\n");
            ++i;
        } else if (column.multiLine && c.cp == U'\n') {
            note(fill(tr("{1}: a line feed ({2}) without a carriage return before it; written as "
                         "CR LF, the line break a quiz file holds"),
                      {name, quiz::codePointName(c.cp)}));
            units.emplace_back("\r\n");
            changed = true;
        } else if (c.cp < 0x20 || c.cp == 0x7F) {
            note(fill(tr("{1}: {2} is a control character, which the question editor does not "
                         "take; written as \"?\""),
                      {name, describedCharacter(c.cp)}));
            units.emplace_back("?");
            changed = true;
        } else {
            units.emplace_back();
            quiz::appendUtf8(units.back(), c.cp);
        }
    }
    std::string cell;
    for (const std::string& unit : units)
        cell += unit;
    // Trailing blanks go, as in readCell, so an unchanged field exports exactly as readCell writes
    // it.
    cell = trimTrailingBlanks(cell);
    // Unchanged text came from the field and already fits it, so the width is not checked.
    if (!changed)
        return cell;
    // CR LF takes a byte more than the lone LF it stands for: what no longer fits the field is
    // cut, as the editor's store would cut it.
    const std::size_t width = text->field.width;
    // The cut keeps whole units up to the first one that overflows. For example, with width 6, the
    // field "ab\ncde" (6 bytes) gives the units a, b, \r\n, c, d, e; "ab\r\ncd" takes 6 bytes and
    // e would make 7, so e is left out.
    if (quiz::cp932Length(cell) > width) {
        std::string kept;
        for (const std::string& unit : units) {
            if (quiz::cp932Length(kept + unit) > width)
                break;
            kept += unit;
        }
        note(fill(tr("{1}: with CR LF for its line breaks the text is longer than its field of "
                     "{2} bytes; what does not fit is left out"),
                  {name, std::to_string(width)}));
        // The cut may end on blanks, so they are trimmed again.
        cell = trimTrailingBlanks(kept);
    }
    return cell;
}

std::optional<std::string> checkCell(const Column& column, std::string_view text) {
    const std::string name = column.label();
    // UTF-8 is checked first, so every later check sees valid text.
    if (!isValidUtf8(text))
        return fill(tr("{1}: not valid UTF-8"), {name});
    if (!column.field) {
        // "2.0" passes as 2, but a value outside kFirstQuestion to kLastQuestion does not.
        const auto n = wholeNumber(text);
        if (!n || *n < kFirstQuestion || *n > kLastQuestion)
            return fill(tr("{1} must be a whole number from {2} to {3}, not {4}"),
                        {name, std::to_string(kFirstQuestion), std::to_string(kLastQuestion),
                         quotedText(text)});
        return std::nullopt;
    }
    const auto& value = column.field->value;
    if (const auto* num = std::get_if<quiz::NumberValue>(&value)) {
        if (!quiz::isNumberIn(text, num->lo, num->hi))
            return fill(tr("{1} must be a number from {2} to {3}, not {4}"),
                        {name, std::to_string(num->lo), std::to_string(num->hi), quotedText(text)});
        return std::nullopt;
    }
    if (std::holds_alternative<quiz::MarkValue>(value)) {
        // Only the exact text passes: a blank around ○ or × makes the cell fail.
        if (text != "○" && text != "×")
            return fill(tr("{1} must be ○ or ×, not {2}"), {name, quotedText(text)});
        return std::nullopt;
    }
    // Text columns go through textError, whose empty result means the cell passes.
    std::string error = textError(column, std::get<quiz::TextValue>(value).field, text);
    if (error.empty())
        return std::nullopt;
    return error;
}

void storeCell(const Column& column, QuestionRecords& records, std::string_view text) {
    // The number column has no field, so the cell's value is not stored anywhere here.
    if (!column.field)
        return;
    const std::span<std::uint8_t> record = records[column.file()];
    const auto& value = column.field->value;
    // A mark stores true only for "○"; any other text stores false, which is why the cell must
    // have passed checkCell first.
    if (const auto* t = std::get_if<quiz::TextValue>(&value))
        t->field.set(record, text);
    else if (const auto* num = std::get_if<quiz::NumberValue>(&value))
        num->field.set(record, quiz::toInt16(quiz::boxNumber(text)));
    else
        std::get<quiz::MarkValue>(value).field.set(record, text == "○");
}

std::optional<long long> wholeNumber(std::string_view text) {
    if (!quiz::isPlainNumber(text))
        return std::nullopt;
    const double v = quiz::leadingNumber(text);
    // Fractions fail here. The 1e15 bound is below 2^53, so the double holds the whole number
    // exactly and the cast to long long cannot overflow.
    if (v != std::floor(v) || std::fabs(v) > 1e15)
        return std::nullopt;
    return static_cast<long long>(v);
}

std::string trimTrailingBlanks(std::string_view text) {
    // Only U+0020 is trimmed. A text of blanks alone gives npos, and so an empty string.
    const auto last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::optional<std::string> firstUnholdable(std::string_view utf8) {
    // Only the first of the characters that cannot be held is named in the message.
    const std::vector<char32_t> bad = quiz::unholdableCharacters(utf8);
    if (bad.empty())
        return std::nullopt;
    return describedCharacter(bad.front());
}

std::string describedCharacter(char32_t cp) {
    // A character that cannot be seen is named only by its code point, so the message never prints
    // it.
    if (quiz::isInvisible(cp))
        return quiz::codePointName(cp);
    return "\"" + quiz::characterName(cp) + "\" (" + quiz::codePointName(cp) + ")";
}

std::optional<std::string> controlCharacterProblem(std::string_view name, std::string_view text,
                                                   bool multiLine) {
    const auto cp = quiz::firstControlCharacter(text, multiLine);
    if (!cp)
        return std::nullopt;
    const std::string code = quiz::codePointName(*cp);
    // In a box of several lines, a CR reported here gets the message for a CR with no LF after it.
    // In a one-line box, any CR or LF gets the line-break message below.
    if (multiLine && *cp == U'\r')
        return fill(tr("{1}: a carriage return ({2}) without a line feed after it cannot be "
                       "stored; end lines with CR LF or LF"),
                    {name, code});
    if (*cp == U'\r' || *cp == U'\n')
        return fill(tr("{1}: a line break ({2}) cannot be stored: the question editor holds "
                       "this text on one line"),
                    {name, code});
    return fill(tr("{1}: {2} is a control character, which the question editor does not take; "
                   "it cannot be stored"),
                {name, code});
}

} // namespace quiztool
