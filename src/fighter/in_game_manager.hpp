#pragma once
// The fight scene's controller: turns the match flow's choices (the player's fighter, the computer's,
// the stage) into a running fight, plays the opening sequence that hands both fighters control,
// brings in each next opponent of a survival run, restarts the fight after a continue, relays pause
// and resume to the fighters and starts the end-of-fight banners. The screens after a fight leave
// the fight scene through it.
#include <functional>
#include <optional>
#include <string_view>

#include "core/engine_names.hpp"
#include "core/singleton_mono.hpp"
#include "fighter/base_character.hpp"
#include "fighter/map_info.hpp"
#include "platform/core/engine_statics.hpp"

namespace aura {

class GameManager;

/// One per fight scene, built with it (BattleScene) after the camera rig, the HUD and the audio player.
///
/// Hooks: Awake makes the fight's effect pool and fixes `isMute`; OnEnable sets `SerNewEnemy`; Start
/// (the scene's first frame) picks the music, builds the stage and both fighters, starts the opening
/// sequence and paces the adverts. A controller with no match flow in the loaded scenes (a fight a
/// test or a tool builds by hand) builds nothing and starts nothing: it only answers the fighters'
/// calls. Losing the application's focus cancels any vibration.
///
/// Ownership: the stage, both fighters and the pool are objects of the fight scene; the references
/// below are checked and test false once their object is gone. Everything, this controller included,
/// is discarded with the scene.
class InGameManager : public SingletonMono<InGameManager> {
public:
    /// Counts the fight starts for advert pacing (an integer of the key/value store; the pre-fight
    /// dialogs write it too).
    static constexpr std::string_view kNumberAdsKey = "KEYNUMBERADS";
    /// The object that carries the fight's effect pool (registered as GameConfig::EFFECT_POOL_NAME).
    static constexpr std::string_view kEffectPoolObject = "InGameEffectPool";
    /// Height above the fallen opponent at which the next survival opponent appears.
    static constexpr float kNewEnemyDrop = 30.0f;

    /// The first controller of the running fight scene; none outside a fight (the fighters then skip
    /// their calls).
    static inline platform::EngineStatic<Ref<InGameManager>> instance{Ref<InGameManager>()};
    /// A next-opponent request may be served: true at start and whenever a controller becomes active,
    /// set again by a survival opponent's death, cleared by CreateNewNpcEnemy.
    static inline platform::EngineStatic<bool> SerNewEnemy{true};
    /// The HP goal of a story fight was met: written by the HUD, read by the reward screen.
    static inline platform::EngineStatic<bool> star80hp{false};

    /// The stage built for this fight; none before the first frame.
    Ref<MapInfo> currentMap;
    /// The player's fighter (a PlayerControl).
    Ref<BaseCharacter> playerP1;
    /// The current computer fighter (an NpcControl); replaced for each new survival opponent.
    Ref<BaseCharacter> npcP2;
    /// Sound was off when this controller was made: the pooled effect sounds stay silent for the scene.
    bool isMute = false;
    /// The argument of the last BattleEnd, none before the first.
    std::optional<bool> endedWithWin;
    /// A uniform draw from [0, n): the engine's seeded random source unless a test scripts the draws
    /// (the music track, the advert roll). Set before the scene's first frame to take effect.
    std::function<int(int n)> drawSource;

    /// True while the running fight's controller is muted; false outside a fight. Pooled effects that
    /// play a sound (AutoPlayAudio::isMuted) read the fight's mute flag through this.
    static bool IsMuted();

    /// Builds the stage "Map/" + the stage asset of the match flow's stage, then both fighters, links
    /// them as each other's opponent and gives the camera its two targets. A stage record missing from
    /// the table is logged and the plain fallback stage used; a fighter that cannot be made is logged
    /// and stays none.
    void InitBattle();
    /// One fighter: from its table record, template and combat data, with its HUD portrait, set up on
    /// the match's fight entry and placed at its spawn point. Each replaces `playerP1` / `npcP2`.
    void CreatePlayer();
    void CreateNPC();
    /// The opening sequence: transformation poses, the loading panel hidden, the story goals (story
    /// mode only), the ready and fight banners, then both fighters start. 3.5 s of game time, 5.5 s in
    /// story mode; every wait stands still while the time scale is 0. Start it with StartCoroutine.
    Routine StartFight();
    /// The HUD asks for the next survival opponent once the beaten one has landed. Served once per
    /// fallen opponent: a repeated request does nothing.
    void CreateNewNpcEnemy();
    /// The next survival opponent's arrival: made 30 units above the fallen one, posing 3 s, then
    /// fighting; the fallen body goes 3 s later. The player's fighter is not touched.
    Routine SpawmNewNpc();
    /// The continue was taken: the player's fighter revives at half HP and the opening runs again with
    /// the same computer fighter.
    void Reborn();
    /// A fighter fell for good: the HUD's win or lose banner.
    void BattleEnd(bool isWin);
    /// Leaves the fight for the main scene behind the loading panel.
    void ChangeScene();
    /// The pause screen stopping and resuming the fight: relayed to the player, then the computer.
    void OnPause();
    void OnResume();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnApplicationFocus(bool focused) override;

private:
    void PlayBoth(std::string_view animation);
    void PaceAdverts();
    int Draw(int n);

    /// The match flow found on the first frame; none for a hand-built fight.
    Ref<GameManager> match_;
};

}  // namespace aura
