#include "economy/achievement_dialog.hpp"

#include <algorithm>
#include <string>

#include "save/data_manager.hpp"
#include "ui/dialog_manager.hpp"

namespace aura {

void AchievementDialog::Setup(DialogParamsPtr /*dialogParams*/) {
    const DataManager* data = DataManager::dataManager->Get();
    const int total = data && data->saveData ? data->saveData->totalAdsWatched : 0;
    // The count comes from a save a player can edit: a negative one shows as none watched.
    const int watched = std::clamp(total, 0, kAdsGoal);
    if (platform::Text* count = CurrentAdsWatched.Get()) {
        count->text = std::to_string(watched) + "/" + std::to_string(kAdsGoal);
    }
    if (platform::Image* bar = ProgressBar.Get()) bar->fillAmount = static_cast<float>(watched) / kAdsGoal;
    if (GameObject* mark = CompleteMark.Get()) mark->SetActive(watched == kAdsGoal);
}

void AchievementDialog::OnBack() {
    PlayClickSound();
    DialogManager::Hide();
}

}  // namespace aura
