#pragma once
// A whole fight with nobody at the controls: the autopilot plays the player's fighter against the
// computer's, on a stage, fighters and AI level drawn from the shipped tables by the engine's seed.
// The scene is built directly (stage, camera, the HUD and fight-controller stand-ins, both fighters),
// without the menus and without the opening banners, and stepped headless at the game's frame rate as
// fast as the machine allows. The demo command, its survey, its benchmark and the tests use it.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "app/demo_lineup.hpp"
#include "app/demo_referee.hpp"
#include "core/engine_names.hpp"
#include "data/currency_type.hpp"
#include "fighter/autopilot.hpp"

namespace aura {

class NpcControl;
class PlayerControl;

struct DemoSetup {
    GameDifficult difficulty = GameDifficult::EASY;
    AutopilotSkill skill;
    /// Seconds of fight after which time is called; the game's time-out rule then drains the player.
    double timeLimit = 300.0;
};

/// One fighter at the end of a demo fight.
struct DemoScore {
    std::string name;
    int hp = 0;
    int maxHp = 0;
    int hitsDealt = 0;
};

/// How a demo fight ended; plain values that outlive the engine.
struct DemoResult {
    bool decided = false;    ///< a fighter went down (false only when the frame cap ended the run)
    bool playerWon = false;
    bool timeCalled = false;
    double fightTime = 0.0;  ///< seconds of game time from the start to the knock-out
    DemoScore player;
    DemoScore computer;
};

/// Builds into an engine it does not own, which must outlive it and should be fresh: the fight takes
/// the current scene's place for the engine's life.
class DemoFight {
public:
    /// The game's frame rate: every demo frame is this long.
    static constexpr int kFrameRate = 30;
    /// Frames still played after the knock-out, so the end states run too.
    static constexpr int kAftermathFrames = 30;

    /// A headless engine with its own temporary save folder, seeded with `seed`, at the game's frame rate
    /// and with the shipped control bindings.
    static std::unique_ptr<Engine> MakeEngine(std::uint64_t seed);

    /// Draws the lineup and builds the fight into `engine`, fighters set up but not yet started. None,
    /// with `error` set to one plain sentence, when a shipped table, stage or fighter cannot be loaded.
    /// Every event line the referee calls goes to `announce` (may be empty).
    static std::unique_ptr<DemoFight> Build(Engine& engine, const DemoSetup& setup, DemoReferee::Announce announce,
                                            std::string& error);

    /// Starts both fighters and plays to the end: the knock-out and its aftermath, or a frame cap well
    /// past the time limit should the time-out fail to end it.
    DemoResult Play();
    /// One frame; the fight starts on the first.
    void Step();
    /// The knock-out has happened and its aftermath been played.
    bool Over() const;
    DemoResult Result() const;

    const DemoLineup& Lineup() const { return lineup_; }
    PlayerControl* Player() const { return player_.Get(); }
    NpcControl* Computer() const { return computer_.Get(); }

private:
    DemoFight(Engine& engine, DemoSetup setup, DemoLineup lineup) : engine_(engine), setup_(setup), lineup_(std::move(lineup)) {}
    bool BuildScene(DemoReferee::Announce announce, std::string& error);

    Engine& engine_;
    DemoSetup setup_;
    DemoLineup lineup_;
    Ref<PlayerControl> player_;
    Ref<NpcControl> computer_;
    Ref<DemoReferee> referee_;
    bool started_ = false;
    int aftermath_ = 0;
};

}  // namespace aura
