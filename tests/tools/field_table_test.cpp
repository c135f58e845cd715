// Each kind's field table is the one place its limits are written: the question editor and
// quiztool's import refuse a text at the same length, and the manual pages state the same
// limits.

#include "core/editor/editor_kind.hpp"
#include "kinds/free_answer/editor_design.hpp"
#include "kinds/free_answer/free_answer_fields.hpp"
#include "kinds/multiple_choice/editor_design.hpp"
#include "kinds/multiple_choice/multiple_choice_fields.hpp"
#include "kinds/true_false/editor_design.hpp"
#include "kinds/true_false/true_false_fields.hpp"
#include "tools/quiztool/columns.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace quiztool;

// "question 75, answer1 25, picture 50": the columns that have a limit, in table order.
std::string limitsLine(quiz::ProgramId id) {
    std::string line;
    for (const std::string& limit : layoutOf(id).textLimits())
        line += (line.empty() ? "" : ", ") + limit;
    return line;
}

std::string readAll(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

struct KindCase {
    quiz::ProgramId id;
    const quiz::FieldTable& table;
    const quiz::ui::WindowDesign& editor;
    quiz::EditorControls controls;
};

std::vector<KindCase> kinds() {
    return {
        {quiz::ProgramId::Torema, quiz::freeAnswerFields(), quiz::freeAnswerEditorDesign(),
         quiz::free_answer_editor::controls},
        {quiz::ProgramId::Sorena, quiz::trueFalseFields(), quiz::trueFalseEditorDesign(),
         quiz::true_false_editor::controls},
        {quiz::ProgramId::Nobuta, quiz::multipleChoiceFields(), quiz::multipleChoiceEditorDesign(),
         quiz::multiple_choice_editor::controls},
    };
}

// Half-width letters: a text at the limit fits its field in code page 932 too.
std::string repeated(std::size_t n) {
    return std::string(n, 'a');
}

// The message of the first editor check that fails; empty when all pass.
std::string firstRefusal(const quiz::EditorKind& editor, const quiz::ui::WindowState& window) {
    for (const quiz::EditorCheck& check : editor.checks())
        if (check.fails(window))
            return check.message;
    return {};
}

TEST(FieldTables, EditorAndImportRefuseATextAtTheSameLength) {
    for (const KindCase& k : kinds()) {
        std::vector<std::vector<std::uint8_t>> buffers;
        std::vector<std::span<std::uint8_t>> records;
        for (const quiz::QuestionFile& f : k.table.files)
            buffers.emplace_back(f.length);
        for (auto& b : buffers)
            records.emplace_back(b);
        quiz::EditorKind editor(k.table, records, quiz::EditorTraits{k.controls});
        const KindLayout& layout = layoutOf(k.id);
        for (const quiz::QuestionField& field : k.table.fields) {
            if (!std::holds_alternative<quiz::TextValue>(field.value) || field.limit == 0)
                continue;
            SCOPED_TRACE(std::string(quiz::programName(k.id)) + " " + std::string(field.column));
            // Every other field as a valid question has it.
            quiz::ui::WindowState window(k.editor);
            for (const quiz::QuestionField& other : k.table.fields) {
                if (std::holds_alternative<quiz::MarkValue>(other.value))
                    window[other.box].checked = true;
                else if (std::holds_alternative<quiz::NumberValue>(other.value))
                    window[other.box].text = "1";
                else
                    window[other.box].text = "あ";
            }
            const Column* column = nullptr;
            for (const Column& c : layout.columns)
                if (c.name == field.column)
                    column = &c;
            ASSERT_NE(column, nullptr);

            window[field.box].text = repeated(field.limit);
            EXPECT_EQ(firstRefusal(editor, window), "");
            EXPECT_EQ(checkCell(*column, window[field.box].text), std::nullopt);

            window[field.box].text = repeated(field.limit + 1);
            EXPECT_EQ(firstRefusal(editor, window), field.message);
            EXPECT_NE(checkCell(*column, window[field.box].text), std::nullopt);
        }
    }
}

// The text with half-width digits as full-width ones, as the editors' labels write them.
std::string fullWidthDigits(std::string_view text) {
    std::string out;
    for (const char c : text)
        out += c >= '0' && c <= '9' ? std::string("０１２３４５６７８９")
                                          .substr(static_cast<std::size_t>(c - '0') * 3, 3)
                                    : std::string(1, c);
    return out;
}

TEST(FieldTables, TheJapaneseColumnNamesAreTheEditorsLabels) {
    for (const KindCase& k : kinds()) {
        std::set<std::string_view> names = {"番号"}; // the number column's, which has no box
        for (const quiz::QuestionField& field : k.table.fields) {
            SCOPED_TRACE(std::string(quiz::programName(k.id)) + " " + std::string(field.column));
            EXPECT_TRUE(names.insert(field.japaneseColumn).second) << "named twice";
            const std::string label = fullWidthDigits(field.japaneseColumn);
            EXPECT_TRUE(std::any_of(k.editor.controls.begin(), k.editor.controls.end(),
                                    [&](const quiz::ui::ControlDesign& c) {
                                        return c.kind == quiz::ui::ControlKind::Label &&
                                               c.caption == label;
                                    }))
                << field.japaneseColumn << " is no label of the editor";
        }
    }
}

TEST(FieldTables, EveryManualPageStatesTheLimitsOfTheFieldTables) {
    for (const char* page : {"quiztool.1.in", "ja/quiztool.1.in"}) {
        const std::string text = readAll(std::string(QUIZKIT_MAN_DIR) + "/" + page);
        ASSERT_FALSE(text.empty()) << page;
        for (const quiz::ProgramId id :
             {quiz::ProgramId::Torema, quiz::ProgramId::Sorena, quiz::ProgramId::Nobuta}) {
            const std::string line = limitsLine(id);
            ASSERT_FALSE(line.empty());
            // Each kind's limits stand on a line of their own, after the kind's name.
            const std::string expected = ".B " + std::string(quiz::programName(id)) + "\n" + line;
            const auto at = text.find(expected);
            ASSERT_NE(at, std::string::npos) << page << ": the limits of " << quiz::programName(id)
                                             << " should read \"" << line << "\"";
            // and end there: a limit the table does not have would follow on the same line.
            const char after = text[at + expected.size()];
            EXPECT_TRUE(after == '\n' || after == ';' ||
                        text.compare(at + expected.size(), 3, "、") == 0)
                << page << ": more limits of " << quiz::programName(id) << " than the table has";
        }
    }
}

} // namespace
