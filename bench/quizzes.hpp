#pragma once
// Quizzes for the benchmarks: 1000 questions of each kind with every field filled with
// Japanese text of a realistic length, written the way the question editor writes them, and
// a scratch folder on the real disk.

#include "core/records/file_system.hpp"
#include "core/records/program_files.hpp"
#include "core/records/quiz_header.hpp"
#include "kinds/free_answer/free_answer_records.hpp"
#include "kinds/multiple_choice/multiple_choice_records.hpp"
#include "kinds/true_false/true_false_records.hpp"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace quiz::bench {

inline constexpr int kQuestions = 1000;

inline std::string num(int n) {
    return std::to_string(n);
}

// torema: the first answer is the only one the player types; the other two differ from it.
inline std::string freeAnswer(int n) {
    return "こたえ" + num(n);
}

inline void fillFree(int n, FreeAnswerQuestionRecord& q, FreeAnswerExtraRecord& e) {
    q.setQuestion("第" + num(n) + "問　次の都道府県の県庁所在地をひらがなで答えなさい。");
    q.setAnswer1(freeAnswer(n));
    q.setPicture("");
    e.setExplanation("解説" + num(n) + "：県名と県庁所在地の名前が違う県は十七あります。");
    e.setAnswer2("コタエ" + num(n));
    e.setAnswer3("答" + num(n));
}

// sorena: odd statements are right (○), even ones wrong (×).
inline bool trueFalseRight(int n) {
    return n % 2 == 1;
}

inline void fillTrueFalse(int n, TrueFalseRecord& r) {
    r.setQuestion("第" + num(n) + "問　富士山は日本で一番高い山である。");
    r.setAnswer(trueFalseRight(n));
    r.setExplanation("解説" + num(n) + "：標高は三七七六メートルです。");
    r.setPicture("");
}

// nobuta: the correct choice moves over the three places.
inline int choiceCorrect(int n) {
    return 1 + n % 3;
}
inline std::string choiceText(int n, int k) {
    return k == choiceCorrect(n) ? "せいかい" + num(n) : "まちがい" + num(n) + "の" + num(k);
}

inline void fillChoice(int n, MultipleChoiceQuestionRecord& q, MultipleChoiceExplanationRecord& e) {
    q.setQuestion("第" + num(n) + "問　日本で一番長い川はどれでしょう。");
    q.setCorrect(static_cast<std::int16_t>(choiceCorrect(n)));
    for (int k = 1; k <= 3; ++k)
        q.setChoice(k, choiceText(n, k));
    q.setPicture("");
    e.setExplanation("解説" + num(n) + "：信濃川は三六七キロメートルです。");
}

inline void fillHeader(QuizHeader& h, int count) {
    h.setCount(static_cast<std::int16_t>(count));
    h.setName("ベンチマーク用のクイズ");
}

inline std::string inDir(const std::string& dir, const std::string& name) {
    return dir.empty() ? name : dir + "/" + name;
}

inline void writeHeaderFile(FileSystem& fs, ProgramId id, int count, const std::string& dir) {
    QuizHeader h;
    fillHeader(h, count);
    writeRecord(fs, inDir(dir, programFiles(id).header), 1, h);
}

// Writes questions 1..count of the program's kind and its header into `dir` of `fs`.
inline void seedQuiz(FileSystem& fs, ProgramId id, int count = kQuestions,
                     const std::string& dir = {}) {
    for (int n = 1; n <= count; ++n) {
        switch (id) {
        case ProgramId::Torema: {
            FreeAnswerQuestionRecord q;
            FreeAnswerExtraRecord e;
            fillFree(n, q, e);
            writeRecord(fs, inDir(dir, kFreeAnswerQuestionFile), n, q);
            writeRecord(fs, inDir(dir, kFreeAnswerExtraFile), n, e);
            break;
        }
        case ProgramId::Sorena: {
            TrueFalseRecord r;
            fillTrueFalse(n, r);
            writeRecord(fs, inDir(dir, kTrueFalseFile), n, r);
            break;
        }
        case ProgramId::Nobuta: {
            MultipleChoiceQuestionRecord q;
            MultipleChoiceExplanationRecord e;
            fillChoice(n, q, e);
            writeRecord(fs, inDir(dir, kMultipleChoiceQuestionFile), n, q);
            writeRecord(fs, inDir(dir, kMultipleChoiceExplanationFile), n, e);
            break;
        }
        }
    }
    writeHeaderFile(fs, id, count, dir);
}

// A fresh folder under the system's temporary folder, removed with everything in it.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quizkit-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a scratch folder");
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

} // namespace quiz::bench
