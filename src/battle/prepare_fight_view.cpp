/*
 * Runs one showing of the pre-fight screen over two routines. Setup dresses and parks the figures,
 * and WalkedIn starts Entry, which launches LoadBattleScene beside it, sends the figures walking
 * and later calls EnterBattle. The routines do not wait for each other; battleLoad_ carries the
 * load between LoadBattleScene and OnDisable. Setup must come before WalkedIn, since the walk
 * starts from wherever the figures stand.
 */
#include "battle/prepare_fight_view.hpp"

#include <cctype>
#include <string>

#include "core/scene_index.hpp"
#include "data/config_data_manager.hpp"
#include "match/game_manager.hpp"
#include "platform/scene/async_operation.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/text.hpp"
#include "ui/view_manager.hpp"

namespace aura {
namespace {

// Summed frame times drift below the exact second by a few ulps; that must not cost a whole frame.
constexpr double kTimeEpsilon = 1e-6;

std::string Upper(std::string text) {
    // toupper is undefined for negative values, which a plain char can hold, hence the unsigned
    // cast.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string FighterName(int fighterIndex) {
    const ConfigFighter* roster = ConfigDataManager::configFighter.get();
    if (!roster || fighterIndex < 0 || fighterIndex >= static_cast<int>(roster->records.size())) return "";
    return Upper(roster->records[static_cast<std::size_t>(fighterIndex)].name);
}

std::string ModeTitle(GameMode mode) {
    switch (mode) {
        case GameMode::ARCADE:
            return "STORY MODE";
        case GameMode::VERSUS:
            return "VERSUS";
        case GameMode::SURVIVAL:
            return "SURVIVAL";
        case GameMode::TRANING:
            return "TRAINING";
    }
    return "";
}

/// Puts `figure` back at anchored x `x` with no walk running.
void Park(FightFigure* figure, float x) {
    if (!figure) return;
    GameObject& object = figure->gameObject();
    // A walk left over from an earlier showing would go on moving the figure away from its start.
    object.engine().Tweens().KillTarget(object.Handle().Key());
    object.transform().localPosition.x = x;
}

void WalkTo(FightFigure* figure, float x, float seconds) {
    if (!figure) return;
    GameObject& object = figure->gameObject();
    Vec3 mark = object.transform().localPosition;
    // Height and depth stay as they are; with the prefab's start of -270, the player's figure
    // covers 520 units to reach 250.
    mark.x = x;
    platform::TweenLocalMove(object.engine().Tweens(), object, mark, seconds).SetEase(platform::Ease::OutSine);
}

}  // namespace

void PrepareFightView::Setup(ViewParamsPtr) {
    const GameManager* match = GameManager::I();
    if (FightFigure* figure = p1Image.Get()) figure->WearFighter(match->player);
    if (FightFigure* figure = p2Image.Get()) figure->WearFighter(match->npc);
    Park(p1Image.Get(), p1StartX);
    Park(p2Image.Get(), p2StartX);
    if (platform::Text* name = p1Name.Get()) name->text = FighterName(match->player);
    if (platform::Text* name = p2Name.Get()) name->text = FighterName(match->npc);
    if (platform::Text* mode = modeTx.Get()) mode->text = ModeTitle(match->gameMode);
    // The view is pooled and shown again, so the previous showing's load is dropped here.
    battleLoad_ = nullptr;
}

void PrepareFightView::WalkedIn() { StartCoroutine(Entry()); }

void PrepareFightView::EnterBattle() { ViewManager::SwitchView(ViewIndex::EmptyView); }

void PrepareFightView::OnDisable() {
    if (battleLoad_ && !battleLoad_->isDone()) battleLoad_->allowSceneActivation = true;
}

Routine PrepareFightView::Entry() {
    // Not awaited, so loading and walking run side by side.
    StartCoroutine(LoadBattleScene());
    WalkTo(p1Image.Get(), kP1MarkX, kWalkSeconds);
    WalkTo(p2Image.Get(), kP2MarkX, kWalkSeconds);
    co_await WaitForSeconds(kEnterBattleSeconds);
    EnterBattle();
}

Routine PrepareFightView::LoadBattleScene() {
    battleLoad_ = engine().Scenes().LoadSceneAsync(SceneIndex::Battle);
    // Entry carries on without a load and still switches to the empty view.
    if (!battleLoad_) co_return;
    // Held before the first wait, so the scene cannot take over during the walk.
    battleLoad_->allowSceneActivation = false;
    double w = 0.0;
    for (;;) {
        co_await NextFrame();
        // Scaled by hand: at time scale 0.5 a frame of 0.02 s adds 0.01, and at 0 the count stands
        // still.
        w += static_cast<double>(engine().Time().unscaledDeltaTime) * engine().Time().timeScale;
        if (w + kTimeEpsilon >= kActivateAfterSeconds) break;
    }
    battleLoad_->allowSceneActivation = true;
}

}  // namespace aura
