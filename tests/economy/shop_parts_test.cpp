// The pieces around the shop screens: the zeni price table and the advert fighters, the shop card, the
// small shop switch, the card's own unlock, the new-fighter card and the diamond result dialog.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/buy_diamond_dialog.hpp"
#include "economy/shop.hpp"
#include "economy/shop_advert_fighter.hpp"
#include "economy/shop_fighter_stats.hpp"
#include "economy/shop_item.hpp"
#include "economy/shop_price_table.hpp"
#include "economy/shop_view.hpp"
#include "economy/unlock_fighter_view.hpp"
#include "economy/unlock_fighter_view_prefab.hpp"
#include "menus/character_item.hpp"
#include "platform/ui/sprite_library.hpp"
#include "shop_harness.hpp"
#include "support/log_capture.hpp"

namespace aura {
namespace {

using shop_testing::ShopHarness;
using shop_testing::ShopHarnessOptions;

// --- the price table

TEST(ShopPriceTable, CoinPricesAgreeWithTheRosterAndTheTileBadges) {
    // The harness loads the shipped tables, which the roster comparison below reads.
    ShopHarness h;
    ShopPriceTable::BuyStrings table;
    // Fills each slot with a wrong text, so a slot that the set-up skips is caught, the blank ones
    // included.
    table.fill("stale");
    ShopPriceTable::setup_buystring(table);
    const auto& records = ConfigDataManager::configFighter->records;
    ASSERT_EQ(records.size(), static_cast<std::size_t>(ShopPriceTable::kSlotCount));
    int coinPriced = 0;
    for (int i = 0; i < ShopPriceTable::kSlotCount; ++i) {
        SCOPED_TRACE("fighter " + std::to_string(i));
        const ConfigFighterRecord& record = records[static_cast<std::size_t>(i)];
        // Two separate rules decide which fighters cost zeni, one for the price and one for the
        // tile's badge. They have to agree for each fighter, or a tile would show the wrong
        // currency.
        EXPECT_EQ(ShopPriceTable::IsCoinPriced(i), CharacterItem::UsesCoinBadge(i));
        if (!ShopPriceTable::IsCoinPriced(i)) {
            EXPECT_EQ(table[static_cast<std::size_t>(i)], "");
            continue;
        }
        ++coinPriced;
        EXPECT_EQ(record.price_type, CurrencyType::ZENIE);
        // The price is kept twice, as text in this table and as a number in the roster, so a
        // change to one has to be made in the other.
        EXPECT_EQ(ShopPriceTable::Price(table, i), record.unlock_price);
    }
    // Pins how many fighters are sold for zeni. Without it the loop would still pass if both rules
    // dropped the same fighter.
    EXPECT_EQ(coinPriced, 19);
    EXPECT_EQ(table[4], "550");
    EXPECT_EQ(table[10], "1050");
    // 3 is free from the start and 18 is won by adverts, so neither has a zeni price. -1 checks an
    // index below the table.
    EXPECT_FALSE(ShopPriceTable::IsCoinPriced(3));
    EXPECT_FALSE(ShopPriceTable::IsCoinPriced(18));
    EXPECT_FALSE(ShopPriceTable::IsCoinPriced(-1));
    EXPECT_FALSE(ShopPriceTable::IsCoinPriced(37));
}

TEST(ShopPriceTable, DamagedEntriesChargeNothing) {
    testing_support::LogCapture log;
    ShopPriceTable::BuyStrings table;
    ShopPriceTable::setup_buystring(table);
    // A price has to be a whole positive number with nothing around it. A lenient parser would
    // take "550x" and " 550" as 550, and 99999999999 doesn't fit in a 32-bit int.
    for (const char* text : {"", "abc", "-550", "0", "550x", " 550", "99999999999"}) {
        SCOPED_TRACE(std::string("'") + text + "'");
        table[4] = text;
        // The result is no price at all rather than 0, so a caller can't mistake a damaged entry
        // for a free fighter.
        EXPECT_EQ(ShopPriceTable::Price(table, 4), std::nullopt);
    }
    // Indexes outside the table get the same answer as damaged text.
    EXPECT_EQ(ShopPriceTable::Price(table, 40), std::nullopt);
    EXPECT_EQ(ShopPriceTable::Price(table, -1), std::nullopt);
    EXPECT_GT(log.Count(platform::LogLevel::Error), 0);
}

// --- the advert fighters

TEST(ShopAdvertFighter, SixFightersWithTheirStoredCountsAndThresholds) {
    ShopHarness h;
    struct Expected {
        int fighter;
        const char* counter;
        int needed;
    };
    // The first three fighters need 10 adverts and the last three 15. The keys are where players'
    // counts are stored, so renaming one would start its count again from 0.
    const Expected expected[] = {{11, "ADS_0", 10}, {12, "ADS_1", 10}, {13, "ADS_2", 10},
                                 {17, "ADS_3", 15}, {19, "ADS_4", 15}, {24, "ADS_5", 15}};
    ASSERT_EQ(ShopAdvertFighter::All().size(), std::size(expected));
    for (const Expected& e : expected) {
        SCOPED_TRACE("fighter " + std::to_string(e.fighter));
        const ShopAdvertFighter* fighter = ShopAdvertFighter::Find(e.fighter);
        ASSERT_NE(fighter, nullptr);
        EXPECT_TRUE(ShopPriceTable::IsCoinPriced(e.fighter)) << "advert fighters are sold for zeni as well";
        EXPECT_EQ(fighter->Progress().needed, e.needed);
        // Counting stores the new number and returns the progress after it, so the caller needs no
        // second read. From an empty storage that is 1.
        const ShopAdvertProgress after = fighter->CountWatched();
        EXPECT_EQ(after.watched, 1);
        EXPECT_EQ(h.engine->Storage().GetInt(e.counter, 0), 1);
        EXPECT_FALSE(after.Complete());
    }
    // Fighter 18 is won by the lifetime total of adverts and has no counter of its own.
    EXPECT_EQ(ShopAdvertFighter::Find(18), nullptr);
    EXPECT_EQ(ShopAdvertFighter::ProgressText({3, 10}), "Watch 3/10");
}

TEST(ShopFighterStats, DecimalsDropTheirTrailingZeros) {
    struct Case {
        float value;
        const char* text;
    };
    // Values are rounded to two decimals, then zeros after the point are dropped: 99.999 becomes
    // 100, while 120 keeps its own zero. -0.001 rounds to zero and must not show as "-0".
    for (const Case& c : {Case{120.0f, "120"}, Case{87.5f, "87.5"}, Case{0.25f, "0.25"}, Case{0.0f, "0"},
                          Case{-0.001f, "0"}, Case{99.999f, "100"}}) {
        EXPECT_EQ(FormatDecimal(c.value), c.text) << c.value;
    }
}

TEST(ShopFighterStats, UnknownFighterIsLoggedAndShowsNothing) {
    ShopHarness h;
    testing_support::LogCapture log;
    // 99 is past the end of the roster. The read still returns a result, with found false and the
    // placeholder for unknown values.
    const ShopFighterStats stats = ShopFighterStats::Read(*h.engine, 99);
    EXPECT_FALSE(stats.found);
    EXPECT_EQ(stats.maxHP, ShopFighterStats::kUnknown);
    EXPECT_GT(log.Count(platform::LogLevel::Error), 0);
}

// --- the shop card

class ShopItemTest : public ::testing::Test {
protected:
    // Wires a card by hand with one child object per part, so each part can be shown or hidden
    // without affecting the others.
    ShopItemTest() {
        GameObject* root = h.engine->CreateGameObject("Card");
        card = root->AddComponent<ShopItem>();
        auto part = [&](const char* name) { return h.engine->CreateGameObject(name, root); };
        GameObject* button = part("BTN_UNLOCK");
        // The button needs an Image, because the card's normal and advert looks are told apart by
        // the colours on it.
        button->AddComponent<platform::Image>();
        card->BTN_UNLOCK = button->AddComponent<platform::Button>();
        card->LBL_PRICE = part("LBL_PRICE")->AddComponent<platform::Text>();
        card->VIEWADS = part("VIEWADS")->AddComponent<platform::Text>();
        card->IMG_ZENIE = part("IMG_ZENIE");
        card->IMG_DIAMOND = part("IMG_DIAMOND");
        card->OBJ_UNLOCKED = part("OBJ_UNLOCKED");
        card->OBJ_GOTOSTORE = part("OBJ_GOTOSTORE");
        // Two different top colours, so ButtonTop can tell which look is on.
        card->NormalSprite.top = Color::Hex(0x112233);
        card->AdsSprite.top = Color::Hex(0x445566);
    }
    Color ButtonTop() const { return card->BTN_UNLOCK->gameObject().GetComponent<platform::Image>()->gradientTop; }

    ShopHarness h;
    // Owned by its game object in the harness's engine, so it is valid as long as `h` is.
    ShopItem* card = nullptr;
};

TEST_F(ShopItemTest, PriceShowsByCurrency) {
    struct Case {
        CurrencyType type;
        bool zeniIcon;
        bool diamondIcon;
        const char* price;  ///< null: hidden
        const char* adverts;
        bool advertLook;
    };
    // ADS shows only the total needed, while DIRECT_ADS also shows the 4 already watched.
    // NOEL_GIFT keeps the price but has no currency icon.
    const Case cases[] = {
        {CurrencyType::ZENIE, true, false, "x550", nullptr, false},
        {CurrencyType::DIAMOND, false, true, "x550", nullptr, false},
        {CurrencyType::ADS, false, false, nullptr, "View total 550 Ads\nto unlock", true},
        {CurrencyType::DIRECT_ADS, false, false, nullptr, "View 4/550 Ads\nto unlock", true},
        {CurrencyType::NOEL_GIFT, false, false, "x550", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(CurrencyTypeName(c.type)));
        // The same card goes through all the cases in turn, so each call also has to undo what the
        // one before it showed or hid.
        card->SetPrice(c.type, 550, 4);
        EXPECT_EQ(card->IMG_ZENIE->activeSelf(), c.zeniIcon);
        EXPECT_EQ(card->IMG_DIAMOND->activeSelf(), c.diamondIcon);
        EXPECT_EQ(card->LBL_PRICE->gameObject().activeSelf(), c.price != nullptr);
        // The text is compared only while the label shows, since a hidden label may still hold the
        // text of an earlier case.
        if (c.price) {
            EXPECT_EQ(card->LBL_PRICE->text, c.price);
        }
        EXPECT_EQ(card->VIEWADS->gameObject().activeSelf(), c.adverts != nullptr);
        if (c.adverts) {
            EXPECT_EQ(card->VIEWADS->text, c.adverts);
        }
        EXPECT_EQ(ButtonTop(), c.advertLook ? card->AdsSprite.top : card->NormalSprite.top);
    }
}

TEST_F(ShopItemTest, OwnedCardShowsOnlyItsMarker) {
    card->SetUnlocked(true);
    EXPECT_TRUE(card->OBJ_UNLOCKED->activeSelf());
    EXPECT_FALSE(card->BTN_UNLOCK->gameObject().activeSelf());
    EXPECT_FALSE(card->OBJ_GOTOSTORE->activeSelf());
    // The marker has to work both ways: clearing it brings back the buy button and the store link.
    card->SetUnlocked(false);
    EXPECT_FALSE(card->OBJ_UNLOCKED->activeSelf());
    EXPECT_TRUE(card->BTN_UNLOCK->gameObject().activeSelf());
    EXPECT_TRUE(card->OBJ_GOTOSTORE->activeSelf());
}

// --- the card's unlock in the fighter shop

struct CardUnlockCase {
    const char* label;
    int fighter;
    int zeni;
    int diamonds;
    // Goes into the record's lifetime total of adverts, not into a single fighter's counter.
    int lifetimeAdverts;
    bool unlocks;
    int zeniAfter;
};

// Holds no harness of its own, because the test builds one that opens on the fighter shop.
class ShopCardUnlockTest : public ::testing::TestWithParam<CardUnlockCase> {};

TEST_P(ShopCardUnlockTest, ChargesTheTablesOwnPrice) {
    const CardUnlockCase& c = GetParam();
    ShopHarness h(ShopHarnessOptions{.first = ViewIndex::ShopView});
    h.Data().AddZeni(c.zeni);
    h.Data().AddDiamond(c.diamonds);
    h.Record().totalAdsWatched = c.lifetimeAdverts;
    ShopView& shop = *h.CurrentAs<ShopView>();
    GameObject* cardObject = h.engine->CreateGameObject("Card", &shop.gameObject());
    auto* card = cardObject->AddComponent<ShopItem>();
    card->fighterIndex = c.fighter;
    // Only the owned marker is wired, and it starts hidden so that a change shows. The unlock has
    // to cope with the card's other parts left unset.
    card->OBJ_UNLOCKED = h.engine->CreateGameObject("Owned", cardObject);
    card->OBJ_UNLOCKED->SetActive(false);
    shop.shopItemList.emplace_back(card);

    // Calls the card's unlock directly, so the price comes from the fighter number alone and no
    // tile has to be selected.
    shop.UnlocFighter(c.fighter);
    EXPECT_EQ(h.IsUnlocked(c.fighter), c.unlocks);
    EXPECT_EQ(card->OBJ_UNLOCKED->activeSelf(), c.unlocks);
    EXPECT_EQ(h.Data().zeni(), c.zeniAfter);
    EXPECT_GE(h.Data().diamond(), 0);
    // TopMessage is empty when no message dialog is up, so a successful unlock must not show a
    // refusal.
    EXPECT_EQ(h.TopMessage(), c.unlocks ? "" : "You don't have enough resources to unlock!!");
}

// Fighter 9 costs 500 zeni, tried exactly and one short. Fighter 18 needs 3 lifetime adverts, and
// 2 are refused. Fighter 36 stays locked and uncharged whatever the player holds: 5000 zeni, 500
// diamonds and 99 adverts don't buy it.
INSTANTIATE_TEST_SUITE_P(
    ShopCardUnlock, ShopCardUnlockTest,
    ::testing::Values(CardUnlockCase{"ZeniCovered", 9, 500, 0, 0, true, 0},
                      CardUnlockCase{"ZeniShort", 9, 499, 0, 0, false, 499},
                      CardUnlockCase{"AdvertsReached", 18, 0, 0, 3, true, 0},
                      CardUnlockCase{"AdvertsShort", 18, 0, 0, 2, false, 0},
                      CardUnlockCase{"SeasonalGiftIsNotSold", 36, 5000, 500, 99, false, 5000}),
    [](const ::testing::TestParamInfo<CardUnlockCase>& info) { return std::string(info.param.label); });

TEST(ShopCardUnlock, OwnedFighterIsNotChargedAgain) {
    ShopHarness h(ShopHarnessOptions{.first = ViewIndex::ShopView});
    h.Data().AddZeni(1000);
    ShopView& shop = *h.CurrentAs<ShopView>();
    shop.UnlocFighter(9);
    // The first call takes 500 of the 1000. A second charge would leave 0 and a second entry in
    // the unlock list.
    shop.UnlocFighter(9);
    EXPECT_EQ(h.Data().zeni(), 500);
    EXPECT_EQ(h.UnlockEntries(9), 1);
}

// --- the small shop switch

TEST(ShopSwitch, OpenShopShowsItsElementAndTheFirstTakesTheSlot) {
    ShopHarness h;
    GameObject* holder = h.engine->CreateGameObject("Holder");
    auto* first = holder->AddComponent<Shop>();
    auto* second = h.engine->CreateGameObject("Other")->AddComponent<Shop>();
    // The slot is filled as soon as the component is added, before any frame runs, and the later
    // shop doesn't take it over.
    EXPECT_EQ(Shop::sh->Get(), first);
    first->btnShop = h.engine->CreateGameObject("Store");
    first->btnShop->SetActive(false);
    h.Hush();
    first->OpenShop();
    EXPECT_TRUE(first->btnShop->activeSelf());
    EXPECT_TRUE(h.Playing(MenuSoundIndex::CLICK));
    second->OpenShop();  // nothing to show: only the click
}

// --- the new-fighter card

TEST(ShopUnlockFighterView, ShowsTheOpponentAndGoesOnToTheSingleChoice) {
    ShopHarness h;
    // Has to be set before Setup, which takes the fighter to show from the match's opponent.
    h.Game().npc = 21;
    GameObject* object = BuildUnlockFighterView(*h.engine);
    object->transform().SetParent(&h.views->transform(), false);
    auto* view = object->GetComponent<UnlockFighterView>();
    view->Setup(nullptr);
    EXPECT_TRUE(view->PreWalkIn());
    EXPECT_EQ(ShopHarness::TextOf(view->newFighterName), ShopHarness::Fighter(21).name);
    // No full pictures in this scene: the menu portrait stands in.
    EXPECT_EQ(view->newFighterImage->sprite.name(), CharacterItem::kAvatarFolder + ShopHarness::Fighter(21).image);

    // A 4 by 4 picture in opaque white, four bytes per pixel. Its content doesn't matter, as only
    // the sprite's name is checked.
    platform::SpriteDefinition picture;
    picture.width = 4;
    picture.height = 4;
    picture.paint = [](int w, int hgt) { return std::vector<std::uint8_t>(static_cast<std::size_t>(w * hgt * 4), 255); };
    h.engine->Sprites().Register(UnlockFighterView::kIntroFolder + ShopHarness::Fighter(21).image, picture);
    // A second Setup looks the picture up again. Now that one is registered under the intro
    // folder, it has to win over the portrait.
    view->Setup(nullptr);
    EXPECT_EQ(view->newFighterImage->sprite.name(), UnlockFighterView::kIntroFolder + ShopHarness::Fighter(21).image);

    // The card was put under the view manager by hand and isn't its current view, so the tap names
    // the object instead of going through Tap.
    ASSERT_TRUE(h.TapOn(*object, "OkButton"));
    h.Settle();
    EXPECT_EQ(h.CurrentIndex(), ViewIndex::ArcadeView);
}

TEST(ShopUnlockFighterView, MissingOpponentIsLoggedAndShowsNone) {
    ShopHarness h;
    testing_support::LogCapture log;
    // No roster entry has this number. The card has to come up with no picture and no name, and an
    // error has to be logged.
    h.Game().npc = 400;
    auto* view = BuildUnlockFighterView(*h.engine)->GetComponent<UnlockFighterView>();
    view->Setup(nullptr);
    EXPECT_TRUE(view->newFighterImage->sprite.IsEmpty());
    EXPECT_EQ(ShopHarness::TextOf(view->newFighterName), "");
    EXPECT_GT(log.Count(platform::LogLevel::Error), 0);
}

// --- the diamond result dialog

TEST(ShopReceivedDialog, DiamondDialogShowsTheAmountAndClosesWithOk) {
    ShopHarness h;
    auto params = std::make_shared<BuyDiamondDialogParams>();
    params->diamond = 50;
    DialogManager::Show(DialogIndex::BuyDiamondDialog, params);
    auto* dialog = h.TopDialogAs<BuyDiamondDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ShopHarness::TextOf(dialog->LBL_DIAMOND), "x50");
    ASSERT_TRUE(h.TapDialog("OkButton"));
    EXPECT_TRUE(h.DialogNames().empty());

    // Starts only now, so the error counted below comes from showing the dialog without parameters
    // and not from the first show.
    testing_support::LogCapture log;
    // With no parameters the dialog still opens and shows an amount of 0.
    DialogManager::Show(DialogIndex::BuyDiamondDialog);
    EXPECT_EQ(ShopHarness::TextOf(h.TopDialogAs<BuyDiamondDialog>()->LBL_DIAMOND), "x0");
    EXPECT_GT(log.Count(platform::LogLevel::Error), 0);
}

}  // namespace
}  // namespace aura
