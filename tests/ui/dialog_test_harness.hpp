#pragma once
// A dialog that writes down what the manager puts it through, and a harness holding an engine with a
// started DialogManager and those dialogs registered under two indices the game fills elsewhere.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/pool/pool_manager.hpp"
#include "platform/pool/spawn_pool.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/rect_transform.hpp"
#include "support/test_engine.hpp"
#include "ui/base_dialog.hpp"
#include "ui/dialog_manager.hpp"

namespace aura::dialog_testing {

/// "<label> <what>" lines, shared by every recording dialog of one harness.
using PhaseLog = std::vector<std::string>;

class RecordingDialog : public BaseDialog {
public:
    PhaseLog* log = nullptr;
    std::string label;
    int setups = 0;
    int walkIns = 0;
    int walkOuts = 0;
    DialogParamsPtr lastParams;

    void Setup(DialogParamsPtr dialogParams) override {
        ++setups;
        lastParams = std::move(dialogParams);
        Note("Setup");
    }
    void WalkIn() override {
        ++walkIns;
        Note("WalkIn");
    }
    void WalkOut() override {
        ++walkOuts;
        Note("WalkOut");
    }

private:
    void Note(const std::string& what) {
        if (log) log->push_back(label + " " + what);
    }
};

inline platform::PrefabFactory RecordingDialogPrefab(DialogIndex index, PhaseLog* log) {
    return [index, log](Engine& engine) {
        GameObject* object = engine.CreateGameObject(DialogIndexName(index));
        engine.CreateGameObject("Content", object)->AddComponent<platform::RectTransform>();
        auto* dialog = object->AddComponent<RecordingDialog>();
        dialog->label = DialogIndexName(index);
        dialog->log = log;
        return object;
    };
}

/// An engine whose "Dialogs" object carries a DialogManager that has run its start routine, with
/// recording dialogs under DailyLoginDialog and BoosterDialog.
class DialogHarness {
public:
    static constexpr DialogIndex kFirst = DialogIndex::DailyLoginDialog;
    static constexpr DialogIndex kSecond = DialogIndex::BoosterDialog;

    DialogHarness() {
        for (DialogIndex index : {kFirst, kSecond}) {
            DialogManager::RegisterDialogPrefab(*engine, index, RecordingDialogPrefab(index, &log));
        }
        manager = engine->CreateGameObject("Dialogs")->AddComponent<DialogManager>();
        engine->Step();
    }

    RecordingDialog* Current() const { return dynamic_cast<RecordingDialog*>(manager->currentDialog.Get()); }
    platform::SpawnPool& Pool() const { return engine->Pools().GetOrCreate("DialogManager"); }
    std::vector<BaseDialog*> Stack() const {
        std::vector<BaseDialog*> out;
        for (const Ref<BaseDialog>& entry : manager->dialogStack) out.push_back(entry.Get());
        return out;
    }
    /// A tap on the centre of the element named `name` anywhere below `dialog`, then one frame.
    /// False when there is no such element or the tap landed on nothing.
    bool TapOn(const BaseDialog& dialog, const std::string& name) {
        Transform* found = dialog.gameObject().transform().FindDeep(name);
        auto* rect = found ? found->gameObject().GetComponent<platform::RectTransform>() : nullptr;
        if (!rect) return false;
        const bool landed = engine->Events().Tap(rect->ScreenRect().Center());
        engine->Step();
        return landed;
    }

    std::unique_ptr<Engine> engine = testing_support::MakeHeadlessEngine();
    PhaseLog log;
    DialogManager* manager = nullptr;
};

}  // namespace aura::dialog_testing
