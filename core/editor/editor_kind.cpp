/*
 * Turns a kind's field table into the question editor's behaviour. The constructor builds the
 * ordered list of checks from each field's messages. The other methods move a question between the
 * record files, the kind's current record buffers and the window's boxes: readQuestion and probe
 * fill the buffers from disk, fill copies them into the boxes, store copies the boxes back, and
 * write sends every buffer as one record group. records_ holds one buffer per table file in the
 * table's order, and each field's `file` index picks its buffer.
 */
#include "core/editor/editor_kind.hpp"

#include "core/records/box_text.hpp"
#include "core/records/cp932.hpp"
#include "core/records/record_file.hpp"
#include "core/records/record_group.hpp"
#include "core/records/utf8.hpp"

#include <algorithm>
#include <cmath>

namespace quiz {
namespace {

// An overload set built from lambdas, so one std::visit can handle each alternative of a field's
// value.
template <typename... F> struct Visit : F... { using F::operator()...; };
// Spelt out for compilers without deduction from an aggregate's bases (clang before 17).
template <typename... F> Visit(F...) -> Visit<F...>;

// The check of one field; nothing for a field the editor does not check.
std::optional<EditorCheck> checkOf(const QuestionField& f) {
    // A field without a plain message gets no check here; its overflow and empty checks are added
    // by the constructor on their own.
    if (f.message.empty())
        return std::nullopt;
    const ui::ControlId box = f.box;
    return std::visit(
        Visit{[&](const TextValue&) {
                  // Length is counted by editorLength, so with a limit of 10, nine characters and
                  // one line break count as 11 and fail.
                  return EditorCheck{[box, limit = f.limit](const ui::WindowState& w) {
                                         return editorLength(w[box].text) > limit;
                                     },
                                     std::string(f.message)};
              },
              [&](const NumberValue& v) {
                  // Fails when the box is not a plain whole number from lo to hi, for example
                  // "2.5", or "9" with a range of 1 to 4.
                  return EditorCheck{[box, lo = v.lo, hi = v.hi](const ui::WindowState& w) {
                                         return !isNumberIn(w[box].text, lo, hi);
                                     },
                                     std::string(f.message)};
              },
              [&](const MarkValue& v) {
                  // Fails only when neither the ○ box nor the × option is checked.
                  return EditorCheck{[box, wrong = v.wrongOption](const ui::WindowState& w) {
                                         return !w[box].checked && !w[wrong].checked;
                                     },
                                     std::string(f.message)};
              }},
        f.value);
}

} // namespace

EditorKind::EditorKind(const FieldTable& table, std::vector<std::span<std::uint8_t>> records,
                       const EditorTraits& traits)
    : table_(table), records_(std::move(records)), traits_(traits) {
    // Only fields with a plain or an overflow message are collected, so a field that has an empty
    // message alone never gets its empty check.
    std::vector<const QuestionField*> checked;
    for (const QuestionField& f : table_.fields)
        if (!f.message.empty() || !f.overflowMessage.empty())
            checked.push_back(&f);
    // A stable sort keeps table order among equal checkOrder values: two fields both at 0 are
    // checked in CSV order.
    std::stable_sort(checked.begin(), checked.end(),
                     [](const QuestionField* a, const QuestionField* b) {
                         return a->checkOrder < b->checkOrder;
                     });
    const ui::ControlId questionBox = table_.question().box;
    // Within one field the order is its own check, then overflow, then empty, which puts the empty
    // message right after the limit.
    for (const QuestionField* f : checked) {
        if (const auto check = checkOf(*f))
            checks_.push_back(*check);
        // Overflow is measured in code page 932 bytes against the field's width, not in
        // characters. std::get requires that such a field holds a TextValue.
        if (!f->overflowMessage.empty())
            checks_.push_back(EditorCheck{
                [box = f->box, width = std::get<TextValue>(f->value).field.width](
                    const ui::WindowState& w) { return cp932Length(w[box].text) > width; },
                std::string(f->overflowMessage)});
        if (!f->emptyMessage.empty())
            checks_.push_back(EditorCheck{[box = f->box, questionBox](const ui::WindowState& w) {
                                              // The empty test fires only while the question box
                                              // has non-blank text, so a question left wholly
                                              // blank passes it.
                                              return !trimBlanks(w[questionBox].text).empty() &&
                                                     trimBlanks(w[box].text).empty();
                                          },
                                          std::string(f->emptyMessage)});
    }
}

// records_[i] pairs with files[i]; each file is read at the same record n.
void EditorKind::readQuestion(FileSystem& fs, long long n) {
    for (std::size_t i = 0; i < table_.files.size(); ++i)
        RecordFile(fs, table_.files[i].path, table_.files[i].length).read(n, records_[i]);
}

// Only the question file is read; the text returned comes from the question field's buffer.
std::string EditorKind::probe(FileSystem& fs, long long n) {
    RecordFile(fs, table_.files[0].path, table_.files[0].length).read(n, records_[0]);
    const QuestionField& q = table_.question();
    return std::get<TextValue>(q.value).field.get(records_[q.file]);
}

void EditorKind::fill(ui::WindowState& w) const {
    for (const QuestionField& f : table_.fields) {
        const std::span<const std::uint8_t> record = records_[f.file];
        // Texts go in as stored and numbers as decimal text; marks are skipped in this pass.
        if (const auto* text = std::get_if<TextValue>(&f.value))
            w[f.box].text = text->field.get(record);
        else if (const auto* number = std::get_if<NumberValue>(&f.value))
            w[f.box].text = decimalText(number->field.get(record));
    }
    // Marks last: a record never written (no question text) has neither answer marked.
    const bool written = !w[table_.question().box].text.empty();
    // This second pass relies on the question box that the first pass has already set.
    for (const QuestionField& f : table_.fields) {
        if (const auto* mark = std::get_if<MarkValue>(&f.value)) {
            const bool right = mark->field.get(records_[f.file]);
            // When written, exactly one of ○ and × ends up checked; when not written, both are
            // cleared.
            w[f.box].checked = written && right;
            w[mark->wrongOption].checked = written && !right;
        }
    }
}

// Mark fields are left out because option buttons have no text to trim.
std::vector<ui::ControlId> EditorKind::trimmedBoxes() const {
    std::vector<ui::ControlId> boxes;
    for (const QuestionField& f : table_.fields)
        if (!std::holds_alternative<MarkValue>(f.value))
            boxes.push_back(f.box);
    return boxes;
}

void EditorKind::clear(ui::WindowState& w) const {
    for (const QuestionField& f : table_.fields) {
        if (const auto* mark = std::get_if<MarkValue>(&f.value)) {
            w[f.box].checked = false;
            w[mark->wrongOption].checked = false;
        } else {
            w[f.box].text.clear();
        }
    }
}

// Numbers go through boxNumber and are narrowed by toInt16. A mark is taken from the ○ box alone,
// so × is stored whenever ○ is unchecked.
void EditorKind::store(const ui::WindowState& w) {
    for (const QuestionField& f : table_.fields) {
        const std::span<std::uint8_t> record = records_[f.file];
        std::visit(Visit{[&](const TextValue& v) { v.field.set(record, w[f.box].text); },
                         [&](const NumberValue& v) {
                             v.field.set(record, toInt16(boxNumber(w[f.box].text)));
                         },
                         [&](const MarkValue& v) { v.field.set(record, w[f.box].checked); }},
                   f.value);
    }
}

// Every current buffer is listed with its file's path and handed to writeRecordGroup, whose
// outcome is returned unchanged.
WriteOutcome EditorKind::write(FileSystem& fs, long long n) {
    std::vector<RecordWrite> writes;
    for (std::size_t i = 0; i < table_.files.size(); ++i)
        writes.push_back({table_.files[i].path, records_[i]});
    return writeRecordGroup(fs, n, writes);
}

// Example: "a\nb" counts 4, and "a\r\nb" also counts 4, since the LF after a CR adds only one.
std::size_t editorLength(std::string_view text) {
    const std::u32string cps = toCodePoints(text);
    std::size_t n = 0;
    for (std::size_t i = 0; i < cps.size(); ++i) {
        // A line break is CR LF, two characters; a lone LF counts as the CR LF it becomes.
        if (cps[i] == U'\n' && (i == 0 || cps[i - 1] != U'\r'))
            n += 2;
        else
            n += 1;
    }
    return n;
}

// The text must pass isPlainNumber, and then its value must be whole and within range: with a
// range of 1 to 3, "2.0" passes and "2.5" fails.
bool isNumberIn(std::string_view text, int lo, int hi) {
    if (!isPlainNumber(text))
        return false;
    const double v = leadingNumber(text);
    return v == std::floor(v) && v >= lo && v <= hi;
}

} // namespace quiz
