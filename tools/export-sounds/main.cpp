// Writes every clip of the sound bank to a WAV file, so the sounds can be listened to outside the game,
// and reports how long each took to synthesize (the game makes them at start-up).
//   export-sounds [output-dir]   (default: ./sounds)
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "ui/sound_bank.hpp"

namespace {

// Synthesizes each clip named by the sound bank, times it and writes it as a WAV file into the
// output directory. main makes the directory first, then hands each clip to WriteWav, which builds
// the header and samples with PutLe. PutLe emits the low byte first whatever the machine's own
// byte order, as the format requires: 0x1234 in two bytes becomes 34 12.
void PutLe(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

/// 16-bit PCM WAV of the clip's samples.
bool WriteWav(const std::filesystem::path& path, const platform::AudioClip& clip) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const auto samples = clip.Samples();
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    const auto channels = static_cast<std::uint32_t>(clip.Channels());
    const auto rate = static_cast<std::uint32_t>(clip.SampleRate());
    out.write("RIFF", 4);
    // The size leaves out the first 8 bytes of the file: 4 for WAVE, 24 for the format chunk and 8
    // for the data chunk's header make 36.
    PutLe(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);
    PutLe(out, channels, 2);
    PutLe(out, rate, 4);
    // Bytes per second: 44100 Hz in mono, for example, gives 88200.
    PutLe(out, rate * channels * 2, 4);
    PutLe(out, channels * 2, 2);
    PutLe(out, 16, 2);
    out.write("data", 4);
    PutLe(out, dataBytes, 4);
    for (float s : samples) {
        // Clamping comes first because a louder sample would not fit 16 bits: 1.5 becomes 1.0 and
        // then 32767, and -1.0 gives -32767.
        const long pcm = std::lround(std::fmax(-1.0f, std::fmin(1.0f, s)) * 32767.0f);
        // Going through the unsigned 16-bit type keeps the two's complement bits, so -1 is written
        // as FF FF.
        PutLe(out, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(pcm))), 2);
    }
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path dir = argc > 1 ? argv[1] : "sounds";
    std::error_code error;
    // A directory that already exists is not an error, so the tool can be run repeatedly.
    std::filesystem::create_directories(dir, error);
    if (error) {
        std::fprintf(stderr, "cannot create %s: %s\n", dir.string().c_str(), error.message().c_str());
        return 1;
    }
    aura::SoundBank bank;
    double total = 0.0;
    int failures = 0;
    for (const std::string& name : aura::SoundBank::ClipNames()) {
        const auto start = std::chrono::steady_clock::now();
        const auto clip = bank.Clip(name);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        total += ms;
        const std::filesystem::path path = dir / (name + ".wav");
        // The null check must come first, since the clip is dereferenced for writing. A failure is
        // counted and the remaining clips are still exported.
        if (!clip || !WriteWav(path, *clip)) {
            std::fprintf(stderr, "%s: not written\n", name.c_str());
            ++failures;
            continue;
        }
        std::printf("%-28s %6.2f s  %7.1f ms  %s\n", name.c_str(), clip->Length(), ms, path.string().c_str());
    }
    std::printf("synthesis total: %.1f ms\n", total);
    return failures == 0 ? 0 : 1;
}
