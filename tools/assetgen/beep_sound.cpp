#include "beep_sound.hpp"

#include "core/records/little_endian.hpp"

#include <cstdlib>

namespace quiz::assetgen {
namespace {

void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    quiz::little_endian::append(out, v);
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    quiz::little_endian::append(out, v);
}

void putTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// One period of a sine approximated by two parabolas: `phase` 0 to 65535 covers a period;
// the result lies within -16384 to 16384.
std::int32_t parabolicSine(std::uint32_t phase) {
    const std::int32_t t = static_cast<std::int32_t>(phase & 0xFFFF) - 32768; // -pi to pi
    return -(t * (32768 - std::abs(t))) / 16384;
}

} // namespace

std::vector<std::uint8_t> beepWav() {
    constexpr std::uint32_t samples = kBeepRate * kBeepMilliseconds / 1000;
    constexpr std::uint32_t attack = kBeepRate * 5 / 1000;   // 5 ms fade in
    constexpr std::uint32_t release = kBeepRate * 40 / 1000; // 40 ms fade out
    // The phase counts periods in units of 2^-32 and wraps around at each full period.
    constexpr auto step =
        static_cast<std::uint32_t>((std::uint64_t{kBeepFrequency} << 32) / kBeepRate);

    std::vector<std::uint8_t> out;
    putTag(out, "RIFF");
    put32(out, 36 + samples * 2);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, kBeepRate);
    put32(out, kBeepRate * 2); // bytes per second
    put16(out, 2);             // bytes per sample frame
    put16(out, 16);            // bits per sample
    putTag(out, "data");
    put32(out, samples * 2);

    std::uint32_t phase = 0;
    for (std::uint32_t i = 0; i < samples; ++i) {
        std::int32_t level = 1024; // envelope, 1024 is full
        if (i < attack)
            level = static_cast<std::int32_t>(i * 1024 / attack);
        else if (samples - i <= release)
            level = static_cast<std::int32_t>((samples - 1 - i) * 1024 / release);
        // Full level is about 60 % of the largest 16-bit value: loud enough, never clipped.
        const std::int32_t v = parabolicSine(phase >> 16) * 6 / 5;
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v * level / 1024)));
        phase += step;
    }
    return out;
}

} // namespace quiz::assetgen
