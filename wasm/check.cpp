// A short run of torema's quiz through the core alone, with no window, no files and no ICU:
// the draw, exact and gentle judging (〜 typed against a stored ～ included) and code page 932's
// row 13 and IBM extensions. It prints each step and exits 1 when one is not what the desktop
// gives; scripts/wasm-check.sh runs it compiled to WebAssembly under Node.js, and the desktop
// tests run it natively.

#include "core/records/cp932.hpp"
#include "core/records/memory_file_system.hpp"
#include "core/records/record_file.hpp"
#include "core/run/menu_design.hpp"
#include "core/run/quiz_engine.hpp"
#include "core/shell/program_profile.hpp"
#include "kinds/free_answer/free_answer_kind.hpp"
#include "kinds/free_answer/player_design.hpp"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace quiz {
namespace {

// The platform of a run that no one sees: random numbers from a fixed sequence.
class HeadlessPlatform final : public ui::Platform {
public:
    void beep() override {}
    void message(std::string_view, std::string_view) override {}
    bool askYesNo(std::string_view, std::string_view) override { return true; }
    std::optional<ui::Picture> loadPicture(const std::string&) override { return std::nullopt; }
    void processPendingEvents() override {}
    double random() override {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state_ >> 11) / 9007199254740992.0;
    }
    void reseedFromClock() override {}
    std::pair<int, int> outerSize(const ui::WindowController&) override { return {6900, 7300}; }
    void openWindow(ui::WindowController&) override {}
    void closeWindow(ui::WindowController&) override {}
    void quit() override {}
    std::string localDateTime() override { return "2026-01-01T00:00:00"; }
    std::string userName() override { return ""; }

private:
    std::uint64_t state_ = 1;
};

int failures = 0;

void check(bool ok, const std::string& what) {
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", what.c_str());
    if (!ok)
        ++failures;
}

std::string hex(std::string_view bytes) {
    std::string s;
    char buf[4];
    for (const unsigned char c : bytes) {
        std::snprintf(buf, sizeof buf, "%02X", c);
        s += s.empty() ? "" : " ";
        s += buf;
    }
    return s;
}

struct Question {
    const char* question;
    const char* answer;
};

// Question n + 1 of the quiz.
constexpr Question kQuiz[] = {
    {"日本の首都は", "とうきょう"},
    // Stored as 0x8160, which reads back as ～; gentle judging folds ～ (not 〜) to ~.
    {"1から2まで", "1〜2"},
    {"最初の三文字", "ABC"},
};

struct Judgement {
    int question;
    const char* typed;
    bool exact, gentle;
};

constexpr Judgement kJudgements[] = {
    {1, "とうきょう", true, true}, {1, "トウキョウ", false, true}, {1, "きょうと", false, false},
    {2, "1〜2", true, true},       {2, "1～2", true, true},        {2, "１〜２", false, true},
    {2, "1~2", false, true},       {3, "ABC", true, true},         {3, "ａｂｃ", false, true},
    {3, "ABD", false, false},
};

void playRun() {
    MemoryFileSystem fs;
    const int count = static_cast<int>(std::size(kQuiz));
    for (int n = 1; n <= count; ++n) {
        FreeAnswerQuestionRecord q;
        q.setQuestion(kQuiz[n - 1].question);
        q.setAnswer1(kQuiz[n - 1].answer);
        if (!writeRecord(fs, kFreeAnswerQuestionFile, n, q) ||
            !writeRecord(fs, kFreeAnswerExtraFile, n, FreeAnswerExtraRecord{}))
            check(false, "question " + std::to_string(n) + " written");
    }
    HeadlessPlatform platform;
    ui::WindowState window(freeAnswerPlayerDesign());
    FreeAnswerRecords records;
    FreeAnswerKind kind(records);
    PlayerVariables vars;
    QuizEngine engine(programProfile(ProgramId::Torema).rules, free_answer_player::controls, kind,
                      vars, PlayerContext{window, platform, fs});
    engine.questionLimit = count;
    engine.run.totalQuestions = count;

    // Every question once, in the order the fixed random numbers draw them; each judged as
    // typed, exactly and then gently.
    std::string order;
    for (int asked = 0; asked < count; ++asked) {
        engine.askQuestion();
        if (!engine.run.questionOpen || !engine.run.currentNumber) {
            check(false, "a question is asked");
            return;
        }
        const int n = *engine.run.currentNumber;
        order += (order.empty() ? "" : " ") + std::to_string(n);
        for (const bool gentle : {false, true}) {
            engine.kindMenu(std::string(gentle ? menu::gentleJudging : menu::exactJudging));
            for (const Judgement& j : kJudgements)
                if (j.question == n) {
                    const bool right = kind.judge(engine.run.question, TypedAnswer{j.typed});
                    check(right == (gentle ? j.gentle : j.exact),
                          std::string(gentle ? "gentle" : "exact ") + " judging of " + j.typed +
                              " for " + kQuiz[n - 1].answer + ": " + (right ? "right" : "wrong"));
                }
        }
        engine.answer(TypedAnswer{kQuiz[n - 1].answer});
    }
    check(order == "2 3 1", "questions drawn in the order " + order);
    check(engine.run.correctCount == count, "every answer counted right");
}

void convertRow13() {
    struct Case {
        const char* text;
        std::string bytes;
    };
    const Case encodings[] = {
        {"①", "87 40"}, {"Ⅰ", "87 54"},  {"㈱", "87 8A"}, {"∵", "81 E6"},
        {"ⅰ", "FA 40"}, {"纊", "FA 5C"}, {"〜", "81 60"}, {"～", "81 60"},
    };
    for (const Case& c : encodings)
        check(hex(toCp932(c.text)) == c.bytes,
              std::string("encodes ") + c.text + " as " + hex(toCp932(c.text)));
    const Case decodings[] = {
        {"Ⅰ", "\xFA\x4A"},  {"Ⅰ", "\x87\x54"},  {"纊", "\xED\x40"},         {"ⅰ", "\xEE\xEF"},
        {"～", "\x81\x60"}, {"￢", "\xEE\xF9"}, {"A\xEF\xBF\xBD", "A\x87"}, // cut at the end
    };
    for (const Case& c : decodings)
        check(fromCp932(c.bytes) == c.text,
              "decodes " + hex(c.bytes) + " as " + fromCp932(c.bytes));
}

} // namespace
} // namespace quiz

int main() {
    quiz::playRun();
    quiz::convertRow13();
    std::printf("%s\n", quiz::failures == 0 ? "all as on the desktop" : "differs from the desktop");
    return quiz::failures == 0 ? 0 : 1;
}
