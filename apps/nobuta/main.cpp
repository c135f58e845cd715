// nobuta: the multiple-choice quiz.

#include "apps/run_program.hpp"
#include "kinds/multiple_choice/nobuta_program.hpp"

int main(int argc, char** argv) {
    return quiz::runProgram<quiz::NobutaProgram>(quiz::ProgramId::Nobuta, argc, argv);
}
