/*
 * Runs a screen switch as two coroutines that hand over through currentView and nextView. The
 * switching entry points lead to _SwitchView, which updates the history and starts ExecuteWalkOut;
 * that routine gives the old view back and calls LoadNextView, which spawns and sets up the new
 * one and starts ExecuteWalkIn. With no current view the walk-out is left out. currentViewIndex,
 * paramSwitchView and switchAction carry the request across the frames, so a newer switch stops
 * both routines before overwriting them.
 */
#include "ui/view_manager.hpp"

#include <utility>

#include "platform/pool/pool_manager.hpp"
#include "platform/pool/spawn_pool.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/system/log.hpp"
#include "platform/ui/sprite_library.hpp"
#include "ui/empty_view.hpp"
#include "ui/view.hpp"

namespace aura {
namespace {

constexpr const char* kPoolName = "ViewManager";
// Story mode sets it when it leaves for its own scene; a fresh view manager means the menus again.
constexpr const char* kLevelStoryKey = "LEVELSTORY";

// Every view that exists as a pooled object; UnlockFighterView is never switched to and has none.
std::map<ViewIndex, std::string> BuildViewNames() {
    std::map<ViewIndex, std::string> names;
    for (ViewIndex index :
         {ViewIndex::EmptyView, ViewIndex::MenuView, ViewIndex::ArcadeView, ViewIndex::VersusView,
          ViewIndex::PrepareFightView, ViewIndex::SettingView, ViewIndex::CreditView, ViewIndex::PauseView,
          ViewIndex::HelpView, ViewIndex::SelectModeView, ViewIndex::ShopView, ViewIndex::RewardView,
          ViewIndex::IAPShopView, ViewIndex::TutorialView, ViewIndex::CasinoView, ViewIndex::Reborn}) {
        names.emplace(index, ViewIndexName(index));
    }
    return names;
}

}  // namespace

const std::map<ViewIndex, std::string>& ViewManager::ViewNames() {
    // Built on the first call and shared from then on; each manager copies it into its own
    // viewDictionary.
    static const std::map<ViewIndex, std::string> names = BuildViewNames();
    return names;
}

void ViewManager::RegisterViewPrefab(Engine& engine, ViewIndex viewID, platform::PrefabFactory factory,
                                     int preload) {
    const auto name = ViewNames().find(viewID);
    if (name == ViewNames().end()) {
        platform::Log::Error("[ViewManager] No pooled object for " + ViewIndexName(viewID));
        return;
    }
    engine.Pools().GetOrCreate(kPoolName).RegisterTemplate(name->second, std::move(factory), preload);
}

// --- static entry points

void ViewManager::SwitchView(ViewIndex viewID) { I()->_SwitchView(viewID, nullptr, nullptr); }

void ViewManager::SwitchView(ViewIndex viewID, Callback switchAction) {
    I()->_SwitchView(viewID, nullptr, std::move(switchAction));
}

void ViewManager::SwitchView(ViewIndex viewID, ViewParamsPtr viewParams, Callback switchAction) {
    I()->_SwitchView(viewID, std::move(viewParams), std::move(switchAction));
}

void ViewManager::SwitchView(Callback switchAction) {
    I()->_SwitchView(ViewIndex::EmptyView, nullptr, std::move(switchAction));
}

void ViewManager::SwitchPrevious(ViewParamsPtr viewParams, Callback switchAction) {
    if (stackView->empty()) {
        platform::Log::Error("[ViewManager] SwitchPrevious with an empty history");
        return;
    }
    // The top entry stays in place here; _SwitchView sees that it equals the target and pops it.
    SwitchView(stackView->back(), std::move(viewParams), std::move(switchAction));
}

void ViewManager::BackEmptyWithView(ViewIndex viewID, ViewParamsPtr viewParams, Callback switchAction) {
    // Cleared before the switch, so the target cannot match an old top entry and the view being
    // left is pushed.
    stackView->clear();
    SwitchView(viewID, std::move(viewParams), std::move(switchAction));
}

void ViewManager::RefreshView() { I()->_RefreshView(); }

// --- lifecycle

void ViewManager::Awake() {
    if (!Instance->Get()) Instance = Ref<ViewManager>(this);
    engine().Storage().SetInt(kLevelStoryKey, 0);
    viewDictionary = ViewNames();
    // Registered here so that EmptyView, the default first view, can be spawned without the scene
    // supplying a prefab.
    Pool()->RegisterTemplate(ViewIndexName(ViewIndex::EmptyView), BuildEmptyView);
}

void ViewManager::Start() {
    // Comes before Init, so the counters exist by the time Init shows the first view.
    ISGAMESTART();
    StartCoroutine(Init());
}

void ViewManager::ISGAMESTART() { ViewCounters::ISGAMESTART(engine().Storage()); }

Routine ViewManager::Init() {
    co_await platform::WaitForEndOfFrame();
    viewDictionary = ViewNames();
    stackView = std::vector<ViewIndex>();
    viewPool = &engine().Pools().GetOrCreate(kPoolName);
    // The main scene's loaded handler switches before any manager has started; showing the scene's
    // first view over that would walk the chosen view out again and push it onto the fresh history.
    if (switchSerial_ == 0) SwitchView(currentViewIndex);
}

platform::SpawnPool* ViewManager::Pool() {
    // Fetched again whenever the reference has become empty, so callers need not depend on Awake
    // or Start having run.
    if (!viewPool) viewPool = &engine().Pools().GetOrCreate(kPoolName);
    return viewPool.Get();
}

// --- switching

bool ViewManager::IsSwitching() const {
    return IsCoroutineRunning(walkOutRoutine_) || IsCoroutineRunning(walkInRoutine_);
}

void ViewManager::StopTransition() {
    StopCoroutine(walkInRoutine_);
    StopCoroutine(walkOutRoutine_);
    // Cleared handles make IsSwitching answer false until a new routine is started.
    walkInRoutine_ = {};
    walkOutRoutine_ = {};
}

void ViewManager::_SwitchView(ViewIndex viewID, ViewParamsPtr viewParams, Callback _switchAction) {
    StopTransition();
    ++switchSerial_;
    currentViewIndex = viewID;
    paramSwitchView = std::move(viewParams);
    switchAction = std::move(_switchAction);

    std::vector<ViewIndex>& history = *stackView;
    // With history [MenuView] and ArcadeView on screen, switching to MenuView leaves [], while
    // switching to ShopView leaves [MenuView, ArcadeView].
    if (!history.empty() && history.back() == viewID) {
        history.pop_back();
    } else if (const View* shown = currentView.Get()) {
        // Read from the view itself, because currentViewIndex already names the target.
        history.push_back(shown->viewID);
    }

    if (!currentView) {
        LoadNextView();
    } else {
        walkOutRoutine_ = StartCoroutine(ExecuteWalkOut());
    }
}

void ViewManager::_RefreshView() {
    if (View* shown = currentView.Get()) shown->Refresh();
}

void ViewManager::LoadNextView() {
    platform::SpawnPool* pool = Pool();
    // A view still waiting in nextView never became current, so no walk-out would return it; it
    // goes back to the pool here.
    if (View* leftover = nextView.Get()) ReturnToPool(*leftover);
    nextView = nullptr;

    const auto name = viewDictionary.find(currentViewIndex);
    // A missing name or template gives a null object, which ends in the same "Not found" branch as
    // an object without a View.
    GameObject* object = name != viewDictionary.end() && pool->HasTemplate(name->second)
                             ? pool->Spawn(name->second, standByPos, 0.0f, &transform())
                             : nullptr;
    View* view = object ? object->GetComponent<View>() : nullptr;
    if (!view) {
        // Handed back so that the pool does not count a screen nobody shows as in use.
        if (object) pool->Despawn(object);
        platform::Log::Error("[ViewManager] Not found " + ViewIndexName(currentViewIndex));
        return;
    }
    nextView = view;
    MoveViewToStandByViewsArea(*view);
    // Setup runs while the view is parked, so its changes are not seen on screen.
    view->Setup(paramSwitchView);
    walkInRoutine_ = StartCoroutine(ExecuteWalkIn());
}

void ViewManager::MoveViewToStandByViewsArea(View& view) {
    Transform& t = view.transform();
    t.SetParent(&transform(), false);
    // Pooled objects keep their transform between showings, so scale and position are set afresh
    // each time.
    t.localScale = {1.0f, 1.0f, 1.0f};
    t.localPosition = standByPos;
}

void ViewManager::MoveViewToCamera(View& view) {
    Transform& t = view.transform();
    t.SetParent(&transform(), false);
    t.localScale = {1.0f, 1.0f, 1.0f};
    t.localPosition = originPos;
}

void ViewManager::ReturnToPool(View& view) {
    platform::SpriteLibrary& sprites = engine().Sprites();
    // The list is read before Despawn and left filled, so it applies again after the next showing
    // unless the view changes it.
    for (const std::string& path : view.texturesUnloadWhenDestroy) {
        if (!path.empty()) sprites.Release(path);
    }
    Pool()->Despawn(&view.gameObject());
}

Routine ViewManager::ExecuteWalkOut() {
    float walkOut = 0.0f;
    if (View* leaving = currentView.Get()) {
        leaving->PreWalkOut();
        walkOut = leaving->WalkOut();
    }
    co_await WaitForSeconds(walkOut);
    // The view may have died during the wait, so the reference is resolved again after each pause
    // instead of keeping the pointer from above.
    if (View* leaving = currentView.Get()) leaving->WalkedOut();
    co_await NextFrame();
    co_await NextFrame();
    if (View* leaving = currentView.Get()) ReturnToPool(*leaving);
    // Emptied before the next pause: a switch arriving in that frame then loads its view directly
    // instead of walking out one already in the pool.
    currentView = nullptr;
    co_await NextFrame();
    LoadNextView();
    co_await NextFrame();
}

Routine ViewManager::ExecuteWalkIn() {
    const std::uint64_t serial = switchSerial_;
    View* arriving = nextView.Get();
    // Made current before its hooks run, so a switch asked for from PreWalkIn or WalkIn treats
    // this view as the one to leave.
    currentView = arriving;
    nextView = nullptr;
    if (!arriving) co_return;
    // _SwitchView later pushes this value onto the history, so it has to be set before any hook
    // can switch again.
    arriving->viewID = currentViewIndex;
    arriving->PreWalkIn();
    MoveViewToCamera(*arriving);
    const float walkIn = arriving->WalkIn();
    co_await WaitForSeconds(walkIn);
    if (View* shown = currentView.Get()) shown->WalkedIn();
    // If WalkedIn switched, the serial has moved on, say from 3 to 4, and switchAction now belongs
    // to that newer switch.
    if (serial != switchSerial_) co_return;
    // Taken out first: the callback may well switch again and set a new one.
    if (const Callback action = std::exchange(switchAction, nullptr)) action();
}

}  // namespace aura
