#pragma once
// The three programs driven headless over any FileSystem (in memory or the real disk) as a
// player or an author would, what differs between them taken from their traits
// (support/program_traits.hpp); and what a quiz run must always hold.

#include "support/program_fixture.hpp"
#include "support/program_traits.hpp"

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

// A program over `fs`, opened and driven as a player would.
template <typename Kind>
struct Session : ProgramDriver<typename Kind::Assembly, FileSystem, BoundedPlatform> {
    using ProgramDriver<typename Kind::Assembly, FileSystem, BoundedPlatform>::ProgramDriver;

    bool canAsk() {
        const ui::ControlState& b = this->c(player::ask);
        return b.enabled && b.text == "出題";
    }
    bool answerOpen() { return this->run().questionOpen; }
    // Whether the window's answer controls take an answer: the view of `answerOpen`.
    bool answerControlsOpen() { return Kind::answerOpen(*this); }
    // Answers the question on screen: right when the quiz was written by addQuestion.
    void answer(bool correct) { Kind::answer(*this, correct); }
    // The question text and the explanation on screen.
    const std::string& questionText() { return this->c(player::question).text; }
    const std::string& explanationText() { return this->c(Kind::explanationLabel).text; }

    // Stores question n (every file of the kind) with the text and the right answer "正".
    void addQuestion(int n, const std::string& text) { Kind::addQuestion(this->fs, n, text); }
    void addQuiz(int count, const std::string& name = "クイズ") {
        for (int n = 1; n <= count; ++n)
            addQuestion(n, "問" + std::to_string(n));
        this->setHeader(count, name);
    }
    // Fills the editor's boxes with a valid question and presses "問題作成".
    void makeQuestion(int n, const std::string& text) {
        this->box(editor::numberBox) = std::to_string(n);
        Kind::fillEditor(*this, text);
        this->editor.onClick(editor::make);
    }
    void registerHeader(const std::string& count, const std::string& name) {
        this->box(editor::totalBox) = count;
        this->box(Kind::nameBox) = name;
        this->editor.onClick(editor::registerHeader);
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

} // namespace quiz::testing
