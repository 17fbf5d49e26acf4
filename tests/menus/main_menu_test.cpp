// The main menu: its set-up, the buttons into every section (tapped through the event system), the
// markers of things to collect, the balance count-up, the artwork placed by the screen's shape, and the
// back key's exit prompt.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "main_harness.hpp"
#include "menus/menu_icon.hpp"
#include "menus/menu_view.hpp"
#include "platform/storage/key_value_store.hpp"
#include "save/save_game_manager.hpp"
#include "support/log_capture.hpp"
#include "ui/exit_game_dialog.hpp"

namespace aura {
namespace {

using menus_testing::HarnessOptions;
using menus_testing::MenuHarness;
using platform::LogLevel;

// Fixture shared by the tests below. Each test starts with the menu settled on screen and its
// dialogs cleared of the daily offer. The menu pointer is looked up once, in the constructor, so a
// test that leaves the menu and comes back should ask the harness for the current view again
// instead of using it.
class MainMenuTest : public ::testing::Test {
protected:
    explicit MainMenuTest(HarnessOptions options = {}) : h(std::move(options)) {
        h.Settle();
        DialogManager::Hide();  // today's reward offer
        menu = h.CurrentAs<MenuView>();
    }
    // Counts over the whole dialog stack and not just its top, so a second prompt hidden under the
    // first is still found. Empty references in the stack are skipped.
    int ExitPrompts() const {
        int count = 0;
        for (const Ref<BaseDialog>& dialog : h.dialogs->dialogStack) {
            count += dialog && dialog->dialogID == DialogIndex::ExitGameDialog ? 1 : 0;
        }
        return count;
    }
    /// The back key held from the next frame for `frames` frames.
    void HoldBack(int frames) {
        // The extra step lets the release frame run as well. With HoldBack(6) and next frame 101,
        // the key goes down at 101 and up at 107, and seven steps cover 101 to 107, so the next
        // call begins a fresh press.
        const std::int64_t first = h.NextFrame();
        h.script.KeyAt(first, platform::Key::Escape, true);
        h.script.KeyAt(first + frames, platform::Key::Escape, false);
        h.Steps(frames + 1);
    }

    MenuHarness h;
    // Null when the view on screen after settling is not a MenuView, which is why some tests
    // assert it first.
    MenuView* menu = nullptr;
};

TEST_F(MainMenuTest, SetUpShowsTitleBalanceAndTakesTheStaticSlot) {
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->txt_bar->text, "MENU");
    // Txt_Bar and txt_bar are two separate labels that differ only in case; this one holds a
    // single space, not an empty string.
    EXPECT_EQ(menu->Txt_Bar->text, " ");
    EXPECT_EQ(menu->zenie->text, std::to_string(DataManager::I()->zeni()));
    EXPECT_EQ(MenuView::menuView->Get(), menu);
    EXPECT_EQ(GameManager::I()->gameMode, GameMode::VERSUS);
    EXPECT_TRUE(h.MusicSource().IsPlaying());
}

TEST_F(MainMenuTest, EveryShowingPutsTheMatchFlowBackOnVersus) {
    // Stands for a mode left over from an earlier match. Going through the empty view makes the
    // menu be shown anew, which is what must reset the mode.
    GameManager::I()->gameMode = GameMode::SURVIVAL;
    ViewManager::SwitchView(ViewIndex::EmptyView);
    h.Settle();
    ViewManager::SwitchView(ViewIndex::MenuView);
    h.Settle();
    EXPECT_EQ(GameManager::I()->gameMode, GameMode::VERSUS);
}

// --- the back key

TEST_F(MainMenuTest, HoldingTheBackKeyOpensOneExitPromptPerPress) {
    HoldBack(6);
    EXPECT_EQ(ExitPrompts(), 1) << "a held key is one press";
    ASSERT_NE(h.TopDialogAs<ExitGameDialog>(), nullptr);

    HoldBack(1);
    EXPECT_EQ(ExitPrompts(), 1) << "a press while the prompt is up does not stack another";

    EXPECT_TRUE(h.TapDialog("CancelButton"));
    EXPECT_EQ(ExitPrompts(), 0);
    HoldBack(2);
    EXPECT_EQ(ExitPrompts(), 1) << "the next press opens it again";
}

TEST_F(MainMenuTest, TheBackKeyPromptsOnlyWhileTheMenuIsOnScreen) {
    // The tap only begins the switch, so the back press that follows falls while the menu is still
    // the current view but on its way out.
    ASSERT_TRUE(h.Tap("StartButton"));
    HoldBack(1);  // while the menu walks out under the cover
    h.Settle();
    ASSERT_EQ(h.CurrentIndex(), ViewIndex::SelectModeView);
    HoldBack(1);
    EXPECT_EQ(ExitPrompts(), 0);
}

// --- buttons into the sections

struct SectionCase {
    const char* button;
    ViewIndex opens;
};

class MainMenuSectionTest : public MainMenuTest, public ::testing::WithParamInterface<SectionCase> {
protected:
    MainMenuSectionTest()
        : MainMenuTest(HarnessOptions{.standIns = {ViewIndex::ShopView, ViewIndex::CasinoView, ViewIndex::IAPShopView}}) {}
};

TEST_P(MainMenuSectionTest, EachButtonClicksCoversAndSwitches) {
    const SectionCase& c = GetParam();
    // Silences sounds left from set-up, so a click heard after the tap can only come from the tap.
    h.Hush();
    ASSERT_TRUE(h.Tap(c.button));
    EXPECT_TRUE(h.Playing(MenuSoundIndex::CLICK));
    EXPECT_EQ(h.CurrentIndex(), ViewIndex::MenuView) << "the switch waits for the cover";
    EXPECT_TRUE(GlobalGUI::I()->loadUIView->gameObject().activeSelf());
    h.Settle();
    EXPECT_EQ(h.CurrentIndex(), c.opens);
    EXPECT_EQ(h.views->stackView->back(), ViewIndex::MenuView);
}

// The button name doubles as the test name, so it must be unique and alphanumeric. The view need
// not be unique: IAPButton and ExchangeButton both open IAPShopView.
INSTANTIATE_TEST_SUITE_P(Buttons, MainMenuSectionTest,
                         ::testing::Values(SectionCase{"StartButton", ViewIndex::SelectModeView},
                                           SectionCase{"HowToPlayButton", ViewIndex::TutorialView},
                                           SectionCase{"ShopButton", ViewIndex::ShopView},
                                           SectionCase{"CasinoButton", ViewIndex::CasinoView},
                                           SectionCase{"IAPButton", ViewIndex::IAPShopView},
                                           SectionCase{"ExchangeButton", ViewIndex::IAPShopView}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(MainMenuSectionTest, TheShopIsToldTheLastFighterRightAfterTheSwitch) {
    DataManager::I()->saveData->lastHeroChoose = 7;
    std::vector<int> told;
    MenuView::economyHooks->shopOpened = [&told](int hero) { told.push_back(hero); };
    ASSERT_TRUE(h.Tap("ShopButton"));
    h.Settle();
    EXPECT_EQ(told, std::vector<int>{7});
}

TEST_F(MainMenuTest, AScreenThisSceneLacksIsRefusedWithoutCoverOrSwitch) {
    testing_support::LogCapture log;
    ASSERT_TRUE(h.Tap("CasinoButton"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "There is no CasinoView screen"));
    EXPECT_FALSE(GlobalGUI::I()->loadUIView->gameObject().activeSelf());
    h.Settle();
    EXPECT_EQ(h.CurrentIndex(), ViewIndex::MenuView);
    ASSERT_TRUE(h.Tap("StartButton")) << "the menu still answers";
    h.Settle();
    EXPECT_EQ(h.CurrentIndex(), ViewIndex::SelectModeView);
}

TEST_F(MainMenuTest, TheSettingsButtonOpensTheSettingsDialogOverTheMenu) {
    ASSERT_TRUE(h.Tap("SettingButton"));
    ASSERT_NE(h.TopDialog(), nullptr);
    EXPECT_EQ(h.TopDialog()->dialogID, DialogIndex::OnSetting);
    EXPECT_EQ(h.CurrentIndex(), ViewIndex::MenuView);
}

// --- the dialog buttons and their markers

TEST_F(MainMenuTest, TheTaskButtonOpensThePanelHidesItsMarkerAndRefreshesThePanel) {
    h.engine->Storage().SetInt("QUESTS_2", MenuView::kQuestComplete);
    menu->SetQuest();
    // Asserted first so that the later check proves the tap hid the marker, not that it was never
    // shown. The test itself leaves the stored counter complete.
    ASSERT_TRUE(menu->OBJ_DAILY_TASK_NOTE->activeSelf());
    int refreshed = 0;
    MenuView::economyHooks->refreshDailyTasks = [&refreshed] { ++refreshed; };
    ASSERT_TRUE(h.Tap("DailyTaskButton"));
    EXPECT_EQ(h.Shown(DialogIndex::Quests), 1);
    EXPECT_FALSE(menu->OBJ_DAILY_TASK_NOTE->activeSelf());
    EXPECT_EQ(refreshed, 1);
}

// The hook runs the economy's code, so the menu has to catch what it throws: the dialog still
// opens and the message ends up as a warning.
TEST_F(MainMenuTest, APanelThatCannotRefreshYetIsNoFaultOfTheMenu) {
    MenuView::economyHooks->refreshDailyTasks = [] { throw std::runtime_error("panel not started"); };
    testing_support::LogCapture log;
    ASSERT_TRUE(h.Tap("DailyTaskButton"));
    EXPECT_EQ(h.Shown(DialogIndex::Quests), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "panel not started"));
}

TEST_F(MainMenuTest, TheAchievementButtonOpensItsDialogWithoutAClick) {
    h.Hush();
    ASSERT_TRUE(h.Tap("AchievementButton"));
    EXPECT_EQ(h.Shown(DialogIndex::AchievementDialog), 1);
    EXPECT_FALSE(h.Playing(MenuSoundIndex::CLICK));
}

struct QuestMarkerCase {
    int counter;
    bool shown;
};

class MainMenuQuestMarkerTest : public MainMenuTest, public ::testing::WithParamInterface<QuestMarkerCase> {};

// The cases on either side of five show that the test is equality, not a threshold: a counter of 6
// shows no marker.
TEST_P(MainMenuQuestMarkerTest, OnlyACounterAtExactlyFiveMarksTheTaskButton) {
    h.engine->Storage().SetInt("QUESTS_6", GetParam().counter);
    menu->SetQuest();
    EXPECT_EQ(menu->OBJ_DAILY_TASK_NOTE->activeSelf(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Counters, MainMenuQuestMarkerTest,
                         ::testing::Values(QuestMarkerCase{4, false}, QuestMarkerCase{5, true},
                                           QuestMarkerCase{6, false}));

TEST_F(MainMenuTest, TheLuckySpinMarkerWaitsForTheFullCoolDownAndIsNotUpdatedOnScreen) {
    GameSaveData& record = *DataManager::I()->saveData;
    // One second short of the 900 second cool-down. The five seconds added below take it past the
    // limit, yet the marker stays off until CheckCasino is called again. The last part sets
    // exactly 900, showing that the limit itself counts as ready.
    record.lastFreeCasino = DateTimeHelper::GetTimeNow().AddSeconds(-899);
    menu->CheckCasino();
    EXPECT_FALSE(menu->OBJ_CASINO_NOTE->activeSelf());
    h.Clock().AdvanceSeconds(5);
    h.Steps(3);
    EXPECT_FALSE(menu->OBJ_CASINO_NOTE->activeSelf()) << "checked at set-up only";
    record.lastFreeCasino = DateTimeHelper::GetTimeNow().AddSeconds(-900);
    menu->CheckCasino();
    EXPECT_TRUE(menu->OBJ_CASINO_NOTE->activeSelf());
}

// --- the balance

TEST_F(MainMenuTest, TheCountUpClimbsByTenEachStepAndEndsOnTheBalance) {
    DataManager* data = DataManager::I();
    // Adding the difference brings the balance to 120 whatever the save record started with.
    data->AddZeni(120 - data->zeni());
    menu->update_coin(95);
    // The first step is taken inside update_coin itself, so 105 is already on the label here. Then
    // comes 115, and the next step would reach 125 but stops at the balance, 120. Only changes are
    // recorded, so frames without a step do not matter.
    std::vector<std::string> shown{menu->zenie->text};
    for (int i = 0; i < 4; ++i) {
        h.Steps(1);
        if (shown.back() != menu->zenie->text) shown.push_back(menu->zenie->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"105", "115", "120"}));
}

TEST_F(MainMenuTest, ANewCountUpReplacesOneStillRunning) {
    DataManager* data = DataManager::I();
    data->AddZeni(1000 - data->zeni());
    // From 0 this count needs 100 steps of ten to reach 1000, while the one from 900 needs ten. If
    // the first kept running, it would write its own lower figures into the same label.
    menu->update_coin(0);
    menu->update_coin(900);
    h.Steps(30);
    EXPECT_EQ(menu->zenie->text, "1000");
}

TEST_F(MainMenuTest, TheBalanceIsTypedInAfterAReward) {
    DataManager::I()->AddZeni(500);
    menu->updatecointxt();
    h.Steps(30);
    EXPECT_EQ(menu->zenie->text, std::to_string(DataManager::I()->zeni()));
}

// --- set-up order with the seasonal gift

/// A save block that notes when its text is handed over.
class GiftBlock : public ISaveData {
public:
    // The log is borrowed, not owned, and must outlive the block.
    explicit GiftBlock(std::vector<std::string>* log) : log_(log) {}
    nlohmann::ordered_json GetData() override { return nlohmann::ordered_json::object(); }
    void SetData(const std::string&) override { log_->push_back("load"); }
    // The manager is given a raw pointer to this block, so whoever registers it must unregister it
    // before it is destroyed.
    void RegisterSaveData() override { SaveGameManager::I().RegisterOptionalData("gift", this); }

private:
    std::vector<std::string>* log_;
};

TEST_F(MainMenuTest, TheSeasonalGiftRegistersBeforeTheSaveFilesLoadAndStartsAfter) {
    std::vector<std::string> order;
    GiftBlock gift(&order);
    MenuView::economyHooks->registerGiftSaveData = [&] {
        order.push_back("register");
        gift.RegisterSaveData();
    };
    MenuView::economyHooks->initGift = [&order] { order.push_back("init"); };
    // The fixture has already set the menu up once without these hooks, so Setup is run again by
    // hand. A block registered after the load would miss its saved text. The exact list also shows
    // that each stage happens once.
    menu->Setup(nullptr);
    // Must come before the block goes out of scope, as the manager outlives this test body.
    SaveGameManager::I().Unregister(&gift);
    EXPECT_EQ(order, (std::vector<std::string>{"register", "load", "init"}));
}

// --- artwork placed by the screen's shape

struct AspectCase {
    int width;
    float x;
};

class MainMenuAspectTest : public MainMenuTest, public ::testing::WithParamInterface<AspectCase> {
protected:
    // GetParam can be used this early because the framework sets the parameter before it builds
    // the fixture.
    MainMenuAspectTest() : MainMenuTest(HarnessOptions{.width = GetParam().width, .standIns = {}}) {}
};

TEST_P(MainMenuAspectTest, TheEmblemStandsFurtherInOnWiderScreens) {
    ASSERT_NE(menu, nullptr);
    const MenuIcon* icon = menu->gameObject().FindDeep("Emblem")->GetComponent<MenuIcon>();
    ASSERT_NE(icon, nullptr);
    EXPECT_NEAR(icon->transform().localPosition.x, GetParam().x, 0.01f);
}

// The harness height is fixed at 720, so only the width changes the shape. The expected x is the
// aspect ratio times 125: about 222.2 at 1280 wide and 270.8 at 1560.
INSTANTIATE_TEST_SUITE_P(Screens, MainMenuAspectTest,
                         ::testing::Values(AspectCase{1280, 1280.0f / 720.0f * 125.0f},
                                           AspectCase{1560, 1560.0f / 720.0f * 125.0f}));

}  // namespace
}  // namespace aura
