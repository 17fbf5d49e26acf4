// Scenes, resources and object pools.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/pool/pool_manager.hpp"
#include "platform/resource/resources.hpp"
#include "platform/scene/scene_manager.hpp"
#include "support/log_capture.hpp"
#include "support/test_engine.hpp"

namespace platform {
namespace {

// Writes its owner's name into a shared log when the object is destroyed, so tests can check
// destruction order. The pointer starts null and OnDestroy dereferences it, so whoever adds a
// Tracker must set log at once, as the builder in SceneTest does.
struct Tracker : Component {
    std::vector<std::string>* log = nullptr;
    void OnDestroy() override { log->push_back(gameObject().name() + ":destroy"); }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Turns a scene name into the callback that fills that scene. The inner lambda keeps the
        // raw name pointer and runs later, at load time, which works because the names passed in
        // are string literals. The "built:" entry is written after the object exists, so it marks
        // a finished build.
        auto build = [this](const char* name) {
            return [this, name](Engine& e) {
                e.CreateGameObject(std::string(name) + "-object")->AddComponent<Tracker>()->log = &log;
                log.push_back(std::string("built:") + name);
            };
        };
        engine->Scenes().Register(0, {"Boot", build("Boot")});
        // The third field is the minimum duration of an asynchronous load in seconds. Only Menu
        // sets it, and the progress figures in the async test depend on it.
        engine->Scenes().Register(1, {"Menu", build("Menu"), 0.5});
        engine->Scenes().Register(2, {"Fight", build("Fight")});
        // Subscribed before LoadFirstScene, so the first scene is recorded too and the loaded list
        // starts with 0.
        engine->Scenes().sceneLoaded.Add([this](int index) { loaded.push_back(index); });
        engine->Scenes().LoadFirstScene(0);
    }

    std::vector<std::string> log;  // outlives the engine, whose shutdown still logs hooks
    std::vector<int> loaded;
    std::unique_ptr<Engine> engine = testing_support::MakeHeadlessEngine();
};

TEST_F(SceneTest, SynchronousLoadReplacesTheSceneAtTheEndOfTheFrame) {
    EXPECT_EQ(engine->Scenes().ActiveSceneIndex(), 0);
    // Only requests the change. The active index stays 0 until Step finishes the frame, so code
    // still running in this frame keeps its scene.
    engine->Scenes().LoadScene("Fight");
    EXPECT_EQ(engine->Scenes().ActiveSceneIndex(), 0);
    engine->Step();
    EXPECT_EQ(engine->Scenes().ActiveSceneIndex(), 2);
    EXPECT_EQ(engine->Scenes().ActiveSceneName(), "Fight");
    // The order matters: the old scene's objects are destroyed before the new scene's builder
    // runs, so the two scenes' objects do not overlap.
    EXPECT_EQ(log, (std::vector<std::string>{"built:Boot", "Boot-object:destroy", "built:Fight"}));
    EXPECT_EQ(loaded, (std::vector<int>{0, 2}));
}

TEST_F(SceneTest, AsyncLoadReportsProgressAndHonoursHeldActivation) {
    auto op = engine->Scenes().LoadSceneAsync(1);
    ASSERT_TRUE(op);
    // Must be set before the frames run, otherwise the load would activate as soon as its minimum
    // time had passed.
    op->allowSceneActivation = false;
    std::vector<float> progress;
    // The 0.5 s minimum is 15 frames at 30 per second, so 20 steps cover the whole climb and five
    // more frames of waiting.
    for (int i = 0; i < 20; ++i) {
        engine->Step();
        progress.push_back(op->progress());
    }
    // Progress climbs evenly to 0.9 over the 15 frames: the first gives 0.9 / 15 = 0.06, and the
    // fifteenth, at index 14, gives the full 0.9. The last 0.1 is reached only by activation.
    EXPECT_NEAR(progress[0], 0.9f / 15, 1e-4) << "0.5 s minimum at 30 frames per second";
    EXPECT_FLOAT_EQ(progress[14], 0.9f);
    EXPECT_FLOAT_EQ(progress[19], 0.9f) << "held at 0.9 while activation is held";
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(engine->Scenes().ActiveSceneIndex(), 0);
    op->allowSceneActivation = true;
    // One frame is enough after the release, because the minimum time has already been served.
    engine->Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(loaded.back(), 1);
}

TEST_F(SceneTest, KeptObjectsSurviveLoadsWithTheirChildren) {
    GameObject* keeper = engine->CreateGameObject("keeper");
    GameObject* child = engine->CreateGameObject("child", keeper);
    engine->DontDestroyOnLoad(child);  // keeping any object keeps its root
    // Refs are taken before the load so that survival can be checked through them rather than by
    // trusting the raw pointers.
    const Ref<GameObject> keeperRef(keeper);
    const Ref<GameObject> childRef(child);
    engine->Scenes().LoadScene(2);
    engine->Step();
    EXPECT_TRUE(keeperRef);
    EXPECT_TRUE(childRef);
    // The whole tree hangs from keeper, and although only child was named in the call, it is the
    // root that moves to the persistent scene.
    EXPECT_EQ(keeper->SceneIndex(), Engine::kPersistentScene);
}

// Both ways of asking for a scene are covered: an unknown index answers null, while an unknown
// name has no result to return and shows up only in the log. Each adds one error, hence the count
// of 2.
TEST_F(SceneTest, UnknownScenesAreLoggedAndIgnored) {
    testing_support::LogCapture capture;
    EXPECT_EQ(engine->Scenes().LoadSceneAsync(9), nullptr);
    engine->Scenes().LoadScene("Nowhere");
    // Runs a frame so that a wrongly queued change would have had the chance to take effect before
    // the index is checked.
    engine->Step();
    EXPECT_EQ(engine->Scenes().ActiveSceneIndex(), 0);
    EXPECT_EQ(capture.Count(LogLevel::Error), 2);
}

// ------------------------------------------------------------------ resources

class ResourcesTest : public ::testing::Test {
protected:
    // Built by hand because these tests need their own asset directory. The options hold the
    // backend in a unique_ptr, so they can only be moved into the engine.
    std::unique_ptr<Engine> engine = [] {
        EngineOptions options;
        options.backend = std::make_unique<HeadlessBackend>();
        options.assetDir = std::string(TEST_DATA_DIR) + "/assets";
        return std::make_unique<Engine>(std::move(options));
    }();
    testing_support::LogCapture capture;
};

TEST_F(ResourcesTest, LoadsAndCachesJson) {
    const auto* json = engine->Assets().LoadJson("Data/good");
    ASSERT_NE(json, nullptr);
    EXPECT_EQ((*json)["answer"], 42);
    // Compares pointers, not contents: the second call must return the same parsed object.
    EXPECT_EQ(engine->Assets().LoadJson("Data/good"), json);
    // The listing works on names alone, so the file that fails to parse is listed as well.
    EXPECT_EQ(engine->Assets().ListJson("Data"), (std::vector<std::string>{"Data/broken", "Data/good"}));
}

TEST_F(ResourcesTest, MissingMalformedAndEscapingPathsAnswerNoneWithOneError) {
    struct Case {
        const char* path;
        const char* message;
    };
    for (const Case c : {Case{"Data/missing", "Resource not found: Data/missing"},
                         Case{"Data/broken", "Resource is not valid JSON: Data/broken"},
                         Case{"../secret", "is not a path inside the assets"},
                         Case{"/etc/passwd", "is not a path inside the assets"}, Case{"", "is not a path"}}) {
        // The capture gathers errors across the whole loop, so each case is measured against the
        // count just before it.
        const int before = capture.Count(LogLevel::Error);
        EXPECT_EQ(engine->Assets().LoadJson(c.path), nullptr) << c.path;
        // The repeated call must fail the same way but stay silent. A failed path is remembered,
        // so a lookup made every frame cannot flood the log.
        EXPECT_EQ(engine->Assets().LoadJson(c.path), nullptr) << c.path;
        EXPECT_EQ(capture.Count(LogLevel::Error), before + 1) << "one error per path: " << c.path;
        EXPECT_TRUE(capture.Contains(c.message)) << c.path;
    }
}

TEST_F(ResourcesTest, PrefabsAreBuiltByTheirFactory) {
    engine->Assets().RegisterPrefab("Characters/AI", [](Engine& e) { return e.CreateGameObject("AI"); });
    GameObject* parent = engine->CreateGameObject("stage");
    // The factory creates the object without a parent. Instantiate attaches it to the given
    // transform afterwards, so factories need not know where their result will go.
    GameObject* ai = engine->Assets().Instantiate("Characters/AI", &parent->transform());
    ASSERT_NE(ai, nullptr);
    EXPECT_EQ(ai->transform().Parent(), &parent->transform());
    EXPECT_EQ(engine->Assets().Instantiate("Characters/None"), nullptr);
    EXPECT_TRUE(capture.Contains("Prefab not found: Characters/None"));
}

// ------------------------------------------------------------------ pools

struct SpawnCounter : Component {
    int spawned = 0;
    int despawned = 0;
    void OnSpawned() override { ++spawned; }
    void OnDespawned() override { ++despawned; }
};

class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        pool = &engine->Pools().GetOrCreate("InGameEffect");
        // The built counter goes up on each factory call, and the final argument, 2, asks for that
        // many instances up front. It therefore reads 2 before any test has spawned anything.
        pool->RegisterTemplate("Spark", [this](Engine& e) {
            ++built;
            GameObject* go = e.CreateGameObject("Spark");
            go->AddComponent<SpawnCounter>();
            return go;
        }, 2);
    }
    std::unique_ptr<Engine> engine = testing_support::MakeHeadlessEngine();
    SpawnPool* pool = nullptr;
    int built = 0;
};

TEST_F(PoolTest, PreloadedInstancesAreReusedBeforeNewOnesAreBuilt) {
    EXPECT_EQ(built, 2);
    EXPECT_EQ(engine->Pools().Find("InGameEffect"), pool);
    GameObject* a = pool->Spawn("Spark", {1, 2, 0});
    GameObject* b = pool->Spawn("Spark", {0, 0, 0});
    EXPECT_EQ(built, 2);
    // The two preloaded instances are both in use by now, so this spawn has to call the factory
    // and raises built from 2 to 3.
    GameObject* c = pool->Spawn("Spark", {0, 0, 0});
    EXPECT_EQ(built, 3);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_NEAR(a->transform().Position().y, 2, 1e-6);
    // Exactly 1, so preloading did not count as a spawn. The despawn count of 1 checked on b below
    // shows the same for OnDespawned.
    EXPECT_EQ(a->GetComponent<SpawnCounter>()->spawned, 1);
    EXPECT_TRUE(pool->IsSpawned(b));
    pool->Despawn(b);
    EXPECT_FALSE(pool->IsSpawned(b));
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(b->GetComponent<SpawnCounter>()->despawned, 1);
    // b is the only idle instance at this point, so the pool has to hand it back instead of
    // building a fourth.
    EXPECT_EQ(pool->Spawn("Spark", {0, 0, 0}), b) << "the despawned instance comes back";
    EXPECT_EQ(b->GetComponent<SpawnCounter>()->spawned, 2);
    EXPECT_EQ(pool->SpawnedCount("Spark"), 3);
    (void)c;
}

TEST_F(PoolTest, DelayedDespawnUsesGameTime) {
    GameObject* a = pool->Spawn("Spark", {0, 0, 0});
    // At 30 frames per second 0.2 s is 6 frames: after 5 steps about 0.167 s have passed and the
    // object is still out, and the sixth step returns it.
    pool->Despawn(a, 0.2f);
    for (int i = 0; i < 5; ++i) engine->Step();
    EXPECT_TRUE(pool->IsSpawned(a));
    engine->Step();
    EXPECT_FALSE(pool->IsSpawned(a));
}

TEST_F(PoolTest, DestroyedInstancesAreForgottenAndUnknownTemplatesLogged) {
    testing_support::LogCapture capture;
    GameObject* a = pool->Spawn("Spark", {0, 0, 0});
    engine->Destroy(a);
    // Destruction takes effect at the end of the frame. Only then does the pool drop the instance,
    // going from the 2 preloaded to 1.
    engine->Step();
    EXPECT_EQ(pool->InstanceCount("Spark"), 1);
    EXPECT_NE(pool->Spawn("Spark", {0, 0, 0}), nullptr);
    EXPECT_EQ(pool->Spawn("Nope", {0, 0, 0}), nullptr);
    GameObject* stranger = engine->CreateGameObject("stranger");
    // The pool did not create this object, so it logs an error and leaves it active. Together with
    // the unknown template "Nope" that makes the 2 errors.
    pool->Despawn(stranger);
    EXPECT_EQ(capture.Count(LogLevel::Error), 2);
    EXPECT_TRUE(stranger->activeSelf());
}

}  // namespace
}  // namespace platform
