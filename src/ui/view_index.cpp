/*
 * Turns a view index into text by searching a fixed table, falling back to the number.
 */
#include "ui/view_index.hpp"

#include <array>
#include <string_view>
#include <utility>

namespace aura {
namespace {

// ViewManager uses these spellings as pooled-object names, so changing one also changes the name
// its prefab is registered and spawned under. A new enumerator needs a row here and a larger array
// size.
constexpr std::array<std::pair<ViewIndex, std::string_view>, 18> kNames{{
    {ViewIndex::None, "None"},
    {ViewIndex::EmptyView, "EmptyView"},
    {ViewIndex::MenuView, "MenuView"},
    {ViewIndex::ArcadeView, "ArcadeView"},
    {ViewIndex::VersusView, "VersusView"},
    {ViewIndex::PrepareFightView, "PrepareFightView"},
    {ViewIndex::UnlockFighterView, "UnlockFighterView"},
    {ViewIndex::SettingView, "SettingView"},
    {ViewIndex::CreditView, "CreditView"},
    {ViewIndex::PauseView, "PauseView"},
    {ViewIndex::HelpView, "HelpView"},
    {ViewIndex::SelectModeView, "SelectModeView"},
    {ViewIndex::ShopView, "ShopView"},
    {ViewIndex::RewardView, "RewardView"},
    {ViewIndex::IAPShopView, "IAPShopView"},
    {ViewIndex::TutorialView, "TutorialView"},
    {ViewIndex::CasinoView, "CasinoView"},
    {ViewIndex::Reborn, "Reborn"},
}};

}  // namespace

std::string ViewIndexName(ViewIndex index) {
    for (const auto& [value, name] : kNames) {
        if (value == index) return std::string(name);
    }
    // A value without a row, such as 42, gives "42"; the cast is needed because a scoped
    // enumeration does not convert to a number by itself.
    return std::to_string(static_cast<std::int32_t>(index));
}

}  // namespace aura
