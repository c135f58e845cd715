#pragma once
// torema assembled for headless tests: the real designs, shell and engine over an in-memory
// folder and the scripted platform.

#include "core/records/memory_file_system.hpp"
#include "kinds/free_answer/torema_program.hpp"
#include "support/fake_platform.hpp"

#include <string>

namespace quiz::testing {

struct Torema {
    MemoryFileSystem fs;
    FakePlatform platform;
    ToremaProgram torema{platform, fs};
    Program& program = torema.program;
    QuestionEditor& editor = torema.editor;

    void addQuestion(int n, const std::string& question, const std::string& a1,
                     const std::string& a2 = "", const std::string& a3 = "",
                     const std::string& explanation = "", const std::string& picture = "") {
        FreeQuestionRecord q;
        q.setQuestion(question);
        q.setAnswer1(a1);
        q.setPicture(picture);
        FreeExtraRecord e;
        e.setExplanation(explanation);
        e.setAnswer2(a2);
        e.setAnswer3(a3);
        writeRecord(fs, kFreeQuestionFile, n, q);
        writeRecord(fs, kFreeExtraFile, n, e);
    }
    // A quiz of `count` questions whose answer is the question number in decimal.
    void numberedQuiz(int count, const std::string& name = "テスト") {
        for (int n = 1; n <= count; ++n)
            addQuestion(n, "問" + std::to_string(n), std::to_string(n), "", "",
                        "解説" + std::to_string(n));
        setHeader(count, name);
    }
    void setHeader(int count, const std::string& name) {
        QuizHeader h;
        writeHeader(fs, "qcount2.txt", h, static_cast<std::int16_t>(count), name);
    }

    // Opens the player window as "スタート" does.
    PlayerWindow& start() {
        program.start();
        program.title().onClick("Command2");
        return program.player();
    }
    PlayerWindow& player() { return program.player(); }
    ui::WindowState& w() { return program.player().state(); }
    ui::ControlState& c(const std::string& name) { return w()[name]; }
    QuizRun& run() { return program.player().engine().run; }
    PlayerVariables& vars() { return program.variables(); }

    void ask() { player().onClick("Command1"); }
    void type(const std::string& text) { c("Text1").text = text; }
    void confirm() { player().onClick("Command1"); }
    // Answers the question on screen correctly (the numbered quiz) or wrongly.
    void answer(bool correct) {
        type(correct ? std::to_string(*run().currentNumber) : "wrong");
        confirm();
    }
    void ticks(int k) {
        for (int i = 0; i < k; ++i)
            player().onTimer("Timer1");
    }
    const std::string& file(const std::string& name) { return fs.at(name); }
};

} // namespace quiz::testing
