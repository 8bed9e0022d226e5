/*
 * Synthesises short tunes from simple waveforms and writes samples as WAV files. Each synth
 * function starts with an empty mix, adds to it with note, and passes it to finished, which scales
 * it to the 16-bit samples that writeWav stores. Notes sum where they overlap, and each carries
 * its own start time, so the order of the calls does not set the timing.
 */
#include "tools/assetgen/Sounds.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979;

void putLE(std::ofstream& out, std::uint32_t v, int bytes)
{
    // Low byte first, as WAV expects: 0x1234 in two bytes is written as 34, 12.
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    }
}

enum class Wave { square, triangle, pulse, noise };

double oscillator(Wave wave, double phase, std::uint32_t& noiseState)
{
    // phase counts cycles, so its fraction is the position within the wave: 2.25 gives 0.25.
    const double t = phase - std::floor(phase);
    switch (wave) {
    case Wave::square:
        return t < 0.5 ? 1 : -1;
    case Wave::pulse:
        return t < 0.25 ? 1 : -1;
    case Wave::triangle:
        // Falls from 1 at t = 0 to -1 at t = 0.5, then climbs back.
        return 4 * std::abs(t - 0.5) - 1;
    case Wave::noise:
        noiseState = noiseState * 1664525u + 1013904223u;
        return ((noiseState >> 16) & 0xffff) / 32768.0 - 1;
    }
    return 0;
}

// Adds one note into a float mix: attack, hold and release so nothing clicks.
void note(std::vector<double>& mix, double startSeconds, double seconds, double frequency, Wave wave, double volume,
          double slide = 0)
{
    // A fixed seed makes the noise come out the same on each run.
    std::uint32_t noise = 12345;
    const auto start = static_cast<std::size_t>(startSeconds * kSampleRate);
    const auto length = static_cast<std::size_t>(seconds * kSampleRate);
    if (mix.size() < start + length) {
        mix.resize(start + length, 0);
    }
    double phase = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double f = frequency * (1 + slide * t / seconds);
        // Phase is summed step by step because f changes during a slide; slide = 1 heads for twice
        // the starting frequency.
        phase += f / kSampleRate;
        // Three factors shape the loudness: a 5 ms fade-in, a fade-out over the last 40 ms, and a
        // slow decay towards 0.65.
        const double attack = std::min(1.0, t / 0.005);
        const double release = std::min(1.0, (seconds - t) / 0.04);
        const double decay = 1 - 0.35 * (t / seconds);
        mix[start + i] += oscillator(wave, phase, noise) * volume * attack * std::max(0.0, release) * decay;
    }
}

double midi(int n)
{
    // Note 69 is 440 Hz and 12 steps double it, so 81 gives 880 Hz.
    return 440.0 * std::pow(2.0, (n - 69) / 12.0);
}

Samples finished(const std::vector<double>& mix)
{
    Samples out(mix.size());
    double peak = 0.0001;
    for (double v : mix) {
        peak = std::max(peak, std::abs(v));
    }
    // Loud mixes are brought down to a peak of 0.9, so a peak of 1.8 gives a gain of 0.5; quiet
    // ones are not raised. The small starting peak avoids dividing by zero on silence.
    const double gain = std::min(1.0, 0.9 / peak);
    for (std::size_t i = 0; i < mix.size(); ++i) {
        out[i] = static_cast<std::int16_t>(std::lround(mix[i] * gain * 32767));
    }
    return out;
}

} // namespace

void writeWav(const Samples& samples, const std::filesystem::path& path)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes of the 44-byte header, hence 36.
    putLE(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    putLE(out, 16, 4);
    putLE(out, 1, 2); // PCM
    putLE(out, 1, 2); // mono
    putLE(out, kSampleRate, 4);
    putLE(out, kSampleRate * 2, 4);
    putLE(out, 2, 2);
    putLE(out, 16, 2);
    out.write("data", 4);
    putLE(out, dataBytes, 4);
    for (std::int16_t s : samples) {
        putLE(out, static_cast<std::uint16_t>(s), 2);
    }
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

Samples synthBeep()
{
    std::vector<double> mix;
    note(mix, 0, 0.05, midi(84), Wave::pulse, 0.5);
    // Starts 10 ms before the first note ends, so the two run together.
    note(mix, 0.04, 0.07, midi(91), Wave::square, 0.35);
    return finished(mix);
}

Samples synthChime()
{
    std::vector<double> mix;
    note(mix, 0, 0.25, midi(76), Wave::triangle, 0.6);
    note(mix, 0.2, 0.45, midi(83), Wave::triangle, 0.6);
    return finished(mix);
}

Samples synthEvolutionSong()
{
    std::vector<double> mix;
    const double beat = 0.2;
    // Lead: a climbing arpeggio in three keys, then a held fanfare.
    const int roots[] = {60, 62, 65, 67};
    double t = 0;
    for (int bar = 0; bar < 4; ++bar) {
        const int r = roots[bar];
        const int arp[] = {0, 4, 7, 12, 7, 4, 7, 12};
        for (int i = 0; i < 8; ++i) {
            note(mix, t + i * beat * 0.5, beat * 0.48, midi(r + 12 + arp[i]), Wave::pulse, 0.22);
        }
        note(mix, t, beat * 4, midi(r - 12), Wave::triangle, 0.45);
        note(mix, t, beat * 0.3, 60, Wave::noise, 0.12, -0.5);
        note(mix, t + beat * 2, beat * 0.2, 2000, Wave::noise, 0.05);
        t += beat * 4;
    }
    // A rising sweep into the new form.
    note(mix, t, beat * 6, midi(72), Wave::square, 0.12, 1.0);
    for (int i = 0; i < 12; ++i) {
        note(mix, t + i * beat * 0.5, beat * 0.45, midi(72 + i * 2), Wave::pulse, 0.16);
    }
    t += beat * 6;
    // Fanfare.
    const int fanfare[][2] = {{79, 2}, {79, 1}, {79, 1}, {84, 6}, {83, 2}, {81, 2}, {83, 2}, {84, 8}};
    // len counts half beats, so 6 lasts 0.6 s. The lead stops at 95% of that, which keeps the
    // repeated 79s apart.
    for (const auto& [n, len] : fanfare) {
        note(mix, t, beat * len * 0.5 * 0.95, midi(n), Wave::square, 0.26);
        note(mix, t, beat * len * 0.5, midi(n - 12), Wave::triangle, 0.3);
        t += beat * len * 0.5;
    }
    // The closing chord starts at 6.8 s and lasts 1.6 s.
    note(mix, t, beat * 8, midi(72), Wave::triangle, 0.4);
    note(mix, t, beat * 8, midi(76), Wave::pulse, 0.14);
    note(mix, t, beat * 8, midi(79), Wave::pulse, 0.14);
    note(mix, t, beat * 8, midi(84), Wave::square, 0.18);
    return finished(mix);
}

} // namespace assetgen
