#pragma once
// torema's question fields: question, three accepted answers, explanation and picture name.

#include "core/editor/field_table.hpp"

namespace quiz {

const FieldTable& freeAnswerFields();

} // namespace quiz
