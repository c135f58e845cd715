#pragma once
// torema assembled for headless tests: the real designs, shell and engine over an in-memory
// folder and the scripted platform.

#include "kinds/free_answer/free_answer_program.hpp"
#include "support/program_fixture.hpp"

#include <string>

namespace quiz::testing {

struct Torema : ProgramFixture<FreeAnswerProgram> {

    void addQuestion(int n, const std::string& question, const std::string& a1,
                     const std::string& a2 = "", const std::string& a3 = "",
                     const std::string& explanation = "", const std::string& picture = "") {
        FreeAnswerQuestionRecord q;
        q.setQuestion(question);
        q.setAnswer1(a1);
        q.setPicture(picture);
        FreeAnswerExtraRecord e;
        e.setExplanation(explanation);
        e.setAnswer2(a2);
        e.setAnswer3(a3);
        writeRecord(fs, kFreeAnswerQuestionFile, n, q);
        writeRecord(fs, kFreeAnswerExtraFile, n, e);
    }
    // A quiz of `count` questions whose answer is the question number in decimal.
    void numberedQuiz(int count, const std::string& name = "テスト") {
        for (int n = 1; n <= count; ++n)
            addQuestion(n, "問" + std::to_string(n), std::to_string(n), "", "",
                        "解説" + std::to_string(n));
        setHeader(count, name);
    }

    void type(const std::string& text) { c(free_answer_player::answerBox).text = text; }
    void confirm() { player().onClick(player::ask); }
    // Answers the question on screen correctly (the numbered quiz) or wrongly.
    void answer(bool correct) {
        type(correct ? std::to_string(*run().currentNumber) : "wrong");
        confirm();
    }
};

} // namespace quiz::testing
