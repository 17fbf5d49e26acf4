/*
 * Owns the objects and services and drives them one fixed step at a time. CreateGameObject and
 * RegisterComponent fill lists kept in creation order; WakeAndEnable and DisableComponent flip the
 * live_ flag that the update passes test. Destroy only queues a handle, and ProcessDestroys
 * carries it out near the end of Step, emptying slots that CompactLists then removes. Callbacks
 * may create or destroy things midway, so the loops that call them run over indices, copies or
 * handles instead of live iterators. tCurrent names the engine in use on each thread.
 */
#include "platform/engine/engine.hpp"

#include <algorithm>
#include <cstdlib>

#include "platform/core/engine_statics.hpp"
#include "platform/audio/audio_mixer.hpp"
#include "platform/input/input_system.hpp"
#include "platform/input/scripted_input.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/pool/pool_manager.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/drawable.hpp"
#include "platform/resource/resources.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/storage/device_id.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/storage/save_file.hpp"
#include "platform/system/advert_service.hpp"
#include "platform/system/application.hpp"
#include "platform/system/haptics.hpp"
#include "platform/system/log.hpp"
#include "platform/system/random_source.hpp"
#include "platform/system/sponsor_adverts.hpp"
#include "platform/system/system_clock.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/sprite_library.hpp"

namespace platform {
namespace {

// The constructor saves the old value in previous_ and the destructor puts it back, so engines
// nest like a stack; Step also swaps it for its own duration.
thread_local Engine* tCurrent = nullptr;

// Without a sound device the mixer still runs at this rate, so voices advance and end on time.
constexpr int kSilentSampleRate = 48000;

// mkdtemp overwrites the X characters in place, which is why the pattern is a mutable string. An
// empty path means failure.
std::filesystem::path MakeTemporaryDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "aura-clash-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

}  // namespace

// Members are built in the order the header declares them, not the order of this list, so a
// service that needs another must be declared after it: dataDir_ before storage_ and files_,
// input_ before eventSystem_. options.dataDir is copied, not moved, because ownsDataDir_ still has
// to test it.
Engine::Engine(EngineOptions options)
    : previous_(tCurrent),
      backend_(std::move(options.backend)),
      physics_(std::make_unique<PhysicsWorld>()),
      mixer_(std::make_unique<AudioMixer>(backend_->Audio() ? backend_->Audio()->SampleRate() : kSilentSampleRate)),
      resources_(std::make_unique<Resources>(
          *this, options.assetDir.empty() ? std::filesystem::path(AURA_ASSET_DIR) : options.assetDir)),
      scenes_(std::make_unique<SceneManager>(*this)),
      pools_(std::make_unique<PoolManager>(*this)),
      dataDir_(options.dataDir.empty() ? MakeTemporaryDirectory() : options.dataDir),
      ownsDataDir_(options.dataDir.empty()),
      storage_(std::make_unique<KeyValueStore>(dataDir_)),
      files_(std::make_unique<SaveFile>(dataDir_)),
      clock_(options.clock ? std::move(options.clock) : std::make_unique<SystemClock>()),
      random_(std::make_unique<RandomSource>(options.seed)),
      haptics_(std::make_unique<Haptics>(backend_.get())),
      adverts_(options.adverts ? std::move(options.adverts) : std::make_unique<SponsorAdverts>()),
      app_(std::make_unique<Application>(backend_.get())),
      input_(std::make_unique<InputSystem>()),
      tweens_(std::make_unique<TweenManager>()),
      eventSystem_(std::make_unique<EventSystem>(*this, input_.get())),
      sprites_(std::make_unique<SpriteLibrary>(backend_->GetRenderer())),
      routines_(std::make_unique<RoutineScheduler>()) {
    tCurrent = this;
    EngineStatics::ResetAll();
    routines_->SetTime(&time_);
    // Attached last, so the device gets a mixer only once the rest of the engine is built.
    if (AudioDevice* device = backend_->Audio()) device->Attach(mixer_.get());
}

// The order matters: the device lets go of the mixer first, routines stop before the objects they
// may use, and tCurrent is restored last so that OnDestroy handlers still find an engine.
Engine::~Engine() {
    if (AudioDevice* device = backend_->Audio()) device->Detach();
    routines_->StopAll();
    // Children go with their roots; destroy roots newest first so late objects never see dead parents.
    for (size_t i = objects_.size(); i-- > 0;) {
        // The bound is tested again because an OnDestroy handler can shrink the list through
        // UnloadSceneObjects. Objects a handler creates land behind i and are left to the clear()
        // below.
        if (i < objects_.size() && objects_[i] && !objects_[i]->transform().Parent()) DestroyNow(*objects_[i]);
    }
    objects_.clear();
    // OnDestroy handlers may have started new routines since the first call.
    routines_->StopAll();
    storage_.reset();  // flushes
    // Must follow the storage reset, whose flush still needs the directory. The error_code
    // overload keeps a failed removal from throwing out of the destructor.
    if (ownsDataDir_ && !dataDir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
    tCurrent = previous_;
}

const std::string& Engine::DeviceIdentifier() const {
    // Made on first use: most runs never need it, and it writes a file the first time.
    if (!deviceId_) const_cast<Engine*>(this)->deviceId_ = std::make_unique<DeviceId>(*files_);
    return deviceId_->Value();
}

void Engine::SetClock(std::unique_ptr<Clock> clock) {
    // Null is ignored, so GetClock always has a clock to return.
    if (clock) clock_ = std::move(clock);
}

bool Engine::QuitRequested() const { return quitRequested_ || app_->QuitRequested(); }

// Needs a living engine on this thread; code that may run without one uses CurrentOrNull.
Engine& Engine::Current() { return *tCurrent; }
Engine* Engine::CurrentOrNull() { return tCurrent; }

// Negative scales become 0, so game time can stop but not run backwards.
void Engine::SetTimeScale(float scale) { time_.timeScale = std::max(0.0f, scale); }

void Engine::SetTargetFrameRate(int framesPerSecond) {
    // Zero or less falls back to 30, which keeps the divisions by this rate in Step and
    // AdvanceSound valid.
    time_.targetFrameRate = framesPerSecond > 0 ? framesPerSecond : 30;
}

// Held until the next Render, which treats an empty path as no request; a second call before then
// replaces the first.
void Engine::RequestScreenshot(std::string path) { screenshotPath_ = std::move(path); }

// ---------------------------------------------------------------- objects

GameObject* Engine::CreateGameObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = object.get();
    // Only a root's index counts when a scene unloads; children share the fate of their root.
    raw->sceneIndex_ = scenes_->ActiveSceneIndex();
    objects_.push_back(std::move(object));
    if (parent) raw->transform().SetParent(&parent->transform(), false);
    return raw;
}

// The component must be fully constructed by now: during a base class constructor these casts
// would not see the derived type. One component may land in several lists.
void Engine::RegisterComponent(Component* component) {
    components_.push_back(component);
    if (auto* d = dynamic_cast<Drawable*>(component)) drawables_.push_back(d);
    if (auto* s = dynamic_cast<ScreenDrawable*>(component)) screenDrawables_.push_back(s);
    if (auto* cam = dynamic_cast<Camera*>(component)) cameras_.push_back(cam);
}

// Brings a component to life as far as its state allows. Awake runs once, even for a disabled
// component on an active object; OnEnable runs at each change to live. Both flags are set before
// their callback, so a nested call does not repeat it.
void Engine::WakeAndEnable(Component& c) {
    if (c.destroyRequested_ || !c.owner_->activeInHierarchy()) return;
    if (!c.awake_) {
        c.awake_ = true;
        c.Awake();
    }
    // Awake may have disabled, deactivated or destroyed it.
    if (c.enabled_ && !c.live_ && !c.destroyRequested_ && c.owner_->activeInHierarchy()) {
        c.live_ = true;
        c.OnEnable();
        // A component switched off and on again before its Start is queued twice; RunStarts skips
        // the second entry because started_ is set by then.
        if (!c.started_) pendingStart_.emplace_back(&c);
    }
}

// Pairs each OnDisable with an earlier OnEnable. started_ stays as it is, so enabling the
// component again does not repeat Start.
void Engine::DisableComponent(Component& c) {
    if (!c.live_) return;
    c.live_ = false;
    c.OnDisable();
}

// Lists a parent before its children, so activation wakes objects from the top down.
void Engine::CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().Children()) CollectSubtree(child->gameObject(), out);
}

void Engine::PropagateActivation(GameObject& object, bool active) {
    // Objects inactive by their own flag keep their subtree asleep whatever the parent does.
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* go : subtree) {
        if (go->destroyRequested_) continue;
        const Ref<GameObject> alive(go);
        if (active) {
            if (!go->activeInHierarchy()) continue;
            // Indexed because Awake or OnEnable may add components and reallocate the vector.
            for (size_t i = 0; i < go->components_.size(); ++i) WakeAndEnable(*go->components_[i]);
        } else {
            for (size_t i = 0; i < go->components_.size(); ++i) {
                Component& c = *go->components_[i];
                DisableComponent(c);
                // Comes after OnDisable so that a routine started there is stopped too. It also
                // runs for components that were not live.
                routines_->StopOwnedBy(c.Handle());
            }
        }
        // A callback may have destroyed this object at once, and the pointers collected below it
        // may have gone with it.
        if (!alive) break;
    }
}

void Engine::Destroy(GameObject* object, float delaySeconds) {
    if (!object || object->destroyRequested_) return;
    if (delaySeconds > 0.0f) {
        delayedDestroys_.push_back({object->Handle(), time_.time + delaySeconds});
        return;
    }
    object->destroyRequested_ = true;
    destroyQueue_.push_back(object->Handle());
}

void Engine::Destroy(Component* component) {
    if (!component || component->destroyRequested_) return;
    // The flag blocks a second request and hides the component from type searches, but the update
    // passes do not test it: a live component still gets Update and LateUpdate until
    // ProcessDestroys.
    component->destroyRequested_ = true;
    destroyQueue_.push_back(component->Handle());
}

// Marks the topmost ancestor, since UnloadSceneObjects looks at roots only; the whole tree is
// therefore kept, not just this object.
void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    Transform* root = &object->transform();
    while (root->Parent()) root = root->Parent();
    root->gameObject().sceneIndex_ = kPersistentScene;
}

// Handles are gathered first because an OnDestroy handler may remove a later root, which then
// resolves to null. Roots created by handlers during the loop are not in the list and survive.
void Engine::UnloadSceneObjects() {
    std::vector<ObjectHandle> roots;
    for (const auto& o : objects_) {
        if (o && !o->transform().Parent() && o->sceneIndex_ != kPersistentScene) roots.push_back(o->Handle());
    }
    for (ObjectHandle h : roots) {
        if (auto* go = static_cast<GameObject*>(ObjectTable::Resolve(h))) DestroyNow(*go);
    }
    CompactLists();
}

// Runs the closing callbacks but does not free the component; the caller does that afterwards.
// OnDestroy is skipped for a component that never woke.
void Engine::DestroyComponentNow(Component& c) {
    c.destroyRequested_ = true;
    routines_->StopOwnedBy(c.Handle());
    DisableComponent(c);
    if (c.awake_) c.OnDestroy();
    // The slot is nulled, not erased, so index loops in progress keep their positions.
    std::replace(components_.begin(), components_.end(), &c, static_cast<Component*>(nullptr));
    listsDirty_ = true;
}

// Works in two passes: every component below the object gets its callbacks while the whole subtree
// is still in memory, and only then are the objects freed. Each handle is resolved again because a
// callback may already have freed its object.
void Engine::DestroyNow(GameObject& object) {
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    std::vector<ObjectHandle> handles;
    for (GameObject* go : subtree) {
        go->destroyRequested_ = true;
        handles.push_back(go->Handle());
    }
    for (ObjectHandle h : handles) {
        auto* go = static_cast<GameObject*>(ObjectTable::Resolve(h));
        if (!go) continue;
        for (size_t i = 0; i < go->components_.size(); ++i) DestroyComponentNow(*go->components_[i]);
    }
    object.transform().DetachFromParent();
    for (ObjectHandle h : handles) {
        auto it = std::find_if(objects_.begin(), objects_.end(),
                               [h](const auto& o) { return o && o->Handle() == h; });
        if (it != objects_.end()) it->reset();
    }
    listsDirty_ = true;
}

void Engine::ProcessDestroys() {
    for (auto it = delayedDestroys_.begin(); it != delayedDestroys_.end();) {
        // The small tolerance absorbs rounding in the summed steps. At 50 frames per second the
        // float step is slightly under 0.02, so 50 steps give about 0.99999998, yet a one-second
        // delay must still end there.
        if (time_.time >= it->dueTime - 1e-6) {
            // Without a delay this only appends to destroyQueue_, so the iterator stays valid and
            // the object goes in the loop below.
            if (auto* go = static_cast<GameObject*>(ObjectTable::Resolve(it->handle))) Destroy(go);
            it = delayedDestroys_.erase(it);
        } else {
            ++it;
        }
    }
    // OnDestroy handlers may destroy more; those go in the same step.
    while (!destroyQueue_.empty()) {
        // Moved out because handlers push to destroyQueue_ while this batch runs; the outer loop
        // picks those up.
        const std::vector<ObjectHandle> queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (ObjectHandle h : queue) {
            Object* object = ObjectTable::Resolve(h);
            if (auto* go = dynamic_cast<GameObject*>(object)) {
                DestroyNow(*go);
            } else if (auto* c = dynamic_cast<Component*>(object)) {
                GameObject& owner = c->gameObject();
                DestroyComponentNow(*c);
                // Erasing the owning pointer frees the component, so it has to come after its
                // callbacks.
                std::erase_if(owner.components_, [c](const auto& p) { return p.get() == c; });
            }
        }
    }
    CompactLists();
}

// Shrinks components_, so it must run outside RunUpdates and RunLateUpdates, which read the length
// beforehand.
void Engine::CompactLists() {
    if (!listsDirty_) return;
    listsDirty_ = false;
    std::erase(components_, nullptr);
    std::erase_if(objects_, [](const auto& o) { return !o; });
    std::erase_if(drawables_, [](const Ref<Drawable>& d) { return !d; });
    std::erase_if(screenDrawables_, [](const Ref<ScreenDrawable>& d) { return !d; });
    std::erase_if(cameras_, [](const Ref<Camera>& c) { return !c; });
}

int Engine::ComponentCount() const {
    // Slots stay null until the next compaction, so the vector's size could be too high.
    return static_cast<int>(std::count_if(components_.begin(), components_.end(), [](Component* c) { return c; }));
}

// Skips objects already queued for destruction, though they live on until the end of the frame.
GameObject* Engine::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_) {
        if (o && !o->destroyRequested_ && o->activeInHierarchy() && o->tag() == tag) return o.get();
    }
    return nullptr;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_) {
        if (o && !o->destroyRequested_ && o->activeInHierarchy() && o->tag() == tag) out.push_back(o.get());
    }
    return out;
}

GameObject* Engine::Find(std::string_view name) const {
    for (const auto& o : objects_) {
        if (o && !o->destroyRequested_ && o->activeInHierarchy() && o->name() == name) return o.get();
    }
    return nullptr;
}

// ---------------------------------------------------------------- application events

namespace {

// Iterates over a copy, so components added by a handler neither disturb the loop nor receive this
// event.
template <typename Fn>
void ForEachLive(const std::vector<Component*>& components, Fn fn) {
    const std::vector<Component*> snapshot = components;
    for (Component* c : snapshot) {
        if (c && ObjectTable::Resolve(c->Handle()) && c->IsActiveAndEnabled()) fn(*c);
    }
}

}  // namespace

void Engine::SendApplicationPause(bool paused) {
    ForEachLive(components_, [paused](Component& c) { c.OnApplicationPause(paused); });
    // A phone may kill a paused game without warning: what was written so far must be on disk.
    if (paused) storage_->Flush();
}

void Engine::SendApplicationFocus(bool focused) {
    ForEachLive(components_, [focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Engine::SendApplicationQuit() {
    ForEachLive(components_, [](Component& c) { c.OnApplicationQuit(); });
    storage_->Flush();
}

// ---------------------------------------------------------------- the frame

void Engine::RunStarts() {
    // Taken as a batch: a component enabled during some Start waits for the next frame.
    const std::vector<Ref<Component>> pending = std::move(pendingStart_);
    pendingStart_.clear();
    for (const Ref<Component>& ref : pending) {
        Component* c = ref.Get();
        // A component disabled before its Start is dropped here; enabling it again puts it back in
        // the queue.
        if (!c || c->started_ || c->destroyRequested_ || !c->live_) continue;
        c->started_ = true;
        c->Start();
    }
}

void Engine::RunUpdates() {
    // Components added during this step start next frame, so the step covers the ones present now.
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        // started_ guarantees that Start has run before the first Update.
        if (c && c->started_ && c->live_) c->Update();
    }
}

// Runs after routines and tweens, so it sees the positions they have set this frame. Components
// added during Update are counted here but skipped, as they have not started.
void Engine::RunLateUpdates() {
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->live_) c->LateUpdate();
    }
}

void Engine::Render() {
    const bool capture = !screenshotPath_.empty();
    if (backend_->IsHeadless() && !capture) return;
    Renderer& renderer = backend_->GetRenderer();
    const Vec2 canvas = renderer.CanvasSize();

    Camera* main = nullptr;
    for (const Ref<Camera>& ref : cameras_) {
        Camera* cam = ref.Get();
        // The lowest depth wins and the strict comparison keeps the earlier camera on a tie: of
        // depths 5, 2, 2 the second is chosen.
        if (cam && cam->IsActiveAndEnabled() && (!main || cam->depth < main->depth)) {
            main = cam;
        }
    }
    renderer.BeginFrame(main ? main->background : Color::Black());
    // Without an active camera the world is skipped, but the screen layers below are still drawn.
    if (main) {
        RenderContext world{renderer, main->WorldToCanvas(canvas), canvas, main->PixelsPerUnit(canvas)};
        std::vector<Drawable*> order;
        for (const Ref<Drawable>& ref : drawables_) {
            if (Drawable* d = ref.Get(); d && d->IsActiveAndEnabled()) order.push_back(d);
        }
        // Stable, so equal orders keep registration order: A, B, C with orders 1, 0, 1 are drawn
        // B, A, C.
        std::stable_sort(order.begin(), order.end(),
                         [](const Drawable* a, const Drawable* b) { return a->sortingOrder < b->sortingOrder; });
        for (Drawable* d : order) d->Draw(world);
    }
    RenderContext screen{renderer, Affine2D{}, canvas, 1.0f};
    std::vector<ScreenDrawable*> layers;
    for (const Ref<ScreenDrawable>& ref : screenDrawables_) {
        if (ScreenDrawable* s = ref.Get(); s && s->IsActiveAndEnabled()) layers.push_back(s);
    }
    std::stable_sort(layers.begin(), layers.end(),
                     [](const ScreenDrawable* a, const ScreenDrawable* b) { return a->ScreenOrder() < b->ScreenOrder(); });
    for (ScreenDrawable* s : layers) s->DrawScreen(screen);
    // Drawn last so the advert covers the game and its interface, and also appears in a capture.
    if (auto* sponsor = dynamic_cast<SponsorAdverts*>(adverts_.get())) sponsor->Draw(renderer);

    if (capture) {
        lastScreenshotOk_ = renderer.SavePng(screenshotPath_);
        if (lastScreenshotOk_) Log::Info("Screenshot written to " + screenshotPath_);
        // Cleared even after a failure, so each request is tried once.
        screenshotPath_.clear();
    }
    backend_->Present();
}

void Engine::ReadInput() {
    events_.clear();
    backend_->PollEvents(events_);
    // Step has already raised frameCount, so the first frame reads the script at index 1. Scripted
    // events join the list before the advert filter and are dropped by it just the same.
    if (script_) script_->Apply(time_.frameCount, *input_, events_);
    // While an advert covers the screen, taps belong to it and not to the game beneath.
    if (adverts_->IsShowing()) {
        std::erase_if(events_, [](const InputEvent& e) {
            return e.type == InputEventType::PointerDown || e.type == InputEventType::PointerMove ||
                   e.type == InputEventType::PointerUp;
        });
    }
    input_->BeginFrame(events_);
    eventSystem_->Process(input_->PointerEvents());
    for (const InputEvent& e : events_) {
        switch (e.type) {
            case InputEventType::FocusGained:
                mixer_->ResumeAll();
                SendApplicationFocus(true);
                break;
            case InputEventType::FocusLost:
                mixer_->PauseAll();
                SendApplicationFocus(false);
                break;
            // Only raises a flag; the rest of this frame still runs.
            case InputEventType::Quit: quitRequested_ = true; break;
            default: break;
        }
    }
}

// Stands in for a missing device by mixing one frame's worth of sound and ignoring the result. At
// 48000 Hz and 30 frames per second that is 1600 sample frames, or 3200 floats at two per frame.
void Engine::AdvanceSound() {
    if (backend_->Audio()) return;  // the device pulls the mix itself
    const auto frames = static_cast<size_t>(mixer_->SampleRate() / time_.targetFrameRate);
    silentMix_.resize(frames * 2);
    mixer_->Mix(silentMix_.data(), static_cast<int>(frames));
}

void Engine::Step() {
    // Saved so that stepping one engine while another is current leaves the other in place
    // afterwards.
    Engine* const outer = tCurrent;
    tCurrent = this;

    ++time_.frameCount;
    time_.unscaledDeltaTime = 1.0f / static_cast<float>(time_.targetFrameRate);
    // At 30 frames per second and scale 0.5, the unscaled step is about 0.0333 and the game step
    // about 0.0167.
    time_.deltaTime = time_.unscaledDeltaTime * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += time_.unscaledDeltaTime;

    ReadInput();
    RunStarts();
    RunUpdates();
    routines_->ResumeFrameStep();
    tweens_->Update(time_.deltaTime, time_.unscaledDeltaTime);
    // Uses unscaled time so an advert still runs while the game is frozen at scale 0.
    adverts_->Update(time_.unscaledDeltaTime);
    RunLateUpdates();
    Render();
    routines_->ResumeEndOfFrame();
    // Placed after the last callbacks that use this frame's objects and before scene loads
    // advance.
    ProcessDestroys();
    scenes_->AdvanceLoads(time_.unscaledDeltaTime);
    AdvanceSound();

    tCurrent = outer;
}

}  // namespace platform
