/*
 * Gives one traits struct per quiz kind, all with the same static members, so a test templated on
 * the kind can make a quiz, answer it and fill the editor without knowing that kind's files or
 * controls. Each struct names its assembly type, its ProgramId and short name, its editor and
 * player control ids, the files its questions occupy and where the picture field lies. addQuestion
 * writes every question file at the same number n, with 正 as the correct answer. answer and
 * answerOpen drive the player through a driver S. fillEditor enters the same answer in the editor,
 * so a question made either way is answered alike.
 */
#pragma once
// What differs between the three programs when a test drives them alike: their assembly and
// files, how a question is stored, how the player answers and how the editor is filled. A
// driver `S` (a `ProgramDriver` or one built on it) gives c(), box(), player() and editor.

#include "kinds/free_answer/free_answer_program.hpp"
#include "kinds/multiple_choice/multiple_choice_program.hpp"
#include "kinds/true_false/true_false_program.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace quiz::testing {

// Pairs a file path with a length; questionFiles lists one entry for each file that addQuestion
// writes for the kind.
struct QuestionFile {
    const char* path;
    std::size_t length;
};

// Where a field lies: its file and its offset in each record.
struct FieldAt {
    const char* path;
    std::size_t offset;
};

// The free-answer kind splits a question over two records at number n: the question record with
// answer1, and the extra record with the explanation.
struct ToremaKind {
    using Assembly = FreeAnswerProgram;
    static constexpr ProgramId id = ProgramId::Torema;
    static constexpr const char* name = "torema";
    static constexpr ui::ControlId nameBox = free_answer_editor::nameBox;
    static constexpr ui::ControlId questionBox = free_answer_editor::questionBox;
    static constexpr ui::ControlId explanationBox = free_answer_editor::explanationBox;
    static constexpr ui::ControlId explanationLabel = free_answer_player::explanation;
    // The picture name sits at byte 200 of each free-answer question record.
    static constexpr FieldAt pictureField{kFreeAnswerQuestionFile, 200};
    static std::vector<QuestionFile> questionFiles() {
        return {{kFreeAnswerQuestionFile, 300}, {kFreeAnswerExtraFile, 200}};
    }
    static void addQuestion(FileSystem& fs, int n, const std::string& text) {
        FreeAnswerQuestionRecord q;
        q.setQuestion(text);
        q.setAnswer1("正");
        FreeAnswerExtraRecord e;
        e.setExplanation("解説");
        writeRecord(fs, kFreeAnswerQuestionFile, n, q);
        writeRecord(fs, kFreeAnswerExtraFile, n, e);
    }
    // A typed answer is confirmed with the ask button, so "open" means that button is enabled and
    // labelled 確定.
    template <typename S> static bool answerOpen(S& s) {
        return s.c(player::ask).enabled && s.c(player::ask).text == "確定";
    }
    // 正 is the only answer that addQuestion and fillEditor store, and 誤 matches none of them; the
    // click on ask confirms what was typed.
    template <typename S> static void answer(S& s, bool correct) {
        s.c(free_answer_player::answerBox).text = correct ? "正" : "誤";
        s.player().onClick(player::ask);
    }
    template <typename S> static void fillEditor(S& s, const std::string& text) {
        s.box(free_answer_editor::questionBox) = text;
        s.box(free_answer_editor::answer1Box) = "正";
        s.box(free_answer_editor::explanationBox) = "解説";
    }
};

// The true/false kind keeps the question, answer and explanation in one record; the answer is
// true, so rightButton is the correct reply.
struct SorenaKind {
    using Assembly = TrueFalseProgram;
    static constexpr ProgramId id = ProgramId::Sorena;
    static constexpr const char* name = "sorena";
    static constexpr ui::ControlId nameBox = true_false_editor::nameBox;
    static constexpr ui::ControlId questionBox = true_false_editor::questionBox;
    static constexpr ui::ControlId explanationBox = true_false_editor::explanationBox;
    static constexpr ui::ControlId explanationLabel = true_false_player::explanation;
    static constexpr FieldAt pictureField{kTrueFalseFile, 202};
    static std::vector<QuestionFile> questionFiles() { return {{kTrueFalseFile, 222}}; }
    static void addQuestion(FileSystem& fs, int n, const std::string& text) {
        TrueFalseRecord r;
        r.setQuestion(text);
        r.setAnswer(true);
        r.setExplanation("解説");
        writeRecord(fs, kTrueFalseFile, n, r);
    }
    template <typename S> static bool answerOpen(S& s) {
        // The answer is open while the right button is enabled.
        return s.c(true_false_player::rightButton).enabled;
    }
    template <typename S> static void answer(S& s, bool correct) {
        s.player().onClick(correct ? true_false_player::rightButton
                                   : true_false_player::wrongButton);
    }
    template <typename S> static void fillEditor(S& s, const std::string& text) {
        s.box(true_false_editor::questionBox) = text;
        // The answer is set by an option click, not a text box; rightOption makes it the same true
        // answer that addQuestion writes.
        s.editor.optionClicked(true_false_editor::rightOption);
    }
};

// The multiple-choice kind stores the correct choice as 2, and choice 2's text 正 is what answer
// looks for.
struct NobutaKind {
    using Assembly = MultipleChoiceProgram;
    static constexpr ProgramId id = ProgramId::Nobuta;
    static constexpr const char* name = "nobuta";
    static constexpr ui::ControlId nameBox = multiple_choice_editor::nameBox;
    static constexpr ui::ControlId questionBox = multiple_choice_editor::questionBox;
    static constexpr ui::ControlId explanationBox = multiple_choice_editor::explanationBox;
    static constexpr ui::ControlId explanationLabel = multiple_choice_player::explanation;
    static constexpr FieldAt pictureField{kMultipleChoiceQuestionFile, 192};
    static std::vector<QuestionFile> questionFiles() {
        return {{kMultipleChoiceQuestionFile, 212}, {kMultipleChoiceExplanationFile, 100}};
    }
    static void addQuestion(FileSystem& fs, int n, const std::string& text) {
        MultipleChoiceQuestionRecord q;
        q.setQuestion(text);
        q.setCorrect(2);
        q.setChoice(1, "誤a");
        q.setChoice(2, "正");
        q.setChoice(3, "誤b");
        MultipleChoiceExplanationRecord e;
        e.setExplanation("解説");
        writeRecord(fs, kMultipleChoiceQuestionFile, n, q);
        writeRecord(fs, kMultipleChoiceExplanationFile, n, e);
    }
    // A restart empties the choice list but leaves it enabled: nothing there to click.
    template <typename S> static bool answerOpen(S& s) {
        // Both checks are needed because a restart leaves the list enabled but empty.
        const ui::ControlState& list = s.c(multiple_choice_player::choiceList);
        return list.enabled && !list.items.empty();
    }
    template <typename S> static void answer(S& s, bool correct) {
        const auto& items = s.c(multiple_choice_player::choiceList).items;
        // Rows are compared after trimBlanks, and the last matching row wins. With the items in
        // the order 誤a, 正, 誤b, correct picks row 1 and wrong picks row 2; if nothing matches, row
        // 0 is clicked.
        int row = 0;
        for (std::size_t k = 0; k < items.size(); ++k)
            if ((trimBlanks(items[k]) == "正") == correct)
                row = static_cast<int>(k);
        s.player().onListClick(multiple_choice_player::choiceList, row);
    }
    template <typename S> static void fillEditor(S& s, const std::string& text) {
        s.box(multiple_choice_editor::questionBox) = text;
        // The correct number is typed as text "2", naming choice2Box, which holds 正.
        s.box(multiple_choice_editor::correctBox) = "2";
        s.box(multiple_choice_editor::choice1Box) = "誤a";
        s.box(multiple_choice_editor::choice2Box) = "正";
        s.box(multiple_choice_editor::choice3Box) = "誤b";
    }
};

} // namespace quiz::testing
