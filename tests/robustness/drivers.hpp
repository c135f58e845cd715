#pragma once
// The three programs driven headless over any FileSystem (in memory or the real disk), with
// what differs between them in one place: their files, how a question is stored, how the
// player answers and how the editor is filled.

#include "core/records/memory_file_system.hpp"
#include "kinds/free_answer/free_answer_program.hpp"
#include "kinds/multiple_choice/multiple_choice_program.hpp"
#include "kinds/true_false/true_false_program.hpp"
#include "support/fake_platform.hpp"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quiz::testing {

// A scripted platform whose random numbers run out: a drawing that never ends fails the test
// instead of hanging it.
struct BoundedPlatform : FakePlatform {
    long long draws = 0;
    long long drawLimit = 1'000'000;
    double random() override {
        if (++draws > drawLimit)
            throw std::runtime_error("the drawing does not end");
        return FakePlatform::random();
    }
};

struct QuestionFile {
    const char* path;
    std::size_t length;
};

// Where a field lies: its file and its offset in each record.
struct FieldAt {
    const char* path;
    std::size_t offset;
};

// A program over `fs`, opened and driven as a player would.
template <typename Kind> struct Session {
    explicit Session(FileSystem& files) : fs(files) {}

    FileSystem& fs;
    BoundedPlatform platform;
    typename Kind::Assembly assembly{platform, fs};
    Program& program = assembly.program;
    QuestionEditor& editor = assembly.editor;

    const ProgramFiles& files() const { return programFiles(Kind::id); }
    PlayerWindow& start() {
        program.start();
        program.title().onClick("Command2");
        return program.player();
    }
    QuestionEditor& startEditor() {
        program.start();
        program.title().onClick("Command1");
        return editor;
    }
    PlayerWindow& player() { return program.player(); }
    ui::WindowState& w() { return program.player().state(); }
    ui::ControlState& c(const std::string& name) { return w()[name]; }
    std::string& box(const std::string& name) { return editor.state()[name].text; }
    QuizRun& run() { return program.player().engine().run; }
    PlayerVariables& vars() { return program.variables(); }

    bool canAsk() {
        const ui::ControlState& b = c("Command1");
        return b.enabled && b.text == "出題";
    }
    void ask() { player().onClick("Command1"); }
    bool answerOpen() { return run().questionOpen; }
    // Whether the window's answer controls take an answer: the view of `answerOpen`.
    bool answerControlsOpen() { return Kind::answerOpen(*this); }
    // Answers the question on screen: right when the quiz was written by addQuestion.
    void answer(bool correct) { Kind::answer(*this, correct); }
    // The question text and the explanation on screen.
    const std::string& questionText() { return c("Label1").text; }
    const std::string& explanationText() { return c(Kind::explanationLabel).text; }

    // Stores question n (every file of the kind) with the text and the right answer "正".
    void addQuestion(int n, const std::string& text) { Kind::addQuestion(fs, n, text); }
    void addQuiz(int count, const std::string& name = "クイズ") {
        for (int n = 1; n <= count; ++n)
            addQuestion(n, "問" + std::to_string(n));
        QuizHeader h;
        writeHeader(fs, files().header, h, static_cast<std::int16_t>(count), name);
    }
    // Fills the editor's boxes with a valid question and presses "問題作成".
    void makeQuestion(int n, const std::string& text) {
        box("Text6") = std::to_string(n);
        Kind::fillEditor(*this, text);
        editor.onClick("Command1");
    }
    void registerHeader(const std::string& count, const std::string& name) {
        box("Text7") = count;
        box(Kind::nameBox) = name;
        editor.onClick("Command5");
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const auto& m : platform.messages)
            out.push_back(m.text);
        return out;
    }
};

// Whether a rate text is well formed: ^(100|[1-9]?[0-9](\.[1-9])?)$, matched by hand.
inline bool wellFormedRate(std::string_view t) {
    if (t == "100")
        return true;
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t whole = 0; // [1-9]?[0-9]
    if (t.size() >= 2 && t[0] >= '1' && t[0] <= '9' && digit(t[1]))
        whole = 2;
    else if (!t.empty() && digit(t[0]))
        whole = 1;
    else
        return false;
    if (t.size() == whole)
        return true;
    return t.size() == whole + 2 && t[whole] == '.' && t[whole + 1] >= '1' && t[whole + 1] <= '9';
}

// What a quiz run must always hold: no more right answers than questions asked, and the rate
// written as the rate label shows it.
inline void expectSoundRun(const QuizRun& run) {
    EXPECT_GE(run.askedCount, 0);
    EXPECT_GE(run.correctCount, 0);
    EXPECT_LE(run.correctCount, run.askedCount);
    EXPECT_TRUE(wellFormedRate(run.rate.text())) << run.rate.text();
}

struct PlayLog {
    std::vector<int> numbers;            // drawn, in order
    std::map<int, std::string> texts;    // question text shown for each number, trimmed
    std::map<int, std::string> comments; // explanation for each number, trimmed
    bool ended = false;                  // the run is over
};

// Asks and answers right until the run ends, at most `maxAsks` times, checking the run after
// every step.
template <typename S> PlayLog playThrough(S& s, int maxAsks = 50) {
    PlayLog log;
    for (int i = 0; i < maxAsks && s.canAsk(); ++i) {
        s.ask();
        expectSoundRun(s.run());
        if (!s.run().currentNumber)
            break;
        const int n = *s.run().currentNumber;
        log.numbers.push_back(n);
        log.texts[n] = trimBlanks(s.questionText());
        log.comments[n] = trimBlanks(s.explanationText());
        if (s.answerOpen())
            s.answer(true);
        expectSoundRun(s.run());
    }
    log.ended = s.run().over();
    EXPECT_EQ(log.ended, !s.canAsk()) << "a run is over exactly when the ask button is off";
    return log;
}

struct ToremaKind {
    using Assembly = FreeAnswerProgram;
    static constexpr ProgramId id = ProgramId::Torema;
    static constexpr const char* name = "torema";
    static constexpr const char* nameBox = "Text4";
    static constexpr const char* explanationLabel = "Label5";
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
    template <typename S> static bool answerOpen(S& s) {
        return s.c("Command1").enabled && s.c("Command1").text == "確定";
    }
    template <typename S> static void answer(S& s, bool correct) {
        s.c("Text1").text = correct ? "正" : "誤";
        s.player().onClick("Command1");
    }
    template <typename S> static void fillEditor(S& s, const std::string& text) {
        s.box("Text1") = text;
        s.box("Text2") = "正";
        s.box("Text8") = "解説";
    }
};

struct SorenaKind {
    using Assembly = TrueFalseProgram;
    static constexpr ProgramId id = ProgramId::Sorena;
    static constexpr const char* name = "sorena";
    static constexpr const char* nameBox = "Text9";
    static constexpr const char* explanationLabel = "Label3";
    static constexpr FieldAt pictureField{kTrueFalseFile, 202};
    static std::vector<QuestionFile> questionFiles() { return {{kTrueFalseFile, 222}}; }
    static void addQuestion(FileSystem& fs, int n, const std::string& text) {
        TrueFalseRecord r;
        r.setQuestion(text);
        r.setAnswer(true);
        r.setExplanation("解説");
        writeRecord(fs, kTrueFalseFile, n, r);
    }
    template <typename S> static bool answerOpen(S& s) { return s.c("Command2").enabled; }
    template <typename S> static void answer(S& s, bool correct) {
        s.player().onClick(correct ? "Command2" : "Command3");
    }
    template <typename S> static void fillEditor(S& s, const std::string& text) {
        s.box("Text1") = text;
        s.editor.optionClicked("Option1(0)");
    }
};

struct NobutaKind {
    using Assembly = MultipleChoiceProgram;
    static constexpr ProgramId id = ProgramId::Nobuta;
    static constexpr const char* name = "nobuta";
    static constexpr const char* nameBox = "Text9";
    static constexpr const char* explanationLabel = "Label17";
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
        return s.c("List1").enabled && !s.c("List1").items.empty();
    }
    template <typename S> static void answer(S& s, bool correct) {
        const auto& items = s.c("List1").items;
        int row = 0;
        for (std::size_t k = 0; k < items.size(); ++k)
            if ((trimBlanks(items[k]) == "正") == correct)
                row = static_cast<int>(k);
        s.player().onListClick("List1", row);
    }
    template <typename S> static void fillEditor(S& s, const std::string& text) {
        s.box("Text1") = text;
        s.box("Text2") = "2";
        s.box("Text3") = "誤a";
        s.box("Text4") = "正";
        s.box("Text5") = "誤b";
    }
};

} // namespace quiz::testing
