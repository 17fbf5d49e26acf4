#pragma once
// A stand-in player for play-testing and the headless demo. It plays the player's fighter through the
// named virtual controls a person uses (the stick axes, the buttons, the screen tap of a beam clash) and
// never touches the fighter's states, so everything it does a person could do, and a recording of its
// controls replays the same fight without it.
#include <array>
#include <cstdint>
#include <deque>

#include "core/engine_names.hpp"
#include "fighter/state_id.hpp"
#include "platform/system/random_source.hpp"

namespace platform {
class ScriptedInput;
}

namespace aura {

class BaseCharacter;
class PlayerControl;

/// How well the autopilot plays. Rates are percentages, 0 to 100.
struct AutopilotSkill {
    /// Seconds between the opponent doing something and the autopilot seeing it.
    float reactionTime = 0.25f;
    /// Chance that one decision goes wrong: a block not tried, a combo dropped, a chance let pass.
    int mistakeRate = 20;
    /// Chance of trying to block an attack it has seen coming.
    int blockRate = 50;
    /// Screen taps per second during a beam clash; a tap needs a frame up between two frames down, so
    /// more than half the frame rate is not reachable.
    float mashRate = 8.0f;
};

/// A component anywhere in the fight scene. It looks at the fight after every fighter has moved
/// (LateUpdate) and answers with the controls of the next frame (the engine reads virtual controls at
/// the start of a frame), so it plays one frame behind what it sees, as a person does. While it
/// drives, no other source should move the same virtual controls. It reads the opponent's state and
/// place `reactionTime` late, and its own fighter's HP, KI, level and state as the HUD shows them. Its
/// chances come from its own random sequence, seeded once from the engine's random source by Drive, so
/// a fight with the same engine seed plays the same.
class Autopilot : public Component {
public:
    /// Starts playing `fighter` with `skill`, drawing one number from the engine's random source. The
    /// fighter is held by a checked reference: once it is gone, the autopilot lets go of every control
    /// and does nothing more.
    void Drive(PlayerControl& fighter, const AutopilotSkill& skill);
    /// Also writes every control change into `script` under the frame it takes effect in, so the fight
    /// can be replayed without the autopilot. `script` must outlive this component; null stops writing.
    void RecordInto(platform::ScriptedInput* script) { recording_ = script; }

protected:
    void LateUpdate() override;
    /// Lets go of every control, so a disabled autopilot leaves no button held.
    void OnDisable() override;

private:
    /// The buttons the autopilot taps (pressed for one frame).
    enum class Tap : int { Atk, Ki, Surgebeam, Dask, Punch, Teleport, ScreenTab, Count };
    /// What it means to do once the fighter can: the taps that need Idle wait for it.
    enum class Intent : int { None, Combo, StrongDash, Counter, Blast, Beam, Teleport, Charge, Block };

    /// The opponent as the autopilot sees it, `reactionTime` late.
    struct Sight {
        StateID state = StateID::NullStateID;
        Vec3 position;
        bool open = false;  ///< open to a teleport attack
    };
    /// The controls as the autopilot holds them.
    struct Held {
        Vec2 stick;
        bool block = false;
        bool charge = false;
    };

    void Look(const BaseCharacter& opponent);
    const Sight& Seen() const { return sight_.front(); }
    bool SeenThreat(float distance) const;

    void Play(PlayerControl& me);
    void PlayCalm(PlayerControl& me, float distance);
    void PlayCombo(float distance);
    void PlayBlock(float distance);
    void PlayCharge(PlayerControl& me, float distance);
    void PlayBeam();
    void AnswerTheOpponent(PlayerControl& me, float distance);
    void Think(PlayerControl& me, float distance);
    /// Carries out `intent_` when the fighter's state allows; true once it is done or given up.
    bool Carry(PlayerControl& me);
    void Mean(Intent intent, float forSeconds);

    bool Chance(int rate);
    bool Blunder() { return Chance(skill_.mistakeRate); }
    double Now() const;
    float SeenDistance(const PlayerControl& me) const;
    Vec2 StickToward(const PlayerControl& me) const;
    bool ClashShown() const;

    /// False when the same button was tapped for the frame before (it would read as held, not pressed).
    bool Press(Tap tap);
    void Hold(Vec2 stick, bool block, bool charge);
    void LetGo() { Hold({}, false, false); }
    std::int64_t NextFrame() const;

    Ref<PlayerControl> fighter_;
    AutopilotSkill skill_;
    platform::RandomSource random_;
    platform::ScriptedInput* recording_ = nullptr;

    std::deque<Sight> sight_;  ///< oldest first: the front is what the autopilot sees now
    /// The opponent's seen state has been answered (once per state it is seen entering).
    bool answered_ = false;
    Held held_;
    std::array<std::int64_t, static_cast<int>(Tap::Count)> lastTap_{};
    StateID myLastState_ = StateID::NullStateID;

    Intent intent_ = Intent::None;
    double intentUntil_ = 0.0;
    double nextThink_ = 0.0;
    double holdUntil_ = 0.0;        ///< a block or charge is kept at least until then
    double comboDropAt_ = 0.0;      ///< the running combo is no longer chained from then on
    double nextMash_ = 0.0;
};

}  // namespace aura
