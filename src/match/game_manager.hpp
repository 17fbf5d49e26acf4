#pragma once
// The match-flow owner: the choices that make up the next fight (mode, difficulty, both fighters, the
// opponent's AI level, the stage), the opponents of a survival run, the zeni a finished fight pays and
// the view that opens when the main scene has loaded again.
//
// One per run: created in the boot scene (found or made by GameManager::I()) and kept across every
// scene load from its creation. The menus fill the choices and call OnPlay; the fight scene and the
// screens after it read and reset them. Nothing here is stored; only the story keys below are.
// Main thread only; every draw uses the engine's seeded random source, so a seeded run repeats.
#include <string_view>
#include <vector>

#include "core/engine_names.hpp"
#include "core/singleton_mono.hpp"
#include "data/currency_type.hpp"
#include "match/fight_entry.hpp"
#include "match/game_mode.hpp"
#include "ui/view_index.hpp"

namespace aura {

class GameManager : public SingletonMono<GameManager> {
public:
    // Integer entries of the key/value store (a missing key reads as 0).
    /// AI level of the story level last chosen; written by the story map.
    static constexpr std::string_view kIdAiEnemyKey = "IDAIENEMY";
    /// The furthest open story level; written by the story map and by a story win here.
    static constexpr std::string_view kStoryLevelKey = "STORYLEVEL";
    /// The story level last chosen; written by the story map.
    static constexpr std::string_view kStoryNowKey = "STORYNOW";
    /// 1 while a story fight is being replayed; the story map clears it.
    static constexpr std::string_view kReplayArcadeKey = "REPLAYARRCADE";

    /// The story's last level: a win on it opens nothing further.
    static constexpr int kLastStoryLevel = 35;
    /// Opponents of one survival run.
    static constexpr int kSurvivalOpponents = 5;

    /// Fighter-table index of the player's fighter; set by the selection screens.
    int player = 0;
    /// Fighter-table index of the opponent; set by the versus selection, the story map and the draws.
    int npc = 0;
    /// Stage-table index; set by the stage picker, the story map, the shop and RandomMap.
    int map = 0;
    /// The player's HP at the end of the last won fight (a survival fight starts with it when above 0);
    /// 0 after every reset. The fight controller writes it when the player wins.
    int currentHP = 0;
    /// The player won the last decided fight; written through the fighters' FightEntry::setPlayerWin.
    bool isWin = false;
    GameMode gameMode = GameMode::ARCADE;
    GameDifficult gameDifficult = GameDifficult::EASY;
    /// Opened when the main scene has loaded: MenuView after Init, PrepareFightView after NextEnemy and
    /// either replay, SelectModeView after ClearToMenu.
    ViewIndex defaultViewIndex = ViewIndex::EmptyView;
    /// Booster flags of the next fight: cleared by the booster and story dialogs before OnPlay; the
    /// player's fighter reads BoostHp.
    bool BoostPower = false;
    bool BoostHp = false;
    bool BoostKi = false;
    /// The opponent's AI level: the key of its record in the AI table.
    int enemyAILv = 0;
    /// Fighter indexes of the opponents already beaten in this survival run, in order; every reset
    /// empties it.
    std::vector<int> arcadeLastEnemy;

    /// Boot chain: the default view becomes MenuView, then `callback` runs (when given).
    void Init(Callback callback);
    /// Completes the choices by mode (story: the stored AI level; survival: a new opponent and AI
    /// level; versus: an AI level; training: nothing), then switches to PrepareFightView.
    void OnPlay();
    int GetEnemyAILevel() const { return enemyAILv; }
    /// True when four opponents have fallen, so the one now fighting is the run's last.
    bool CheckEndSurvivalMode() const;
    /// A survival opponent fell and the run goes on: records it, draws the next opponent, its AI level
    /// and the next fight scene's stage.
    void NextEnemy();
    /// Replay from the reward screen, every mode but versus. Story re-reads the stored AI level and
    /// keeps opponent and stage (and marks the replay in the store); the others draw all three anew.
    void ResetNewMatch();
    /// Replay of a versus fight: opponent, AI level and stage stay.
    void ResetVernusMatch();
    /// Ends the match; the menus reopen on the mode select.
    void ClearToMenu();
    /// Base zeni of the fight just finished: 0 with a trial fighter; story 10 (and a win on the furthest
    /// open level opens the next one); versus 15 + 10 x difficulty; training the mode record's reward;
    /// survival by the opponents beaten before the last one (see the .cpp). A mode record missing from
    /// the table is logged and pays 0.
    int GetZenieReward();

    /// enemyAILv = the stored story AI level.
    void StoryEnemyAI();
    /// enemyAILv = the id of a uniformly drawn AI record of gameDifficult. With none (or no table) it is
    /// logged and enemyAILv stays.
    void RandomEnemyAI();
    /// npc = a uniformly drawn fighter that is not coming soon, not the player's and not beaten in this
    /// run (locked ones included), then RandomEnemyAI. With no candidate it is logged and npc stays.
    void RandomNewEnemy();
    /// map = a uniformly drawn stage index. With no stage (or no table) it is logged and map stays.
    void RandomMap();

    /// What the fighters of the next fight need of the match flow. Its two calls act on this manager
    /// while it lives (setPlayerWin writes isWin) and are harmless after: the run then counts as over.
    FightEntry MakeFightEntry();

protected:
    /// Keeps its object across scene loads and listens for scenes being loaded.
    void Awake() override;
    void OnDestroy() override;

private:
    /// The main scene opens defaultViewIndex and, once it has walked in, hides the loading panel.
    void OnSceneLoaded(int buildIndex);

    int sceneLoadedToken_ = 0;
};

}  // namespace aura
