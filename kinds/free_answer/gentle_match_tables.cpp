// Gentle judging where ICU is not at hand (the WebAssembly build): the same folding, from the
// tables generated from ICU (kinds/free_answer/gentle_fold.hpp). The desktop build folds with
// ICU itself (gentle_match.cpp).

#include "kinds/free_answer/gentle_fold.hpp"
#include "kinds/free_answer/gentle_match.hpp"

namespace quiz {

std::string foldForGentleMatch(std::string_view text) {
    return foldForGentleMatchWithTables(text);
}

void prepareGentleMatch() {
    prepareGentleFoldTables();
}

} // namespace quiz
