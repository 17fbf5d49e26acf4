#pragma once
// The game's modal dialogs, by the number every screen shows them with. The gaps are numbers no
// dialog uses.
#include <cstdint>
#include <string>

namespace aura {

enum class DialogIndex : std::int32_t {
    None = -1,
    MessageDialog = 2,
    ExitGameDialog = 3,
    DailyLoginDialog = 4,
    BuyZeniDialog = 5,
    MessageWithOptionDialog = 6,
    BuyDiamondDialog = 7,
    YesNoDialog = 9,
    BoosterDialog = 10,
    AchievementDialog = 11,
    RatingDialog = 20,
    GiftCodeDialog = 21,
    NoelGiftDialog = 23,
    OnSetting = 24,
    BuyACharacterDialog = 25,
    Quests = 26,
    Help = 27,
    DialyRewardDialog = 28,
};

/// The enumerator's own spelling ("YesNoDialog"); the number as text for a value outside the
/// enumeration.
std::string DialogIndexName(DialogIndex index);

}  // namespace aura
