/*
 * Maps a dialog number to its text by a linear search over one fixed table. The table is kept in
 * step with the enumeration by hand, since nothing ties the two together.
 */
#include "ui/dialog_index.hpp"

#include <array>
#include <string_view>
#include <utility>

namespace aura {
namespace {

// The count is written out, so a new dialog needs both a row and a higher number: an extra row
// fails to compile, while a missing one leaves a blank row that matches index 0.
constexpr std::array<std::pair<DialogIndex, std::string_view>, 18> kNames{{
    {DialogIndex::None, "None"},
    {DialogIndex::MessageDialog, "MessageDialog"},
    {DialogIndex::ExitGameDialog, "ExitGameDialog"},
    {DialogIndex::DailyLoginDialog, "DailyLoginDialog"},
    {DialogIndex::BuyZeniDialog, "BuyZeniDialog"},
    {DialogIndex::MessageWithOptionDialog, "MessageWithOptionDialog"},
    {DialogIndex::BuyDiamondDialog, "BuyDiamondDialog"},
    {DialogIndex::YesNoDialog, "YesNoDialog"},
    {DialogIndex::BoosterDialog, "BoosterDialog"},
    {DialogIndex::AchievementDialog, "AchievementDialog"},
    {DialogIndex::RatingDialog, "RatingDialog"},
    {DialogIndex::GiftCodeDialog, "GiftCodeDialog"},
    {DialogIndex::NoelGiftDialog, "NoelGiftDialog"},
    {DialogIndex::OnSetting, "OnSetting"},
    {DialogIndex::BuyACharacterDialog, "BuyACharacterDialog"},
    {DialogIndex::Quests, "Quests"},
    {DialogIndex::Help, "Help"},
    {DialogIndex::DialyRewardDialog, "DialyRewardDialog"},
}};

}  // namespace

std::string DialogIndexName(DialogIndex index) {
    for (const auto& [value, name] : kNames) {
        if (value == index) return std::string(name);
    }
    // A gap in the numbering such as 8 comes out as "8".
    return std::to_string(static_cast<std::int32_t>(index));
}

}  // namespace aura
