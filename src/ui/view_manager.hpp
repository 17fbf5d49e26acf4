#pragma once
// Shows the game's full-screen views, one at a time. Views are pooled screen objects spawned from the
// object pool named "ViewManager" under the names of the view table (the scene registers each view's
// prefab there, see RegisterViewPrefab; the manager brings "EmptyView" itself). A switch walks the
// current view out and the next one in over fixed frames, keeps a history of the views left behind
// and runs the switch's callback once the new view has walked in.
//
// With zero-length walks, a switch asked for in frame 0 runs: frame 0 PreWalkOut and WalkOut; frame 1
// WalkedOut; frame 3 the old view goes back to the pool; frame 4 the new view is spawned, parked off
// screen, set up, moved on screen (PreWalkIn, WalkIn); frame 5 WalkedIn and the callback. With no
// view current, the spawn step runs at once and WalkedIn follows one frame later.
//
// History: switching forward pushes the index of the view being left; switching to the view on top
// of the history pops it instead (that is how going back works). BackEmptyWithView empties it first.
//
// Lives on an interface object of the scene that holds the views; the views are parented to it while
// shown. The switching entry points are static and act on ViewManager::I().
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/engine_names.hpp"
#include "core/singleton_mono.hpp"
#include "platform/core/engine_statics.hpp"
#include "platform/resource/resources.hpp"
#include "ui/view_counters.hpp"
#include "ui/view_index.hpp"
#include "ui/view_params.hpp"

namespace platform {
class SpawnPool;
}

namespace aura {

class View;

class ViewManager : public SingletonMono<ViewManager>, public ViewCounters {
public:
    /// The pooled-object name of each index that can be shown; UnlockFighterView and None have none.
    static const std::map<ViewIndex, std::string>& ViewNames();
    /// Registers the prefab of `viewID` in the "ViewManager" pool of `engine`'s current scene, under
    /// the view table's name, building `preload` instances now. An index without a name is refused
    /// (logged). Registering an index twice keeps the first prefab.
    static void RegisterViewPrefab(Engine& engine, ViewIndex viewID, platform::PrefabFactory factory,
                                   int preload = 0);

    // --- switching (each acts on ViewManager::I())
    static void SwitchView(ViewIndex viewID);
    static void SwitchView(ViewIndex viewID, Callback switchAction);
    static void SwitchView(ViewIndex viewID, ViewParamsPtr viewParams, Callback switchAction);
    /// To EmptyView.
    static void SwitchView(Callback switchAction);
    /// Back to the view on top of the history. With an empty history it logs an error and does nothing.
    static void SwitchPrevious(ViewParamsPtr viewParams = nullptr, Callback switchAction = nullptr);
    /// Empties the history, then switches; the view being left becomes the only entry.
    static void BackEmptyWithView(ViewIndex viewID, ViewParamsPtr viewParams = nullptr,
                                  Callback switchAction = nullptr);
    /// Refresh() on the current view, if there is one.
    static void RefreshView();

    /// The first view manager created while it lives; every new engine starts it empty.
    static inline platform::EngineStatic<Ref<ViewManager>> Instance{Ref<ViewManager>()};
    /// The history of views left behind, last entry on top. Shared by every manager; each one empties
    /// it when it starts.
    static inline platform::EngineStatic<std::vector<ViewIndex>> stackView{std::vector<ViewIndex>()};

    /// The index being switched to. Its scene value is the first view shown when the manager starts,
    /// unless a switch was asked for before that (the main scene's loaded handler does so).
    ViewIndex currentViewIndex = ViewIndex::EmptyView;
    /// Local position of a view that is set up but not yet shown: far outside the camera.
    Vec3 standByPos{-1000000.0f, 0.0f, 0.0f};
    /// Local position of the shown view.
    Vec3 originPos{0.0f, 0.0f, 0.0f};
    /// Runs once when the view being switched to has walked in; may be empty.
    Callback switchAction;
    /// The pooled-object names, built when the manager is created and again when it starts.
    std::map<ViewIndex, std::string> viewDictionary;
    /// The view on screen.
    Ref<View> currentView;
    /// The view spawned and set up but not yet on screen.
    Ref<View> nextView;
    /// Parameters for the next Setup.
    ViewParamsPtr paramSwitchView;
    /// The "ViewManager" pool; taken when the manager is created and again when it starts.
    Ref<platform::SpawnPool> viewPool;

    // --- the switch's steps, in the order they run
    /// Abandons a running transition where it stands (its callback never runs), applies the history
    /// rule, then walks the current view out or, with none, loads the next one at once.
    void _SwitchView(ViewIndex viewID, ViewParamsPtr viewParams, Callback _switchAction);
    void _RefreshView();
    /// Spawns the view for currentViewIndex, parks it, sets it up and starts its walk-in. A pooled
    /// object without a View logs "[ViewManager] Not found <index>"; then no view is current.
    void LoadNextView();
    void MoveViewToStandByViewsArea(View& view);
    void MoveViewToCamera(View& view);
    /// Writes the screens' counters on the first start of an installation (ViewCounters::ISGAMESTART).
    void ISGAMESTART();

    /// True while a walk-out or walk-in is in progress.
    bool IsSwitching() const;

protected:
    /// Claims Instance when empty, clears the story-mode flag, builds the name table and takes the pool.
    void Awake() override;
    /// First-start counters, then the Init routine.
    void Start() override;

private:
    /// At the end of the first frame: rebuilds the table, empties the history and shows the scene's
    /// first view unless a switch has already been asked for.
    Routine Init();
    Routine ExecuteWalkOut();
    Routine ExecuteWalkIn();
    platform::SpawnPool* Pool();
    void StopTransition();
    void ReturnToPool(View& view);

    RoutineHandle walkOutRoutine_;
    RoutineHandle walkInRoutine_;
    /// Counts switches, so a phase that outlives its switch (a view switching from its own WalkedIn)
    /// never runs the newer switch's callback.
    std::uint64_t switchSerial_ = 0;
};

}  // namespace aura
