// bench_seed FOLDER: writes the benchmarks' 1000-question quiz of each kind into FOLDER (for
// timing the quiztool executable itself on the real disk).

#include "bench/quizzes.hpp"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_seed FOLDER\n");
        return 2;
    }
    for (const quiz::ProgramId id :
         {quiz::ProgramId::Torema, quiz::ProgramId::Sorena, quiz::ProgramId::Nobuta})
        quiz::bench::seedQuiz(quiz::diskFileSystem(), id, quiz::bench::kQuestions, argv[1]);
    return 0;
}
