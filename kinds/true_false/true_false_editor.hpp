#pragma once
// sorena's question editor: its field table, the answer as a pair of option buttons.

#include "core/editor/editor_kind.hpp"
#include "kinds/true_false/true_false_kind.hpp"

namespace quiz {

class TrueFalseEditor final : public EditorKind {
public:
    explicit TrueFalseEditor(TrueFalseRecords& records);
};

} // namespace quiz
