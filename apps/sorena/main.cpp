// sorena: the true/false quiz.

#include "apps/run_program.hpp"
#include "kinds/true_false/true_false_program.hpp"

int main(int argc, char** argv) {
    // Sorena picks the profile whose title captions any start-up message box for the true/false
    // assembly.
    return quiz::runProgram<quiz::TrueFalseProgram>(quiz::ProgramId::Sorena, argc, argv);
}
