/*
 * Plays a clip through a real SDL output and checks what SDL writes, then checks that a driver
 * that cannot be opened is reported mildly. Environment variables choose SDL's driver, so they are
 * set before the device opens. In the first test the device pulls from the mixer on its own while
 * the test polls the output file for sound.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_mixer.hpp"
#include "platform/sdl/sdl_audio_device.hpp"
#include "support/log_capture.hpp"

namespace platform {
namespace {

// Sets environment variables for one test and puts back what was there, so other suites in this
// program see their own SDL drivers.
class ScopedEnv {
public:
    void Set(const char* name, const std::string& value) {
        // Copied into a string below because setenv may invalidate the pointer.
        const char* old = std::getenv(name);
        // An empty optional marks a variable that was not set, so the destructor removes it again
        // rather than leaving it empty.
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        // Newest first, so a name set twice ends with the value it had before the first Set.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->value) {
                setenv(it->name, it->value->c_str(), 1);
            } else {
                unsetenv(it->name);
            }
        }
    }

private:
    struct Saved {
        // Held as a bare pointer, so the name must outlive this object; string literals do.
        const char* name = nullptr;
        std::optional<std::string> value;
    };
    std::vector<Saved> saved_;
};

// Whether the last bytes written so far hold anything but silence.
bool LatestOutputHasSound(const std::filesystem::path& path, std::uintmax_t size) {
    constexpr std::uintmax_t kWindow = 64 * 1024;
    // A file of 100 KiB is read from 36 KiB on; one shorter than the window is read from its
    // start.
    const std::uintmax_t from = size > kWindow ? size - kWindow : 0;
    std::vector<char> bytes(static_cast<std::size_t>(size - from));
    std::ifstream in(path, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(from));
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    const auto end = bytes.begin() + in.gcount();
    return std::any_of(bytes.begin(), end, [](char byte) { return byte != 0; });
}

TEST(AudioSdlDeviceTest, PlayingClipReachesTheOutput) {
    // The process id keeps test programs running at the same time from writing to one file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("aura_audio_" + std::to_string(getpid()) + ".raw");
    ScopedEnv env;
    env.Set("SDL_AUDIODRIVER", "disk");
    env.Set("SDL_DISKAUDIOFILE", file.string());
    env.Set("SDL_DISKAUDIODELAY", "0");

    std::unique_ptr<AudioDevice> device = OpenSdlAudioDevice();
    ASSERT_TRUE(device);
    EXPECT_GT(device->SampleRate(), 0);
    AudioMixer mixer(device->SampleRate());
    std::vector<float> wave(1000);
    for (std::size_t i = 0; i < wave.size(); ++i) wave[i] = 0.5f * std::sin(0.05f * static_cast<float>(i));
    const auto clip = AudioClip::Create("wave", std::move(wave), 1, device->SampleRate());
    device->Locked([&] { mixer.Play(clip, 1.0f, 1.0f, true); });
    device->Attach(&mixer);

    // The disk driver writes as fast as it can: stop as soon as the sound shows up, and give up
    // before a silent failure fills the disk.
    constexpr std::uintmax_t kGiveUpBytes = 64u << 20;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    bool heard = false;
    std::uintmax_t size = 0;
    while (!heard && size < kGiveUpBytes && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        std::error_code error;
        size = std::filesystem::file_size(file, error);
        heard = !error && LatestOutputHasSound(file, size);
    }
    // The mixer is declared after the device and so dies first at the end of the scope; detaching
    // and closing here keeps the device from reading it after that.
    device->Detach();
    device.reset();
    std::filesystem::remove(file);
    EXPECT_TRUE(heard);
}

TEST(AudioSdlDeviceTest, UnopenableOutputGivesNullAndAPlainInfoLine) {
    ScopedEnv env;
    env.Set("SDL_AUDIODRIVER", "no-such-sound-driver");
    testing_support::LogCapture log;
    EXPECT_EQ(OpenSdlAudioDevice(), nullptr);
    EXPECT_TRUE(log.Contains("Sound is off: "));
    EXPECT_TRUE(log.Contains("no-such-sound-driver")) << "the reason is SDL's, naming the driver";
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace platform
