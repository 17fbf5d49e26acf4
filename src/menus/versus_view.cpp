/*
 * Lets the player pick the two fighters of a match and writes them straight into the GameManager
 * as player and npc. Two flags name a side: p1Choose for deliberate choices, chooserandom for
 * random draws; OnChooseFighter and RandomNpc act on the side their flag names, so it has to be
 * set before the call. Random draws run in a coroutine that ends once it finds NPCRandom false.
 * The silhouette colour on a figure records that its side is random, so recolouring a figure
 * changes how the done and back handlers treat that side.
 */
#include "menus/versus_view.hpp"

#include "match/game_manager.hpp"
#include "menus/character_item.hpp"
#include "menus/fighter_avatar.hpp"
#include "menus/menu_screens.hpp"
#include "battle/fight_figure.hpp"
#include "platform/system/log.hpp"
#include "platform/system/random_source.hpp"
#include "ui/view_manager.hpp"

namespace aura {
namespace {

constexpr const char* kWho = "VersusView";
constexpr const char* kStepP1 = "CHOOSE YOUR FIGHTER";
constexpr const char* kStepP2 = "CHOOSE YOUR OPPONENT";

/// The platform's colour equality: the squared distance of the components below 1e-10.
bool SameColor(const Color& a, const Color& b) {
    const float dr = a.r - b.r;
    const float dg = a.g - b.g;
    const float db = a.b - b.b;
    const float da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

constexpr Color kSilhouette{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

// --- life cycle

void VersusView::Setup(ViewParamsPtr) {
    chooserandom = true;
    ShowHeader();
    if (!*versusView) versusView = Ref<VersusView>(this);
    InitFighterList();
    CheckUnlockData();
    trial_temp = 0;
    bltry = false;
    ViewManager::SetTRYCHARACTER(0);
    ViewManager::SetTRYCHARACTER1(0);
    SetShown(LOCKRANDOM, true);
    SetShown(UNLOCKRANDOM, true);
    NPCRandom = false;
    if (GameManager::I()->gameMode == GameMode::TRANING) {
        ChooseTrainingPair();
    } else {
        SetShown(BtnRandom, true);
        p1Choose = true;
        RandomBothSides();
    }
    // White also wipes the silhouettes that RandomBothSides has just put on, so IsRandom is false
    // for both sides until WalkedIn starts random mode again.
    for (bool p1 : {true, false}) {
        if (FightFigure* picture = Picture(p1)) picture->color = Color::White();
    }
}

void VersusView::WalkedIn() {
    if (GameManager::I()->gameMode == GameMode::TRANING) {
        ChooseTrainingPair();
    } else {
        SetShown(BtnRandom, true);
        RandomBothSides();
    }
    // An earlier visit can have ended on step P2, so the buttons are put back to step P1 here.
    SetShown(P1DoneBtn, true);
    SetShown(P2DoneBtn, false);
    Uncover();
}

void VersusView::LateUpdate() {
    SetLabel(stepLabel, p1Choose ? kStepP1 : kStepP2);
    SetShown(P1Spot, p1Choose);
    SetShown(P2Spot, !p1Choose);
}

// --- choosing

void VersusView::OnChooseFighter(int chooseIndex) {
    const ConfigFighterRecord* record = Fighter(chooseIndex);
    // Nothing has been changed yet, so a refused index leaves the side, its picture and random
    // mode as they were.
    if (!record || !Tile(chooseIndex)) {
        platform::Log::Error(std::string("[") + kWho + "] Fighter " + std::to_string(chooseIndex) +
                             " has no tile to choose");
        return;
    }
    GameManager* game = GameManager::I();
    const bool p1 = p1Choose;
    (p1 ? game->player : game->npc) = chooseIndex;
    if (FightFigure* picture = Picture(p1)) {
        picture->Wear(FighterAvatar::BodyOf(engine(), *record), record->skin_name);
        picture->color = Color::White();
    }
    NPCRandom = false;
    if (choose) SetLastHero(chooseIndex);
    // Fighter 0 never counts as on trial, because 0 in temptry means none: with temptry 7,
    // choosing 7 gives 1 and choosing 3 gives 0.
    const int onTrial = chooseIndex != 0 && chooseIndex == temptry ? 1 : 0;
    if (p1) {
        ViewManager::SetTRYCHARACTER(onTrial);
    } else {
        ViewManager::SetTRYCHARACTER1(onTrial);
    }
    SetLabel(p1 ? namePlayer : nameEnemy, record->name);
    Highlight(chooseIndex);
    SetShown(LOCKRANDOM, true);
    SetShown(UNLOCKRANDOM, false);
}

void VersusView::AfterUnlockedChoice(int fighter) {
    // Read before SetLastHero replaces it, so currentIndex gets the previous choice.
    if (p1Choose) currentIndex = LastHero();
    SetLastHero(fighter);
    tempindex = fighter;
}

void VersusView::ChooseTrialFighter(int fighter) {
    PlayMenuSound(MenuSoundIndex::SELECT_CHARACTER);
    OnChooseFighter(fighter);
}

void VersusView::ChooseTrainingPair() {
    const int last = LastHero();
    p1Choose = false;
    // With last choice 3 the opponent is 0, with 0 it is 1, so the two always differ. Choosing P1
    // second also leaves p1Choose true and the player's tile as the last one highlighted.
    OnChooseFighter(last == 0 ? 1 : 0);
    p1Choose = true;
    OnChooseFighter(last);
    SetShown(BtnRandom, false);
}

// --- random mode

void VersusView::RandomNpc() {
    if (CharacterItem* tile = Tile(currentIndex)) tile->SetChoosed(false);
    SetShown(LOCKRANDOM, false);
    SetShown(UNLOCKRANDOM, true);
    NPCRandom = true;
    if (FightFigure* picture = Picture(chooserandom)) {
        if (const ConfigFighterRecord* look = Fighter(kRandomLook)) {
            picture->Wear(FighterAvatar::BodyOf(engine(), *look), look->skin_name);
        }
        // IsRandom looks for this colour later; the white set by OnChooseFighter removes it.
        picture->color = kSilhouette;
    }
    SetLabel(chooserandom ? namePlayer : nameEnemy, kRandomName);
    PlayMenuSound(MenuSoundIndex::CLICK);
    StartCoroutine(Random01s());
}

void VersusView::RandomBothSides() {
    chooserandom = true;
    RandomNpc();
    chooserandom = false;
    RandomNpc();
    // Left true so that the draws go to P1, the side chosen first.
    chooserandom = true;
}

Routine VersusView::Random01s() {
    for (;;) {
        // Every selectable fighter can come up; a locked one leaves the side's last draw standing.
        const int drawn = engine().Random().Range(0, TileCount());
        if (IsUnlocked(drawn)) {
            GameManager* game = GameManager::I();
            (chooserandom ? game->player : game->npc) = drawn;
        }
        // chooserandom is read again on every pass, so a running loop changes sides when the flag
        // does. The test comes after the wait, so a loop makes at least one draw before it can
        // end.
        co_await NextFrame();
        if (!NPCRandom) co_return;
    }
}

// --- the buttons

void VersusView::OnP1ChooseDone() {
    SetShown(P1DoneBtn, false);
    SetShown(P2DoneBtn, true);
    p1Choose = false;
    PlayMenuSound(MenuSoundIndex::GO);
    // From here on the draws write npc, so a random P1 keeps the last fighter drawn for it.
    chooserandom = false;
    SetShown(LOCKRANDOM, true);
    SetShown(UNLOCKRANDOM, false);
    if (IsRandom(false)) {
        RandomNpc();
    } else {
        OnChooseFighter(GameManager::I()->npc);
    }
}

void VersusView::OnP2ChooseDone() {
    trial_temp = 0;
    currentIndex = LastHero();
    PlayMenuSound(MenuSoundIndex::GO);
    GameManager* game = GameManager::I();
    if (game->gameMode == GameMode::TRANING) {
        game->OnPlay();
    } else {
        // The booster offer starts the fight once the player has picked.
        ShowDialogIfRegistered(DialogIndex::BoosterDialog, nullptr, kWho);
    }
    if (IsRandom(false)) {
        chooserandom = false;
        RandomNpc();
    } else {
        OnChooseFighter(game->npc);
    }
}

void VersusView::OnBack() {
    PlayMenuSound(MenuSoundIndex::BACK);
    if (p1Choose) {
        // The callback holds a Ref and checks it, so it does nothing if the view is gone by the
        // time it runs.
        CoverAndSwitch(ViewIndex::SelectModeView, kWho, [self = Ref<VersusView>(this)] {
            if (VersusView* view = self.Get()) {
                view->temptry = 0;
                view->trial_temp = 0;
                view->bltry = false;
            }
        });
        return;
    }
    SetShown(P1DoneBtn, true);
    SetShown(P2DoneBtn, false);
    p1Choose = true;
    SetShown(LOCKRANDOM, true);
    SetShown(UNLOCKRANDOM, false);
    NPCRandom = false;
    if (IsRandom(true)) {
        chooserandom = true;
        RandomNpc();
    } else {
        OnChooseFighter(GameManager::I()->player);
    }
    // Set after both branches, so the random button acts on P1 again.
    chooserandom = true;
}

// --- helpers

FightFigure* VersusView::Picture(bool p1) const { return (p1 ? P1Image : P2Image).Get(); }

bool VersusView::IsRandom(bool p1) const {
    const FightFigure* picture = Picture(p1);
    // A missing figure counts as not random.
    return picture && SameColor(picture->color, kSilhouette);
}

}  // namespace aura
