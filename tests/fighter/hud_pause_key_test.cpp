// The pause control of the fight HUD: Escape or the pad's Start does what the pause button does, once per
// press, only while the button could be pressed (shown, uncovered, the game not frozen).
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/ui_node.hpp"
#include "fighter/in_game_gui.hpp"
#include "fighter/in_game_gui_prefab.hpp"
#include "match/game_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/input/input_bindings.hpp"
#include "platform/input/input_system.hpp"
#include "platform/resource/resources.hpp"
#include "platform/system/test_adverts.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/rect_transform.hpp"
#include "support/fake_backend.hpp"
#include "ui/view.hpp"
#include "ui/view_manager.hpp"

namespace hud_testing {
namespace {

using platform::GameObject;
using platform::InputEvent;
using platform::InputEventType;

/// Stands in for the pause screen as the fight sees it: it freezes the game as it walks in, and its
/// resume unfreezes the game and goes back to no screen.
class PauseScreen : public aura::View {
public:
    static inline int opened = 0;

    bool PreWalkIn() override {
        ++opened;
        engine().SetTimeScale(0.0f);
        return true;
    }
    void Resume() {
        engine().SetTimeScale(1.0f);
        aura::ViewManager::BackEmptyWithView(aura::ViewIndex::EmptyView);
    }
};

/// How a player presses and lets go of the pause control.
struct Source {
    const char* name;
    InputEvent down;
    InputEvent up;
};

InputEvent KeyEvent(InputEventType type) {
    InputEvent event;
    event.type = type;
    event.key = platform::Key::Escape;
    return event;
}

InputEvent StartEvent(InputEventType type) {
    InputEvent event;
    event.type = type;
    event.padButton = platform::PadButton::Start;
    return event;
}

const Source kSources[] = {
    {"Escape", KeyEvent(InputEventType::KeyDown), KeyEvent(InputEventType::KeyUp)},
    {"Start", StartEvent(InputEventType::PadButtonDown), StartEvent(InputEventType::PadButtonUp)},
};

class HudPauseKey : public ::testing::TestWithParam<Source> {
protected:
    static constexpr int kFrameRate = 30;

    void SetUp() override {
        PauseScreen::opened = 0;
        auto fake = std::make_unique<testing_support::FakeBackend>();
        backend = fake.get();
        platform::EngineOptions options;
        options.backend = std::move(fake);
        options.adverts = std::make_unique<platform::TestAdverts>();
        engine = std::make_unique<platform::Engine>(std::move(options));
        engine->SetTargetFrameRate(kFrameRate);
        const auto bindings = engine->Assets().LoadText("Input/bindings");
        ASSERT_TRUE(bindings.has_value());
        engine->Input().SetBindings(platform::InputBindings::Parse(*bindings, "Input/bindings"));
        aura::GameManager::I()->gameMode = aura::GameMode::VERSUS;
        gui = aura::CreateInGameGUI(*engine);

        for (const aura::ViewIndex index : {aura::ViewIndex::EmptyView, aura::ViewIndex::PauseView}) {
            aura::ViewManager::RegisterViewPrefab(*engine, index, [index](platform::Engine& e) {
                GameObject* view = e.CreateGameObject("Screen");
                view->AddComponent<platform::RectTransform>();
                if (index == aura::ViewIndex::PauseView) {
                    view->AddComponent<PauseScreen>();
                } else {
                    view->AddComponent<aura::View>();
                }
                return view;
            });
        }
        views = engine->CreateGameObject("Views")->AddComponent<aura::ViewManager>();
        Step(kFrameRate);
        // The fighters have control: the fight shows the pause button.
        gui->menuBtn.Get()->SetActive(true);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Step();
    }
    void Press() { backend->queued.push_back(GetParam().down); }
    void Release() { backend->queued.push_back(GetParam().up); }
    bool PauseShown() const { return views->currentViewIndex == aura::ViewIndex::PauseView; }
    void Resume() {
        auto* screen = dynamic_cast<PauseScreen*>(views->currentView.Get());
        ASSERT_NE(screen, nullptr);
        screen->Resume();
    }

    std::unique_ptr<platform::Engine> engine;
    testing_support::FakeBackend* backend = nullptr;
    aura::InGameGUI* gui = nullptr;
    aura::ViewManager* views = nullptr;
};

TEST_P(HudPauseKey, APressOpensThePauseScreenOnceAndAHoldDoesNotReopenItAfterResume) {
    Press();
    Step();
    EXPECT_TRUE(PauseShown());
    Step(kFrameRate);
    EXPECT_EQ(PauseScreen::opened, 1) << "held for a second: still one pause";
    EXPECT_FLOAT_EQ(engine->Time().timeScale, 0.0f);

    Resume();
    Step(kFrameRate);
    EXPECT_FALSE(PauseShown()) << "the control is still held from before";
    EXPECT_EQ(PauseScreen::opened, 1);

    Release();
    Step();
    Press();
    Step(kFrameRate);
    EXPECT_TRUE(PauseShown()) << "a new press pauses again";
    EXPECT_EQ(PauseScreen::opened, 2);
}

TEST_P(HudPauseKey, APressWhilePausedDoesNothing) {
    Press();
    Step();
    Release();
    Step(kFrameRate);
    ASSERT_EQ(PauseScreen::opened, 1);
    Press();
    Step(kFrameRate);
    EXPECT_EQ(PauseScreen::opened, 1);
    EXPECT_TRUE(PauseShown());
}

TEST_P(HudPauseKey, NothingOnceTheFightIsDecidedOrWhileTheGameIsFrozen) {
    gui->ActEndFight(true);
    Press();
    Step(kFrameRate);
    EXPECT_EQ(PauseScreen::opened, 0) << "no pausing the KO and the result";
    EXPECT_FALSE(PauseShown());
    Release();
    Step();

    // The first-fight help freezes the game with the button showing.
    gui->menuBtn.Get()->SetActive(true);
    engine->SetTimeScale(0.0f);
    Press();
    Step(kFrameRate);
    EXPECT_EQ(PauseScreen::opened, 0);
}

TEST_P(HudPauseKey, NothingWhileSomethingCoversTheButton) {
    // The loading panel of a fight being left: the fight runs on behind it until the next scene comes.
    platform::CanvasGroup* cover =
        aura::AddFullScreenCover(*engine, "Cover", nullptr, 0, platform::Color::Black(), platform::Color::Black());
    cover->alpha = 1.0f;
    Press();
    Step(kFrameRate);
    EXPECT_EQ(PauseScreen::opened, 0) << "a pause behind the panel would freeze the next scene's fades";
    Release();
    Step();

    cover->gameObject().SetActive(false);
    Press();
    Step();
    EXPECT_TRUE(PauseShown()) << "uncovered, the key pauses again";
}

INSTANTIATE_TEST_SUITE_P(Sources, HudPauseKey, ::testing::ValuesIn(kSources),
                         [](const ::testing::TestParamInfo<Source>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hud_testing
