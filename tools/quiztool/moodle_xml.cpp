/*
 * Builds a Moodle XML import document as strings. moodleXmlStart writes the declaration and
 * category, moodleQuestion writes one question per call, and moodleXmlEnd closes it, so a caller
 * joins them in that order. moodleQuestion sorts a question's columns by role in partsOf, then
 * picks the type from what it found: a ○/× mark, else a correct-choice column, else accepted
 * answers. QuestionTexts escapes each column's text and adds at most one warning per column for
 * dropped characters. Each reason to skip a question goes to the caller's warnings with an empty
 * result.
 */
#include "tools/quiztool/moodle_xml.hpp"

#include "core/records/box_text.hpp"
#include "core/records/utf8.hpp"
#include "tools/quiztool/base64.hpp"
#include "tools/quiztool/messages.hpp"
#include "tools/quiztool/question_source.hpp"
#include "tools/quiztool/quiz_files.hpp"

#include <set>
#include <variant>

namespace quiztool {
namespace {

// The penalty Moodle gives a question type by default: a third of the mark for each wrong try,
// all of it for a true/false question, which has only one wrong answer.
constexpr std::string_view kPenalty = "0.3333333";
constexpr std::string_view kTrueFalsePenalty = "1.0000000";
// nobuta numbers its choices 1, 2 and 3 beside the list, and Moodle numbers them the same way.
constexpr std::string_view kChoiceNumbering = "123";
// How much of the question text the question's name shows, in characters.
constexpr std::size_t kNameCharacters = 20;

// Tab, LF and CR, then everything from 0x20 up except the surrogates and U+FFFE/U+FFFF.
bool allowedInXml(char32_t cp) {
    return cp == U'\t' || cp == U'\n' || cp == U'\r' || (cp >= 0x20 && cp < 0xD800) ||
           (cp >= 0xE000 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0x10FFFF);
}

// Moodle reads a "*" in an accepted answer as "any text"; "\*" is the character itself.
std::string literalAnswer(std::string_view text) {
    // Example: "a*b" becomes "a\*b"; a backslash already in the text is copied unchanged.
    std::string out;
    for (const char c : text) {
        if (c == '*')
            out += '\\';
        out += c;
    }
    return out;
}

// A question's texts escaped for the document, with one warning for each column that held a
// character XML cannot hold.
class QuestionTexts {
public:
    // warnings_ is a reference, so the vector must outlive this object.
    explicit QuestionTexts(std::vector<std::string>& warnings) : warnings_(warnings) {}

    std::string plain(const Column& column, std::string_view text) {
        std::size_t removed = 0;
        std::string out = xmlEscaped(text, &removed);
        note(column, removed);
        return out;
    }

    std::string html(const Column& column, std::string_view text) {
        std::size_t removed = 0;
        std::string out = htmlText(text, &removed);
        note(column, removed);
        return out;
    }

private:
    void note(const Column& column, std::size_t removed) {
        // insert reports true only the first time a column is seen, so a column whose texts lose
        // characters several times warns once; columns are told apart by address.
        if (removed > 0 && noted_.insert(&column).second)
            warnings_.push_back(fill(tr("{1} holds a control character, which XML cannot hold; "
                                        "written without it"),
                                     {column.label()}));
    }

    std::vector<std::string>& warnings_;
    std::set<const Column*> noted_;
};

// <TAG format="FORMAT"><text>HTML</text>EXTRA</TAG>, the HTML escaped once more as the
// element's text.
std::string textBlock(std::string_view tag, std::string_view format, std::string_view html,
                      std::string_view extra = {}) {
    // html is escaped once more here, so markup made by htmlText reaches the file as "&lt;br&gt;",
    // which the XML parser turns back into <br>.
    return "    <" + std::string(tag) + " format=\"" + std::string(format) + "\">\n      <text>" +
           xmlEscaped(html) + "</text>\n" + std::string(extra) + "    </" + std::string(tag) +
           ">\n";
}

std::string answerBlock(std::string_view fraction, std::string_view format,
                        std::string_view escapedText) {
    // escapedText is inserted as given, so the caller must already have escaped it; every answer's
    // feedback is left empty.
    return "    <answer fraction=\"" + std::string(fraction) + "\" format=\"" +
           std::string(format) + "\">\n      <text>" + std::string(escapedText) +
           "</text>\n      <feedback format=\"html\">\n        <text></text>\n"
           "      </feedback>\n    </answer>\n";
}

// The question's name: its number and the start of its text, each line break a blank.
std::string questionName(long long n, std::string_view question) {
    std::u32string line;
    char32_t previous = 0;
    for (const char32_t cp : quiz::toCodePoints(question)) {
        if (!(cp == U'\n' && previous == U'\r')) // CR LF: one blank
            line += cp == U'\r' || cp == U'\n' ? U' ' : cp;
        previous = cp;
    }
    std::string start;
    // The count is in code points, so a multi-byte character is never split. Example: 25
    // characters give the first 20 plus "…"; exactly 20 give no ellipsis.
    for (std::size_t i = 0; i < line.size() && i < kNameCharacters; ++i)
        quiz::appendUtf8(start, line[i]);
    if (line.size() > kNameCharacters)
        start += "…";
    return quiz::decimalText(n) + " " + start;
}

// The picture file named in a question as Moodle embeds it: its file name and its bytes in
// base64. Nothing, with a warning, when it cannot be read.
struct Picture {
    std::string name;
    std::string base64;
};
std::optional<Picture> readPicture(const PictureFolder& folder, const std::string& stored,
                                   std::vector<std::string>& warnings) {
    std::string warning;
    // When no bytes come back, the reason left in warning is wrapped into the exported-without-it
    // message.
    const auto bytes = pictureBytes(folder.fs, folder.dir, stored, warning);
    if (!bytes) {
        warnings.push_back(fill(tr("{1}; exported without it"), {warning}));
        return std::nullopt;
    }
    // Moodle names a question's file without folders.
    const std::size_t slash = stored.find_last_of('/');
    // Example: "pics/a.png" is named "a.png"; a name without a slash stays as it is.
    return Picture{slash == std::string::npos ? stored : stored.substr(slash + 1),
                   base64Encoded(*bytes)};
}

// What a question's columns hold, by role.
struct QuestionParts {
    // moodleQuestion dereferences questionColumn, so each layout it is given needs a Question
    // column.
    const Column* questionColumn = nullptr;
    std::string question, explanation, picture;
    const Column* explanationColumn = nullptr;
    std::vector<std::pair<const Column*, std::string>> answers; // the accepted answers
    std::optional<bool> mark;                                   // a true/false question's ○
    std::vector<std::pair<const Column*, std::string>> choices;
    // Set only for a multiple-choice layout; choices keep layout order, which is the order the
    // correct number counts in.
    const Column* correct = nullptr;
};

// The parts, or nothing with a warning when a ○/× holds neither -1 nor 0.
std::optional<QuestionParts> partsOf(const KindLayout& layout, const QuestionRecords& records,
                                     long long n, std::vector<std::string>& warnings) {
    QuestionParts parts;
    for (const Column& column : layout.columns) {
        // The Number column is never exported, and the Correct column is read as a number in
        // choiceAnswers rather than as text here.
        if (column.role == Role::Number)
            continue;
        if (column.role == Role::Correct) {
            parts.correct = &column;
            continue;
        }
        std::string text = readCell(column, records, n, nullptr);
        // A mark is recognized by its field's value type, not by its role; the first mark that is
        // neither ○ nor × drops the whole question.
        if (std::holds_alternative<quiz::MarkValue>(column.field->value)) {
            // ○ or ×, as readCell writes -1 and 0; any other number as it is.
            if (text != "○" && text != "×") {
                warnings.push_back(fill(tr("{1} holds {2}, neither -1 (○) nor 0 (×); not "
                                           "exported"),
                                        {column.label(), text}));
                return std::nullopt;
            }
            // With several mark columns, the last one read decides.
            parts.mark = text == "○";
            continue;
        }
        if (column.role == Role::Question) {
            parts.questionColumn = &column;
            parts.question = std::move(text);
        } else if (column.role == Role::Explanation) {
            parts.explanationColumn = &column;
            parts.explanation = std::move(text);
        } else if (column.role == Role::Picture) {
            // Trimmed so that a blank cell means no picture.
            parts.picture = quiz::trimBlanks(text);
        } else if (column.role == Role::Choice) {
            parts.choices.emplace_back(&column, std::move(text));
        } else if (!quiz::trimBlanks(text).empty()) {
            parts.answers.emplace_back(&column, std::move(text));
        }
    }
    return parts;
}

// The answers of a multiple-choice question: the correct choice 100, the others 0, the empty
// ones left out. Nothing, with a warning, when Moodle could not take them.
std::optional<std::string> choiceAnswers(const QuestionParts& parts, const QuestionRecords& records,
                                         QuestionTexts& texts, std::vector<std::string>& warnings) {
    const Column& correctColumn = *parts.correct;
    // right is the 1-based number of the correct choice, read from the record of the column's own
    // file.
    const long long right = std::get<quiz::NumberValue>(correctColumn.field->value)
                                .field.get(records[correctColumn.file()]);
    // Example: with three choices only 1 to 3 pass; 0 or 4 drop the question.
    if (right < 1 || right > static_cast<long long>(parts.choices.size())) {
        warnings.push_back(fill(tr("{1} holds {2}, not the number of a choice; not exported"),
                                {correctColumn.label(), quiz::decimalText(right)}));
        return std::nullopt;
    }
    const auto& [rightColumn, rightText] = parts.choices[static_cast<std::size_t>(right - 1)];
    if (quiz::trimBlanks(rightText).empty()) {
        warnings.push_back(fill(tr("{1} is the correct choice but is empty; not exported"),
                                {rightColumn->label()}));
        return std::nullopt;
    }
    std::string answers;
    std::size_t filled = 0;
    for (const auto& [column, text] : parts.choices) {
        if (quiz::trimBlanks(text).empty())
            continue;
        ++filled;
        // Compared by column address, so the right choice is found even when another choice has
        // the same text.
        answers += answerBlock(column == rightColumn ? "100" : "0", "html",
                               xmlEscaped(texts.html(*column, text)));
    }
    // Only non-blank choices count: a correct choice with every other choice blank gives 1 and
    // drops the question.
    if (filled < 2) {
        warnings.push_back(tr("only one choice is filled in; not exported"));
        return std::nullopt;
    }
    return answers;
}

} // namespace

std::string xmlEscaped(std::string_view text, std::size_t* removed) {
    std::string out;
    out.reserve(text.size());
    for (const char32_t cp : quiz::toCodePoints(text)) {
        switch (cp) {
        case U'&':
            out += "&amp;";
            break;
        case U'<':
            out += "&lt;";
            break;
        case U'>':
            out += "&gt;";
            break;
        case U'"':
            out += "&quot;";
            break;
        case U'\r':
            out += "&#13;";
            break;
        default:
            // An allowed code point is copied as UTF-8; a disallowed one is dropped, and counted
            // only when removed is given.
            if (allowedInXml(cp))
                quiz::appendUtf8(out, cp);
            else if (removed)
                ++*removed;
        }
    }
    return out;
}

std::string htmlText(std::string_view text, std::size_t* removed) {
    std::string out;
    for (std::size_t from = 0;;) {
        // On the last piece at is npos, and substr with a length past the end takes the rest.
        // Example: "a\r\nb\nc" gives "a<br>b<br>c".
        const std::size_t at = text.find_first_of("\r\n", from);
        out += xmlEscaped(text.substr(from, at - from), removed);
        if (at == std::string_view::npos)
            return out;
        out += "<br>";
        // CR LF is one break and skips two bytes; a lone CR or LF skips one, so "\n\r" is two
        // breaks.
        from = at + (text.substr(at, 2) == "\r\n" ? 2 : 1);
    }
}

std::string urlEncoded(std::string_view name) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // The test is per byte, so each byte of a UTF-8 character is percent-encoded on its own; a
        // space becomes %20.
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
            (byte >= '0' && byte <= '9') || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    return out;
}

std::string moodleXmlStart(std::string_view quizName) {
    std::string name;
    for (std::size_t i = 0; i < quizName.size(); ++i) {
        const char c = quizName[i];
        // The CR of a CR LF is dropped, so the pair becomes a single blank.
        if (c == '\r' && i + 1 < quizName.size() && quizName[i + 1] == '\n')
            continue;
        // Example: "A/B" becomes "A//B", and "A\nB" becomes "A B".
        name += c == '/' ? "//" : c == '\r' || c == '\n' ? " " : std::string(1, c);
    }
    // Moodle trims each name: a blank keeps a "/" at either end part of the name.
    if (name.starts_with('/'))
        name.insert(0, " ");
    // Example: "x/" becomes "x/ ", just as "/x" became " /x".
    if (name.ends_with('/'))
        name += ' ';
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n"
           "  <question type=\"category\">\n    <category>\n      <text>$course$/top/" +
           xmlEscaped(name) +
           "</text>\n    </category>\n    <info format=\"html\">\n      <text></text>\n"
           "    </info>\n  </question>\n\n";
}

std::string moodleXmlEnd() {
    return "</quiz>\n";
}

std::optional<std::string> moodleQuestion(const KindLayout& layout, const QuestionRecords& records,
                                          long long n, const PictureFolder& pictures,
                                          std::vector<std::string>& warnings) {
    // partsOf has already written the warning when it gives up.
    auto parts = partsOf(layout, records, n, warnings);
    if (!parts)
        return std::nullopt;
    // A fresh QuestionTexts for each question, so a column warns at most once per question.
    QuestionTexts texts(warnings);
    std::string type, answers, settings;
    std::string_view penalty = kPenalty;
    // A mark takes precedence over a correct-choice column, which takes precedence over short
    // answers.
    if (parts->mark) {
        type = "truefalse";
        penalty = kTrueFalsePenalty;
        // Both fixed answers are written; the one matching the mark gets 100, the other 0.
        answers = answerBlock(*parts->mark ? "100" : "0", "moodle_auto_format", "true") +
                  answerBlock(*parts->mark ? "0" : "100", "moodle_auto_format", "false");
    } else if (parts->correct) {
        type = "multichoice";
        const auto choices = choiceAnswers(*parts, records, texts, warnings);
        if (!choices)
            return std::nullopt;
        settings = "    <single>true</single>\n    <shuffleanswers>1</shuffleanswers>\n"
                   "    <answernumbering>" +
                   std::string(kChoiceNumbering) + "</answernumbering>\n";
        answers = *choices;
    } else {
        type = "shortanswer";
        if (parts->answers.empty()) {
            warnings.push_back(tr("no answer is given; not exported"));
            return std::nullopt;
        }
        // Each accepted answer is escaped for Moodle's "*" first and for XML second, so the added
        // backslash survives as text.
        settings = "    <usecase>0</usecase>\n";
        for (const auto& [column, text] : parts->answers)
            answers +=
                answerBlock("100", "moodle_auto_format", texts.plain(*column, literalAnswer(text)));
    }
    // The question column is used for both the text and the name, so their dropped characters
    // share one warning.
    const Column& questionColumn = *parts->questionColumn;
    std::string html = texts.html(questionColumn, parts->question);
    std::string files;
    // A named picture that cannot be read only drops the picture; the question is still exported.
    if (!parts->picture.empty()) {
        if (const auto picture = readPicture(pictures, parts->picture, warnings)) {
            // @@PLUGINFILE@@ refers to the file embedded in the same questiontext element; the src
            // is URL-encoded, while the alt text and file name are XML-escaped.
            html += "<br><img src=\"@@PLUGINFILE@@/" + urlEncoded(picture->name) + "\" alt=\"" +
                    xmlEscaped(picture->name) + "\">";
            files = "      <file name=\"" + xmlEscaped(picture->name) +
                    "\" path=\"/\" encoding=\"base64\">" + picture->base64 + "</file>\n";
        }
    }
    std::string block = "  <question type=\"" + type + "\">\n    <name>\n      <text>" +
                        texts.plain(questionColumn, questionName(n, parts->question)) +
                        "</text>\n    </name>\n" + textBlock("questiontext", "html", html, files);
    // General feedback is written only when the explanation is not blank.
    if (!quiz::trimBlanks(parts->explanation).empty())
        block += textBlock("generalfeedback", "html",
                           texts.html(*parts->explanationColumn, parts->explanation));
    // Every question is worth one mark; settings are empty for true/false.
    block += "    <defaultgrade>1</defaultgrade>\n    <penalty>" + std::string(penalty) +
             "</penalty>\n    <hidden>0</hidden>\n" + settings + answers + "  </question>\n\n";
    return block;
}

} // namespace quiztool
