#pragma once
// The quiz header: record 1 of the header file, the number of questions and the quiz name.

#include "core/records/fields.hpp"
#include "core/records/record_file.hpp"
#include "core/records/write_journal.hpp"

#include <optional>

namespace quiz {

// Question numbers run from the first to the last: a quiz holds at most kLastQuestion
// questions, and its header counts at most that many.
inline constexpr long long kFirstQuestion = 1;
inline constexpr long long kLastQuestion = 1000;

struct QuizHeader : RecordBytes<32> {
    static constexpr Int16 countField{0};
    static constexpr FixedText nameField{2, 30};

    std::int16_t count() const { return countField.get(view()); }
    void setCount(std::int16_t v) { countField.set(view(), v); }
    // The name as read, with the blanks that fill the field.
    std::string name() const { return nameField.get(view()); }
    void setName(std::string_view v) { nameField.set(view(), v); }
};

// Reads record 1 of the header file into `header`; on failure `header` keeps what it held.
bool readHeader(FileSystem& fs, const std::string& path, QuizHeader& header);
// Sets the count and, when given, the name of `header`, then writes it as record 1 (a name
// not given keeps its stored bytes exactly).
WriteOutcome writeHeader(FileSystem& fs, const std::string& path, QuizHeader& header,
                         std::int16_t count, std::optional<std::string_view> name);

} // namespace quiz
