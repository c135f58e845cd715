#pragma once
// A kind's question fields, each declared once: the record file and bytes it lies in, the
// editor box that shows it, the editor's limit and message and the check's place in the
// editor's order, and its CSV column, named in English and in Japanese. The question editor,
// quiztool's columns and its help all read this one table.

#include "core/records/fields.hpp"
#include "core/window/control_id.hpp"

#include <cstddef>
#include <string_view>
#include <variant>
#include <vector>

namespace quiz {

// One of the files a kind keeps its questions in; record n is question n.
struct QuestionFile {
    const char* path;
    std::size_t length; // bytes per record
};

// What a field means to a quiz, for formats that have their own places for these (GIFT).
enum class FieldRole {
    Number, // the question number: the record number, no field of its own (quiztool's columns)
    Question,
    Answer,  // an accepted answer (text), or the ○/× of a true/false question
    Choice,  // one of the choices of a multiple-choice question, in order
    Correct, // the number of the correct choice
    Explanation,
    Picture,
};

// A text, shown in a text box.
struct TextValue {
    FixedText field;
};
// A 16-bit number shown in a text box, taken as a plain whole number from lo to hi.
struct NumberValue {
    Int16 field;
    int lo;
    int hi;
};
// A ○/× answer stored as -1 (○) or 0 (×), shown as a pair of option buttons: the field's
// box is ○, `wrongOption` is ×.
struct MarkValue {
    Flag16 field;
    ui::ControlId wrongOption;
};

struct QuestionField {
    std::string_view column; // CSV column name
    // The same column's Japanese name: the editor's label for the box, its digits half-width.
    std::string_view japaneseColumn;
    FieldRole role;
    std::size_t file; // index into FieldTable::files
    std::variant<TextValue, NumberValue, MarkValue> value;
    ui::ControlId box; // where the editor shows it
    // The editor's check: a text longer than `limit` characters (0: no limit), a number out of
    // its range or a mark not given shows `message`. Checks run by ascending `checkOrder`; a
    // field without a message is not checked.
    std::size_t limit = 0;
    std::string_view message = {};
    int checkOrder = 0;
    // A text that may not be empty (blanks alone count as empty) while the question is given
    // shows this, checked right after the field's limit; empty: it may stay empty.
    std::string_view emptyMessage = {};
    // A text without a limit in characters that does not fit its field in code page 932
    // shows this instead of being cut (checked in `checkOrder`); empty: not checked.
    std::string_view overflowMessage = {};
};

struct FieldTable {
    std::vector<QuestionFile> files;       // files[0] is the question file
    std::vector<QuestionField> fields;     // in CSV order, after the question number
    const QuestionField& question() const; // the field whose role is Question
};

} // namespace quiz
