#pragma once
// The whole game, headless, from a first start to the menus and on into fights: the real scenes, views,
// dialogs, fight scene and HUD, on the shipped assets, with a fixed clock, a fixed seed and adverts that
// are never ready, so every run plays the same. A test sets the match flow's choices as the selection
// screens would and calls OnPlay; the pre-fight screen then hands over to the fight scene as in the game.
//
// Fights are decided through the game's own damage path (a hit reaching a fighter), never by writing
// HP. Where a test must wait for the fight clock, the opponent is made passive (it still charges and
// transforms but never attacks) so nothing but the test touches the player's fighter.
//
// Frame rules relied on: the fight scene's first frame is the one in which its controller builds the
// stage; every later beat is counted in frames from it at the game's 30 frames a second.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/game_scenes.hpp"
#include "core/global_gui.hpp"
#include "core/load_main_menu.hpp"
#include "core/scene_index.hpp"
#include "data/config_ai.hpp"
#include "data/config_data_manager.hpp"
#include "data/hit_data.hpp"
#include "fighter/in_game_gui.hpp"
#include "fighter/in_game_manager.hpp"
#include "fighter/npc_control.hpp"
#include "fighter/player_control.hpp"
#include "match/game_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/input/input_bindings.hpp"
#include "platform/input/input_system.hpp"
#include "platform/object/component.hpp"
#include "platform/resource/resources.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/system/manual_clock.hpp"
#include "platform/system/test_adverts.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "save/data_manager.hpp"
#include "headless_game.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/view.hpp"
#include "ui/view_manager.hpp"

namespace match_flow_testing {

using aura::GameDifficult;
using aura::GameMode;
using aura::SceneIndex;
using aura::StateID;
using aura::ViewIndex;

using scenario_testing::Frames;
using scenario_testing::kEndSequence;
using scenario_testing::kFrameRate;
using scenario_testing::kSceneCap;
using scenario_testing::kViewCap;
/// From the fight scene's first frame to the hand-over of control.
inline constexpr int kVersusOpening = Frames(3.5);
inline constexpr int kStoryOpening = Frames(5.5);

class MatchFlowFixture : public scenario_testing::HeadlessGame {
protected:
    using GameObject = platform::GameObject;

    /// Boots the game as the program does, reaches the main menu once its loading panel has gone and
    /// puts away the first start's daily reward. The first-fight help counts as seen.
    void SetUp() override {
        platform::EngineOptions options;
        options.backend = std::make_unique<platform::HeadlessBackend>();
        options.adverts = std::make_unique<platform::TestAdverts>();
        options.clock = std::make_unique<platform::ManualClock>(
            platform::DateTime(2026, 3, 2, 9, 0, 0, 0, platform::DateTimeKind::Utc), 0);
        options.seed = 20260302;
        StartGame(std::move(options));
        ASSERT_EQ(ReachMainMenu(), "");
        while (!aura::DialogManager::I()->dialogStack.empty()) aura::DialogManager::Hide();
        Step(kFrameRate);  // the dialog walks out

        data = aura::DataManager::I();
        match = aura::GameManager::I();
    }

    /// The whole flow, boot included, reports no error: a missing screen, dialog or resource on the way
    /// is a fault even when the flow still reaches its end.
    void TearDown() override {
        EXPECT_EQ(log.Messages(platform::LogLevel::Error), std::vector<std::string>{});
    }

    // --- the choices the selection screens make
    /// Mode, difficulty, both fighters and the stage, as the mode select and the fighter selection
    /// leave them; no booster taken.
    void Choose(GameMode mode, GameDifficult difficulty, int player, int npc, int map) {
        match->gameMode = mode;
        match->gameDifficult = difficulty;
        match->player = player;
        match->npc = npc;
        match->map = map;
        match->BoostPower = match->BoostHp = match->BoostKi = false;
        for (const char* key : {"UPPOWER", "UPHP", "UPKI"}) Storage().SetInt(key, 0);
    }

    // --- into a fight
    /// OnPlay from the menus; returns once the fight scene's first frame has run (the frame that built
    /// the stage and the fighters), with the pre-fight screen still covering it or just gone.
    void PlayToFirstFightFrame() {
        match->OnPlay();
        ASSERT_TRUE(StepUntil([this] { return Shown() == ViewIndex::PrepareFightView; }, kViewCap));
        ASSERT_TRUE(StepUntil([this] { return Fight() && Fight()->currentMap; }, kSceneCap));
        ASSERT_EQ(Scene(), SceneIndex::Battle);
        ASSERT_NE(Player(), nullptr);
        ASSERT_NE(Npc(), nullptr);
    }
    /// From the menus into a fight whose fighters have just received control.
    void PlayIntoFight(int opening = kVersusOpening) {
        PlayToFirstFightFrame();
        Step(opening);
        ASSERT_EQ(Player()->stateID(), StateID::IdleStateID) << "control is handed over";
    }

    // --- deciding a fight through the damage path
    /// The opponent goes down; the HUD's end sequence or the next survival opponent follows.
    void KnockOutNpc() { Strike(*Npc(), Npc()->HP()); }
    void KnockOutPlayer() { Strike(*Player(), Player()->HP()); }
    /// Steps through the HUD's end sequence until the screen after the fight has walked in.
    void StepToScreenAfterFight(ViewIndex expected) {
        ASSERT_TRUE(StepUntil([this, expected] { return Shown() == expected; }, kEndSequence + kViewCap))
            << "shown: " << static_cast<int>(Shown());
    }

    // --- what the game shows
    static aura::InGameGUI* Hud() { return aura::InGameGUI::instance->Get(); }
    /// The element named `name` below the shown view; none when there is no such element.
    static GameObject* OnView(const std::string& name) {
        const aura::View* view = aura::ViewManager::I()->currentView.Get();
        const platform::Transform* found = view ? view->transform().FindDeep(name) : nullptr;
        return found ? &found->gameObject() : nullptr;
    }

    // --- taps, through the event system as a finger would
    /// A tap on the centre of `target`, which must be what the tap lands on (or below it); one frame.
    void TapOn(const GameObject& target) {
        const auto* rect = target.GetComponent<platform::RectTransform>();
        ASSERT_NE(rect, nullptr) << target.name();
        const aura::Vec2 at = rect->ScreenRect().Center();
        const platform::Graphic* hit = engine->Events().Raycast(at);
        ASSERT_NE(hit, nullptr) << "a tap on " << target.name() << " lands on nothing";
        ASSERT_TRUE(hit->transform().IsChildOf(target.transform()))
            << "a tap on " << target.name() << " lands on " << hit->gameObject().name();
        engine->Events().Tap(at);
        engine->Step();
    }
    /// A tap on the element named `name` below the shown view.
    void TapView(const std::string& name) {
        const GameObject* found = OnView(name);
        ASSERT_NE(found, nullptr) << name << " is not on the shown view";
        TapOn(*found);
    }

    platform::KeyValueStore& Storage() { return engine->Storage(); }

    aura::DataManager* data = nullptr;
    aura::GameManager* match = nullptr;
};

}  // namespace match_flow_testing
