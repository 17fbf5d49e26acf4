// The fighter tiles: which badges a locked fighter wears, the unlock calls, the highlight, the list made
// from the roster, and the portraits painted from the fighters' rigs.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "menus/character_item_prefab.hpp"
#include "menus/fighter_avatar.hpp"
#include "platform/anim/rig_data.hpp"
#include "platform/resource/resources.hpp"
#include "platform/ui/sprite_library.hpp"
#include "platform/ui/sprite_texture.hpp"
#include "select_harness.hpp"
#include "support/log_capture.hpp"
#include "support/test_engine.hpp"

namespace aura {
namespace {

using select_testing::SelectHarness;

// --- badges on the selection screen, from a new player's record (fighters 0 to 3 unlocked)

struct BadgeCase {
    // Index into the fighter roster, which is also the tile's position in the list.
    int fighter;
    bool locked;
    // Chooses between two exclusive badges, and counts only while the fighter is locked: true
    // expects Coin, false expects Price.
    bool coin;
    // Compared without regard to locked, so a row for an unlocked fighter has to say false here.
    bool trial;
    std::string value;  ///< what the badge that shows says
};

class SelectBadgeTest : public ::testing::TestWithParam<BadgeCase> {};

TEST_P(SelectBadgeTest, ALockedFighterWearsTheBadgeOfItsIndexSet) {
    const BadgeCase& c = GetParam();
    SelectHarness h;
    ArcadeView& view = h.OpenArcade();
    ASSERT_EQ(view.fighterList.size(), ConfigDataManager::configFighter->records.size());
    const CharacterItem& tile = SelectHarness::Tile(view, c.fighter);

    EXPECT_EQ(SelectHarness::Shown(tile.Lock_item), c.locked);
    // Fighter 4's row is locked with coin set, so Coin shows, Price stays hidden and coinValue
    // reads "550". Fighter 20's row has coin unset, so the two swap and the text is read from
    // priceValue.
    EXPECT_EQ(SelectHarness::Shown(tile.Coin), c.locked && c.coin);
    EXPECT_EQ(SelectHarness::Shown(tile.Price), c.locked && !c.coin);
    EXPECT_EQ(SelectHarness::Shown(tile.Trial), c.trial);
    EXPECT_FALSE(SelectHarness::Shown(tile.Ruby));
    EXPECT_FALSE(SelectHarness::Shown(tile.Ads));
    if (c.locked) {
        EXPECT_EQ(SelectHarness::Name(c.coin ? tile.coinValue : tile.priceValue), c.value);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Roster, SelectBadgeTest,
    ::testing::Values(BadgeCase{0, false, false, false, ""}, BadgeCase{3, false, false, false, ""},
                      BadgeCase{4, true, true, true, "550"}, BadgeCase{12, true, true, true, "100"},
                      BadgeCase{17, true, true, true, "100"}, BadgeCase{18, true, false, true, "\u25B6 3"},
                      BadgeCase{19, true, true, true, "100"}, BadgeCase{20, true, false, false, "\u25B6 6"},
                      BadgeCase{22, true, true, false, "1700"}, BadgeCase{25, true, false, false, "\u25B6 30"},
                      BadgeCase{30, true, false, false, "\u25B6 20"}, BadgeCase{34, true, true, false, "1700"},
                      BadgeCase{36, true, false, false, "GIFT"}),
    [](const ::testing::TestParamInfo<BadgeCase>& info) { return "Fighter" + std::to_string(info.param.fighter); });

TEST(SelectTiles, UnlockedFightersLoseEveryBadgeWhenTheListIsRedrawn) {
    SelectHarness h;
    ArcadeView& view = h.OpenArcade();
    const CharacterItem& tile = SelectHarness::Tile(view, 12);
    ASSERT_TRUE(SelectHarness::Shown(tile.Lock_item));
    // Unlocks are recorded by fighter name, not by index. The record is edited directly, so
    // CheckUnlockData has to be called for the tile to follow; the same tile reference is read
    // afterwards, which means the redraw must update tiles in place.
    h.Record().unlockCharacter->push_back(SelectHarness::Fighter(12).name);
    view.CheckUnlockData();
    EXPECT_FALSE(SelectHarness::Shown(tile.Lock_item));
    EXPECT_FALSE(SelectHarness::Shown(tile.Coin));
    EXPECT_FALSE(SelectHarness::Shown(tile.Trial));
}

// --- one tile on its own

class SelectTileTest : public ::testing::Test {
protected:
    // The engine is ready here because member initialisers run before the constructor body. The
    // configuration is loaded before the tile is built, as ShowData later depends on the roster's
    // prices.
    SelectTileTest() {
        ConfigDataManager::I()->Init(nullptr);
        tile = BuildCharacterItem(*engine)->GetComponent<CharacterItem>();
    }
    // Gives a known starting point: any badge found hidden afterwards was hidden by the call under
    // test.
    void ShowEveryBadge() {
        for (const Ref<GameObject>* badge : Badges()) (*badge)->SetActive(true);
    }
    // Hands out the addresses of the tile's own members, so a test can tell badges apart by
    // identity. A badge missing from this list is skipped by each test that loops over it.
    std::vector<const Ref<GameObject>*> Badges() const {
        return {&tile->Ruby, &tile->Coin, &tile->Price, &tile->Ads, &tile->Trial, &tile->Lock_item};
    }

    // Declared before the engine so that it is built first and destroyed last, which lets it
    // capture messages from the engine's whole life.
    testing_support::LogCapture log;
    std::unique_ptr<Engine> engine = testing_support::MakeHeadlessEngine();
    // Not owned by the fixture; it points at the component on the object built in the constructor.
    CharacterItem* tile = nullptr;
};

TEST_F(SelectTileTest, ANewTileWearsNoBadgeAndTheNormalLook) {
    for (const Ref<GameObject>* badge : Badges()) EXPECT_FALSE(SelectHarness::Shown(*badge));
    EXPECT_EQ(tile->IMG_BG->gradientTop, tile->SPR_NORMAL.top);
    EXPECT_EQ(tile->BTN_CHOOSE->onClick.ListenerCount(), 0);
}

TEST_F(SelectTileTest, EachUnlockCallHidesItsOwnPriceBadgeAndTheLock) {
    struct Case {
        const char* name;
        std::function<void(CharacterItem&)> unlock;
        // Returns a reference rather than a copy, because the loop below compares its address with
        // those from Badges().
        std::function<const Ref<GameObject>&(const CharacterItem&)> badge;
    };
    const Case cases[] = {
        {"zenie", [](CharacterItem& t) { t.unlockzenie(); }, [](const CharacterItem& t) -> const auto& {return t.Coin;
}
}  // namespace
, {"demond", [](CharacterItem& t) { t.unlockdemond(); }, [](const CharacterItem& t) -> const auto& {return t.Ruby;
}  // namespace aura
}
, {"ads", [](CharacterItem& t) { t.unlockads(); }, [](const CharacterItem& t) -> const auto& {return t.Ads;
}
}
, {"price", [](CharacterItem& t) { t.unlockprice(); }, [](const CharacterItem& t) -> const auto& {return t.Price;
}
}
,
}
;
for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Repeated for each case, otherwise badges hidden by the previous unlock call would still be
    // hidden and the check would prove nothing.
    ShowEveryBadge();
    c.unlock(*tile);
    for (const Ref<GameObject>* badge : Badges()) {
        // Exactly two of the six badges may go. For unlockzenie these are Coin and Lock_item,
        // while Ruby, Price, Ads and Trial must remain shown.
        const bool hidden = badge == &c.badge(*tile) || badge == &tile->Lock_item;
        EXPECT_EQ(SelectHarness::Shown(*badge), !hidden);
    }
}
ShowEveryBadge();
tile->unlockitem();
for (const Ref<GameObject>* badge : Badges()) EXPECT_FALSE(SelectHarness::Shown(*badge));
}

TEST_F(SelectTileTest, OnlyFightersBelowTwentyShowTheTrialBadge) {
    // The limit is tested from both sides: 20 leaves the badge of a fresh tile hidden, and 19 is
    // the highest index that shows it.
    tile->trial_show(20);
    EXPECT_FALSE(SelectHarness::Shown(tile->Trial));
    tile->trial_show(19);
    EXPECT_TRUE(SelectHarness::Shown(tile->Trial));
    tile->trial_hide();
    EXPECT_FALSE(SelectHarness::Shown(tile->Trial));
}

TEST_F(SelectTileTest, TheHighlightSwapsTheBackgroundLook) {
    tile->SetChoosed(true);
    EXPECT_EQ(tile->IMG_BG->gradientTop, tile->SPR_ACTIVE.top);
    EXPECT_EQ(tile->IMG_BG->borderWidth, tile->SPR_ACTIVE.borderWidth);
    tile->SetChoosed(false);
    EXPECT_EQ(tile->IMG_BG->gradientTop, tile->SPR_NORMAL.top);
    EXPECT_EQ(tile->IMG_BG->borderWidth, tile->SPR_NORMAL.borderWidth);
}

TEST_F(SelectTileTest, ShowDataPutsThePortraitOnWithItsAspectKept) {
    // Starting from the grayscale material lets the null check below show that ShowData takes it
    // off, even for a fighter it draws as locked.
    tile->IMG_AVATAR->material = GlobalGUI::I()->GrayscaleMaterial;
    tile->ShowData("Sefa", false, 1);
    EXPECT_EQ(tile->IMG_AVATAR->sprite.name(), "UI/MenuAvatar/Sefa");
    EXPECT_FALSE(tile->IMG_AVATAR->sprite.IsEmpty());
    EXPECT_TRUE(tile->IMG_AVATAR->preserveAspect);
    EXPECT_EQ(tile->IMG_AVATAR->material, nullptr);
    EXPECT_TRUE(SelectHarness::Shown(tile->Lock_item));
    EXPECT_TRUE(SelectHarness::Shown(tile->Price)) << "fighter 1 is not on the zeni price list";
    EXPECT_EQ(tile->priceValue->text, "FREE");
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
}

// --- the list made from the roster

TEST(SelectTiles, TheListStopsAtTheFirstFighterStillToCome) {
    testing_support::LogCapture log;
    SelectHarness h;
    // Works on a copy so the loaded roster object is not edited in place. It is set before the
    // screen opens, because the tiles are made from whichever roster is current then.
    auto roster = std::make_shared<ConfigFighter>(*ConfigDataManager::configFighter);
    roster->records.resize(4);
    roster->records[2].price_type = CurrencyType::COMMING_SOON;
    ConfigDataManager::configFighter.Set(roster);

    ArcadeView& view = h.OpenArcade();
    EXPECT_EQ(view.fighterList.size(), 2u) << "tile positions are fighter indices";
    // Fighter 2 ends the list, so only 0 and 1 get tiles. Fighter 3 carries no such mark yet is
    // left out too, since a tile after a gap would no longer sit at its fighter's index; the error
    // names it.
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, roster->records[3].name));
}

// --- portraits

TEST(SelectAvatars, EveryFighterGetsAPortraitAndOneRegisteredFirstIsKept) {
    testing_support::LogCapture log;
    auto engine = testing_support::MakeHeadlessEngine();
    ConfigDataManager::I()->Init(nullptr);
    platform::SpriteDefinition own;
    own.width = 7;
    own.height = 7;
    // Four bytes per pixel, all 255, so this 7 by 7 sprite is 196 bytes of opaque white. Its size
    // is what later tells it apart from a generated portrait.
    own.paint = [](int w, int h) { return std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), 255); };
    engine->Sprites().Register("UI/MenuAvatar/Ardan", own);

    // Must come after the sprite above is registered: the test is about RegisterRoster leaving an
    // existing name alone while filling in the others.
    FighterAvatar::RegisterRoster(*engine);
    for (const ConfigFighterRecord& record : ConfigDataManager::configFighter->records) {
        EXPECT_TRUE(engine->Sprites().Has("UI/MenuAvatar/" + record.image)) << record.name;
    }
    EXPECT_EQ(engine->Sprites().Get("UI/MenuAvatar/Ardan").pixelSize(), Vec2(7, 7));
    EXPECT_EQ(engine->Sprites().Get("UI/MenuAvatar/Sefa").pixelSize(),
              Vec2(FighterAvatar::kPixels, FighterAvatar::kPixels));
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
}

TEST(SelectAvatars, APortraitIsTheFigureFramedOnItsHeadInItsOwnSkin) {
    auto engine = testing_support::MakeHeadlessEngine();
    auto rig = platform::RigData::Load(engine->Assets().AssetRoot() / "Rigs" / "fighter.json");
    ASSERT_TRUE(rig);
    constexpr int kSize = 64;
    const std::vector<std::uint8_t> ardan = FighterAvatar::Paint(rig, "Ardan_1", kSize, kSize);
    const std::vector<std::uint8_t> sefa = FighterAvatar::Paint(rig, "Sefa_1", kSize, kSize);
    ASSERT_EQ(ardan.size(), static_cast<std::size_t>(kSize * kSize * 4));
    // Pixels are stored row by row in four bytes with alpha last. For the face at x = 32, y = 21
    // that is (21 * 64 + 32) * 4 + 3 = 5507.
    const auto alpha = [&](const std::vector<std::uint8_t>& pixels, int x, int y) {
        return pixels[static_cast<std::size_t>((y * kSize + x) * 4 + 3)];
    };
    EXPECT_EQ(alpha(ardan, 0, 0), 0) << "the corners are clear";
    EXPECT_EQ(alpha(ardan, kSize - 1, 0), 0);
    EXPECT_EQ(alpha(ardan, kSize / 2, kSize / 3), 255) << "the face fills the middle";
    // Rig and size are the same for both calls, so a difference can only come from the skin name.
    EXPECT_NE(ardan, sefa) << "each fighter wears its own palette";
    // Without a rig the buffer keeps its full size of 64 * 64 * 4 = 16384 bytes, all transparent,
    // so callers need no special case for its length.
    EXPECT_EQ(FighterAvatar::Paint(nullptr, "Ardan_1", kSize, kSize),
              std::vector<std::uint8_t>(static_cast<std::size_t>(kSize * kSize * 4), 0));
}

TEST(SelectAvatars, TheBodyComesFromTheFirstLevelsCombatData) {
    testing_support::LogCapture log;
    auto engine = testing_support::MakeHeadlessEngine();
    ConfigDataManager::I()->Init(nullptr);
    // This is the record that proves the combat data is read, because "fighter" is also the answer
    // for a record whose level data cannot be found.
    EXPECT_EQ(FighterAvatar::BodyOf(*engine, ConfigDataManager::configFighter->records.at(2)), "brute");
    EXPECT_EQ(FighterAvatar::BodyOf(*engine, ConfigDataManager::configFighter->records.at(0)), "fighter");
    ConfigFighterRecord unknown;
    unknown.level_data = "Nobody_1";
    EXPECT_EQ(FighterAvatar::BodyOf(*engine, unknown), "fighter");
    unknown.level_data = "";
    EXPECT_EQ(FighterAvatar::BodyOf(*engine, unknown), "fighter");
}

}  // namespace
}  // namespace aura
