#pragma once
// Unsigned numbers stored least significant byte first, as every binary file of the kit
// holds them: the 16-bit fields of the records, the write journal and the beep's WAV header.

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace quiz::little_endian {

// The number stored in the sizeof(T) bytes from `bytes`. `Byte` is char, unsigned char or
// std::uint8_t; each is taken as an unsigned byte.
template <std::unsigned_integral T, typename Byte> constexpr T read(const Byte* bytes) {
    T value = 0;
    for (std::size_t i = sizeof(T); i-- > 0;)
        value = static_cast<T>(value << 8 | static_cast<unsigned char>(bytes[i]));
    return value;
}

// Stores the number in the sizeof(T) bytes from `bytes`.
template <std::unsigned_integral T, typename Byte> constexpr void write(Byte* bytes, T value) {
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bytes[i] = static_cast<Byte>(static_cast<unsigned char>(value >> (8 * i) & 0xFF));
}

// Appends the sizeof(T) bytes of the number to a container of bytes (std::string,
// std::vector<std::uint8_t>, ...).
template <std::unsigned_integral T, typename Bytes> void append(Bytes& out, T value) {
    typename Bytes::value_type bytes[sizeof(T)]{};
    write(bytes, value);
    out.insert(out.end(), bytes, bytes + sizeof(T));
}

} // namespace quiz::little_endian
