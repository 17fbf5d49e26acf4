/*
 * Ties each advert-unlockable fighter to the view manager functions that raise and read its
 * counters, so callers can look a fighter up by index and need not know which counter is his.
 */
#include "economy/shop_advert_fighter.hpp"

#include <array>

#include "ui/view_manager.hpp"

namespace aura {
namespace {

// Fields go in the order index, add, watched, needed. The last two share a type, so swapping them
// would still compile.
constexpr std::array<ShopAdvertFighter, 6> kFighters{{
    {11, &ViewManager::SetAds_11, &ViewManager::getAds_11, &ViewManager::getMaxAds_11},
    {12, &ViewManager::SetAds_12, &ViewManager::getAds_12, &ViewManager::getMaxAds_12},
    {13, &ViewManager::SetAds_13, &ViewManager::getAds_13, &ViewManager::getMaxAds_13},
    {17, &ViewManager::SetAds_17, &ViewManager::getAds_17, &ViewManager::getMaxAds_17},
    {19, &ViewManager::SetAds_19, &ViewManager::getAds_19, &ViewManager::getMaxAds_19},
    {24, &ViewManager::SetAds_24, &ViewManager::getAds_24, &ViewManager::getMaxAds_24},
}};

}  // namespace

std::span<const ShopAdvertFighter> ShopAdvertFighter::All() { return kFighters; }

const ShopAdvertFighter* ShopAdvertFighter::Find(int fighterIndex) {
    for (const ShopAdvertFighter& fighter : kFighters) {
        if (fighter.fighterIndex == fighterIndex) return &fighter;
    }
    return nullptr;
}

std::string ShopAdvertFighter::ProgressText(const ShopAdvertProgress& progress) {
    return "Watch " + std::to_string(progress.watched) + "/" + std::to_string(progress.needed);
}

ShopAdvertProgress ShopAdvertFighter::Progress() const { return {watched(), needed()}; }

ShopAdvertProgress ShopAdvertFighter::CountWatched() const {
    // Raised before reading, so the answer includes this advert: 9 of 10 comes back as 10 of 10,
    // which is Complete.
    addWatched();
    return Progress();
}

}  // namespace aura
