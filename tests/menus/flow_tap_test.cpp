// A player's road from the first start to a fight, tapped through the real menu screens headless: the main
// menu offers the first daily reward, the mode select leads each of the four modes to its fighter choice or
// to the story map, and from there the fight button opens the pre-fight screen.
//
// The economy's booster offer sits between the fighter choice and the fight; it lives above the menus, so a
// stand-in plays its part: its go button closes it and starts the fight, as the real one does.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/battle_screens.hpp"
#include "battle/prepare_fight_view.hpp"
#include "main_harness.hpp"
#include "menus/menu_view.hpp"
#include "menus/select_mode_view.hpp"
#include "menus/select_screens.hpp"
#include "menus/story_controller.hpp"
#include "menus/story_list.hpp"
#include "menus/story_screens.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"

namespace aura {
namespace {

using menus_testing::MenuHarness;

class StandInBoosterOffer : public BaseDialog {
public:
    void OnGo() {
        DialogManager::Hide();
        GameManager::I()->OnPlay();
    }
};

platform::PrefabFactory StandInBoosterOfferPrefab() {
    return [](Engine& engine) {
        platform::RectTransform* root = UiNode(engine, "BoosterDialog", nullptr);
        root->StretchToParent();
        platform::RectTransform* go = UiNodeAt(engine, "GoButton", &root->gameObject(), platform::Alignment::Center,
                                               {0, 0}, {240, 90});
        go->gameObject().AddComponent<platform::Image>();
        auto* button = go->gameObject().AddComponent<platform::Button>();
        auto* dialog = root->gameObject().AddComponent<StandInBoosterOffer>();
        button->onClick.AddListener([self = Ref<StandInBoosterOffer>(dialog)] {
            if (StandInBoosterOffer* live = self.Get()) live->OnGo();
        });
        return &root->gameObject();
    };
}

class FlowTapTest;

struct Road {
    const char* name;
    const char* modeCard;
    GameMode mode;
    /// The screen GO opens; EmptyView for the story map.
    ViewIndex choice;
    /// The taps from that screen to the fight.
    std::function<void(FlowTapTest&)> toFight;
};

class FlowTapTest : public ::testing::TestWithParam<Road> {
public:
    FlowTapTest() {
        RegisterSelectScreens(*h.engine);
        RegisterBattleScreens(*h.engine);
        story = RegisterStoryScreens(*h.engine);
        DialogManager::RegisterDialogPrefab(*h.engine, DialogIndex::BoosterDialog, StandInBoosterOfferPrefab());
    }

    /// A tap that must land on `target` itself, then one frame.
    void TapOn(const GameObject& target) {
        const auto* rect = target.GetComponent<platform::RectTransform>();
        ASSERT_NE(rect, nullptr) << target.name();
        const platform::Graphic* hit = h.engine->Events().Raycast(rect->ScreenRect().Center());
        ASSERT_NE(hit, nullptr) << "a tap on " << target.name() << " lands on nothing";
        ASSERT_TRUE(hit->transform().IsChildOf(target.transform()))
            << "a tap on " << target.name() << " lands on " << hit->gameObject().name();
        h.engine->Events().Tap(rect->ScreenRect().Center());
        h.engine->Step();
    }
    /// A tap on `name` in the view on screen, which must be there to be tapped.
    void TapView(const std::string& name) {
        ASSERT_NE(h.Current(), nullptr);
        const platform::RectTransform* rect = MenuHarness::Find(h.Current()->gameObject(), name);
        ASSERT_NE(rect, nullptr) << name << " is not on " << ViewIndexName(h.CurrentIndex());
        TapOn(rect->gameObject());
    }
    void TapDialog(const std::string& name) {
        ASSERT_NE(h.TopDialog(), nullptr);
        const platform::RectTransform* rect = MenuHarness::Find(h.TopDialog()->gameObject(), name);
        ASSERT_NE(rect, nullptr) << name;
        TapOn(rect->gameObject());
    }

    MenuHarness h;
    StoryController* story = nullptr;
};

void ThroughTheBoosterOffer(FlowTapTest& t) {
    ASSERT_EQ(t.h.TopDialog()->dialogID, DialogIndex::BoosterDialog);
    t.TapDialog("GoButton");
}

const Road kRoads[] = {
    {"Story", "BTN_STORY", GameMode::ARCADE, ViewIndex::EmptyView,
     [](FlowTapTest& t) {
         StoryList* map = t.story->StoryList->GetComponent<StoryList>();
         ASSERT_TRUE(map->gameObject().activeInHierarchy()) << "the story map is up";
         t.TapOn(map->ListLevel.at(0)->gameObject());
         ASSERT_TRUE(map->DialogEnemy->activeInHierarchy()) << "the first level's opponent";
         t.TapOn(MenuHarness::Find(*map->DialogEnemy, "FightButton")->gameObject());
     }},
    {"Survival", "BTN_SURVIVAL", GameMode::SURVIVAL, ViewIndex::ArcadeView,
     [](FlowTapTest& t) {
         t.TapView("BTN_FIGHT");
         ThroughTheBoosterOffer(t);
     }},
    {"Versus", "BTN_VERSUS", GameMode::VERSUS, ViewIndex::VersusView,
     [](FlowTapTest& t) {
         t.TapView("P1DoneBtn");
         t.TapView("P2DoneBtn");
         ThroughTheBoosterOffer(t);
     }},
    {"Training", "BTN_TRAINING", GameMode::TRANING, ViewIndex::VersusView,
     [](FlowTapTest& t) {
         t.TapView("P1DoneBtn");
         t.TapView("P2DoneBtn");
     }},
};

TEST_P(FlowTapTest, FromTheFirstStartToTheFight) {
    const Road& road = GetParam();

    h.Settle();
    ASSERT_EQ(h.CurrentIndex(), ViewIndex::MenuView);
    EXPECT_EQ(h.engine->Storage().GetInt(MenuView::kIndexDailyRewardKey, 99), 0) << "the first daily reward";
    ASSERT_EQ(h.Shown(DialogIndex::DialyRewardDialog), 1);
    DialogManager::Hide();  // the reward dialog, claimed or not

    TapView("StartButton");
    h.Settle();
    ASSERT_EQ(h.CurrentIndex(), ViewIndex::SelectModeView);

    TapView(road.modeCard);
    TapView("BTN_GO");
    h.Settle();
    EXPECT_EQ(GameManager::I()->gameMode, road.mode);
    ASSERT_EQ(h.CurrentIndex(), road.choice);

    road.toFight(*this);
    if (HasFatalFailure()) return;
    h.Steps(8);
    EXPECT_EQ(h.CurrentIndex(), ViewIndex::PrepareFightView);
    EXPECT_NE(h.CurrentAs<PrepareFightView>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Modes, FlowTapTest, ::testing::ValuesIn(kRoads),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace aura
