#pragma once
// The player's controls as the states read them: one snapshot of the named virtual axes and buttons per
// frame, taken before the state runs.
#include <string_view>

#include "platform/input/input_system.hpp"

namespace aura {

/// A plain object owned by the player's fighter. Every value holds from one UpdateInput to the next.
class InputManager {
public:
    static constexpr std::string_view kHorizontal = "Horizontal";
    static constexpr std::string_view kVertical = "Vertical";
    static constexpr std::string_view kAtk = "ATK";
    static constexpr std::string_view kKi = "KI";
    static constexpr std::string_view kSurgebeam = "SURGEBEAM";
    static constexpr std::string_view kDask = "DASK";
    static constexpr std::string_view kPunch = "PUNCH";
    static constexpr std::string_view kTeleport = "TELEPORT";
    static constexpr std::string_view kBlock = "BLOCK";
    static constexpr std::string_view kCharge = "CHARGE";
    static constexpr std::string_view kScreenTab = "SCREEN_TAB";

    /// Reads this frame's controls from `input`.
    void UpdateInput(const platform::InputSystem& input);

    /// A unit direction, or zero when the stick is (nearly) centred.
    float moveX = 0.0f;
    float moveY = 0.0f;
    // Pressed this frame.
    bool attack = false;
    bool ki = false;
    bool surgebeam = false;
    bool dask = false;
    bool punch = false;
    bool teleport = false;
    bool blockPress = false;
    bool screenTab = false;
    // Held.
    bool blockHold = false;
    bool charge = false;

    bool HasMoveDirection() const { return moveX != 0.0f || moveY != 0.0f; }
};

}  // namespace aura
