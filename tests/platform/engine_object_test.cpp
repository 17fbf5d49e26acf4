// Objects, hierarchy, activation hooks, handles and deferred destruction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine_statics.hpp"
#include "platform/engine/engine.hpp"
#include "platform/object/ref.hpp"
#include "support/test_engine.hpp"

namespace platform {
namespace {

// Writes each hook as "id:hook" into a log that several components can share. The pointer is used
// unchecked, so the log must be set and must outlive the component.
struct HookLog : Component {
    std::vector<std::string>* log = nullptr;
    std::string id;
    HookLog(std::vector<std::string>* l, std::string i) : log(l), id(std::move(i)) {}
    void Awake() override { log->push_back(id + ":awake"); }
    void OnEnable() override { log->push_back(id + ":enable"); }
    void Start() override { log->push_back(id + ":start"); }
    void Update() override { log->push_back(id + ":update"); }
    void OnDisable() override { log->push_back(id + ":disable"); }
    void OnDestroy() override { log->push_back(id + ":destroy"); }
};

// Empty types that serve only as something to look up by type.
struct Marker : Component {};
struct OtherMarker : Component {};

class ObjectTest : public ::testing::Test {
protected:
    std::vector<std::string> log;  // outlives the engine, whose shutdown still logs hooks
    std::unique_ptr<Engine> engine = testing_support::MakeHeadlessEngine();
};

TEST_F(ObjectTest, AwakeWaitsForTheObjectToBecomeActive) {
    GameObject* go = engine->CreateGameObject("a");
    go->SetActive(false);
    go->AddComponent<HookLog>(&log, "a");
    // On an inactive object even Awake is held back, and stepping the engine does not release it.
    EXPECT_TRUE(log.empty());
    engine->Step();
    EXPECT_TRUE(log.empty());
    go->SetActive(true);
    // Activation runs both hooks inside SetActive. Start waits for the next Step, which makes it
    // the third entry.
    EXPECT_EQ(log, (std::vector<std::string>{"a:awake", "a:enable"}));
    engine->Step();
    EXPECT_EQ(log.back(), "a:update");
    EXPECT_EQ(log[2], "a:start");
}

TEST_F(ObjectTest, DisabledComponentIsAwakeButNotStartedOrUpdated) {
    GameObject* go = engine->CreateGameObject("a");
    auto* c = go->AddComponent<HookLog>(&log, "a");
    c->SetEnabled(false);
    engine->Step();
    // AddComponent had already run Awake and OnEnable before the component was switched off, so
    // only OnDisable follows and the Step adds nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"a:awake", "a:enable", "a:disable"}));
    log.clear();
    c->SetEnabled(true);
    engine->Step();
    // Awake is not repeated. Start was still owed and runs just before the first Update.
    EXPECT_EQ(log, (std::vector<std::string>{"a:enable", "a:start", "a:update"}));
}

TEST_F(ObjectTest, ActivationPropagatesToChildrenButRespectsTheirOwnFlag) {
    GameObject* parent = engine->CreateGameObject("p");
    GameObject* child = engine->CreateGameObject("c", parent);
    GameObject* sleeper = engine->CreateGameObject("s", parent);
    sleeper->SetActive(false);
    child->AddComponent<HookLog>(&log, "c");
    sleeper->AddComponent<HookLog>(&log, "s");
    log.clear();
    parent->SetActive(false);
    // The sleeper was already inactive through its own flag, so nothing changes for it and it logs
    // nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"c:disable"}));
    EXPECT_FALSE(child->activeInHierarchy());
    // activeSelf is the object's own flag and survives the parent's change. activeInHierarchy also
    // depends on the ancestors.
    EXPECT_TRUE(child->activeSelf());
    log.clear();
    parent->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c:enable"}));
    EXPECT_FALSE(sleeper->activeInHierarchy());
}

TEST_F(ObjectTest, StartRunsOnceBeforeTheFirstUpdateOfComponentsAddedMidFrame) {
    // Adds a component to its own object while the engine is running updates. The flag limits this
    // to one, since Update runs again in the later frames.
    struct Adder : Component {
        std::vector<std::string>* log = nullptr;
        bool added = false;
        void Update() override {
            if (!added) {
                added = true;
                gameObject().AddComponent<HookLog>(log, "late");
            }
        }
    };
    engine->CreateGameObject("a")->AddComponent<Adder>()->log = &log;
    engine->Step();
    // Awake and OnEnable run inside AddComponent, but a component added during the updates gets
    // neither Start nor Update in that frame.
    EXPECT_EQ(log, (std::vector<std::string>{"late:awake", "late:enable"}));
    engine->Step();
    engine->Step();
    EXPECT_EQ(log, (std::vector<std::string>{"late:awake", "late:enable", "late:start", "late:update", "late:update"}));
}

TEST_F(ObjectTest, RefsTestFalseOnceTheObjectIsDestroyed) {
    GameObject* parent = engine->CreateGameObject("p");
    GameObject* child = engine->CreateGameObject("c", parent);
    Marker* marker = child->AddComponent<Marker>();
    const Ref<GameObject> parentRef(parent);
    const Ref<GameObject> childRef(child);
    const Ref<Marker> markerRef(marker);
    // A ref converted to the base type follows the same component, so it must turn false together
    // with markerRef.
    const Ref<Component> asBase(markerRef);
    // Only the parent is named. The child and its component go with it, which the refs and the
    // object count below confirm.
    engine->Destroy(parent);
    EXPECT_TRUE(parentRef) << "deferred";
    engine->Step();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(markerRef);
    EXPECT_FALSE(asBase);
    EXPECT_TRUE(markerRef == nullptr);
    EXPECT_EQ(engine->ObjectCount(), 0);
}

TEST_F(ObjectTest, DestroyingOneComponentLeavesTheObject) {
    GameObject* go = engine->CreateGameObject("a");
    auto* c = go->AddComponent<HookLog>(&log, "a");
    go->AddComponent<Marker>();
    engine->Step();
    engine->Destroy(c);
    EXPECT_EQ(go->GetComponent<HookLog>(), nullptr) << "lookups skip a dying component";
    engine->Step();
    EXPECT_EQ(log.back(), "a:destroy");
    EXPECT_NE(go->GetComponent<Marker>(), nullptr);
    // The dying component was hidden from lookups at once, but it has left the component list only
    // after the Step.
    EXPECT_EQ(go->Components().size(), 1u);
}

TEST_F(ObjectTest, DelayedDestroyCountsGameTime) {
    GameObject* go = engine->CreateGameObject("a");
    const Ref<GameObject> ref(go);
    engine->Destroy(go, 0.5f);
    // At 1/30 s per frame the 0.5 s are reached in frame 15. After 14 frames, about 0.467 s, the
    // object must still exist.
    for (int i = 0; i < 14; ++i) engine->Step();
    EXPECT_TRUE(ref);
    engine->Step();
    EXPECT_FALSE(ref);
}

TEST_F(ObjectTest, RefsFromAnEarlierEngineStayNone) {
    Ref<GameObject> stale(engine->CreateGameObject("old"));
    engine.reset();
    auto next = testing_support::MakeHeadlessEngine();
    // Ten new objects give the second engine a chance to hand out the same place or number as the
    // old object. The stale ref must not match one of them.
    for (int i = 0; i < 10; ++i) next->CreateGameObject("new");
    EXPECT_FALSE(stale);
}

TEST_F(ObjectTest, FindsChildrenByNamePathAndDepthAndObjectsByTag) {
    // The tree is Root, then Panel, then Title and Hidden side by side. Only Hidden is inactive.
    GameObject* root = engine->CreateGameObject("Root");
    GameObject* panel = engine->CreateGameObject("Panel", root);
    GameObject* title = engine->CreateGameObject("Title", panel);
    GameObject* hidden = engine->CreateGameObject("Hidden", panel);
    hidden->SetActive(false);
    hidden->AddComponent<OtherMarker>();
    title->AddComponent<Marker>();
    title->SetTag("MAP");

    EXPECT_EQ(root->FindChild("Panel"), panel);
    EXPECT_EQ(root->FindChild("Title"), nullptr) << "FindChild looks one level down";
    EXPECT_EQ(root->FindChild("Panel/Title"), title);
    EXPECT_EQ(root->FindChild("Panel/Nope"), nullptr);
    EXPECT_EQ(root->FindDeep("Title"), title);
    EXPECT_EQ(root->FindDeep("Hidden"), hidden) << "depth search finds inactive objects too";
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), title->GetComponent<Marker>());
    // Component searches pass over inactive objects unless the argument is true. FindDeep above
    // has no such filter.
    EXPECT_EQ(root->GetComponentInChildren<OtherMarker>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<OtherMarker>(true), nullptr);
    // The two are Marker and OtherMarker, so an object's transform does not count as a component
    // here.
    EXPECT_EQ(root->GetComponentsInChildren<Component>(true).size(), 2u);
    // The search upwards begins with the object itself, not with its parent.
    EXPECT_EQ(title->GetComponentInParent<Marker>(), title->GetComponent<Marker>());
    EXPECT_EQ(engine->FindWithTag("MAP"), title);
    EXPECT_EQ(engine->FindGameObjectsWithTag("MAP").size(), 1u);
    EXPECT_EQ(engine->FindObjectOfType<OtherMarker>(), nullptr);
    EXPECT_NE(engine->FindObjectOfType<OtherMarker>(true), nullptr);
    EXPECT_EQ(engine->Find("Title"), title);
}

TEST_F(ObjectTest, TransformComposesParentRotationAndScale) {
    GameObject* parent = engine->CreateGameObject("p");
    GameObject* child = engine->CreateGameObject("c", parent);
    parent->transform().localPosition = {10, 0, 1};
    parent->transform().localRotation = 90;
    parent->transform().localScale = {2, 2, 1};
    child->transform().localPosition = {1, 0, 2};
    // The parent's scale applies first, then its rotation, then its position: (1, 0) becomes (2,
    // 0), turns to (0, 2) and ends at (10, 2). Depth adds up as 1 + 2 = 3.
    const Vec3 world = child->transform().Position();
    EXPECT_NEAR(world.x, 10, 1e-5);
    EXPECT_NEAR(world.y, 2, 1e-5);
    EXPECT_NEAR(world.z, 3, 1e-5);
    // Runs the same steps backwards: the origin less (10, 0) is (-10, 0), turned back by 90
    // degrees it is (0, 10), and halved it is (0, 5).
    child->transform().SetPosition({0, 0, 0});
    EXPECT_NEAR(child->transform().Position().x, 0, 1e-5);
    EXPECT_NEAR(child->transform().Position().y, 0, 1e-5);
    EXPECT_NEAR(child->transform().localPosition.x, 0, 1e-5);
    EXPECT_NEAR(child->transform().localPosition.y, 5, 1e-5);

    // Mirroring the parent (a fighter facing left) mirrors its children's positions, not their angle.
    parent->transform().localRotation = 0;
    // With x mirrored the child's local 3 counts as -3, so its world x is 10 - 3 = 7. Its angle
    // still reads 30.
    parent->transform().localScale = {-1, 1, 1};
    child->transform().localPosition = {3, 1, 0};
    child->transform().localRotation = 30;
    EXPECT_NEAR(child->transform().Position().x, 7, 1e-5);
    EXPECT_NEAR(child->transform().Rotation(), 30, 1e-5);
    EXPECT_NEAR(child->transform().LossyScale().x, -1, 1e-5);
}

TEST_F(ObjectTest, SetParentKeepsWorldPlacementOrLocalValues) {
    GameObject* a = engine->CreateGameObject("a");
    GameObject* b = engine->CreateGameObject("b");
    a->transform().localPosition = {5, 5, 0};
    a->transform().localScale = {2, 2, 1};
    b->transform().localPosition = {7, 9, 0};
    // With true the world placement is kept and the local values are worked out again: x is (7 -
    // 5) / 2 = 1 and the scale is 1 / 2 = 0.5.
    b->transform().SetParent(&a->transform(), true);
    EXPECT_NEAR(b->transform().Position().x, 7, 1e-5);
    EXPECT_NEAR(b->transform().localPosition.x, 1, 1e-5);
    EXPECT_NEAR(b->transform().localScale.x, 0.5f, 1e-5);
    // With false the local values are kept, so the local x of 1 becomes the world x once there is
    // no parent.
    b->transform().SetParent(nullptr, false);
    EXPECT_NEAR(b->transform().Position().x, 1, 1e-5);
    EXPECT_FALSE(a->transform().SetParent(&a->transform())) << "an object cannot be its own ancestor";
}

TEST_F(ObjectTest, ReparentingUnderAnInactiveParentDisables) {
    GameObject* hidden = engine->CreateGameObject("hidden");
    hidden->SetActive(false);
    GameObject* go = engine->CreateGameObject("go");
    go->AddComponent<HookLog>(&log, "go");
    log.clear();
    // Moving under an inactive parent changes the object's state in the hierarchy, so OnDisable
    // runs inside the call although its own flag was not touched.
    go->transform().SetParent(&hidden->transform());
    EXPECT_EQ(log, (std::vector<std::string>{"go:disable"}));
}

// A global that outlives the engines, so a value left by one test or game run would otherwise
// carry over into the next.
EngineStatic<int> gCounter{7};

TEST(EngineStaticsTest, ANewEngineResetsRegisteredStatics) {
    auto first = testing_support::MakeHeadlessEngine();
    gCounter = 42;
    EXPECT_EQ(*gCounter, 42);
    first.reset();
    auto second = testing_support::MakeHeadlessEngine();
    // The value is back at the 7 it was declared with, not the 42 written under the first engine.
    EXPECT_EQ(*gCounter, 7);
}

}  // namespace
}  // namespace platform
