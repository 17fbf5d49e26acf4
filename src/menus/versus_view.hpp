#pragma once
// The two-fighter choice (view index VersusView), opened by the mode select for versus and training:
// the player's fighter (side P1) on the left, the opponent (side P2) on the right, the roster grid
// between them. The choice runs in two steps: P1 with its done button, then P2 with its own; back on
// P2 returns to P1, back on P1 leaves the screen, done on P2 starts the fight (training) or opens the
// booster offer (versus).
//
// In versus either side may be left to chance with the random button: the side shows fighter 5's
// figure as a black silhouette named "Random" and, every frame while random mode runs, an unlocked
// fighter is drawn for it; the side fights with the last one drawn. Whether a side is random is read
// from its figure's colour.
//
// Lives on the pooled "VersusView" object (BuildVersusView). The ViewManager calls the View operations,
// the prefab's buttons the handlers, and the fighter offer dialog SetTry, update_coin and
// updatecharacter through `versusView`.
#include "core/engine_names.hpp"
#include "menus/fighter_select_view.hpp"
#include "platform/core/engine_statics.hpp"

namespace aura {

class FightFigure;

class VersusView : public FighterSelectView {
public:
    /// The fighter whose figure stands for a random side.
    static constexpr int kRandomLook = 5;
    static constexpr const char* kRandomName = "Random";

    /// The first VersusView set up while it lives; other screens reach the choice through it.
    static inline platform::EngineStatic<Ref<VersusView>> versusView{Ref<VersusView>()};

    // --- set by the prefab
    Ref<FightFigure> P1Image;
    Ref<FightFigure> P2Image;
    /// The opponent's name (namePlayer holds the player's).
    Ref<platform::Text> nameEnemy;
    Ref<GameObject> P1DoneBtn;
    Ref<GameObject> P2DoneBtn;
    Ref<GameObject> BtnRandom;
    /// The random button's two state markers: a fighter is chosen, random mode runs.
    Ref<GameObject> LOCKRANDOM;
    Ref<GameObject> UNLOCKRANDOM;
    /// What the step asks for ("CHOOSE YOUR FIGHTER"), and the glow behind the side being chosen;
    /// kept in step with p1Choose every frame.
    Ref<platform::Text> stepLabel;
    Ref<GameObject> P1Spot;
    Ref<GameObject> P2Spot;

    // --- state
    /// True while side P1 is being chosen, false during side P2.
    bool p1Choose = true;
    /// Random mode runs; any choice of a fighter ends it for both sides.
    bool NPCRandom = false;
    /// The side random mode writes: P1 when true, P2 when false.
    bool chooserandom = true;
    /// The fighter on trial; 0 when none.
    int trial_temp = 0;

    /// Header, tiles, trial cleared; training puts fixed fighters on both sides (P2 fighter 1 when the
    /// last choice is fighter 0, else fighter 0; P1 the last choice) and hides the random button; versus
    /// starts random mode on both sides. Both figures end white.
    void Setup(ViewParamsPtr viewParams) override;
    /// The sides are set up again as in Setup (random again in versus), step P1 shown, overlay lifted.
    void WalkedIn() override;

    /// Fighter `chooseIndex` for the side being chosen: the match flow's player (P1) or npc (P2), its
    /// figure in white, its name; random mode off; stored as lastHeroChoose while `choose` (on either
    /// side); the trial flag set exactly when it is the locked fighter last tapped (and not 0); its
    /// tile highlighted.
    void OnChooseFighter(int chooseIndex) override;

    /// The random button (and the set-ups): the side `chooserandom` names becomes a "Random"
    /// silhouette, the CLICK sound, and a draw runs every frame until random mode ends.
    void RandomNpc();
    /// Done on P1: the GO sound, on to P2 (random again if P2 was random, else P2's fighter re-chosen).
    void OnP1ChooseDone();
    /// Done on P2: the GO sound; training fights at once, versus opens the booster offer; P2 is
    /// re-chosen (random keeps drawing while the offer is open).
    void OnP2ChooseDone();
    /// The back button: the BACK sound; on P1 the mode select behind the overlay (the trial ends), on
    /// P2 back to P1 (random again if P1 was random, else P1's fighter re-chosen).
    void OnBack();

protected:
    int& TrialFighter() override { return trial_temp; }
    GameMode OfferMode() const override { return GameMode::VERSUS; }
    void AfterUnlockedChoice(int fighter) override;
    /// Plays SELECT_CHARACTER, then chooses.
    void ChooseTrialFighter(int fighter) override;
    /// Step label and side glow follow p1Choose.
    void LateUpdate() override;

private:
    FightFigure* Picture(bool p1) const;
    bool IsRandom(bool p1) const;
    /// Training's fixed pair: P2 first, then P1 with the last choice read before P2 overwrote it.
    void ChooseTrainingPair();
    /// Random mode on P1, then on P2; chooserandom ends true.
    void RandomBothSides();
    /// One draw per frame while NPCRandom holds.
    Routine Random01s();
};

}  // namespace aura
