#pragma once
// Scenes by build index and by name. A scene is a function that creates its objects; loading one
// replaces every object of the current scene except those kept across loads. All replacements happen
// in the end-of-frame step, never in the middle of an update.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.hpp"
#include "platform/scene/async_operation.hpp"

namespace platform {

class Engine;

struct SceneDefinition {
    std::string name;
    std::function<void(Engine&)> build;  ///< creates the scene's objects
    /// An asynchronous load of this scene lasts at least this long in unscaled time, so that a loading
    /// panel is readable; synchronous loads ignore it.
    double minimumLoadSeconds = 0.0;
};

class SceneManager {
public:
    explicit SceneManager(Engine& engine) : engine_(engine) {}

    void Register(int buildIndex, SceneDefinition definition);
    int SceneCount() const { return static_cast<int>(scenes_.size()); }
    /// -1 when no scene has that name.
    int BuildIndexOf(std::string_view name) const;

    /// Replaces the current scene in this frame's end-of-frame step. Unknown index: logged error, no change.
    void LoadScene(int buildIndex);
    void LoadScene(std::string_view name);
    /// Starts a load that advances frame by frame; null (and a logged error) for an unknown index.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    /// Builds the scene now, before the first frame: how a program opens its first scene.
    void LoadFirstScene(int buildIndex);

    int ActiveSceneIndex() const { return active_; }
    std::string ActiveSceneName() const;

    /// Raised with the build index after a new scene's objects were created (after their Awake and
    /// OnEnable, before their Start).
    Event<int> sceneLoaded;

    /// Called by the engine in the end-of-frame step.
    void AdvanceLoads(double unscaledDeltaTime);
    bool IsLoading() const { return !pending_.empty(); }

private:
    const SceneDefinition* Find(int buildIndex) const;
    void Activate(AsyncOperation& op);

    Engine& engine_;
    std::vector<SceneDefinition> scenes_;
    std::vector<std::shared_ptr<AsyncOperation>> pending_;
    int active_ = -1;
};

}  // namespace platform
