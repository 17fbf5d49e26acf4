// The whole game from a first start, tapped through its real screens headless: the boot hands over to the
// main menu, which offers the first daily reward; the mode select leads each of the four modes to its
// fighter choice or to the story map; the booster offer (where the mode has one) starts the fight, and
// the fight scene takes over. Every back button on the way returns where the screen flow says.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/game_scenes.hpp"
#include "core/global_gui.hpp"
#include "core/load_main_menu.hpp"
#include "core/scene_index.hpp"
#include "fighter/in_game_manager.hpp"
#include "match/game_manager.hpp"
#include "menus/menu_view.hpp"
#include "menus/story_controller.hpp"
#include "menus/story_list.hpp"
#include "platform/engine/engine.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/system/manual_clock.hpp"
#include "platform/system/test_adverts.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/base_dialog.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/view.hpp"
#include "ui/view_manager.hpp"

namespace aura {
namespace {

// The fixture boots the game on a headless backend and waits until the main menu can be tapped;
// its helpers then walk from screen to screen by real taps. Each row of the road table supplies a
// mode's card, the screen expected after the go button and the taps that lead on into the fight.
// Both parameterised tests share the walk to that choice: one carries on into the fight scene, the
// other backs out to the main menu. Taps need a settled screen, so steps are spent between them.
constexpr int kFrameRate = 30;
/// Enough for any covered switch: the overlay's fade in, the switch, the fade out.
constexpr int kSettleFrames = 30;
constexpr int kSceneCap = 30 * kFrameRate;

// Declared ahead because the two types need each other: a road's callback takes the fixture, and
// the fixture is parameterised by the road.
class MenuRoad;

struct Road {
    const char* name;
    const char* modeCard;
    GameMode mode;
    /// The screen the mode select's go button opens; EmptyView for the story map.
    ViewIndex choice;
    /// The taps from that screen into the fight.
    std::function<void(MenuRoad&)> toFight;
};

class MenuRoad : public ::testing::TestWithParam<Road> {
protected:
    void SetUp() override {
        platform::EngineOptions options;
        options.backend = std::make_unique<platform::HeadlessBackend>();
        options.adverts = std::make_unique<platform::TestAdverts>();
        // A fixed start time keeps the daily reward independent of the day the test runs on.
        options.clock = std::make_unique<platform::ManualClock>(
            platform::DateTime(2026, 3, 2, 9, 0, 0, 0, platform::DateTimeKind::Utc), 0);
        engine = std::make_unique<Engine>(std::move(options));
        engine->SetTargetFrameRate(kFrameRate);
        // The scenes have to be registered before the first one can be loaded by its index.
        RegisterGameScenes(*engine);
        engine->Scenes().LoadFirstScene(SceneIndex::BootScene);
        ASSERT_TRUE(StepUntil([this] { return Scene() == SceneIndex::MainScene; }, kSceneCap));
        ASSERT_TRUE(StepUntil([this] { return Shown() == ViewIndex::MenuView; }, kFrameRate));
        const LoadMainMenu* panel = GlobalGUI::I()->loadMainMenu.Get();
        // The main menu view is already current while the loading panel is still active, so
        // waiting for the view alone would not be enough before tapping.
        ASSERT_TRUE(StepUntil([panel] { return !panel->gameObject().activeSelf(); }, 3 * kFrameRate));
        Step(kSettleFrames);
    }

public:
    // Checks the condition before every frame and once more after the last, so a condition that
    // already holds costs no frame, and with a limit of 30 one that comes true on the 30th step
    // still passes. The condition runs again for the return value, so it must have no side
    // effects. This and the helpers below are public because the road callbacks call them from
    // outside the class.
    template <typename Condition>
    bool StepUntil(Condition done, int limit) {
        for (int frame = 0; frame < limit && !done(); ++frame) engine->Step();
        return done();
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) engine->Step();
    }
    int Scene() const { return engine->Scenes().ActiveSceneIndex(); }
    static ViewIndex Shown() {
        const View* view = ViewManager::I()->currentView.Get();
        return view ? view->viewID : ViewIndex::None;
    }
    // The newest dialog is at the back of the stack; null means that none is open, which is also
    // how the tests see one close.
    static BaseDialog* TopDialog() {
        const auto& stack = DialogManager::I()->dialogStack;
        return stack.empty() ? nullptr : stack.back().Get();
    }

    /// A tap through the event system that must land on `target` itself, then one frame.
    void TapOn(const GameObject& target) {
        const auto* rect = target.GetComponent<platform::RectTransform>();
        ASSERT_NE(rect, nullptr) << target.name();
        const Vec2 at = rect->ScreenRect().Center();
        // The ray is cast first so that something lying over the target fails the test with its
        // name, instead of quietly taking the tap.
        const platform::Graphic* hit = engine->Events().Raycast(at);
        ASSERT_NE(hit, nullptr) << "a tap on " << target.name() << " lands on nothing";
        // The graphic that is hit may sit below the target, such as a label on a button, so the
        // hierarchy is compared rather than the object.
        ASSERT_TRUE(hit->transform().IsChildOf(target.transform()))
            << "a tap on " << target.name() << " lands on " << hit->gameObject().name();
        engine->Events().Tap(at);
        engine->Step();
    }
    void TapBelow(const GameObject& root, const std::string& name) {
        const Transform* found = root.transform().FindDeep(name);
        ASSERT_NE(found, nullptr) << name << " is not below " << root.name();
        TapOn(found->gameObject());
    }
    // Searches only the current view; buttons on a dialog or on the story map need TapDialog or
    // TapBelow.
    void TapView(const std::string& name) {
        const View* view = ViewManager::I()->currentView.Get();
        ASSERT_NE(view, nullptr);
        TapBelow(view->gameObject(), name);
    }
    void TapDialog(const std::string& name) {
        const BaseDialog* dialog = TopDialog();
        ASSERT_NE(dialog, nullptr) << "no dialog to tap " << name << " on";
        TapBelow(dialog->gameObject(), name);
    }
    // Has to find the map even while it is hidden, because the back-out test dereferences the
    // result to check that it is inactive. Null means there is no story controller.
    StoryList* Map() const {
        const StoryController* story = engine->FindObjectOfType<StoryController>(true);
        return story ? story->StoryList->GetComponent<StoryList>() : nullptr;
    }

    /// From the first start to the mode select, putting the daily reward away on the way.
    void ToTheModeSelect() {
        ASSERT_EQ(Shown(), ViewIndex::MenuView);
        // The default of 99 makes a missing key fail, where a default of 0 would pass as the first
        // reward.
        EXPECT_EQ(engine->Storage().GetInt(MenuView::kIndexDailyRewardKey, 99), 0) << "the first daily reward";
        ASSERT_NE(TopDialog(), nullptr);
        ASSERT_EQ(TopDialog()->dialogID, DialogIndex::DialyRewardDialog);
        TapDialog("CloseButton");
        // The dialog may take several frames to leave the stack, and the start button is tapped
        // only after that.
        ASSERT_TRUE(StepUntil([] { return TopDialog() == nullptr; }, kFrameRate)) << "the reward dialog closes";

        TapView("StartButton");
        Step(kSettleFrames);
        ASSERT_EQ(Shown(), ViewIndex::SelectModeView);
    }
    /// From the mode select through the go button to the mode's choice.
    void ToTheChoice(const Road& road) {
        // The card only picks the mode; the go button opens the next screen.
        TapView(road.modeCard);
        TapView("BTN_GO");
        Step(kSettleFrames);
        EXPECT_EQ(GameManager::I()->gameMode, road.mode);
        ASSERT_EQ(Shown(), road.choice);
    }

    std::unique_ptr<Engine> engine;
};

// The offer opens as a dialog over the choice screen, so it gets time to appear before its button
// is looked up on the top of the stack.
void ThroughTheBoosterOffer(MenuRoad& road) {
    road.Step(kSettleFrames);
    road.TapDialog("GoButton");
}

// The story road expects EmptyView because its map is an object in the scene and not a view, so
// its taps start from Map(). Training goes from the second fighter choice straight to the fight,
// without the booster offer.
const Road kRoads[] = {
    {"Story", "BTN_STORY", GameMode::ARCADE, ViewIndex::EmptyView,
     [](MenuRoad& road) {
         StoryList* map = road.Map();
         ASSERT_NE(map, nullptr);
         ASSERT_TRUE(map->gameObject().activeInHierarchy()) << "the story map is up";
         road.TapOn(map->ListLevel.at(0)->gameObject());
         ASSERT_TRUE(map->DialogEnemy->activeInHierarchy()) << "the first level's opponent";
         road.TapBelow(*map->DialogEnemy, "FightButton");
     }},
    {"Survival", "BTN_SURVIVAL", GameMode::SURVIVAL, ViewIndex::ArcadeView,
     [](MenuRoad& road) {
         road.TapView("BTN_FIGHT");
         ThroughTheBoosterOffer(road);
     }},
    {"Versus", "BTN_VERSUS", GameMode::VERSUS, ViewIndex::VersusView,
     [](MenuRoad& road) {
         road.TapView("P1DoneBtn");
         road.TapView("P2DoneBtn");
         ThroughTheBoosterOffer(road);
     }},
    {"Training", "BTN_TRAINING", GameMode::TRANING, ViewIndex::VersusView,
     [](MenuRoad& road) {
         road.TapView("P1DoneBtn");
         road.TapView("P2DoneBtn");
     }},
};

TEST_P(MenuRoad, FromTheFirstStartToTheFight) {
    const Road& road = GetParam();
    ToTheModeSelect();
    // A failed ASSERT returns only from the helper it stands in, so the test has to stop itself
    // here or it would go on tapping the wrong screen.
    if (HasFatalFailure()) return;
    ToTheChoice(road);
    if (HasFatalFailure()) return;

    road.toFight(*this);
    if (HasFatalFailure()) return;
    // The pre-fight screen must be seen before the wait for EmptyView below: the story road starts
    // out on EmptyView, so that wait alone could pass before anything had happened.
    ASSERT_TRUE(StepUntil([] { return Shown() == ViewIndex::PrepareFightView; }, kFrameRate));
    ASSERT_TRUE(StepUntil([this] { return Scene() == SceneIndex::Battle; }, kSceneCap)) << "the fight scene loads";
    ASSERT_TRUE(StepUntil([] { return Shown() == ViewIndex::EmptyView; }, kSceneCap)) << "the pre-fight screen hands over";
    const InGameManager* fight = InGameManager::instance->Get();
    ASSERT_NE(fight, nullptr);
    EXPECT_NE(fight->playerP1.Get(), nullptr);
    EXPECT_EQ(GameManager::I()->gameMode, road.mode);
}

TEST_P(MenuRoad, TheChoiceBacksOutToTheModeSelectAndTheMenu) {
    const Road& road = GetParam();
    ToTheModeSelect();
    if (HasFatalFailure()) return;
    ToTheChoice(road);
    if (HasFatalFailure()) return;

    // On the story road the current view is empty, so the back button is looked up below the map
    // itself.
    if (road.choice == ViewIndex::EmptyView) {
        StoryList* map = Map();
        ASSERT_NE(map, nullptr);
        TapBelow(map->gameObject(), "BackButton");
    } else {
        TapView("BackButton");
    }
    Step(kSettleFrames);
    ASSERT_EQ(Shown(), ViewIndex::SelectModeView);
    if (road.choice == ViewIndex::EmptyView) {
        EXPECT_FALSE(Map()->gameObject().activeInHierarchy());
    }

    // The mode select's back button has the same name as the one tapped before; the check that
    // this view is current ensures that the right one is found.
    TapView("BackButton");
    Step(kSettleFrames);
    EXPECT_EQ(Shown(), ViewIndex::MenuView);
}

// The road's name becomes the test's suffix, so a new row needs a unique one made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Modes, MenuRoad, ::testing::ValuesIn(kRoads),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace aura
