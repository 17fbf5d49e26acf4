#pragma once
// The screenshot tour's fight moments that play reaches only by chance: a four-step combo landing, two
// charged beams meeting, a transformation, the player going down. Each is staged on the running fight
// the way the fight itself would get there (the attack button through the input layer, full KI bars,
// the states the fighters would enter), then left to play up to the moment worth a picture.
#include <string>

#include "app/demo_fight.hpp"
#include "core/engine_names.hpp"
#include "platform/input/scripted_input.hpp"

namespace aura {

class NpcControl;
class PlayerControl;

/// Made by the tour's walk for the engine it drives; `engine` and `script` (the engine's scripted
/// input) must outlive it. Each moment needs a running fight with both fighters; false, with the reason
/// in Error(), when the moment cannot be reached.
class TourFightStaging {
public:
    static constexpr int kFrameRate = DemoFight::kFrameRate;
    static constexpr int Frames(double seconds) { return static_cast<int>(seconds * kFrameRate + 0.5); }
    /// The running fight's fighters, or null outside a fight.
    static PlayerControl* Player();
    static NpcControl* Npc();

    TourFightStaging(Engine& engine, platform::ScriptedInput& script) : engine_(engine), script_(script) {}

    /// The computer made to stand and take what comes, then the player's attack button pressed through
    /// a whole combo from close by, up to two frames after its fourth step lands.
    bool LandFourStepCombo();
    /// Both fighters fire their charged beams at each other from a distance, up to a moment after the
    /// beams meet and push.
    bool ClashBeams();
    /// The fighters brought back in view of each other, the player's KI bar filled and its charge begun,
    /// up to a moment after the player reaches its next level.
    bool TransformPlayer();
    /// The fighters brought back in view, then the player struck down through the damage path (so the
    /// continue offer follows), up to a second later.
    bool KnockOutPlayer();

    const std::string& Error() const { return error_; }

private:
    template <typename Condition>
    bool StepUntil(Condition done, int limit);
    void Step(int frames);
    void StandApart(float gap);
    void StandInView();
    bool Fail(std::string why);

    Engine& engine_;
    platform::ScriptedInput& script_;
    std::string error_;
};

}  // namespace aura
