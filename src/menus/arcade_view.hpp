#pragma once
// The single-fighter choice (view index ArcadeView), opened by the mode select for survival: the
// roster grid on the right, the chosen fighter's figure and name on the left, and the fight button
// under them, which hands the fighter to the match flow and opens the booster offer.
//
// Lives on the pooled "ArcadeView" object (BuildArcadeView). The ViewManager calls the View
// operations, the prefab's buttons OnFight and OnBack, and the fighter offer dialog SetTry,
// update_coin and updatecharacter through `arcadeView`.
#include "core/engine_names.hpp"
#include "menus/fighter_select_view.hpp"
#include "platform/core/engine_statics.hpp"

namespace aura {

class FightFigure;

class ArcadeView : public FighterSelectView {
public:
    /// The first ArcadeView set up while it lives; other screens reach the choice through it.
    static inline platform::EngineStatic<Ref<ArcadeView>> arcadeView{Ref<ArcadeView>()};

    /// The chosen fighter's figure; set by the prefab.
    Ref<FightFigure> charImage;
    /// The fighter on trial; 0 when none.
    int TRIAL = 0;

    /// Header, tiles (made on the first showing), the trial cleared, the last fighter chosen shown;
    /// the trial flag "TRY_CHARACTER" cleared.
    void Setup(ViewParamsPtr viewParams) override;
    /// The last fighter chosen shown again, then the overlay lifted.
    void WalkedIn() override;

    /// Figure and name of fighter `chooseIndex`, stored as lastHeroChoose while `choose`, its tile
    /// highlighted; the trial flag set exactly when it is the locked fighter last tapped (and not 0).
    void OnChooseFighter(int chooseIndex) override;

    /// The fight button: the trial ends, the CLICK sound, the highlighted fighter becomes the match
    /// flow's player; training goes straight to OnPlay, every other mode to the booster offer.
    void OnFight();
    /// The back button: the trial ends, the fighter chosen before the last tap is shown again, the BACK
    /// sound, then the mode select behind the overlay.
    void OnBack();

protected:
    int& TrialFighter() override { return TRIAL; }
    GameMode OfferMode() const override { return GameMode::ARCADE; }
    /// tempindex and lastHeroChoose both become the fighter.
    void AfterUnlockedChoice(int fighter) override;
};

}  // namespace aura
