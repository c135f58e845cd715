#include "kinds/multiple_choice/multiple_choice_editor.hpp"

#include "kinds/multiple_choice/editor_design.hpp"
#include "kinds/multiple_choice/multiple_choice_fields.hpp"

namespace quiz {

MultipleChoiceEditor::MultipleChoiceEditor(MultipleChoiceRecords& records)
    : EditorKind(multipleChoiceFields(), {records.question.view(), records.explanation.view()},
                 EditorTraits{.controls = multiple_choice_editor::controls,
                              .checksBeforeProbe = true,
                              .overwriteCaption = "問題登録",
                              .showBeeps = false}) {}

} // namespace quiz
