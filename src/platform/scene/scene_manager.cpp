/*
 * Keeps a table of scenes by build index and a queue of requested loads. LoadScene and
 * LoadSceneAsync only append to the queue; AdvanceLoads works from its front and hands each
 * finished load to Activate, which tears down the current scene and builds the new one.
 * LoadFirstScene skips the queue and activates at once.
 */
#include "platform/scene/scene_manager.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"
#include "platform/system/log.hpp"

namespace platform {
namespace {

constexpr float kLoadedProgress = 0.9f;

}  // namespace

// A negative index is ignored, and registering an index again replaces its scene. Gaps are filled
// with empty definitions: index 3 in an empty table gives four slots, of which Find reports 0 to 2
// as unknown although SceneCount counts them.
void SceneManager::Register(int buildIndex, SceneDefinition definition) {
    if (buildIndex < 0) return;
    if (static_cast<size_t>(buildIndex) >= scenes_.size()) scenes_.resize(static_cast<size_t>(buildIndex) + 1);
    scenes_[static_cast<size_t>(buildIndex)] = std::move(definition);
}

const SceneDefinition* SceneManager::Find(int buildIndex) const {
    if (buildIndex < 0 || static_cast<size_t>(buildIndex) >= scenes_.size()) return nullptr;
    const SceneDefinition& def = scenes_[static_cast<size_t>(buildIndex)];
    return def.build ? &def : nullptr;
}

// Slots without a build function are skipped, so a gap's empty name cannot match. With duplicate
// names the lowest index wins.
int SceneManager::BuildIndexOf(std::string_view name) const {
    for (size_t i = 0; i < scenes_.size(); ++i) {
        if (scenes_[i].build && scenes_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

std::string SceneManager::ActiveSceneName() const {
    const SceneDefinition* def = Find(active_);
    return def ? def->name : std::string();
}

void SceneManager::LoadScene(int buildIndex) {
    if (!Find(buildIndex)) {
        Log::Error("Cannot load scene " + std::to_string(buildIndex) + ": no scene has that build index");
        return;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->buildIndex_ = buildIndex;
    op->immediate_ = true;
    pending_.push_back(std::move(op));
}

void SceneManager::LoadScene(std::string_view name) {
    const int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Error("Cannot load scene '" + std::string(name) + "': no scene has that name");
        return;
    }
    LoadScene(index);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    const SceneDefinition* def = Find(buildIndex);
    if (!def) {
        Log::Error("Cannot load scene " + std::to_string(buildIndex) + ": no scene has that build index");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->buildIndex_ = buildIndex;
    op->minimumSeconds_ = def->minimumLoadSeconds;
    pending_.push_back(op);
    return op;
}

void SceneManager::LoadFirstScene(int buildIndex) {
    AsyncOperation op;
    op.buildIndex_ = buildIndex;
    if (!Find(buildIndex)) {
        Log::Error("Cannot open scene " + std::to_string(buildIndex) + ": no scene has that build index");
        return;
    }
    Activate(op);
}

void SceneManager::AdvanceLoads(double unscaledDeltaTime) {
    // Loads run one after another, in the order they were asked for.
    while (!pending_.empty()) {
        std::shared_ptr<AsyncOperation> op = pending_.front();
        if (!op->immediate_) {
            op->elapsed_ += unscaledDeltaTime;
            const double fraction = op->minimumSeconds_ > 0.0 ? std::min(1.0, op->elapsed_ / op->minimumSeconds_) : 1.0;
            // With a minimum of 2 s and 0.5 s elapsed, the fraction is 0.25 and the progress
            // 0.225. The max keeps progress from ever moving backwards.
            op->progress_ = std::max(op->progress_, static_cast<float>(fraction) * kLoadedProgress);
            // The load stays at the front of the queue, so one that is held back also delays the
            // loads behind it, synchronous ones included.
            if (fraction < 1.0 || !op->allowSceneActivation) return;
        }
        // Removed before activation, so a load requested by the build function or an event handler
        // queues up behind the remaining ones. The local shared pointer keeps the operation alive.
        pending_.erase(pending_.begin());
        Activate(*op);
        if (!op->immediate_) return;  // at most one asynchronous activation per frame
    }
}

void SceneManager::Activate(AsyncOperation& op) {
    const SceneDefinition* def = Find(op.buildIndex_);
    if (!def) return;
    engine_.UnloadSceneObjects();
    active_ = op.buildIndex_;
    def->build(engine_);
    // Set before the events are raised, so their handlers already see a finished load.
    op.progress_ = 1.0f;
    op.done_ = true;
    sceneLoaded.Invoke(active_);
    op.completed.Invoke();
}

}  // namespace platform
