// nobuta: the multiple-choice quiz.

#include "apps/run_program.hpp"
#include "kinds/multiple_choice/multiple_choice_program.hpp"

int main(int argc, char** argv) {
    // Nobuta picks the profile whose title captions any start-up message box; runProgram's status
    // is the exit status.
    return quiz::runProgram<quiz::MultipleChoiceProgram>(quiz::ProgramId::Nobuta, argc, argv);
}
