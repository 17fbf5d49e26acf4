#pragma once
// Shared by the anim_* tests: the small rigs under data/rigs.
#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/anim/rig_data.hpp"

namespace platform::anim_test {

inline std::filesystem::path RigPath(std::string_view file) {
    return std::filesystem::path(__FILE__).parent_path() / "data" / "rigs" / file;
}

/// Two-bone arm with a hand: "attack_1" (0.5 s, "Hit" at 0.2 s), looping "idle" (1 s), "guard" (hand only).
inline std::shared_ptr<const RigData> LoadArmRig() { return RigData::Load(RigPath("arm.json")); }

}  // namespace platform::anim_test
