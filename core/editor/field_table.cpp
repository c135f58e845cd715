/*
 * Finds the table's question field by its role, and throws a logic_error when the table has none.
 */
#include "core/editor/field_table.hpp"

#include <stdexcept>

namespace quiz {

const QuestionField& FieldTable::question() const {
    for (const QuestionField& f : fields)
        if (f.role == FieldRole::Question)
            return f;
    throw std::logic_error("a field table without a question field");
}

} // namespace quiz
