#pragma once
// The advert achievement: how far the player has come toward 30 rewarded adverts watched, as "12/30"
// and a bar filling from empty to full. It counts the save record's lifetime total, so the bar never
// goes back; past 30 it stays full.
//
// Lives on the pooled "AchievementDialog" object (BuildAchievementDialog); the dialog manager calls
// Setup, the prefab's button OnBack. The main menu's achievements button shows it.
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/base_dialog.hpp"

namespace aura {

class AchievementDialog : public BaseDialog {
public:
    /// Adverts the achievement asks for.
    static constexpr int kAdsGoal = 30;

    // Set by the prefab.
    /// "{watched}/30".
    Ref<platform::Text> CurrentAdsWatched;
    /// Filled from 0 to 1.
    Ref<platform::Image> ProgressBar;
    /// The tick shown once the goal is reached.
    Ref<GameObject> CompleteMark;

    /// Reads the record's totalAdsWatched, held to 0 .. kAdsGoal (0 before the player data is loaded),
    /// into the count and the bar. Parameters are not used.
    void Setup(DialogParamsPtr dialogParams) override;
    /// Click, then hide the top dialog.
    void OnBack();
};

}  // namespace aura
