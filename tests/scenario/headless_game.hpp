#pragma once
// The whole game, headless, under a scenario test: started as the program starts it (the input
// bindings, 30 frames a second, the real boot scene), with what every scenario reads of it — the
// scene, the shown view, the fight and its fighters — and the few moves every scenario makes: stepping
// until something holds, a blow through the fighters' own damage path, an opponent that never attacks.
//
// The fixtures of the economy, match-flow and week scenarios derive from it; each sets up its own
// clock, adverts and save folder.
#include <memory>
#include <string>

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
#include "platform/engine/engine.hpp"
#include "platform/input/input_bindings.hpp"
#include "platform/input/input_system.hpp"
#include "platform/resource/resources.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/ui/text.hpp"
#include "save/data_manager.hpp"
#include "support/log_capture.hpp"
#include "ui/view.hpp"
#include "ui/view_manager.hpp"

namespace scenario_testing {

using aura::GameDifficult;
using aura::SceneIndex;
using aura::ViewIndex;
using platform::GameObject;

inline constexpr int kFrameRate = 30;
/// Frames of `seconds` of game time.
constexpr int Frames(double seconds) { return static_cast<int>(seconds * kFrameRate + 0.5); }
/// Generous caps for a scene load and for a view's walk-in.
inline constexpr int kSceneCap = 30 * kFrameRate;
inline constexpr int kViewCap = 2 * kFrameRate;
/// The HUD's close-ups of loser and winner after a knock-out, before the next screen.
inline constexpr int kEndSequence = Frames(6.0);

class HeadlessGame : public ::testing::Test {
protected:
    /// Makes the engine from `options` and loads the boot scene; no frame has run yet. A player who
    /// switched the music off earlier (its tracks take seconds to synthesize under the sanitizers;
    /// sound effects stay on) and has seen the first fight's help (it would stop the fight clock).
    void StartGame(platform::EngineOptions options) {
        engine = std::make_unique<platform::Engine>(std::move(options));
        engine->SetTargetFrameRate(kFrameRate);
        if (const auto bindings = engine->Assets().LoadText("Input/bindings")) {
            engine->Input().SetBindings(platform::InputBindings::Parse(*bindings, "Input/bindings"));
        }
        engine->Storage().SetInt(aura::DataManager::kMusicKey, 0);
        engine->Storage().SetInt(aura::InGameGUI::kHelpSeenKey, 0);
        aura::RegisterGameScenes(*engine);
        engine->Scenes().LoadFirstScene(SceneIndex::BootScene);
    }
    /// Steps from StartGame until the main menu has walked in and the loading panel has gone. Answers
    /// what never came, or empty.
    std::string ReachMainMenu() {
        if (!StepUntil([this] { return Scene() == SceneIndex::MainScene; }, kSceneCap)) return "no main scene";
        if (!StepUntil([] { return Shown() == ViewIndex::MenuView; }, kViewCap)) return "no main menu";
        const aura::LoadMainMenu* panel = aura::GlobalGUI::I()->loadMainMenu.Get();
        if (!StepUntil([panel] { return !panel->gameObject().activeSelf(); }, 3 * kFrameRate)) {
            return "the loading panel stays";
        }
        return {};
    }

    // --- stepping
    template <typename Condition>
    bool StepUntil(Condition done, int limit) {
        for (int frame = 0; frame < limit && !done(); ++frame) engine->Step();
        return done();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Step();
    }

    // --- what the game shows
    int Scene() const { return engine->Scenes().ActiveSceneIndex(); }
    static ViewIndex Shown() {
        const aura::View* view = aura::ViewManager::I()->currentView.Get();
        return view ? view->viewID : ViewIndex::None;
    }
    template <typename T>
    static T* ShownAs() {
        return dynamic_cast<T*>(aura::ViewManager::I()->currentView.Get());
    }
    static aura::InGameManager* Fight() { return aura::InGameManager::instance->Get(); }
    static aura::PlayerControl* Player() {
        aura::InGameManager* fight = Fight();
        return fight ? dynamic_cast<aura::PlayerControl*>(fight->playerP1.Get()) : nullptr;
    }
    static aura::NpcControl* Npc() {
        aura::InGameManager* fight = Fight();
        return fight ? dynamic_cast<aura::NpcControl*>(fight->npcP2.Get()) : nullptr;
    }
    static bool Active(const GameObject* object) { return object && object->activeInHierarchy(); }
    static bool Active(const platform::Ref<GameObject>& element) { return Active(element.Get()); }
    static bool Active(const platform::Component* part) { return part && Active(&part->gameObject()); }
    static std::string TextOf(const platform::Ref<platform::Text>& label) {
        const platform::Text* text = label.Get();
        return text ? text->text : "<none>";
    }

    // --- moves
    /// A hit that neither block nor counter absorbs, dealing `dame`.
    static aura::HitData Blow(int dame) {
        aura::HitData hit;
        hit.hitType = aura::HitType::Broken;
        hit.hitDirection = aura::HitDirection::Horizontal;
        hit.dame = dame;
        hit.stunTime = 0.3f;
        return hit;
    }
    /// `Blow(dame)` landing on `fighter` through its own damage path.
    static void Strike(aura::BaseCharacter& fighter, int dame) {
        fighter.OnGetHit(Blow(dame), fighter.transform().Position());
    }
    /// The AI table becomes one level per difficulty, its id the difficulty's number, that never attacks
    /// (it still charges and transforms); the survival and versus draws then give the difficulty's
    /// number, and story level 0 is EASY's. Every boot loads the shipped table again.
    static void MakeAiPassive() {
        auto table = std::make_shared<aura::ConfigAI>();
        table->primaryKeyName = "id";
        for (int difficulty = 0; difficulty <= static_cast<int>(GameDifficult::HELL); ++difficulty) {
            aura::ConfigAIRecord record;
            record.id = difficulty;
            record.diffcult = difficulty;
            table->records.push_back(record);
        }
        aura::ConfigDataManager::configAI.Set(std::move(table));
    }
    /// The player's coin balance set through the player data's own operations.
    static void SetZeni(int zeni) {
        aura::DataManager& data = *aura::DataManager::I();
        data.SpendZeni(data.zeni());
        data.AddZeni(zeni);
    }

    /// Keeps the game's own diagnostics off the console, for the test to read.
    testing_support::LogCapture log;
    std::unique_ptr<platform::Engine> engine;
};

}  // namespace scenario_testing
