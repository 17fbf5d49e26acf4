/*
 * Carries out the player's answer to the rating request. Both handlers close the dialog before
 * calling the optional callback, so a callback may open another dialog without it being hidden.
 */
#include "economy/rating_dialog.hpp"

#include "platform/system/application.hpp"
#include "platform/system/log.hpp"
#include "save/data_manager.hpp"
#include "ui/dialog_manager.hpp"

namespace aura {

void RatingDialog::Setup(DialogParamsPtr /*dialogParams*/) {}

void RatingDialog::OnYes() {
    PlayClickSound();
    DialogManager::Hide();
    DataManager* data = DataManager::dataManager->Get();
    if (data && data->saveData) {
        // The thank-you is for rating, not for each tap on the button.
        const bool firstTime = data->saveData->ratingCounter != kRated;
        // Overwritten only after the comparison above; the other way round, firstTime would be
        // false each time and nothing would be paid.
        data->saveData->ratingCounter = kRated;
        if (firstTime) {
            data->AddDiamond(kThanksDiamonds);
        } else {
            data->SaveGameData();
        }
    } else {
        platform::Log::Error("[RatingDialog] The player data is not loaded; no thank-you is paid");
    }
    engine().App().OpenStorePage();
    if (OnYesButton) OnYesButton();
}

void RatingDialog::OnNo() {
    PlayClickSound();
    DialogManager::Hide();
    if (OnNoButton) OnNoButton();
}

}  // namespace aura
