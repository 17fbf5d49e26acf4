/*
 * Runs the tile taps, trials and purchases shared by the fighter selection screens, leaving the
 * choice itself to OnChooseFighter in the derived view. InitFighterList must have made the tiles
 * before CheckUnlockData can bind their taps. A tap on an unlocked tile chooses the fighter; one
 * on a locked tile stores it in temptry and opens the offer dialog. From there the flow returns
 * through SetTry for a trial, or through update_coin or updatecharacter after a sale, which both
 * end in TakeSoldFighter.
 */
#include "menus/fighter_select_view.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "match/game_manager.hpp"
#include "menus/character_item.hpp"
#include "menus/menu_screens.hpp"
#include "platform/pool/pool_manager.hpp"
#include "platform/pool/spawn_pool.hpp"
#include "platform/system/log.hpp"
#include "save/data_manager.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/view_manager.hpp"

namespace aura {
namespace {

// The dialog manager's pool; the manager owns the name, the screens only look into it.
constexpr const char* kDialogPoolName = "DialogManager";

std::string ModeName(GameMode mode) {
    switch (mode) {
        case GameMode::ARCADE: return "ARCADE";
        case GameMode::VERSUS: return "VERSUS";
        case GameMode::SURVIVAL: return "SURVIVAL";
        case GameMode::TRANING: return "TRANING";
    }
    return std::to_string(static_cast<int>(mode));
}

}  // namespace

// --- the tiles

void FighterSelectView::InitFighterList() {
    FighterTileGrid::Fill(fighterList, fighterListContent.Get(), characterItem, engine(), "[FighterSelect] ");
    FighterTileGrid::Layout(fighterList, fighterListContent.Get(), FighterTileGrid::Placement::TopLeft);
}

void FighterSelectView::CheckUnlockData() {
    // Skipped while there are no tiles, because every stored choice would then look out of range
    // and be overwritten with 0.
    if (TileCount() > 0 && (LastHero() < 0 || LastHero() >= TileCount())) {
        platform::Log::Warning("[FighterSelect] The last fighter chosen (" + std::to_string(LastHero()) +
                               ") has no tile; fighter 0 is chosen instead");
        SetLastHero(0);
    }
    // The tiles keep this callback, so it holds a Ref and checks it on each tap instead of relying
    // on a raw this pointer.
    const Ref<FighterSelectView> self(this);
    FighterTileGrid::Redraw(fighterList, [self](int fighter, bool owned) {
        FighterSelectView* view = self.Get();
        if (!view) return;
        if (owned) {
            view->OnUnlockedTile(fighter);
        } else {
            view->OnLockedTile(fighter);
        }
    });
    for (int i = 0; i < TileCount(); ++i) {
        CharacterItem* item = Tile(i);
        if (!item || !Fighter(i) || IsUnlocked(i)) continue;
        // The stored choice must not name a locked fighter, so it falls back to fighter 0.
        if (LastHero() == i) SetLastHero(0);
        item->trial_show(i);
    }
}

void FighterSelectView::checkhideitem(int num) {
    if (CharacterItem* item = Tile(num)) item->unlockitem();
}

void FighterSelectView::OnUnlockedTile(int fighter) {
    // Set before OnChooseFighter, because a choice is stored only while this flag is true.
    choose = true;
    PlayMenuSound(MenuSoundIndex::SELECT_CHARACTER);
    OnChooseFighter(fighter);
    AfterUnlockedChoice(fighter);
}

void FighterSelectView::OnLockedTile(int fighter) {
    const int onTrial = TrialFighter();
    // 0 stands for no trial, so fighter 0 can never count as the one on trial.
    if (onTrial != 0 && fighter == onTrial) {
        ChooseTrialFighter(fighter);
        return;
    }
    // SetTry takes no argument and reads the fighter from here, so this must be set before the
    // dialog opens.
    temptry = fighter;
    ViewManager::Setlockchar(fighter);
    PlayMenuSound(MenuSoundIndex::SELECT_CHARACTER);
    auto params = std::make_shared<FighterOfferParams>();
    params->currentGameMode = OfferMode();
    params->fighter = fighter;
    ShowDialogIfRegistered(DialogIndex::BuyACharacterDialog, std::move(params), "FighterSelect");
}

void FighterSelectView::ChooseTrialFighter(int fighter) { OnChooseFighter(fighter); }

// --- trial and purchase

void FighterSelectView::SetTry() {
    HideTrialBadges();
    // Saved before OnChooseFighter, which may overwrite the stored choice that the back button
    // restores.
    tempindex = LastHero();
    OnChooseFighter(temptry);
    bltry = true;
    TrialFighter() = temptry;
    checkhideitem(temptry);
}

void FighterSelectView::HideTrialBadges() {
    for (int i = 0; i < std::min(CharacterItem::kTrialLimit, TileCount()); ++i) {
        if (CharacterItem* item = Tile(i)) item->trial_hide();
    }
}

void FighterSelectView::update_coin(int findex) {
    // Started with the balance shown before the sale, which temp_coin still holds.
    StartCoroutine(AnimationXCoin(temp_coin));
    TakeSoldFighter(findex);
}

void FighterSelectView::updatecharacter(int num) { TakeSoldFighter(num); }

void FighterSelectView::TakeSoldFighter(int fighter) {
    // The sale must already be in the unlock list: CheckUnlockData resets the stored choice to 0
    // if this fighter is still locked.
    SetLastHero(fighter);
    CheckUnlockData();
    OnChooseFighter(fighter);
    if (!bltry) return;
    // CheckUnlockData has just called trial_show on the locked tiles, so the fighter on trial
    // needs its unlocked look again.
    checkhideitem(TrialFighter());
    if (temptry != 0) HideTrialBadges();
    bltry = false;
}

Routine FighterSelectView::AnimationXCoin(int num1) {
    for (;;) {
        // Going from 1000 to a balance of 950, the label shows 980 and 960; the next value, 940,
        // is below the balance, so 950 is shown and the routine ends. The balance is read anew at
        // each step, so a change during the count moves the end point.
        num1 -= kCountDownStep;
        const int balance = Balance();
        if (num1 < balance) {
            SetLabel(LBL_ZENIE, std::to_string(balance));
            temp_coin = balance;
            co_return;
        }
        SetLabel(LBL_ZENIE, std::to_string(num1));
        co_await WaitForSeconds(kCountDownSeconds);
    }
}

// --- helpers

int FighterSelectView::Balance() { return DataManager::I()->zeni(); }

void FighterSelectView::ShowHeader() {
    temp_coin = Balance();
    choose = true;
    SetLabel(LBL_ZENIE, std::to_string(temp_coin));
    SetLabel(txt_bar, ModeName(GameManager::I()->gameMode));
}

void FighterSelectView::Highlight(int fighter) {
    // Unselecting comes first, so choosing the current tile again leaves it selected.
    if (CharacterItem* previous = Tile(currentIndex)) previous->SetChoosed(false);
    if (CharacterItem* next = Tile(fighter)) next->SetChoosed(true);
    currentIndex = fighter;
}

void FighterSelectView::SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* live = object.Get()) live->SetActive(shown);
}

void FighterSelectView::SetLabel(const Ref<platform::Text>& label, const std::string& text) {
    if (platform::Text* live = label.Get()) live->text = text;
}

bool FighterSelectView::ShowDialogIfRegistered(DialogIndex dialogID, DialogParamsPtr params, std::string_view who) {
    const auto name = DialogManager::DialogNames().find(dialogID);
    const platform::SpawnPool* pool = Engine::Current().Pools().Find(kDialogPoolName);
    // The name is tested before name->second is read, and the pool before its template is looked
    // up; the order of these conditions matters.
    if (name == DialogManager::DialogNames().end() || !pool || !pool->HasTemplate(name->second)) {
        platform::Log::Warning("[" + std::string(who) + "] The " + DialogIndexName(dialogID) +
                               " dialog is not in this scene; nothing opens");
        return false;
    }
    DialogManager::Show(dialogID, std::move(params));
    return true;
}

}  // namespace aura
