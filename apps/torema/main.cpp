// torema: the free-answer quiz.

#include "apps/run_program.hpp"
#include "kinds/free_answer/free_answer_program.hpp"

int main(int argc, char** argv) {
    // Torema picks the profile whose title captions any start-up message box for the free-answer
    // assembly.
    return quiz::runProgram<quiz::FreeAnswerProgram>(quiz::ProgramId::Torema, argc, argv);
}
