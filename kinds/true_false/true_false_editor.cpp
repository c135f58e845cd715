#include "kinds/true_false/true_false_editor.hpp"

#include "kinds/true_false/editor_design.hpp"
#include "kinds/true_false/true_false_fields.hpp"

namespace quiz {

TrueFalseEditor::TrueFalseEditor(TrueFalseRecords& records)
    : EditorKind(trueFalseFields(), {records.question.view()},
                 EditorTraits{.controls = true_false_editor::controls,
                              .checksBeforeProbe = true,
                              .overwriteCaption = "問題登録",
                              .showBeeps = false}) {}

} // namespace quiz
