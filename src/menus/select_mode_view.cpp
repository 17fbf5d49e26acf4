/*
 * Keeps one pair of values, the chosen mode and difficulty, and redraws the screen from it. Setup
 * loads the difficulty from the save record, the mode and difficulty handlers change the pair, and
 * these paths end in ShowMode, which rewrites the labels and the highlight. OnGo copies the pair
 * to the GameManager and then opens the next screen for that mode.
 */
#include "menus/select_mode_view.hpp"

#include <array>
#include <cstdint>
#include <cstddef>
#include <string>
#include <string_view>

#include "data/config_data_manager.hpp"
#include "match/game_manager.hpp"
#include "menus/arcade_view.hpp"
#include "menus/menu_screens.hpp"
#include "menus/story_controller.hpp"
#include "menus/versus_view.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/system/log.hpp"
#include "save/data_manager.hpp"
#include "ui/view_manager.hpp"


namespace aura {
namespace {

constexpr std::string_view kWho = "SelectModeView";
// Indexed by the GameDifficult value, so the order must follow that enum. The array's size also
// sets where OnDifficultChange wraps.
constexpr std::array<std::string_view, 4> kDifficultNames{"EASY", "MEDIUM", "HARD", "HELL"};
constexpr int kDifficultCount = static_cast<int>(kDifficultNames.size());
// Versus pays 15 zeni at EASY and 10 more per step of difficulty.
constexpr int kVersusBaseReward = 15;
// The four steps give 15, 25, 35 and 45. In this code the figures feed the reward label and pay
// nothing out.
constexpr int kVersusRewardPerDifficulty = 10;

// The value is used as the index without a range check, so it must lie between 0 and 3.
std::string_view DifficultName(GameDifficult difficulty) {
    return kDifficultNames[static_cast<std::size_t>(difficulty)];
}

// Without a save record the first hero, index 0, stands in.
int LastHeroChoose() {
    const DataManager* data = DataManager::I();
    return data->saveData ? data->saveData->lastHeroChoose : 0;
}

void SetText(const Ref<platform::Text>& label, const std::string& text) {
    if (platform::Text* live = label.Get()) live->text = text;
}

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* live = object.Get()) live->SetActive(shown);
}

/// A fighter choice screen, then on it (reached through `screen`, empty before its first set-up) the
/// highlight of the last fighter chosen and the refresh of its unlocks.
void OpenFighterChoice(ViewIndex viewID, FighterSelectView* (*screen)()) {
    // The screen is looked up inside the callback, once the switch has been made, because its
    // pointer may still be empty when the button is pressed.
    CoverAndSwitch(viewID, kWho, [screen] {
        if (FighterSelectView* choice = screen()) {
            choice->checkhideitem(LastHeroChoose());
            choice->CheckUnlockData();
        }
    });
}

// Plain functions rather than values, so that OpenFighterChoice can put off the lookup until its
// callback runs.
FighterSelectView* ArcadeChoice() { return ArcadeView::arcadeView->Get(); }
FighterSelectView* VersusChoice() { return VersusView::versusView->Get(); }

/// The story map over the empty view; no cover, the map draws its own.
void OpenStoryMap() {
    StoryController* story = StoryController::Instance->Get();
    // Checked before any switch, so on failure the mode select stays up.
    if (!story) {
        platform::Log::Error("[SelectModeView] There is no story map in this scene; staying here");
        return;
    }
    ViewManager::SwitchView(ViewIndex::EmptyView);
    story->ShowStory();
    story->refect();
    Engine::Current().Storage().SetInt(StoryController::kLevelStoryKey, 1);
}

}  // namespace

void SelectModeView::Setup(ViewParamsPtr /*viewParams*/) {
    const DataManager* data = DataManager::I();
    SetText(LBL_ZENIE, std::to_string(data->zeni()));
    SetText(txt_bar, "SELECT MODE");
    currentDifficult = data->saveData ? data->saveData->gameDifficult : GameDifficult::EASY;
    ShowMode();
}

void SelectModeView::WalkedIn() { Uncover(); }

void SelectModeView::OnSelectMode(int mode) {
    PlayMenuSound(MenuSoundIndex::SELECT_MODE);
    // Tested before the cast, since ShowMode uses the mode both in the table key and as an index.
    // The sound has already played by then, even for a rejected value.
    if (mode < 0 || mode >= kModeCount) {
        platform::Log::Error("[SelectModeView] There is no mode " + std::to_string(mode));
        return;
    }
    currentGameMode = static_cast<GameMode>(mode);
    ShowMode();
}

void SelectModeView::OnDifficultChange() {
    PlayMenuSound(MenuSoundIndex::CHOOSE);
    // Steps through 0 to 3 and wraps: from HELL, (3 + 1) % 4 = 0, which is EASY.
    currentDifficult = static_cast<GameDifficult>((static_cast<int>(currentDifficult) + 1) % kDifficultCount);
    DataManager* data = DataManager::I();
    if (data->saveData) {
        data->saveData->gameDifficult = currentDifficult;
        data->SaveGameData();
    } else {
        // The new difficulty still applies to this showing; the next Setup without a record goes
        // back to EASY.
        platform::Log::Error("[SelectModeView] No save record yet; the difficulty is not kept");
    }
    ShowMode();
}

void SelectModeView::OnGo() {
    PlayMenuSound(MenuSoundIndex::GO);
    GameManager* game = GameManager::I();
    // Both values are handed over before any screen opens, so the next screen already finds them
    // in place.
    game->gameMode = currentGameMode;
    game->gameDifficult = currentDifficult;
    // The names mislead here: ARCADE opens the story map, while the view called ArcadeView serves
    // SURVIVAL.
    switch (currentGameMode) {
        case GameMode::ARCADE: OpenStoryMap(); return;
        case GameMode::SURVIVAL: OpenFighterChoice(ViewIndex::ArcadeView, ArcadeChoice); return;
        case GameMode::VERSUS:
        case GameMode::TRANING: OpenFighterChoice(ViewIndex::VersusView, VersusChoice); return;
    }
}

void SelectModeView::OnBack() {
    PlayMenuSound(MenuSoundIndex::BACK);
    CoverThen([] { ViewManager::BackEmptyWithView(ViewIndex::MenuView); });
}

void SelectModeView::ShowMode() {
    // The mode is below 4, so each pair has its own key: mode value 2 at HARD (2) gives 2 + 2 x 4
    // = 10.
    const int key = static_cast<int>(currentGameMode) + static_cast<int>(currentDifficult) * kModeCount;
    // A table that is not loaded is treated like a missing record: it is logged and the labels are
    // emptied.
    const ConfigGameModeRecord* record =
        ConfigDataManager::configGameMode ? ConfigDataManager::configGameMode->GetRecord(std::int64_t{key}) : nullptr;
    if (!record) platform::Log::Error("[SelectModeView] The game-mode table has no record " + std::to_string(key));
    SetText(LBL_MODE_NAME, record ? record->name + " MODE" : std::string());
    SetText(LBL_RULE, record ? record->rule : std::string());
    SetText(LBL_DIFFICULT, "DIFFICULTY: " + std::string(DifficultName(currentDifficult)));

    switch (currentGameMode) {
        case GameMode::ARCADE:
            SetText(LBL_REWARD, "???");
            // Replaces the name written from the record above, so this has to run after it.
            SetText(LBL_MODE_NAME, "STORY MODE");
            SetShown(BTN_DIFFICULT, false);
            break;
        case GameMode::VERSUS:
            SetShown(BTN_DIFFICULT, true);
            SetText(LBL_REWARD, std::to_string(kVersusBaseReward +
                                               kVersusRewardPerDifficulty * static_cast<int>(currentDifficult)));
            break;
        case GameMode::SURVIVAL:
            SetText(LBL_REWARD, "???");
            SetShown(BTN_DIFFICULT, true);
            break;
        case GameMode::TRANING:
            SetText(LBL_REWARD, "0");
            SetShown(BTN_DIFFICULT, true);
            break;
    }

    // Clears the highlights first and then lights one, so the previous choice need not be
    // remembered. The double bound keeps the index inside both lists.
    for (std::size_t i = 0; i < BTN_MODES.size() && i < Selectmode.size(); ++i) SetShown(Selectmode[i], false);
    const auto chosen = static_cast<std::size_t>(currentGameMode);
    if (chosen < Selectmode.size()) SetShown(Selectmode[chosen], true);
}

}  // namespace aura
