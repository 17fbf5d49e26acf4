#pragma once
// The pre-fight screen: the player's fighter and the opponent walk in from the screen's edges and face
// each other while the fight scene loads behind the screen; then the view gives way to the empty view
// and the fight scene takes over.
//
// Timeline from the frame it has walked in: the fight scene's load starts at once with its activation
// held back; the figures reach their marks after 1 s; the load is allowed to activate on the first frame
// that finds 1 s of game time gone (the fight scene replaces the main scene at the end of that frame);
// at 1.5 s EnterBattle switches to the empty view. The view lives in the view pool kept across scenes,
// so its routine carries on in the fight scene.
#include <memory>

#include "battle/fight_figure.hpp"
#include "ui/view.hpp"

namespace platform {
class AsyncOperation;
class Text;
}  // namespace platform

namespace aura {

class PrepareFightView : public View {
public:
    /// Length of the figures' walk-in (an out-sine ease).
    static constexpr float kWalkSeconds = 1.0f;
    /// Game time the fight scene's load waits before it may activate.
    static constexpr double kActivateAfterSeconds = 1.0;
    /// From the walk-in to EnterBattle.
    static constexpr float kEnterBattleSeconds = 1.5f;
    /// Where the walk ends: the player's figure this far from the left edge, the opponent's from the
    /// right edge (anchored x of each figure's centre).
    static constexpr float kP1MarkX = 250.0f;
    static constexpr float kP2MarkX = -250.0f;

    /// The player's fighter (GameManager::player) and the opponent (GameManager::npc); set by the prefab,
    /// living as long as the view.
    Ref<FightFigure> p1Image;
    Ref<FightFigure> p2Image;
    /// The fighters' names, carried under the figures.
    Ref<platform::Text> p1Name;
    Ref<platform::Text> p2Name;
    /// The mode of the match, across the top.
    Ref<platform::Text> modeTx;
    /// Anchored x each figure walks in from, off screen; set by the prefab.
    float p1StartX = 0.0f;
    float p2StartX = 0.0f;

    /// Both figures wear their fighter in the set-up pose and stand back at their start; names and mode
    /// are written.
    void Setup(ViewParamsPtr viewParams) override;
    /// Starts the entry routine.
    void WalkedIn() override;
    /// ViewManager::SwitchView(EmptyView).
    void EnterBattle();

    /// The fight scene's load of this showing; none before the first walk-in or when the scene is not
    /// registered (logged by the scene manager).
    const std::shared_ptr<platform::AsyncOperation>& BattleLoad() const { return battleLoad_; }

protected:
    /// A load still held back when the view goes (an interrupted showing) is let through: a held load
    /// would stop every later scene load behind it.
    void OnDisable() override;

private:
    Routine Entry();
    Routine LoadBattleScene();

    std::shared_ptr<platform::AsyncOperation> battleLoad_;
};

}  // namespace aura
