// torema: the free-answer quiz.

#include "apps/run_program.hpp"
#include "kinds/free_answer/torema_program.hpp"

int main(int argc, char** argv) {
    return quiz::runProgram<quiz::ToremaProgram>(quiz::ProgramId::Torema, argc, argv);
}
