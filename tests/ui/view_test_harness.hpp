#pragma once
// Small test views that write down every phase the view manager puts them through, with the frame it
// happened in, and a harness holding an engine with a manager and those views registered.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/pool/pool_manager.hpp"
#include "platform/pool/spawn_pool.hpp"
#include "support/test_engine.hpp"
#include "ui/view.hpp"
#include "ui/view_manager.hpp"

namespace aura::view_testing {

/// "<frame> <who> <what>" lines, frames counted from `origin`.
struct PhaseLog {
    explicit PhaseLog(Engine& e) : engine(&e) {}

    Engine* engine = nullptr;
    std::int64_t origin = 0;
    std::vector<std::string> lines;

    void Add(const std::string& who, const std::string& what) {
        lines.push_back(std::to_string(engine->Time().frameCount - origin) + " " + who + " " + what);
    }
    /// Frames from now on count from the frame being stepped (or, between steps, the last one).
    void StartHere() {
        origin = engine->Time().frameCount;
        lines.clear();
    }
};

class RecordingView : public View {
public:
    PhaseLog* log = nullptr;
    std::string label;
    int setups = 0;
    int refreshes = 0;
    ViewParamsPtr lastParams;
    float setupX = 0.0f;
    float walkInX = 0.0f;
    const Transform* parentAtSetup = nullptr;
    /// Runs inside WalkedIn, after it is noted.
    std::function<void()> onWalkedIn;

    void Setup(ViewParamsPtr viewParams) override {
        ++setups;
        lastParams = std::move(viewParams);
        setupX = transform().localPosition.x;
        parentAtSetup = transform().Parent();
        Note("Setup");
    }
    void Refresh() override { ++refreshes; }
    bool PreWalkIn() override {
        Note("PreWalkIn");
        return true;
    }
    bool PreWalkOut() override {
        Note("PreWalkOut");
        return true;
    }
    void WalkedIn() override {
        Note("WalkedIn");
        if (onWalkedIn) onWalkedIn();
    }
    void WalkedOut() override { Note("WalkedOut"); }
    float WalkIn() override {
        walkInX = transform().localPosition.x;
        Note("WalkIn");
        return 0.0f;
    }
    float WalkOut() override {
        Note("WalkOut");
        return 0.0f;
    }
    void OnSpawned() override { Note("Spawned"); }
    void OnDespawned() override { Note("Despawned"); }

private:
    void Note(const std::string& what) {
        if (log) log->Add(label, what);
    }
};

inline platform::PrefabFactory RecordingViewPrefab(ViewIndex index, PhaseLog* log) {
    return [index, log](Engine& engine) {
        GameObject* object = engine.CreateGameObject(ViewIndexName(index));
        auto* view = object->AddComponent<RecordingView>();
        view->label = ViewIndexName(index);
        view->log = log;
        return object;
    };
}

/// Runs `action` in the Update step of the next frame, once.
class FrameHook : public Component {
public:
    std::function<void()> action;

protected:
    void Update() override {
        if (action) std::exchange(action, nullptr)();
    }
};

/// An engine whose "Views" object carries a ViewManager that starts on the menu, with recording views
/// for the menu, mode select, both fighter choices and the credits.
class ViewHarness {
public:
    ViewHarness() {
        for (ViewIndex index : {ViewIndex::MenuView, ViewIndex::SelectModeView, ViewIndex::ArcadeView,
                                ViewIndex::VersusView, ViewIndex::CreditView}) {
            ViewManager::RegisterViewPrefab(*engine, index, RecordingViewPrefab(index, &log));
        }
        manager = engine->CreateGameObject("Views")->AddComponent<ViewManager>();
        manager->currentViewIndex = ViewIndex::MenuView;
        hook = engine->CreateGameObject("Hook")->AddComponent<FrameHook>();
    }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) engine->Step();
    }
    /// Lets the start switch (or any switch) run to its end.
    void Settle() { Steps(8); }
    RecordingView* Current() const { return dynamic_cast<RecordingView*>(manager->currentView.Get()); }
    ViewIndex CurrentIndex() const {
        const View* view = manager->currentView.Get();
        return view ? view->viewID : ViewIndex::None;
    }
    platform::SpawnPool& Pool() const { return engine->Pools().GetOrCreate("ViewManager"); }
    const std::vector<ViewIndex>& History() const { return *ViewManager::stackView; }

    std::unique_ptr<Engine> engine = testing_support::MakeHeadlessEngine();
    PhaseLog log{*engine};
    ViewManager* manager = nullptr;
    FrameHook* hook = nullptr;
};

}  // namespace aura::view_testing
