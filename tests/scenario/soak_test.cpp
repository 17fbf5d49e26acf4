// A long session in one process: hundreds of seeded demo fights, each in a fresh engine, then thousands
// of random taps and back presses through the real menus, into fights and out again, from a fresh save.
// Nothing may crash or trip a sanitizer (the leak check runs when the process ends), and resident
// memory must level off: a fight or a screen that keeps something alive after it ends shows up here as
// growth long before a player's phone runs out.
//
// AURA_SOAK_FIGHTS and AURA_SOAK_WALKS shorten or lengthen the run for a developer at a desk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/demo_fight.hpp"
#include "app/game_scenes.hpp"
#include "core/global_gui.hpp"
#include "core/load_main_menu.hpp"
#include "core/scene_index.hpp"
#include "platform/engine/engine.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/input/input_bindings.hpp"
#include "platform/input/input_system.hpp"
#include "platform/input/scripted_input.hpp"
#include "platform/resource/resources.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/system/manual_clock.hpp"
#include "platform/system/test_adverts.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "save/data_manager.hpp"
#include "support/log_capture.hpp"
#include "ui/base_dialog.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/view_manager.hpp"

namespace aura {
namespace {

constexpr int kDefaultFights = 500;
constexpr int kDefaultWalks = 2000;
/// The early marks: by then every table, rig, sound and screen has been loaded once and the allocator's
/// pools have grown to their working size. The walk needs longer: a random walk takes hundreds of
/// navigations and dozens of fresh installs to reach the far screens (the story map, the tutorial, the
/// shops) and their pictures; measured, its peak climbs to about navigation 1,150 and then holds.
constexpr int kWarmFight = 10;
constexpr int kWarmWalk = kDefaultWalks / 2;
/// Growth allowed once everything is warm: far below what a lost engine, scene or fighter costs (tens
/// of megabytes each), so one kept per fight or per trip to a fight fails at once; far above the drift
/// of a checked build's allocator, whose peak wanders by a few megabytes as block sizes mix.
constexpr long kDriftKb = 64 * 1024;
#ifdef __SANITIZE_ADDRESS__
/// The address checker holds freed blocks back (256 MB by default) before reusing them, and the fights
/// after the early mark fill that hold: measured, the peak climbs about 100 MB to fight 50 and then lies
/// flat. The whole hold is allowed on top of the drift so the bound does not hang on the fill rate.
constexpr long kQuarantineKb = 256 * 1024;
#else
constexpr long kQuarantineKb = 0;
#endif
/// By this fight the hold is full, and from here to the end only the drift is allowed: a slow leak of
/// a few hundred kilobytes a fight shows up here even when it hides in the fill above.
constexpr int kSettledFight = 100;
/// How often the log shows the figures, so a developer sees the curve and not just its ends.
constexpr int kReportEvery = 50;
constexpr int kFrameRate = 30;
/// The longest wait after one tap: long enough for a covered screen switch to finish, and random
/// within it, so some taps land mid-fade.
constexpr int kMaxSettleFrames = 30;
constexpr int kBootCap = 30 * kFrameRate;
/// One back press in this many actions; the rest are taps.
constexpr unsigned kBackEvery = 8;
constexpr std::uint64_t kWalkSeed = 20261223;
/// Back presses alone may keep a player on a screen without buttons (a fight's opening, a loading
/// panel) for a few navigations; this many in a row means the game took every tap away for good.
constexpr int kStuckNavigations = 100;

int CountFromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    const int value = std::atoi(text);
    return value > 0 ? value : fallback;
}

/// VmRSS and VmHWM of this process, in kB.
struct Memory {
    long residentKb = 0;
    long peakKb = 0;
};

Memory ReadMemory() {
    Memory memory;
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") status >> memory.residentKb;
        if (key == "VmHWM:") status >> memory.peakKb;
        status.ignore(256, '\n');
    }
    return memory;
}

void Print(const char* mark, const Memory& memory) {
    std::printf("[soak] %-26s resident %7ld kB, peak %7ld kB\n", mark, memory.residentKb, memory.peakKb);
    std::fflush(stdout);
}

/// A player let loose on the real game: whatever button a finger can reach is fair game, and so is
/// the back key. A session that asks to quit ends, and a fresh install starts in its place.
class MenuWalk {
public:
    explicit MenuWalk(std::uint64_t seed) : random_(seed) { StartSession(); }

    /// One action and the frames after it.
    void Navigate() {
        std::vector<const platform::Button*> reachable;
        for (const platform::Button* button : session_->engine->FindObjectsOfType<platform::Button>()) {
            if (button->IsInteractable() && Reachable(button->gameObject())) reachable.push_back(button);
        }
        stuckFor_ = reachable.empty() ? stuckFor_ + 1 : 0;
        if (stuckFor_ > longestStuck_) {
            longestStuck_ = stuckFor_;
            if (longestStuck_ == kStuckNavigations) stuckAt_ = Summary();
        }
        if (reachable.empty() || random_() % kBackEvery == 0) {
            PressBack();
            ++backs_;
        } else {
            Tap(PickLeastTapped(reachable));
            ++taps_;
        }
        const int settle = 1 + static_cast<int>(random_() % kMaxSettleFrames);
        for (int frame = 0; frame < settle; ++frame) Step();
        if (session_->engine->QuitRequested()) {
            ++sessions_;
            StartSession();
        }
    }

    std::string Summary() const {
        Engine& engine = *session_->engine;
        const ViewManager* views = engine.FindObjectOfType<ViewManager>();
        const DialogManager* dialogs = engine.FindObjectOfType<DialogManager>();
        const BaseDialog* top = dialogs && !dialogs->dialogStack.empty() ? dialogs->dialogStack.back().Get() : nullptr;
        return std::to_string(taps_) + " taps, " + std::to_string(backs_) + " back presses, " + std::to_string(dialogs_) +
               " dialogs opened, " + std::to_string(fights_) + " fights entered, " + std::to_string(sessions_) +
               " sessions quit; now on scene " + std::to_string(engine.Scenes().ActiveSceneIndex()) + ", " +
               (views ? ViewIndexName(views->currentViewIndex) : std::string("no view manager")) + ", " +
               (top ? DialogIndexName(top->dialogID) + " up" : std::string("no dialog")) +
               (Covered() ? ", the loading panel up" : "");
    }
    /// The most navigations in a row that found no button a finger could reach.
    int LongestStuck() const { return longestStuck_; }
    /// Where the walk was when it first went kStuckNavigations without a reachable button.
    const std::string& StuckAt() const { return stuckAt_; }
    int Fights() const { return fights_; }
    int Dialogs() const { return dialogs_; }
    bool Booted() const { return booted_; }

private:
    bool Covered() const {
        const GlobalGUI* gui = session_->engine->FindObjectOfType<GlobalGUI>();
        const LoadMainMenu* panel = gui ? gui->loadMainMenu.Get() : nullptr;
        return panel && panel->gameObject().activeInHierarchy();
    }

    /// The script outlives the engine that reads it.
    struct Session {
        platform::ScriptedInput script;
        std::unique_ptr<Engine> engine;
    };

    void StartSession() {
        // The game's statics belong to the newest engine: the old one goes before the new one comes.
        session_.reset();
        session_ = std::make_unique<Session>();
        platform::EngineOptions options;
        options.backend = std::make_unique<platform::HeadlessBackend>();
        auto adverts = std::make_unique<platform::TestAdverts>();
        adverts->SetRewardedReady(true);
        options.adverts = std::move(adverts);
        options.clock = std::make_unique<platform::ManualClock>(
            platform::DateTime(2026, 3, 2, 9, 0, 0, 0, platform::DateTimeKind::Utc), 0);
        options.seed = random_();
        Engine& engine = *(session_->engine = std::make_unique<Engine>(std::move(options)));
        engine.SetTargetFrameRate(kFrameRate);
        engine.SetScriptedInput(&session_->script);
        if (const auto bindings = engine.Assets().LoadText("Input/bindings")) {
            engine.Input().SetBindings(platform::InputBindings::Parse(*bindings, "Input/bindings"));
        }
        // The music tracks take seconds to synthesize in a checked build and are never heard here.
        engine.Storage().SetInt(DataManager::kMusicKey, 0);
        RegisterGameScenes(engine);
        engine.Scenes().LoadFirstScene(SceneIndex::BootScene);
        booted_ = false;
        for (int frame = 0; frame < kBootCap && !booted_; ++frame) {
            Step();
            booted_ = engine.Scenes().ActiveSceneIndex() == SceneIndex::MainScene;
        }
    }

    /// One frame, counting the fights and dialogs the walk reaches.
    void Step() {
        Engine& engine = *session_->engine;
        engine.Step();
        const bool inFight = engine.Scenes().ActiveSceneIndex() == SceneIndex::Battle;
        // Looked up, never through I(), which would make a manager where the game has none.
        const DialogManager* dialogs = engine.FindObjectOfType<DialogManager>();
        const std::size_t stacked = dialogs ? dialogs->dialogStack.size() : 0;
        if (inFight && !inFight_) ++fights_;
        if (stacked > stacked_) ++dialogs_;
        inFight_ = inFight;
        stacked_ = stacked;
    }

    /// A random button, the ones tapped least so far the likeliest, so the walk keeps finding new
    /// screens instead of circling the first few (and rarely confirms the same quit twice).
    const platform::Button& PickLeastTapped(const std::vector<const platform::Button*>& buttons) {
        std::vector<std::string> paths;
        std::vector<std::uint64_t> weights;
        std::uint64_t total = 0;
        for (const platform::Button* button : buttons) {
            std::string path;
            for (const Transform* t = &button->transform(); t; t = t->Parent()) path = t->gameObject().name() + '/' + path;
            const std::uint64_t taps = tapped_[path];
            weights.push_back(kWeightScale / ((1 + taps) * (1 + taps)));
            total += weights.back();
            paths.push_back(std::move(path));
        }
        std::uint64_t pick = random_() % total;
        std::size_t chosen = 0;
        while (pick >= weights[chosen]) pick -= weights[chosen++];
        ++tapped_[paths[chosen]];
        return *buttons[chosen];
    }
    bool Reachable(const GameObject& target) const {
        const auto* rect = target.GetComponent<platform::RectTransform>();
        const platform::Graphic* hit = rect ? session_->engine->Events().Raycast(rect->ScreenRect().Center()) : nullptr;
        return target.activeInHierarchy() && hit && hit->transform().IsChildOf(target.transform());
    }
    void Tap(const platform::Button& button) {
        const auto* rect = button.gameObject().GetComponent<platform::RectTransform>();
        session_->engine->Events().Tap(rect->ScreenRect().Center());
    }
    /// Down for one frame and up the next, the way a phone's back button or Escape arrives.
    void PressBack() {
        const std::int64_t next = session_->engine->Time().frameCount + 1;
        session_->script.KeyAt(next, platform::Key::Escape, true);
        session_->script.KeyAt(next + 1, platform::Key::Escape, false);
    }

    static constexpr std::uint64_t kWeightScale = 1 << 20;

    std::mt19937_64 random_;
    std::map<std::string, std::uint64_t> tapped_;  ///< by the button's path from its root
    std::unique_ptr<Session> session_;
    bool booted_ = false;
    bool inFight_ = false;
    std::size_t stacked_ = 0;
    int taps_ = 0;
    int backs_ = 0;
    int dialogs_ = 0;
    int fights_ = 0;
    int sessions_ = 0;
    int stuckFor_ = 0;
    int longestStuck_ = 0;
    std::string stuckAt_;
};

TEST(SoakTest, ManyFightsAndMenuWalksInOneProcessKeepMemoryFlat) {
    testing_support::LogCapture quiet;
    const int fights = CountFromEnvironment("AURA_SOAK_FIGHTS", kDefaultFights);
    const int walks = CountFromEnvironment("AURA_SOAK_WALKS", kDefaultWalks);
    const int warmFight = std::min(kWarmFight, fights);
    const int warmWalk = std::min(kWarmWalk, walks);

    Memory atWarmFight;
    Memory atSettledFight;
    int undecided = 0;
    for (int i = 1; i <= fights; ++i) {
        const std::unique_ptr<Engine> engine = DemoFight::MakeEngine(static_cast<std::uint64_t>(i));
        DemoSetup setup;
        setup.difficulty = static_cast<GameDifficult>(i % 4);
        std::string error;
        const std::unique_ptr<DemoFight> fight = DemoFight::Build(*engine, setup, nullptr, error);
        ASSERT_NE(fight, nullptr) << "seed " << i << ": " << error;
        undecided += fight->Play().decided ? 0 : 1;
        if (i == warmFight) atWarmFight = ReadMemory();
        if (i == kSettledFight) atSettledFight = ReadMemory();
        if (i == warmFight || i % kReportEvery == 0) Print(("fight " + std::to_string(i)).c_str(), ReadMemory());
    }
    const Memory atLastFight = ReadMemory();
    Print(("fight " + std::to_string(fights)).c_str(), atLastFight);
    EXPECT_EQ(undecided, 0) << "demo fights cut off by the frame cap";
    EXPECT_LE(atLastFight.peakKb - atWarmFight.peakKb, kQuarantineKb + kDriftKb)
        << "peak memory grew from fight " << warmFight << " to fight " << fights;
    if (fights > kSettledFight) {
        EXPECT_LE(atLastFight.peakKb - atSettledFight.peakKb, kDriftKb)
            << "peak memory grew from fight " << kSettledFight << " to fight " << fights;
    }

    MenuWalk walk(kWalkSeed);
    ASSERT_TRUE(walk.Booted()) << "the first start never reaches the main menu";
    Memory atWarmWalk;
    for (int i = 1; i <= walks; ++i) {
        walk.Navigate();
        if (i == warmWalk) atWarmWalk = ReadMemory();
        if (i == warmWalk || i % kReportEvery == 0) Print(("navigation " + std::to_string(i)).c_str(), ReadMemory());
    }
    const Memory atLastWalk = ReadMemory();
    Print(("navigation " + std::to_string(walks)).c_str(), atLastWalk);
    std::printf("[soak] %s; %d errors logged\n", walk.Summary().c_str(), quiet.Count(platform::LogLevel::Error));
    if (quiet.Count(platform::LogLevel::Error) > 0) std::printf("[soak] last: %s\n", quiet.Messages(platform::LogLevel::Error).back().c_str());
    EXPECT_LT(walk.LongestStuck(), kStuckNavigations) << "no button could be reached: " << walk.StuckAt();
    // The hold is already full from the fights, so the walk is allowed the drift alone.
    EXPECT_LE(atLastWalk.peakKb - atWarmWalk.peakKb, kDriftKb)
        << "peak memory grew from navigation " << warmWalk << " to navigation " << walks;
    // A full walk that never leaves the first screens proves nothing about the rest of the game; a
    // shortened one may not get that far.
    if (walks >= kDefaultWalks) {
        EXPECT_GT(walk.Fights(), 0) << walk.Summary();
        EXPECT_GT(walk.Dialogs(), 0) << walk.Summary();
    }
}

}  // namespace
}  // namespace aura
