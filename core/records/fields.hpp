#pragma once
// Field kinds of the fixed-length records: fixed-width code page 932 texts and 16-bit
// little-endian numbers and truth values, packed without gaps.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quiz {

struct FixedText {
    std::size_t offset;
    std::size_t width;

    // The text as read: decoded up to the first zero byte, fill blanks included.
    std::string get(std::span<const std::uint8_t> record) const;
    // Stores the text cut to the field and filled with blanks.
    void set(std::span<std::uint8_t> record, std::string_view text) const;
};

struct Int16 {
    std::size_t offset;

    std::int16_t get(std::span<const std::uint8_t> record) const;
    void set(std::span<std::uint8_t> record, std::int16_t value) const;
};

// A truth value stored as -1 (true) or 0 (false). The raw number is kept readable, since a
// damaged or foreign file may hold any other value.
struct Flag16 {
    static constexpr std::int16_t kTrue = -1;
    static constexpr std::int16_t kFalse = 0;

    std::size_t offset;

    std::int16_t raw(std::span<const std::uint8_t> record) const {
        return Int16{offset}.get(record);
    }
    bool get(std::span<const std::uint8_t> record) const { return raw(record) != kFalse; }
    // True for -1, false for 0, nothing for any other value.
    std::optional<bool> known(std::span<const std::uint8_t> record) const {
        const std::int16_t v = raw(record);
        if (v == kTrue || v == kFalse)
            return v == kTrue;
        return std::nullopt;
    }
    void set(std::span<std::uint8_t> record, bool value) const {
        Int16{offset}.set(record, value ? kTrue : kFalse);
    }
};

// Removes leading and trailing blanks (U+0020 only).
std::string trimBlanks(std::string_view text);

} // namespace quiz
