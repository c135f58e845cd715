#pragma once
// The beep the programs play: a short tone as a 16-bit mono PCM WAV file, computed with
// integer arithmetic only, so that every machine writes the same bytes.

#include <cstdint>
#include <vector>

namespace quiz::assetgen {

inline constexpr int kBeepRate = 22050;       // samples per second
inline constexpr int kBeepMilliseconds = 120; // length of the tone
inline constexpr int kBeepFrequency = 880;    // Hz

// The whole file: RIFF header, "fmt " chunk and "data" chunk.
std::vector<std::uint8_t> beepWav();

} // namespace quiz::assetgen
