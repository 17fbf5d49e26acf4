#pragma once
// The game's full-screen views, by the number every screen switches with.
#include <cstdint>
#include <string>

namespace aura {

enum class ViewIndex : std::int32_t {
    None = -1,
    EmptyView = 0,
    MenuView = 1,
    ArcadeView = 2,
    VersusView = 3,
    PrepareFightView = 4,
    UnlockFighterView = 5,
    SettingView = 6,
    CreditView = 7,
    PauseView = 8,
    HelpView = 9,
    SelectModeView = 10,
    ShopView = 11,
    RewardView = 12,
    IAPShopView = 13,
    TutorialView = 14,
    CasinoView = 15,
    Reborn = 16,
};

/// The enumerator's own spelling ("MenuView"); the number as text for a value outside the enumeration.
std::string ViewIndexName(ViewIndex index);

}  // namespace aura
