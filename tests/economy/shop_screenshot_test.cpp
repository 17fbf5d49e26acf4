// Renders the fighter shop, the fighter offer, the new-fighter card, the exchange shop (both lists) and
// the exchange's result at the reference 16:9 canvas and at a 19.5:9 phone's, reached by taps as a
// player would, so their look can be checked by eye. The PNGs go to $AURA_SHOP_SHOTS when it is set
// (kept), otherwise to a temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "economy/iap_shop_view.hpp"
#include "economy/shop_view.hpp"
#include "economy/unlock_fighter_view.hpp"
#include "economy/unlock_fighter_view_prefab.hpp"
#include "menus/arcade_view.hpp"
#include "menus/character_item.hpp"
#include "shop_harness.hpp"
#include "support/temp_dir.hpp"

namespace aura {
namespace {

namespace fs = std::filesystem;
using shop_testing::ShopHarness;
using shop_testing::ShopHarnessOptions;

struct Shot {
    std::string name;
    /// From the menu stand-in to the moment to capture.
    std::function<void(ShopHarness&)> reach;
};

// An unset and an empty variable both select the fallback. The folder is created if needed, so a
// kept path need not exist beforehand.
fs::path ShotFolder(const testing_support::TempDir& fallback) {
    const char* kept = std::getenv("AURA_SHOP_SHOTS");
    fs::path folder = kept && *kept ? fs::path(kept) : fallback.Path();
    fs::create_directories(folder);
    return folder;
}

// ShopView must already be the current view. A failed ASSERT leaves only this helper, so the
// calling shot carries on and still takes its picture.
void TapShopTile(ShopHarness& h, int fighter) {
    auto* shop = h.CurrentAs<ShopView>();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(h.TapTile(*shop->fighterListContent, shop->fighterList.at(fighter)->gameObject()));
}

// Reaches the offer through the survival fighter list rather than the shop. The mode is set before
// the arcade view opens, so the view opens in survival.
void OfferFighter(ShopHarness& h, int fighter) {
    h.Game().gameMode = GameMode::SURVIVAL;
    h.Open(ViewIndex::ArcadeView);
    auto* arcade = h.CurrentAs<ArcadeView>();
    ASSERT_NE(arcade, nullptr);
    EXPECT_TRUE(h.TapTile(*arcade->fighterListContent, arcade->fighterList.at(fighter)->gameObject()));
}

TEST(ShopScreenshots, EveryShopScreenRendersAtBothAspects) {
    const std::vector<Shot> shots{
        {"heroes_owned", [](ShopHarness& h) { h.Open(ViewIndex::ShopView); }},
        {"heroes_locked",
         [](ShopHarness& h) {
             h.Open(ViewIndex::ShopView);
             TapShopTile(h, 11);
             h.WatchAdvert();
             h.WatchAdvert();
             h.WatchAdvert();
         }},
        {"heroes_price_only",
         [](ShopHarness& h) {
             h.Open(ViewIndex::ShopView);
             TapShopTile(h, 8);
         }},
        {"buy_dialog_trial", [](ShopHarness& h) { OfferFighter(h, 11); }},
        {"buy_dialog_price", [](ShopHarness& h) { OfferFighter(h, 22); }},
        {"unlock_fighter",
         [](ShopHarness& h) {
             // The card is not opened through a ViewIndex: it is built by hand over the empty
             // view. The fighter goes into npc before Setup runs, and the card is parented to the
             // views object to join the screen's hierarchy.
             h.Open(ViewIndex::EmptyView);
             h.Game().npc = 21;
             GameObject* card = BuildUnlockFighterView(*h.engine);
             card->transform().SetParent(&h.views->transform(), false);
             card->GetComponent<UnlockFighterView>()->Setup(nullptr);
         }},
        {"exchange", [](ShopHarness& h) { h.Open(ViewIndex::IAPShopView); }},
        {"exchange_result",
         [](ShopHarness& h) {
             h.Open(ViewIndex::IAPShopView);
             EXPECT_TRUE(h.Tap("SmallExchange/BuyButton"));
         }},
        {"boosters",
         [](ShopHarness& h) {
             h.Open(ViewIndex::IAPShopView);
             EXPECT_TRUE(h.Tap("TabBoosters"));
             EXPECT_TRUE(h.Tap("HpCard/BuyButton"));
         }},
    };
    const testing_support::TempDir temp;
    const fs::path folder = ShotFolder(temp);
    // At a height of 720 these widths are 16:9 (1280 / 720) and 19.5:9 (1560 / 720).
    for (int width : {1280, 1560}) {
        for (const Shot& shot : shots) {
            SCOPED_TRACE(shot.name + " at " + std::to_string(width));
            // A new harness for each picture keeps the purchases, adverts and open dialogs of one
            // shot out of the next.
            ShopHarness h(ShopHarnessOptions{.width = width});
            // Balances worth showing.
            h.Data().AddZeni(12450);
            h.Data().AddDiamond(260);
            shot.reach(h);
            h.Settle();

            const fs::path file = folder / ("shop_" + shot.name + "_" + std::to_string(width) + ".png");
            // The request is served by the following Step, so success and the file can be checked
            // only after it.
            h.engine->RequestScreenshot(file.string());
            h.engine->Step();
            EXPECT_TRUE(h.engine->LastScreenshotSucceeded());
            EXPECT_TRUE(fs::exists(file));
        }
    }
}

}  // namespace
}  // namespace aura
