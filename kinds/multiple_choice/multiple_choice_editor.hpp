#pragma once
// nobuta's question editor: its field table, the correct choice as a number from 1 to 3.

#include "core/editor/editor_kind.hpp"
#include "kinds/multiple_choice/multiple_choice_kind.hpp"

namespace quiz {

class MultipleChoiceEditor final : public EditorKind {
public:
    explicit MultipleChoiceEditor(MultipleChoiceRecords& records);
};

} // namespace quiz
