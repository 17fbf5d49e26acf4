/*
 * Shows the current choice of the roster grid as a figure and a name, and passes it on to the
 * match flow. Setup and WalkedIn both go through OnChooseFighter, which updates the figure, label,
 * highlight and trial flag together. The trial is held in temptry and TRIAL, and both ways out,
 * OnFight and OnBack, reset the two.
 */
#include "menus/arcade_view.hpp"

#include "match/game_manager.hpp"
#include "menus/character_item.hpp"
#include "menus/fighter_avatar.hpp"
#include "menus/menu_screens.hpp"
#include "battle/fight_figure.hpp"
#include "platform/system/log.hpp"
#include "ui/view_manager.hpp"

namespace aura {
namespace {

constexpr const char* kWho = "ArcadeView";

}  // namespace

void ArcadeView::Setup(ViewParamsPtr) {
    ShowHeader();
    if (!*arcadeView) arcadeView = Ref<ArcadeView>(this);
    InitFighterList();
    CheckUnlockData();
    TRIAL = 0;
    OnChooseFighter(LastHero());
    // Cleared after OnChooseFighter, which may just have set the first flag if the last hero
    // equals temptry.
    ViewManager::SetTRYCHARACTER(0);
    ViewManager::SetTRYCHARACTER1(0);
}

void ArcadeView::WalkedIn() {
    OnChooseFighter(LastHero());
    Uncover();
}

void ArcadeView::OnChooseFighter(int chooseIndex) {
    const ConfigFighterRecord* record = Fighter(chooseIndex);
    if (!record || !Tile(chooseIndex)) {
        platform::Log::Error(std::string("[") + kWho + "] Fighter " + std::to_string(chooseIndex) +
                             " has no tile to choose");
        return;
    }
    if (FightFigure* figure = charImage.Get())
        figure->Wear(FighterAvatar::BodyOf(engine(), *record), record->skin_name);
    SetLabel(namePlayer, record->name);
    // With choose off the fighter is shown and highlighted but not stored, so LastHero keeps its
    // value.
    if (choose) SetLastHero(chooseIndex);
    Highlight(chooseIndex);
    // A temptry of 0 means no trial, so fighter 0 never counts: with temptry 5, choosing 5 gives 1
    // and choosing 3 gives 0.
    ViewManager::SetTRYCHARACTER(chooseIndex != 0 && chooseIndex == temptry ? 1 : 0);
}

void ArcadeView::AfterUnlockedChoice(int fighter) {
    tempindex = LastHero();
    SetLastHero(fighter);
}

void ArcadeView::OnFight() {
    temptry = 0;
    TRIAL = 0;
    PlayMenuSound(MenuSoundIndex::CLICK);
    GameManager* game = GameManager::I();
    game->player = currentIndex;
    if (game->gameMode == GameMode::TRANING) {
        game->OnPlay();
        return;
    }
    // The booster offer starts the fight once the player has picked.
    ShowDialogIfRegistered(DialogIndex::BoosterDialog, nullptr, kWho);
}

void ArcadeView::OnBack() {
    temptry = 0;
    TRIAL = 0;
    OnChooseFighter(tempindex);
    PlayMenuSound(MenuSoundIndex::BACK);
    CoverAndSwitch(ViewIndex::SelectModeView, kWho);
}

}  // namespace aura
