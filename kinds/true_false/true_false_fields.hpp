#pragma once
// sorena's question fields: statement, ○/× answer, explanation and picture name.

#include "core/editor/field_table.hpp"

namespace quiz {

const FieldTable& trueFalseFields();

} // namespace quiz
