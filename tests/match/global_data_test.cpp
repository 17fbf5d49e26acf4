// The rule by which the managers' objects outlive scene changes, and which of two same-named ones stays.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "match/global_data.hpp"
#include "platform/scene/scene_manager.hpp"
#include "support/log_capture.hpp"
#include "support/test_engine.hpp"

namespace aura {
namespace {

constexpr int kFirstScene = 0;
constexpr int kOtherScene = 1;

/// Counts its wake-ups, so a test can see whether a component of a refused object ever ran.
class Probe : public Component {
public:
    int awakes = 0;

protected:
    void Awake() override { ++awakes; }
};

// The engine is created by its default member initializer, which runs before the constructor body,
// so the body can already register scenes on it. Each test starts with the empty first scene
// loaded and a cache that holds no names.
class GlobalDataTest : public ::testing::Test {
protected:
    GlobalDataTest() {
        engine->Scenes().Register(kFirstScene, {"First", [](Engine&) {}});
        engine->Scenes().Register(kOtherScene, {"Other", [](Engine&) {}});
        // Objects made before any scene has loaded would be kept anyway; these belong to a scene.
        engine->Scenes().LoadFirstScene(kFirstScene);
    }

    /// An object carrying the rule, then a probe added after it.
    GameObject* Kept(const std::string& name) {
        GameObject* object = engine->CreateGameObject(name);
        object->AddComponent<GlobalData>();
        // The order matters: GlobalData has already accepted or refused the object when the probe
        // arrives, so the probe's awake count tells whether a refused object still runs components
        // added later.
        object->AddComponent<Probe>();
        return object;
    }
    // Null covers both a name with no entry and an entry whose object has since been destroyed.
    GameObject* Registered(const std::string& name) const {
        const auto entry = GlobalData::cache->find(name);
        return entry == GlobalData::cache->end() ? nullptr : entry->second.Get();
    }
    void LoadOther() {
        engine->Scenes().LoadScene(kOtherScene);
        engine->Step();
    }

    // Declared before the engine, so it is constructed first and destroyed last, and is there for
    // the engine's whole life.
    testing_support::LogCapture log;
    std::unique_ptr<Engine> engine = testing_support::MakeHeadlessEngine();
};

TEST_F(GlobalDataTest, AnObjectClaimsItsNameAndOutlivesSceneLoads) {
    GameObject* managers = Kept("Managers");
    GameObject* plain = engine->CreateGameObject("Plain");
    // The raw pointer dangles once the scene is gone; the Ref can still be tested afterwards.
    const Ref<GameObject> plainRef(plain);
    EXPECT_EQ(Registered("Managers"), managers);
    EXPECT_EQ(managers->SceneIndex(), Engine::kPersistentScene) << "kept from its creation, not its start";
    LoadOther();
    EXPECT_EQ(engine->Find("Managers"), managers);
    EXPECT_FALSE(plainRef) << "an object without the rule goes with its scene";
}

TEST_F(GlobalDataTest, ChildrenGoWithTheKeptRoot) {
    GameObject* root = engine->CreateGameObject("Root");
    GameObject* child = engine->CreateGameObject("Audio", root);
    // The rule sits on the child, so the cache key is "Audio", while it is the whole tree under
    // "Root" that must survive.
    child->AddComponent<GlobalData>();
    LoadOther();
    EXPECT_EQ(engine->Find("Root"), root);
    EXPECT_EQ(Registered("Audio"), child);
}

TEST_F(GlobalDataTest, TheLaterOfTwoSameNamedObjectsReplacesTheEarlier) {
    GameObject* older = Kept("Managers");
    const Ref<GameObject> olderRef(older);
    GameObject* newer = Kept("Managers");
    EXPECT_EQ(Registered("Managers"), newer);
    // Reading through the raw pointer is valid only before the Step below, after which the
    // replaced object is gone.
    EXPECT_FALSE(older->activeSelf()) << "the replaced one stops at once";
    EXPECT_TRUE(newer->activeSelf());
    // Two probes exist at this point, but the search without an argument skips the one on the
    // deactivated object, hence 1.
    EXPECT_EQ(engine->FindObjectsOfType<Probe>().size(), 1u);
    engine->Step();
    EXPECT_FALSE(olderRef);
    EXPECT_EQ(engine->Find("Managers"), newer);
}

TEST_F(GlobalDataTest, TheFirstEventSystemStaysAndTheNewcomerNeverRuns) {
    const std::string name(GlobalData::kEventSystemName);
    GameObject* first = Kept(name);
    GameObject* second = Kept(name);
    const Ref<GameObject> secondRef(second);
    EXPECT_EQ(Registered(name), first);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    EXPECT_EQ(second->GetComponent<Probe>()->awakes, 0) << "added after the rule refused its object";
    engine->Step();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(engine->Find(name), first);
}

TEST_F(GlobalDataTest, DifferentNamesLiveSideBySide) {
    GameObject* gui = Kept("GlobalGUI");
    GameObject* managers = Kept("Managers");
    engine->Step();
    EXPECT_EQ(Registered("GlobalGUI"), gui);
    EXPECT_EQ(Registered("Managers"), managers);
    EXPECT_TRUE(gui->activeSelf());
    EXPECT_TRUE(managers->activeSelf());
}

TEST_F(GlobalDataTest, ANameWhoseHolderIsGoneIsFreeAgain) {
    // Both names are tried because they settle duplicates in opposite ways: a leftover event
    // system entry could refuse the newcomer, while any other name lets the newcomer replace the
    // holder.
    for (const std::string& name : {std::string(GlobalData::kEventSystemName), std::string("Managers")}) {
        SCOPED_TRACE(name);
        engine->Destroy(Kept(name));
        engine->Step();
        GameObject* next = Kept(name);
        EXPECT_EQ(Registered(name), next);
        EXPECT_TRUE(next->activeSelf());
    }
}

TEST_F(GlobalDataTest, ReloadingTheSceneThatHoldsTheManagersLeavesOneSetTheNewest) {
    // Registering the same index again replaces the empty builder from the fixture, so each later
    // load of the first scene creates a fresh set.
    engine->Scenes().Register(kFirstScene, {"First", [](Engine& e) {
                                                GameObject* managers = e.CreateGameObject("Managers");
                                                managers->AddComponent<GlobalData>();
                                                managers->AddComponent<Probe>();
                                            }});
    engine->Scenes().LoadScene(kFirstScene);
    engine->Step();
    LoadOther();
    // The first set was kept through the other scene, so this load builds a second "Managers"
    // beside it; the newer takes the name and one probe remains.
    engine->Scenes().LoadScene(kFirstScene);
    engine->Step();
    engine->Step();
    // Passing true counts inactive objects too, so a replaced set that was only switched off would
    // give 2. The assertion stops the test before front() is called on an empty result.
    ASSERT_EQ(engine->FindObjectsOfType<Probe>(true).size(), 1u);
    EXPECT_EQ(Registered("Managers"), &engine->FindObjectsOfType<Probe>(true).front()->gameObject());
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
}

// This uses no fixture, because the fixture's own engine would be alive alongside. The inner block
// destroys the first engine before the second is made, and the size of 1 proves there was a name
// to clear.
TEST(GlobalDataCacheTest, EveryNewEngineStartsWithNoNames) {
    {
        auto engine = testing_support::MakeHeadlessEngine();
        engine->CreateGameObject("Managers")->AddComponent<GlobalData>();
        EXPECT_EQ(GlobalData::cache->size(), 1u);
    }
    auto engine = testing_support::MakeHeadlessEngine();
    EXPECT_TRUE(GlobalData::cache->empty());
}

}  // namespace
}  // namespace aura
