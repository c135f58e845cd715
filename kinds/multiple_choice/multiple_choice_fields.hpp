#pragma once
// nobuta's question fields: question, three choices, the number of the correct one,
// explanation and picture name.

#include "core/editor/field_table.hpp"

namespace quiz {

const FieldTable& multipleChoiceFields();

} // namespace quiz
