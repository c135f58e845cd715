/*
 * Builds a worksheet from a quiz folder. readWorksheet reads the quiz name, opens the question
 * source and walks the present questions from kFirstQuestion up to the lower of the record count
 * and kLastQuestion. fillItem turns each question's cells into text, answers, explanation, picture
 * and choices by what each column means, and may reorder the choices with shuffledOrder.
 * readPicture reads each named picture through a map kept for the whole sheet, so a file is read
 * at most once, and a failure is remembered and noted again at every question that names it.
 */
#include "tools/quiztool/worksheet.hpp"

#include "core/records/fields.hpp"
#include "core/records/quiz_header.hpp"
#include "tools/quiztool/columns.hpp"
#include "tools/quiztool/command_messages.hpp"
#include "tools/quiztool/messages.hpp"
#include "tools/quiztool/question_source.hpp"
#include "tools/quiztool/quiz_files.hpp"

#include <algorithm>
#include <map>
#include <numeric>
#include <random>

namespace quiztool {
namespace {

// A number below `bound` from the generator, every one equally likely: 32-bit draws are
// taken until one falls below the largest multiple of `bound`.
std::uint32_t below(std::mt19937& generator, std::uint32_t bound) {
    // `limit` is the last draw kept, so draws 0 to limit number a multiple of `bound`. With bound
    // 3, UINT32_MAX % 3 is 0 and limit is UINT32_MAX - 1 (4294967295 draws). With bound 2, (1 + 1)
    // % 2 is 0 and every draw is kept. `bound` is at least 1; shuffledOrder passes 2 or more.
    const std::uint32_t limit = UINT32_MAX - (UINT32_MAX % bound + 1) % bound;
    std::uint32_t draw = 0;
    do
        draw = static_cast<std::uint32_t>(generator());
    while (draw > limit);
    return draw % bound;
}

// `index` is the choice's place among the file's choice cells. It survives erasing the blank
// choices and shuffling, so it can still be matched against the Correct column's number.
struct FileChoice {
    std::size_t index; // in the file's order
    std::string text;
};

// Fills the answer room and the key of a question from its cells, by what each column means.
void fillItem(SheetItem& item, const KindLayout& layout, const QuestionRecords& records,
              const WorksheetOptions& options, const QuestionSource& source, std::ostream& err) {
    std::vector<FileChoice> choices;
    std::optional<long long> right;
    for (const Column& column : layout.columns) {
        // The last column that is a choice or a mark field sets the room.
        if (column.role == Role::Choice)
            item.room = AnswerRoom::Choose;
        else if (column.field && std::holds_alternative<quiz::MarkValue>(column.field->value))
            item.room = AnswerRoom::Mark;
        std::string warning;
        std::string cell = readCell(column, records, item.question, &warning);
        // A cell that warns is left out entirely, whatever its role.
        if (!warning.empty()) {
            warnAbout(source, column, item.question, warning, err);
            continue;
        }
        switch (column.role) {
        case Role::Number:
            break;
        case Role::Question:
            item.text = std::move(cell);
            break;
        case Role::Explanation:
            if (!quiz::trimBlanks(cell).empty())
                item.explanation = std::move(cell);
            break;
        case Role::Picture:
            if (std::string name = quiz::trimBlanks(cell); !name.empty())
                item.picture = SheetPicture{std::move(name), {}, {}};
            break;
        case Role::Answer:
            if (!quiz::trimBlanks(cell).empty())
                item.answers.push_back(std::move(cell));
            break;
        case Role::Choice:
            // A blank choice is pushed as empty text so that the places of the choices after it
            // still count; blank ones are erased below.
            choices.push_back({choices.size(), quiz::trimBlanks(cell).empty() ? "" : cell});
            break;
        case Role::Correct:
            // The right choice's number as the record file holds it, counted from 1.
            right =
                std::get<quiz::NumberValue>(column.field->value).field.get(records[column.file()]);
            break;
        }
    }
    // Only a choice question goes on; any other keeps only the answers its Answer columns gave.
    if (item.room != AnswerRoom::Choose)
        return;
    std::erase_if(choices, [](const FileChoice& c) { return c.text.empty(); });
    std::vector<std::size_t> order(choices.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (options.shuffleSeed)
        order = shuffledOrder(choices.size(), *options.shuffleSeed, item.question);
    for (const std::size_t i : order) {
        const FileChoice& choice = choices[i];
        // Labels follow the printed order, not the file's, so shuffled choices are still labelled
        // in sequence.
        const std::string_view label = sheet_text::kChoiceLabels[item.choices.size()];
        item.choices.push_back({label, choice.text});
        // With right 2, the choice at file place 1 is the right one, and the key holds its label,
        // a full-width space and its text.
        if (right && static_cast<long long>(choice.index) + 1 == *right)
            item.answers.push_back(std::string(label) + "　" + choice.text);
    }
}

// What reading a picture found, kept for the next question that names it.
struct ReadPicture {
    std::shared_ptr<const std::string> bytes;
    quiz::FolderFileState state{};
    std::string warning;
};

// Reads the picture the item names (each file once, however many questions name it), or
// notes why it cannot be shown.
void readPicture(SheetPicture& picture, const std::string& dir, quiz::FileSystem& fs,
                 long long question, std::map<std::string, ReadPicture>& read, std::ostream& err) {
    // An entry is made only when a name is first met; later questions find it, whether the read
    // succeeded or not.
    auto [at, added] = read.try_emplace(picture.name);
    ReadPicture& file = at->second;
    // A failed read leaves `bytes` null and keeps the state and warning, so later questions get
    // the note without reading again.
    if (added)
        if (auto bytes = pictureBytes(fs, dir, picture.name, file.warning, &file.state))
            file.bytes = std::make_shared<const std::string>(std::move(*bytes));
    if (file.bytes) {
        picture.bytes = file.bytes;
        return;
    }
    picture.note = file.state == quiz::FolderFileState::Missing ? missingPictureNote(picture.name)
                   : file.state == quiz::FolderFileState::TooLarge
                       ? tooLargePictureNote(picture.name)
                       : unreadablePictureNote(picture.name);
    err << fill(tr("quiztool: question {1}: {2}; the sheet notes it in its place"),
                {std::to_string(question), file.warning})
        << '\n';
}

} // namespace

// A paper's enum value is its place in kPapers; names must match exactly.
std::optional<Paper> paperByName(std::string_view name) {
    for (std::size_t i = 0; i < kPapers.size(); ++i)
        if (kPapers[i].name == name)
            return static_cast<Paper>(i);
    return std::nullopt;
}

// Returns a permutation of 0 to count - 1 that depends only on the seed and the question number.
std::vector<std::size_t> shuffledOrder(std::size_t count, std::uint32_t seed, long long question) {
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Each question has a generator of its own, so that its order does not change when
    // another question is edited.
    std::seed_seq seeds{seed, static_cast<std::uint32_t>(question)};
    std::mt19937 generator(seeds);
    // Fisher and Yates: each place from the last down takes one of the places up to it.
    for (std::size_t i = count; i > 1; --i)
        std::swap(order[i - 1], order[below(generator, static_cast<std::uint32_t>(i))]);
    return order;
}

std::optional<Worksheet> readWorksheet(quiz::ProgramId program, const std::string& dir,
                                       const WorksheetOptions& options, quiz::FileSystem& fs,
                                       std::ostream& err) {
    Worksheet sheet;
    sheet.answerKey = options.answerKey;
    const auto title = quizName(program, dir, fs, err);
    if (!title)
        return std::nullopt;
    sheet.title = *title;

    const KindLayout& layout = layoutOf(program);
    QuestionSource source(layout, fs, dir);
    if (!source.open(err))
        return std::nullopt;
    QuestionRecords records;
    std::map<std::string, ReadPicture> pictures;
    // Questions beyond the record count or kLastQuestion are never read.
    const long long last = std::min(source.records(), kLastQuestion);
    for (long long n = kFirstQuestion; n <= last; ++n) {
        source.read(n, records);
        if (!isPresent(layout, records))
            continue;
        SheetItem item;
        // `number` counts the items printed, so it runs 1, 2, 3 over skipped questions, while
        // `question` keeps the question's own number.
        item.number = static_cast<int>(sheet.items.size()) + 1;
        item.question = n;
        fillItem(item, layout, records, options, source, err);
        if (item.picture)
            readPicture(*item.picture, dir, fs, n, pictures, err);
        sheet.items.push_back(std::move(item));
    }
    return sheet;
}

} // namespace quiztool
