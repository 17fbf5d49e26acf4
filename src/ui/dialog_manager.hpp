#pragma once
// Shows the game's modal dialogs on a stack above the current view. Dialogs are pooled screen
// objects spawned from the object pool named "DialogManager" under the names of the dialog table
// (each scene registers its dialogs' prefabs there, see RegisterDialogPrefab; the manager brings the
// four common dialogs itself). Showing puts a dialog on top of the ones already shown, which stay on
// screen beneath it untouched; only the top dialog may be hidden, after which the one below walks in
// again. Showing and hiding complete inside the call.
//
// After the last dialog is hidden, currentDialog still names it: a further Hide() walks that dialog
// out again, finds nothing to remove or return, and runs its callback. The rule is kept as it stands:
// screens call Hide() from handlers that may run after their dialog has already gone.
//
// Lives on an interface object of the scene that holds the dialogs; shown dialogs are its children,
// later ones drawn above earlier ones. Without a Canvas of its own it adds one at kSortingOrder, so
// dialogs draw above every view. The entry points are static and act on DialogManager::I().
//
// Messages the save layer raises for the player (DataManager::onShowMessage) are shown in a
// MessageDialog from the manager's creation until it is destroyed.
#include <map>
#include <string>
#include <vector>

#include "core/engine_names.hpp"
#include "core/singleton_mono.hpp"
#include "platform/core/event.hpp"
#include "platform/resource/resources.hpp"
#include "ui/dialog_index.hpp"
#include "ui/dialog_params.hpp"

namespace platform {
class SpawnPool;
}

namespace aura {

class BaseDialog;
class DataManager;

class DialogManager : public SingletonMono<DialogManager> {
public:
    /// Above the views (and the fight HUD), below the view-loading overlay.
    static constexpr int kSortingOrder = 500;

    /// The pooled-object name of every index that may be shown; None has none.
    static const std::map<DialogIndex, std::string>& DialogNames();
    /// Registers the prefab of `dialogID` in the "DialogManager" pool of `engine`'s current scene, under
    /// the dialog table's name, building `preload` instances now. An index without a name is refused
    /// (logged). Registering an index twice keeps the first prefab, so a scene may replace a common
    /// dialog by registering its own before the manager is created.
    static void RegisterDialogPrefab(Engine& engine, DialogIndex dialogID, platform::PrefabFactory factory,
                                     int preload = 0);

    // --- entry points (each acts on DialogManager::I())
    static void Show(DialogIndex dialogID);
    static void Show(DialogIndex dialogID, DialogParamsPtr params);
    /// Hides the current dialog; before any dialog was ever shown it does nothing.
    static void Hide();
    static void Hide(BaseDialog* dialog);
    /// Hides `dialog` and then runs `callback`; when `dialog` is none or not on top, the callback is
    /// dropped.
    static void HideAndRun(BaseDialog* dialog, Callback callback);
    static BaseDialog* CurrentDialog();

    /// The pooled-object names, built when the manager is created.
    std::map<DialogIndex, std::string> dialogDictionary;
    /// The dialogs on screen, oldest first; the last is the top.
    std::vector<Ref<BaseDialog>> dialogStack;
    /// The top dialog; after the last one is hidden, still that one (see above).
    Ref<BaseDialog> currentDialog;
    /// The "DialogManager" pool.
    Ref<platform::SpawnPool> dialogPool;

    /// Takes the pool and builds the name table. Runs at the end of the manager's first frame; it never
    /// empties the stack, so a dialog shown before then (a message raised while the main scene sets up)
    /// stays shown and hideable.
    void Init();
    /// Spawns the dialog named for `dialogID` on top of the others, sets it up and walks it in. An index
    /// without a registered prefab, or a pooled object without a BaseDialog, logs
    /// "[DialogManager] Not found <index>" and changes nothing.
    void _Show(DialogIndex dialogID, DialogParamsPtr params);
    /// Walks `dialog` out, returns it to the pool, frees its textures, walks in the one below and runs
    /// `callback`. A dialog that is not current logs three errors and changes nothing.
    void _Hide(BaseDialog* dialog, Callback callback);

protected:
    /// Builds the name table, takes the pool, registers the common dialogs, makes sure there is a canvas
    /// and starts listening for the save layer's messages.
    void Awake() override;
    /// Starts the start routine (Init at the end of this frame).
    void Start() override;
    /// Stops listening: the save layer outlives the scene this manager belongs to.
    void OnDestroy() override;

private:
    Routine StartRoutine();
    /// WalkIn on currentDialog, at once.
    Routine ExecuteWalkIn();
    /// WalkOut on currentDialog, at once.
    Routine ExecuteWalkOut();
    platform::SpawnPool* Pool();
    void ShowPlayerMessage(const std::string& text);

    Ref<DataManager> messageSource_;
    platform::Event<std::string>::Token messageToken_ = 0;
};

}  // namespace aura
