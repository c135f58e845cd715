/*
 * Reads and writes record fields in place at their offsets: texts are converted between code page
 * 932 bytes and strings, and numbers are stored as two little-endian bytes.
 */
#include "core/records/fields.hpp"

#include "core/records/cp932.hpp"
#include "core/records/little_endian.hpp"

#include <algorithm>
#include <cstring>

namespace quiz {

std::string FixedText::get(std::span<const std::uint8_t> record) const {
    const auto* begin = reinterpret_cast<const char*>(record.data() + offset);
    const auto* end = begin + width;
    // With no zero byte, all `width` bytes are decoded; with "AB" then a zero, only two are.
    const auto* zero = std::find(begin, end, '\0');
    return fromCp932(std::string_view(begin, static_cast<std::size_t>(zero - begin)));
}

void FixedText::set(std::span<std::uint8_t> record, std::string_view text) const {
    const std::string bytes = toFixedCp932(text, width);
    // Exactly `width` bytes are copied, so no byte outside the field changes.
    std::memcpy(record.data() + offset, bytes.data(), width);
}

std::int16_t Int16::get(std::span<const std::uint8_t> record) const {
    const auto bytes = record.subspan(offset, sizeof(std::uint16_t));
    // Raw bytes FF FF read as 0xFFFF, which becomes -1 (Flag16's true).
    return static_cast<std::int16_t>(little_endian::read<std::uint16_t>(bytes.data()));
}

void Int16::set(std::span<std::uint8_t> record, std::int16_t value) const {
    const auto bytes = record.subspan(offset, sizeof(std::uint16_t));
    little_endian::write(bytes.data(), static_cast<std::uint16_t>(value));
}

std::string trimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    // "  ab " gives first 2 and last 3, so "ab".
    return std::string(text.substr(first, last - first + 1));
}

} // namespace quiz
