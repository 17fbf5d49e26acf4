/*
 * Keeps the shown dialogs as a stack of pooled objects, where currentDialog names the one that may
 * be hidden. Awake fills the name table, registers prefabs and subscribes to player messages, so
 * showing works before Start's routine reaches Init. _Show spawns, places and sets up an object
 * and only then pushes it; _Hide takes it off again and makes the next entry current. The walk
 * routines read currentDialog instead of taking a dialog, so the point at which it changes decides
 * which dialog walks.
 */
#include "ui/dialog_manager.hpp"

#include <algorithm>
#include <utility>

#include "platform/pool/pool_manager.hpp"
#include "platform/pool/spawn_pool.hpp"
#include "platform/system/log.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/sprite_library.hpp"
#include "save/data_manager.hpp"
#include "ui/base_dialog.hpp"
#include "ui/exit_game_dialog_prefab.hpp"
#include "ui/message_dialog_prefab.hpp"
#include "ui/message_with_option_dialog_prefab.hpp"
#include "ui/yes_no_dialog_prefab.hpp"

namespace aura {
namespace {

constexpr const char* kPoolName = "DialogManager";

// Lists the indices by hand and leaves out None, which is why a lookup for None fails and is
// refused.
std::map<DialogIndex, std::string> BuildDialogNames() {
    std::map<DialogIndex, std::string> names;
    for (DialogIndex index :
         {DialogIndex::MessageDialog, DialogIndex::ExitGameDialog, DialogIndex::DailyLoginDialog,
          DialogIndex::BuyZeniDialog, DialogIndex::MessageWithOptionDialog, DialogIndex::BuyDiamondDialog,
          DialogIndex::YesNoDialog, DialogIndex::BoosterDialog, DialogIndex::AchievementDialog,
          DialogIndex::RatingDialog, DialogIndex::GiftCodeDialog, DialogIndex::NoelGiftDialog,
          DialogIndex::OnSetting, DialogIndex::BuyACharacterDialog, DialogIndex::Quests, DialogIndex::Help,
          DialogIndex::DialyRewardDialog}) {
        names.emplace(index, DialogIndexName(index));
    }
    return names;
}

std::string NameOf(const BaseDialog* dialog) {
    return DialogIndexName(dialog ? dialog->dialogID : DialogIndex::None);
}

}  // namespace

const std::map<DialogIndex, std::string>& DialogManager::DialogNames() {
    // Built once on first use, so registering works before a manager exists.
    static const std::map<DialogIndex, std::string> names = BuildDialogNames();
    return names;
}

void DialogManager::RegisterDialogPrefab(Engine& engine, DialogIndex dialogID, platform::PrefabFactory factory,
                                         int preload) {
    const auto name = DialogNames().find(dialogID);
    if (name == DialogNames().end()) {
        platform::Log::Error("[DialogManager] No pooled object for " + DialogIndexName(dialogID));
        return;
    }
    engine.Pools().GetOrCreate(kPoolName).RegisterTemplate(name->second, std::move(factory), preload);
}

// --- entry points

void DialogManager::Show(DialogIndex dialogID) { I()->_Show(dialogID, nullptr); }

void DialogManager::Show(DialogIndex dialogID, DialogParamsPtr params) { I()->_Show(dialogID, std::move(params)); }

void DialogManager::Hide() { HideAndRun(CurrentDialog(), nullptr); }

void DialogManager::Hide(BaseDialog* dialog) { HideAndRun(dialog, nullptr); }

void DialogManager::HideAndRun(BaseDialog* dialog, Callback callback) { I()->_Hide(dialog, std::move(callback)); }

BaseDialog* DialogManager::CurrentDialog() { return I()->currentDialog.Get(); }

// --- lifecycle

void DialogManager::Awake() {
    dialogDictionary = DialogNames();
    Engine& engine = this->engine();
    RegisterDialogPrefab(engine, DialogIndex::MessageDialog, BuildMessageDialog);
    RegisterDialogPrefab(engine, DialogIndex::YesNoDialog, BuildYesNoDialog);
    RegisterDialogPrefab(engine, DialogIndex::MessageWithOptionDialog, BuildMessageWithOptionDialog);
    RegisterDialogPrefab(engine, DialogIndex::ExitGameDialog, BuildExitGameDialog);
    Pool();
    // A canvas already on the object keeps its own sorting order.
    if (!GetComponent<platform::Canvas>()) gameObject().AddComponent<platform::Canvas>()->sortingOrder = kSortingOrder;

    DataManager* data = DataManager::I();
    messageSource_ = data;
    // The listener holds a Ref instead of a bare this, so a message arriving after the manager is
    // gone does nothing.
    messageToken_ = data->onShowMessage.Add([self = Ref<DialogManager>(this)](const std::string& text) {
        if (DialogManager* manager = self.Get()) manager->ShowPlayerMessage(text);
    });
}

void DialogManager::Start() { StartCoroutine(StartRoutine()); }

void DialogManager::OnDestroy() {
    // The Ref comes back null if the save layer went first, and then there is nothing to
    // unsubscribe from.
    if (DataManager* data = messageSource_.Get()) data->onShowMessage.Remove(messageToken_);
}

Routine DialogManager::StartRoutine() {
    co_await platform::WaitForEndOfFrame();
    Init();
}

void DialogManager::Init() {
    dialogPool = &engine().Pools().GetOrCreate(kPoolName);
    dialogDictionary = DialogNames();
}

platform::SpawnPool* DialogManager::Pool() {
    // Looked up on demand so that a _Show ahead of Init still finds the pool.
    if (!dialogPool) dialogPool = &engine().Pools().GetOrCreate(kPoolName);
    return dialogPool.Get();
}

void DialogManager::ShowPlayerMessage(const std::string& text) {
    auto params = std::make_shared<MessageDialogParams>();
    params->msg = text;
    _Show(DialogIndex::MessageDialog, std::move(params));
}

// --- showing and hiding

void DialogManager::_Show(DialogIndex dialogID, DialogParamsPtr params) {
    platform::SpawnPool* pool = Pool();
    const auto name = dialogDictionary.find(dialogID);
    // The find result is tested before name->second is read; None, or an index with no template,
    // gives a null object and ends in the error below.
    GameObject* object = name != dialogDictionary.end() && pool->HasTemplate(name->second)
                             ? pool->Spawn(name->second, transform().Position(), 0.0f, &transform())
                             : nullptr;
    BaseDialog* dialog = object ? object->GetComponent<BaseDialog>() : nullptr;
    if (!dialog) {
        // Handed back so that the pool does not count a panel nobody shows as in use.
        if (object) pool->Despawn(object);
        platform::Log::Error("[DialogManager] Not found " + DialogIndexName(dialogID));
        return;
    }
    Transform& placed = dialog->transform_();
    // A pooled object may come back with the placement of its last showing, so parent, order,
    // scale and position are set again.
    placed.SetParent(&transform(), false);
    placed.SetAsLastSibling();
    placed.localScale = {1.0f, 1.0f, 1.0f};
    placed.localPosition = {0.0f, 0.0f, 0.0f};
    // Set ahead of Setup so the dialog can read its own index there; CurrentDialog() still names
    // the previous dialog until Setup returns.
    dialog->dialogID = dialogID;
    dialog->Setup(std::move(params));
    dialogStack.emplace_back(dialog);
    currentDialog = dialog;
    StartCoroutine(ExecuteWalkIn());
}

void DialogManager::_Hide(BaseDialog* dialog, Callback callback) {
    if (!dialog) return;
    if (dialog != currentDialog.Get()) {
        platform::Log::Error("[DialogManager] Hide wrong dialog!!!");
        platform::Log::Error("Current dialog: " + NameOf(currentDialog.Get()));
        platform::Log::Error("Hide dialog: " + NameOf(dialog));
        return;
    }
    // Has to start before currentDialog moves on, because the routine looks up the leaving dialog
    // there. It has no wait inside, so WalkOut has run before the object goes back to the pool.
    StartCoroutine(ExecuteWalkOut());
    // Entries whose object someone else destroyed go too, so the next top is always a live dialog.
    std::erase_if(dialogStack, [dialog](const Ref<BaseDialog>& entry) { return !entry || entry.Get() == dialog; });

    platform::SpawnPool* pool = Pool();
    // A second Hide() of the last dialog arrives here with the object already returned; the check
    // keeps it from being despawned twice.
    if (pool->IsSpawned(&dialog->gameObject())) pool->Despawn(&dialog->gameObject());
    if (const BaseDialog* hidden = currentDialog.Get()) {
        platform::SpriteLibrary& sprites = engine().Sprites();
        for (const std::string& path : hidden->texturesUnloadWhenDestroy) {
            if (!path.empty()) sprites.Release(path);
        }
    }
    // With A below B, hiding B leaves A at the back, so A becomes current and walks in. An empty
    // stack skips this and leaves currentDialog alone.
    if (!dialogStack.empty()) {
        currentDialog = dialogStack.back();
        StartCoroutine(ExecuteWalkIn());
    }
    // Runs last, so a callback that shows another dialog finds the stack settled and its dialog
    // stays on top.
    if (callback) callback();
}

Routine DialogManager::ExecuteWalkIn() {
    if (BaseDialog* top = currentDialog.Get()) top->WalkIn();
    co_return;
}

Routine DialogManager::ExecuteWalkOut() {
    if (BaseDialog* leaving = currentDialog.Get()) leaving->WalkOut();
    co_return;
}

}  // namespace aura
