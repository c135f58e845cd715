// sorena: the true/false quiz.

#include "apps/run_program.hpp"
#include "kinds/true_false/sorena_program.hpp"

int main(int argc, char** argv) {
    return quiz::runProgram<quiz::SorenaProgram>(quiz::ProgramId::Sorena, argc, argv);
}
