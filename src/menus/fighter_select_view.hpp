#pragma once
// What the two fighter selection screens (ArcadeView, VersusView) share: the roster as a scrolling grid
// of CharacterItem tiles (FighterTileGrid), one per selectable fighter, with lock, price and trial
// badges; the taps on
// those tiles (an unlocked fighter is chosen, a locked one opens the fighter offer dialog); the trial
// of a locked fighter; and the redraw and zeni count-down after the offer dialog sold a fighter.
//
// Tile position i stands for fighter i of the fighter table. Tiles are made for the table's records up
// to its first COMMING_SOON one (those come last in a sound table).
//
// Views on pooled screen objects: the ViewManager calls the View operations, the prefab's buttons the
// handlers; the mode select and the offer dialog call the public operations below. Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "core/engine_names.hpp"
#include "data/config_fighter.hpp"
#include "match/game_mode.hpp"
#include "menus/fighter_tile_grid.hpp"
#include "platform/resource/resources.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "ui/dialog_index.hpp"
#include "ui/dialog_params.hpp"
#include "ui/view.hpp"

namespace aura {

class CharacterItem;

/// Handed to the fighter offer dialog (BuyACharacterDialog) when a locked tile is tapped: which screen's
/// mode it serves (ARCADE from the single choice, VERSUS from the two-fighter choice; the dialog calls
/// SetTry on the matching screen) and the fighter tapped, also stored as "LOCK CHARACTER".
struct FighterOfferParams : DialogParams {
    GameMode currentGameMode = GameMode::ARCADE;
    int fighter = 0;
};

class FighterSelectView : public View {
public:
    static constexpr float kTileScale = FighterTileGrid::kTileScale;
    static constexpr float kTileGap = FighterTileGrid::kTileGap;
    /// A count-down step: the balance text falls by this much every kCountDownSeconds.
    static constexpr int kCountDownStep = 20;
    static constexpr float kCountDownSeconds = 0.02f;

    // --- set by the prefab
    Ref<platform::Text> LBL_ZENIE;
    /// The title: the game mode's enumeration name ("SURVIVAL").
    Ref<platform::Text> txt_bar;
    /// Parent of the tiles; a child of the scroll view's viewport.
    Ref<platform::RectTransform> fighterListContent;
    /// Builds one tile (BuildCharacterItem).
    platform::PrefabFactory characterItem;
    /// The name of the fighter chosen (of side P1 on the versus screen).
    Ref<platform::Text> namePlayer;

    // --- state
    /// The tiles, made on the first set-up of the view object; position i is fighter i.
    std::vector<Ref<CharacterItem>> fighterList;
    /// The highlighted tile.
    int currentIndex = 0;
    /// True while the screen is in use: a choice is then stored as the save record's lastHeroChoose.
    bool choose = false;
    /// The locked fighter last tapped; 0 when none.
    int temptry = 0;
    /// The fighter chosen before the last tap, restored by the back button.
    int tempindex = 0;
    /// A trial is running.
    bool bltry = false;
    /// The balance shown before the last spend: where the count-down starts.
    int temp_coin = 0;

    /// Redraws every tile from the unlock list and rebinds its button. A lastHeroChoose that names a
    /// locked fighter, or no tile at all (a stored value from elsewhere), falls back to fighter 0.
    void CheckUnlockData();
    /// unlockitem() on tile `num`; nothing for a position without a tile.
    void checkhideitem(int num);
    /// Shows and records a choice of fighter `chooseIndex`; a position without a tile is logged and
    /// ignored.
    virtual void OnChooseFighter(int chooseIndex) = 0;
    /// The offer dialog's try button: fighter temptry is chosen for one fight and looks unlocked.
    void SetTry();
    /// The offer dialog sold fighter `findex` for zeni: the balance counts down from temp_coin, the list
    /// is redrawn and the fighter chosen.
    void update_coin(int findex);
    /// The same without the count-down (sold for diamonds or adverts).
    void updatecharacter(int num);
    /// The count-down: LBL_ZENIE falls by kCountDownStep every kCountDownSeconds from `num1` and ends on
    /// the balance, which temp_coin then holds. Start it with StartCoroutine.
    Routine AnimationXCoin(int num1);

protected:
    /// Makes the tiles when there are none yet, then lays them out for the viewport's width.
    void InitFighterList();
    /// The trial field of the screen (TRIAL or trial_temp): the fighter on trial, 0 when none.
    virtual int& TrialFighter() = 0;
    /// The mode the offer dialog is told it serves.
    virtual GameMode OfferMode() const = 0;
    /// What an unlocked tap does after the fighter has been chosen.
    virtual void AfterUnlockedChoice(int fighter) = 0;
    /// A tap on the fighter already on trial: chosen again without the offer.
    virtual void ChooseTrialFighter(int fighter);

    static const ConfigFighterRecord* Fighter(int index) { return FighterTileGrid::Fighter(index); }
    CharacterItem* Tile(int index) const { return FighterTileGrid::Tile(fighterList, index); }
    int TileCount() const { return static_cast<int>(fighterList.size()); }
    static bool IsUnlocked(int index) { return FighterTileGrid::IsUnlocked(index); }
    static int LastHero() { return FighterTileGrid::LastHero(); }
    static void SetLastHero(int fighter) { FighterTileGrid::SetLastHero(fighter); }
    /// The balance, as LBL_ZENIE shows it.
    static int Balance();
    /// Balance into LBL_ZENIE, this mode's name into txt_bar, temp_coin = balance, choose = true.
    void ShowHeader();
    /// Unselects tile currentIndex, selects tile `fighter` and makes it current.
    void Highlight(int fighter);
    static void SetShown(const Ref<GameObject>& object, bool shown);
    static void SetLabel(const Ref<platform::Text>& label, const std::string& text);
    /// Shows `dialogID` when the scene holds its prefab; otherwise logs one line naming `who` and shows
    /// nothing. False when nothing was shown.
    static bool ShowDialogIfRegistered(DialogIndex dialogID, DialogParamsPtr params, std::string_view who);

private:
    void OnUnlockedTile(int fighter);
    void OnLockedTile(int fighter);
    /// The trial badges of the tiles that can wear one.
    void HideTrialBadges();
    /// Steps 2 and 3 of update_coin and updatecharacter.
    void TakeSoldFighter(int fighter);
};

}  // namespace aura
