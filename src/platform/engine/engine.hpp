#pragma once
// The engine: owns every object, every service and the frame loop. One frame, in this order:
//   1. device events become virtual controls; the interface handles taps
//   2. Start for components that became active since the last frame
//   3. Update on every active component, in creation order
//   4. routines whose wait is over resume (frames, seconds of game time, conditions)
//   5. tweens advance; LateUpdate
//   6. render (headless: only when a capture is asked for)
//   7. end-of-frame routines; deferred destroys; scene loads advance and activate
// Game time moves by 1/targetFrameRate times the time scale each frame.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.hpp"
#include "platform/engine/frame_time.hpp"
#include "platform/object/component.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/ref.hpp"
#include "platform/routine/routine_scheduler.hpp"
#include "platform/system/advert_service.hpp"
#include "platform/system/clock.hpp"

namespace platform {

class Application;
class AudioMixer;
class Camera;
class DeviceId;
class EventSystem;
class Drawable;
class Haptics;
class KeyValueStore;
class PhysicsWorld;
class RandomSource;
class SaveFile;
class InputSystem;
class PoolManager;
class Resources;
class SceneManager;
class ScreenDrawable;
class ScriptedInput;
class SpriteLibrary;
class TweenManager;

struct EngineOptions {
    std::unique_ptr<Backend> backend;  ///< required
    std::filesystem::path assetDir;    ///< empty: the asset folder the game was built with
    /// An existing save directory; empty gives this engine a fresh temporary one, removed with it (tests).
    std::filesystem::path dataDir;
    std::uint64_t seed = 1;
    std::unique_ptr<Clock> clock;            ///< null: the system clock
    std::unique_ptr<AdvertService> adverts;  ///< null: the in-game sponsor stand-in
};

class Engine {
public:
    static constexpr int kPersistentScene = -1;

    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// The engine of this thread: the most recently constructed one that still lives.
    static Engine& Current();
    static Engine* CurrentOrNull();

    // --- frame loop
    /// Steps one frame.
    void Step();
    const FrameTime& Time() const { return time_; }
    void SetTimeScale(float scale);
    void SetTargetFrameRate(int framesPerSecond);
    /// PNG of the next rendered frame; the result is logged.
    void RequestScreenshot(std::string path);
    bool LastScreenshotSucceeded() const { return lastScreenshotOk_; }
    /// The window was closed (or the game asked to quit); the program loop ends after this frame.
    bool QuitRequested() const;
    void RequestQuit() { quitRequested_ = true; }

    // --- objects
    /// A new active object; a root of the current scene unless `parent` is given.
    GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr);
    /// Ends the object (and everything below it) at the end of this frame, or `delaySeconds` of game
    /// time later.
    void Destroy(GameObject* object, float delaySeconds = 0.0f);
    void Destroy(Component* component);
    /// Keeps a root object (with its children) across scene loads.
    void DontDestroyOnLoad(GameObject* object);
    /// Destroys at once every root of the loaded scene that is not kept across loads.
    void UnloadSceneObjects();

    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : components_) {
            if (!c || c->destroyRequested_) continue;
            if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
            if (auto* t = dynamic_cast<T*>(c)) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : components_) {
            if (!c || c->destroyRequested_) continue;
            if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        }
        return out;
    }
    /// First active object with that tag, in creation order.
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    /// First active object with that name, in creation order.
    GameObject* Find(std::string_view name) const;
    int ObjectCount() const { return static_cast<int>(objects_.size()); }
    int ComponentCount() const;

    // --- application events relayed from the backend (also callable by tests)
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    // --- services
    RoutineScheduler& Routines() { return *routines_; }
    SceneManager& Scenes() { return *scenes_; }
    Resources& Assets() { return *resources_; }
    PoolManager& Pools() { return *pools_; }
    InputSystem& Input() { return *input_; }
    TweenManager& Tweens() { return *tweens_; }
    PhysicsWorld& Physics() { return *physics_; }
    AudioMixer& Audio() { return *mixer_; }
    /// Taps on interface elements; fed in step 1 right after the device events.
    EventSystem& Events() { return *eventSystem_; }
    SpriteLibrary& Sprites() { return *sprites_; }
    KeyValueStore& Storage() { return *storage_; }
    SaveFile& Files() { return *files_; }
    const std::filesystem::path& DataDirectory() const { return dataDir_; }
    const std::string& DeviceIdentifier() const;
    Clock& GetClock() { return *clock_; }
    /// Swaps the clock (tests and replays set the date).
    void SetClock(std::unique_ptr<Clock> clock);
    RandomSource& Random() { return *random_; }
    Haptics& GetHaptics() { return *haptics_; }
    AdvertService& Adverts() { return *adverts_; }
    Application& App() { return *app_; }
    Backend& GetBackend() { return *backend_; }

    /// Feeds `script` into every later frame's input step (frame index = Time().frameCount); null stops.
    /// The script must outlive its use.
    void SetScriptedInput(const ScriptedInput* script) { script_ = script; }

private:
    friend class Component;
    friend class GameObject;

    void RegisterComponent(Component* component);
    void WakeAndEnable(Component& c);
    void PropagateActivation(GameObject& object, bool active);
    void DisableComponent(Component& c);
    void ReadInput();
    void AdvanceSound();
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void Render();
    void ProcessDestroys();
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& c);
    void CollectSubtree(GameObject& root, std::vector<GameObject*>& out);
    void CompactLists();

    struct DelayedDestroy {
        ObjectHandle handle;
        double dueTime = 0.0;
    };

    Engine* previous_ = nullptr;
    std::unique_ptr<Backend> backend_;
    // Colliders and sound sources unregister themselves when they die, so these outlive the objects.
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<AudioMixer> mixer_;
    std::vector<float> silentMix_;
    FrameTime time_;
    std::vector<std::unique_ptr<GameObject>> objects_;  ///< creation order
    std::vector<Component*> components_;                 ///< creation order; null once deleted
    std::vector<Ref<Drawable>> drawables_;
    std::vector<Ref<ScreenDrawable>> screenDrawables_;
    std::vector<Ref<Camera>> cameras_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<ObjectHandle> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::string screenshotPath_;
    bool lastScreenshotOk_ = false;
    bool listsDirty_ = false;
    bool quitRequested_ = false;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<PoolManager> pools_;
    std::filesystem::path dataDir_;
    bool ownsDataDir_ = false;
    std::unique_ptr<KeyValueStore> storage_;
    std::unique_ptr<SaveFile> files_;
    std::unique_ptr<DeviceId> deviceId_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<RandomSource> random_;
    std::unique_ptr<Haptics> haptics_;
    std::unique_ptr<AdvertService> adverts_;
    std::unique_ptr<Application> app_;
    std::unique_ptr<InputSystem> input_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<EventSystem> eventSystem_;
    std::unique_ptr<SpriteLibrary> sprites_;
    const ScriptedInput* script_ = nullptr;
    std::vector<InputEvent> events_;
    // Last: suspended routine frames must die before the objects and services their locals may use.
    std::unique_ptr<RoutineScheduler> routines_;
};

}  // namespace platform
