#include "tools/quiztool/gift.hpp"

#include "core/records/box_text.hpp"
#include "tools/quiztool/messages.hpp"

#include <vector>

namespace quiztool {
namespace {

std::string cellText(const Column& column, const QuestionRecords& records, long long n) {
    return readCell(column, records, n, nullptr);
}

} // namespace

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

std::string giftCategory(std::string_view quizName) {
    return "$CATEGORY: " + giftEscaped(quizName) + "\n\n";
}

std::optional<std::string> giftQuestion(const KindLayout& layout, const QuestionRecords& records,
                                        long long n, std::string* warning) {
    const std::string number = quiz::decimalText(n);
    std::string question, explanation, picture, answers;
    std::vector<std::string> choices;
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
            choices.push_back(cellText(column, records, n));
            break;
        case Role::Correct:
            correct = &column;
            break;
        case Role::Answer:
            if (const auto* mark = std::get_if<quiz::MarkValue>(&column.field->value)) {
                const std::int16_t raw = mark->field.raw(records[column.file()]);
                if (raw != -1 && raw != 0) {
                    if (warning)
                        *warning = fill(tr("{1} holds {2}, neither -1 (○) nor 0 (×); not "
                                           "exported"),
                                        {column.name, quiz::decimalText(raw)});
                    return std::nullopt;
                }
                answers += raw == -1 ? "TRUE\n" : "FALSE\n";
            } else if (const std::string text = cellText(column, records, n);
                       !quiz::trimBlanks(text).empty()) {
                answers += "=" + giftEscaped(text) + "\n";
            }
            break;
        }
    }
    if (correct) {
        const long long right =
            std::get<quiz::NumberValue>(correct->field->value).field.get(records[correct->file()]);
        if (right < 1 || right > static_cast<long long>(choices.size())) {
            if (warning)
                *warning = fill(tr("{1} holds {2}, not the number of a choice; not exported"),
                                {correct->name, quiz::decimalText(right)});
            return std::nullopt;
        }
        for (std::size_t i = 0; i < choices.size(); ++i)
            answers += (static_cast<long long>(i) + 1 == right ? "=" : "~") +
                       giftEscaped(choices[i]) + "\n";
    }
    if (answers.empty()) {
        if (warning)
            *warning = tr("no answer is given; not exported");
        return std::nullopt;
    }
    std::string block;
    if (!quiz::trimBlanks(picture).empty())
        block += "// picture: " + giftEscaped(picture) + "\n";
    block += "::" + number + "::" + giftEscaped(question) + "{\n" + answers;
    if (!quiz::trimBlanks(explanation).empty())
        block += "####" + giftEscaped(explanation) + "\n";
    block += "}\n\n";
    return block;
}

} // namespace quiztool
