#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace assetgen {

inline constexpr int kSampleRate = 22050;

// 16-bit mono PCM.
using Samples = std::vector<std::int16_t>;

void writeWav(const Samples& samples, const std::filesystem::path& path);

// The button beep: a short, bright blip.
Samples synthBeep();
// The evolution song: a rising chiptune fanfare of about twelve seconds.
Samples synthEvolutionSong();
// A short two-note chime, played where no voice can be spoken.
Samples synthChime();

// Speaks text into a WAV file with espeak-ng. Returns false (and writes nothing) when
// espeak-ng is missing or fails.
bool speak(std::string_view text, const std::filesystem::path& path);

} // namespace assetgen
