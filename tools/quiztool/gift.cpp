/*
 * Turns quiz records into GIFT text for a Moodle question bank. giftQuestion walks the layout's
 * columns by role and gathers the question, explanation, picture name, choices and answer lines.
 * Multiple-choice cells go through giftChoices, and each text goes through giftText, which escapes
 * it with giftEscaped and puts "[moodle]" in front when its start would be misread. giftCategory
 * builds the category line by its own rules, since a category takes no escapes. Each function
 * appends notes to the caller's warnings vector, and a question that cannot be expressed gives
 * nullopt rather than a partial block.
 */
#include "tools/quiztool/gift.hpp"

#include "core/records/box_text.hpp"
#include "tools/quiztool/messages.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace quiztool {
namespace {

// The format every text has without a marker, and the markers a reader takes at a text's start.
constexpr std::string_view kMoodleFormat = "[moodle]";
// Their order does not matter: giftText only asks whether any of them begins the text, and every
// match gets the same "[moodle]" prefix.
constexpr std::array<std::string_view, 4> kFormatMarkers = {"[html]", "[markdown]", "[plain]",
                                                            kMoodleFormat};
// GIFT's matching pair "left->right", and what a short answer writes for it.
constexpr std::string_view kMatchArrow = "->";
// The second character is a full-width greater-than sign, so the pair reads alike but no longer
// contains "->".
constexpr std::string_view kArrowLookAlike = "-＞";
// What follows a backslash that Moodle reads as an escape, in a category too.
constexpr std::string_view kMoodleEscaped = "\\:#={}~n";

// The question, explanation, picture, choice and text-answer cells are all read through here,
// passing nullptr as readCell's last argument.
std::string cellText(const Column& column, const QuestionRecords& records, long long n) {
    return readCell(column, records, n, nullptr);
}

// The text from where a reader starts reading it: past spaces and tabs (and the vertical tab
// and NUL, which Moodle trims too).
std::string_view withoutLeadingBlanks(std::string_view text) {
    // The set is given its length, 4, because the literal would otherwise end at its NUL, and NUL
    // would not be skipped.
    const auto first = text.find_first_not_of(std::string_view(" \t\v\0", 4));
    // An empty or all-blank text gives an empty view, which no marker and no % can start.
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

// Copies the text with every non-overlapping occurrence of `what` replaced, scanning left to
// right. `what` must not be empty: an empty one is found at `from` every time, so the loop would
// not end.
std::string replacedAll(std::string_view text, std::string_view what, std::string_view with) {
    std::string out;
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find(what, from);
        // When nothing more is found, at is npos, so at - from is huge and substr copies the rest.
        // Example: "a->b" finds "->" at 1 and appends "a" then "-＞". It moves from to 3, then
        // appends "b" and returns.
        out += text.substr(from, at - from);
        if (at == std::string_view::npos)
            return out;
        out += with;
        from = at + what.size();
    }
}

// One choice cell. `column` points into the layout and is used to name the cell in warnings.
// `correct` is set only in the filtered copy that giftChoices makes.
struct Choice {
    const Column* column;
    std::string text;
    bool correct = false;
};

// The answer lines of a multiple-choice question whose correct choice is number `right`.
std::optional<std::string> giftChoices(const Column& correctColumn, long long right,
                                       const std::vector<Choice>& choices,
                                       std::vector<std::string>& warnings) {
    // right is 1-based, counting choice columns in layout order. A value outside them rejects the
    // whole question.
    if (right < 1 || right > static_cast<long long>(choices.size())) {
        warnings.push_back(fill(tr("{1} holds {2}, not the number of a choice; not exported"),
                                {correctColumn.label(), quiz::decimalText(right)}));
        return std::nullopt;
    }
    const Choice& rightChoice = choices[static_cast<std::size_t>(right - 1)];
    if (quiz::trimBlanks(rightChoice.text).empty()) {
        warnings.push_back(fill(tr("{1} is the correct choice but is empty; not exported"),
                                {rightChoice.column->label()}));
        return std::nullopt;
    }
    // Empty choices are dropped and the order is kept. Each kept choice is correct when its
    // original position equals right. Example: choices "A", "" and "C" with right 3 keep A as
    // wrong and C as correct.
    std::vector<Choice> written;
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (!quiz::trimBlanks(choices[i].text).empty())
            written.push_back(
                {choices[i].column, choices[i].text, static_cast<long long>(i) + 1 == right});
    // The correct choice is known to be non-empty, so fewer than two entries means it is the only
    // one.
    if (written.size() < 2) {
        warnings.push_back(tr("only one choice is filled in; not exported"));
        return std::nullopt;
    }
    // Only a correct choice standing first is moved. The size check above guarantees that
    // written[1] exists, and the swap leaves every other choice in place.
    if (written[0].correct && written[0].text.find(kMatchArrow) != std::string::npos) {
        warnings.push_back(fill(tr("{1} is the correct choice and holds '->', which GIFT would "
                                   "read as a matching pair in the first place; written after "
                                   "{2}"),
                                {written[0].column->label(), written[1].column->label()}));
        std::swap(written[0], written[1]);
    }
    std::string lines;
    for (const Choice& choice : written)
        lines += (choice.correct ? "=" : "~") + giftText(choice.text, GiftPart::Answer) + "\n";
    return lines;
}

} // namespace

// Walks by index rather than by range because a CR LF pair is consumed as one break.
std::string giftEscaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
        case '~':
        case '=':
        case '#':
        case '{':
        case '}':
        case ':':
        case '\\':
            out += '\\';
            out += c;
            break;
        case '\r':
            // CR LF becomes a single \n, so "a\r\nb" is written a\nb and not a\n\nb.
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            out += "\\n";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string giftText(std::string_view text, GiftPart part) {
    // Markers are looked for past the leading blanks, but the whole text is escaped, so those
    // blanks are kept after the prefix.
    const std::string_view start = withoutLeadingBlanks(text);
    const bool marker = std::ranges::any_of(
        kFormatMarkers, [&](std::string_view m) { return start.starts_with(m); });
    // Only answers and choices treat a leading % as a weight; question text and feedback may start
    // with one and get no prefix.
    const bool weight = part == GiftPart::Answer && start.starts_with('%');
    // Example: "  [html]x" gives "[moodle]  [html]x", and as an answer "%50" gives "[moodle]%50".
    return (marker || weight ? std::string(kMoodleFormat) : std::string()) + giftEscaped(text);
}

std::string giftCategory(std::string_view quizName, std::vector<std::string>& warnings) {
    std::string name;
    bool lineBreak = false;
    bool escape = false;
    for (std::size_t i = 0; i < quizName.size(); ++i) {
        const char c = quizName[i];
        // At the last byte next is NUL, so a trailing backslash is kept as it is; NUL is not among
        // kMoodleEscaped's characters.
        const char next = i + 1 < quizName.size() ? quizName[i + 1] : '\0';
        // A CR LF pair counts as one break and is written as one blank.
        if (c == '\r' || c == '\n') {
            if (c == '\r' && next == '\n')
                ++i;
            name += ' ';
            lineBreak = true;
        } else if (c == '\\' && next != '\0' && kMoodleEscaped.find(next) != std::string::npos) {
            name += "＼";
            escape = true;
        } else if (c == '/') {
            name += "//";
        } else {
            name += c;
        }
    }
    // Example: "/x/" becomes "//x//" and then " //x// ", so neither end starts a step.
    if (name.starts_with('/'))
        name.insert(0, " ");
    if (name.ends_with('/'))
        name += ' ';
    if (lineBreak)
        warnings.push_back(tr("the quiz name holds a line break, which a category cannot hold; "
                              "written as a blank"));
    if (escape)
        warnings.push_back(tr("the quiz name holds a backslash that Moodle would read as an "
                              "escape in a category; written as '＼'"));
    return "$CATEGORY: " + name + "\n\n";
}

std::optional<std::string> giftQuestion(const KindLayout& layout, const QuestionRecords& records,
                                        long long n, std::vector<std::string>& warnings) {
    const std::string number = quiz::decimalText(n);
    std::string question, explanation, picture, answers;
    std::vector<Choice> choices;
    // Set only by a layout that has a Correct column. Choices are collected in column order, which
    // is the numbering that right refers to.
    const Column* correct = nullptr;
    for (const Column& column : layout.columns) {
        switch (column.role) {
        case Role::Number:
            break;
        case Role::Question:
            question = cellText(column, records, n);
            break;
        case Role::Explanation:
            explanation = cellText(column, records, n);
            break;
        case Role::Picture:
            picture = cellText(column, records, n);
            break;
        case Role::Choice:
            choices.push_back({&column, cellText(column, records, n)});
            break;
        case Role::Correct:
            correct = &column;
            break;
        case Role::Answer:
            // An Answer column holding a mark is a true/false answer. Any other Answer column is
            // short-answer text, and each non-blank one adds an accepted "=" line.
            if (const auto* mark = std::get_if<quiz::MarkValue>(&column.field->value)) {
                const std::int16_t raw = mark->field.raw(records[column.file()]);
                // Only -1 (TRUE) and 0 (FALSE) are accepted. Any other raw value drops the whole
                // question, not just this line.
                if (raw != -1 && raw != 0) {
                    warnings.push_back(fill(tr("{1} holds {2}, neither -1 (○) nor 0 (×); not "
                                               "exported"),
                                            {column.label(), quiz::decimalText(raw)}));
                    return std::nullopt;
                }
                answers += raw == -1 ? "TRUE\n" : "FALSE\n";
            } else if (std::string text = cellText(column, records, n);
                       !quiz::trimBlanks(text).empty()) {
                if (text.find(kMatchArrow) != std::string::npos) {
                    warnings.push_back(fill(tr("{1} holds '->', which GIFT would read as a "
                                               "matching pair; written as '-＞'"),
                                            {column.label()}));
                    text = replacedAll(text, kMatchArrow, kArrowLookAlike);
                }
                answers += "=" + giftText(text, GiftPart::Answer) + "\n";
            }
            break;
        }
    }
    if (correct) {
        // The Correct column's field is read as a number value; the stored number is the 1-based
        // choice that giftChoices checks.
        const long long right =
            std::get<quiz::NumberValue>(correct->field->value).field.get(records[correct->file()]);
        const auto lines = giftChoices(*correct, right, choices, warnings);
        if (!lines)
            return std::nullopt;
        answers += *lines;
    }
    // Reached, for example, by a free-answer question whose answer cells are all blank.
    if (answers.empty()) {
        warnings.push_back(tr("no answer is given; not exported"));
        return std::nullopt;
    }
    std::string block;
    // The picture name goes in a // comment. It is escaped so that a line break becomes \n and the
    // comment stays on one line.
    if (!quiz::trimBlanks(picture).empty())
        block += "// picture: " + giftEscaped(picture) + "\n";
    // The title is the caller's n, not a value read from the Number column, which the loop skips.
    block += "::" + number + "::" + giftText(question, GiftPart::Text) + "{\n" + answers;
    // The explanation is written as the general feedback, after #### inside the braces.
    if (!quiz::trimBlanks(explanation).empty())
        block += "####" + giftText(explanation, GiftPart::Text) + "\n";
    block += "}\n\n";
    return block;
}

} // namespace quiztool
