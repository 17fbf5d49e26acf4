#pragma once
// Shared by the anim_* tests: the small rigs under data/rigs and a log capture.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/rig_data.hpp"
#include "platform/system/log.hpp"

namespace platform::anim_test {

inline std::filesystem::path RigPath(std::string_view file) {
    return std::filesystem::path(__FILE__).parent_path() / "data" / "rigs" / file;
}

/// Two-bone arm with a hand: "attack_1" (0.5 s, "Hit" at 0.2 s), looping "idle" (1 s), "guard" (hand only).
inline std::shared_ptr<const RigData> LoadArmRig() { return RigData::Load(RigPath("arm.json")); }

/// Collects warnings and errors while alive; info messages are hidden.
class LogCapture {
public:
    LogCapture() {
        Log::SetQuiet(true);
        Log::SetSink([this](LogLevel level, std::string_view message) {
            if (level == LogLevel::Error) errors.emplace_back(message);
            if (level == LogLevel::Warning) warnings.emplace_back(message);
        });
    }
    ~LogCapture() {
        Log::SetSink(nullptr);
        Log::SetQuiet(false);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

}  // namespace platform::anim_test
