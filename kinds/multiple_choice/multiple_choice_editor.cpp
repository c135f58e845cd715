#include "kinds/multiple_choice/multiple_choice_editor.hpp"

#include "kinds/multiple_choice/editor_design.hpp"
#include "kinds/multiple_choice/multiple_choice_fields.hpp"

namespace quiz {

MultipleChoiceEditor::MultipleChoiceEditor(MultipleChoiceRecords& records)
    : EditorKind(multipleChoiceFields(), {records.question.view(), records.explanation.view()},
                 EditorTraits{multiple_choice_editor::controls, true, "問題登録", false}) {}

} // namespace quiz
