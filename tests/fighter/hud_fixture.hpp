#pragma once
// The fight HUD on its own: a headless engine at the game's 30 frames a second with the match flow, the
// HUD built by its prefab, and screens that record being opened, so a test can run the HUD's sequences
// frame by frame without a fight around them.
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "fighter/in_game_gui.hpp"
#include "fighter/in_game_gui_prefab.hpp"
#include "match/game_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/system/test_adverts.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "ui/view.hpp"
#include "ui/view_manager.hpp"

namespace hud_testing {

using platform::GameObject;

class HudFixture : public ::testing::Test {
protected:
    static constexpr int kFrameRate = 30;
    /// The story level the goal keys of these tests belong to.
    static constexpr int kStoryLevel = 7;

    void SetUp() override { Build(); }

    /// A fresh engine (of `width` x 720 output) with the match flow in story mode and the HUD.
    void Build(int width = 1280) {
        gui = nullptr;
        engine.reset();
        platform::EngineOptions options;
        options.backend = std::make_unique<platform::HeadlessBackend>(platform::HeadlessBackendOptions{.width = width});
        options.adverts = std::make_unique<platform::TestAdverts>();
        engine = std::make_unique<platform::Engine>(std::move(options));
        engine->SetTargetFrameRate(kFrameRate);
        adverts = static_cast<platform::TestAdverts*>(&engine->Adverts());
        match = aura::GameManager::I();
        match->gameMode = aura::GameMode::ARCADE;
        Storage().SetInt(aura::GameManager::kStoryNowKey, kStoryLevel);
        gui = aura::CreateInGameGUI(*engine);
    }

    /// Plain screens under the indices the HUD opens, and a view manager to show them.
    void AddScreens() {
        using aura::ViewIndex;
        for (const ViewIndex index : {ViewIndex::PauseView, ViewIndex::RewardView, ViewIndex::Reborn}) {
            aura::ViewManager::RegisterViewPrefab(*engine, index, [](platform::Engine& e) {
                GameObject* view = e.CreateGameObject("Screen");
                view->AddComponent<platform::RectTransform>();
                view->AddComponent<aura::View>();
                return view;
            });
        }
        views = engine->CreateGameObject("Views")->AddComponent<aura::ViewManager>();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Step();
    }
    platform::KeyValueStore& Storage() { return engine->Storage(); }
    std::string StoryKey(std::string_view prefix) const { return std::string(prefix) + std::to_string(kStoryLevel); }
    static bool Shown(const platform::Ref<GameObject>& element) {
        const GameObject* object = element.Get();
        return object && object->activeInHierarchy();
    }
    static float Scale(const platform::Ref<GameObject>& element) { return element.Get()->transform().localScale.x; }
    std::string Clock() const { return gui->TimeOut.Get()->text; }
    aura::ViewIndex ViewAskedFor() const { return views ? views->currentViewIndex : aura::ViewIndex::None; }

    std::unique_ptr<platform::Engine> engine;
    platform::TestAdverts* adverts = nullptr;
    aura::GameManager* match = nullptr;
    aura::InGameGUI* gui = nullptr;
    aura::ViewManager* views = nullptr;
};

}  // namespace hud_testing
