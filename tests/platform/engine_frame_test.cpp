// The frame order and the routine rules that the game's frame-exact rules rely on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/render/drawable.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "support/fake_backend.hpp"
#include "support/log_capture.hpp"
#include "support/test_engine.hpp"

namespace platform {
namespace {

using Trace = std::vector<std::string>;

// Pairs an engine on a fake backend with the list its Recorders write to. They hold a reference to
// trace, so this object has to stay where it is while they live.
struct TracingEngine {
    TracingEngine() {
        EngineOptions options;
        auto backend = std::make_unique<testing_support::FakeBackend>();
        options.backend = std::move(backend);
        engine = std::make_unique<Engine>(std::move(options));
    }
    std::unique_ptr<Engine> engine;
    Trace trace;
};

// Writes one word per hook into a shared trace, so the order of a frame can be compared as a list.
// Deriving from ScreenDrawable puts the draw call into the same list.
class Recorder : public ScreenDrawable {
public:
    explicit Recorder(Trace& trace) : trace_(trace) {}
    Trace& trace_;

protected:
    void Awake() override { trace_.push_back("awake"); }
    void OnEnable() override { trace_.push_back("enable"); }
    // Each StartCoroutine call runs its routine to the first co_await before returning. Neither
    // routine writes before that wait, so "start" is the single entry made here.
    void Start() override {
        trace_.push_back("start");
        StartCoroutine(EveryFrame(trace_));
        StartCoroutine(EveryEndOfFrame(trace_));
    }
    void Update() override { trace_.push_back("update"); }
    void LateUpdate() override { trace_.push_back("late"); }
    void OnDisable() override { trace_.push_back("disable"); }
    void OnDestroy() override { trace_.push_back("destroy"); }
    void DrawScreen(RenderContext&) override { trace_.push_back("render"); }

private:
    // Static, with the trace passed in: the coroutine frame holds the reference itself and does
    // not go through the component. The loop has no exit, so it ends when the engine destroys the
    // frame along with its owner.
    static Routine EveryFrame(Trace& trace) {
        for (;;) {
            co_await NextFrame();
            trace.push_back("routine");
        }
    }
    // This wait is met after rendering in the same frame, so a routine begun in Start still gets
    // its first resume in that frame.
    static Routine EveryEndOfFrame(Trace& trace) {
        for (;;) {
            co_await WaitForEndOfFrame();
            trace.push_back("eof");
        }
    }
};

TEST(EngineFrameTest, HooksRunInTheDocumentedOrder) {
    TracingEngine t;
    GameObject* go = t.engine->CreateGameObject("recorder");
    go->AddComponent<Recorder>(t.trace);
    // On an active object AddComponent runs Awake and OnEnable inside the call. Start is left for
    // the next Step.
    EXPECT_EQ(t.trace, (Trace{"awake", "enable"}));

    t.trace.clear();
    t.engine->Step();
    // The routines begin in Start, so in this first frame only the end-of-frame one resumes.
    EXPECT_EQ(t.trace, (Trace{"start", "update", "late", "render", "eof"}));

    t.trace.clear();
    t.engine->Step();
    // Next-frame waits resume between Update and LateUpdate. Start does not appear again.
    EXPECT_EQ(t.trace, (Trace{"update", "routine", "late", "render", "eof"}));

    t.trace.clear();
    t.engine->Destroy(go);
    EXPECT_TRUE(t.trace.empty()) << "destroy is deferred to the end of the frame";
    t.engine->Step();
    // The dying object gets its full frame, end-of-frame routine included, before OnDisable and
    // OnDestroy run.
    EXPECT_EQ(t.trace, (Trace{"update", "routine", "late", "render", "eof", "disable", "destroy"}));
}

TEST(EngineFrameTest, DestroyRequestedDuringUpdateTakesEffectAtTheEndOfTheFrame) {
    TracingEngine t;
    // Requests the destroy from inside an Update, in the middle of the frame. It holds a raw
    // pointer and asks again in each Update, which fits this test because it steps a single frame.
    struct Killer : Component {
        explicit Killer(GameObject* v) : victim(v) {}
        GameObject* victim;
        void Update() override { engine().Destroy(victim); }
    };
    GameObject* victim = t.engine->CreateGameObject("victim");
    victim->AddComponent<Recorder>(t.trace);
    t.engine->CreateGameObject("killer")->AddComponent<Killer>(victim);
    const Ref<GameObject> ref(victim);
    t.trace.clear();
    t.engine->Step();
    // "routine" is missing because the next-frame wait only began in this frame's Start and the
    // object is gone before another frame comes.
    EXPECT_EQ(t.trace, (Trace{"start", "update", "late", "render", "eof", "disable", "destroy"}))
        << "a dying object lives out its frame";
    EXPECT_FALSE(ref);
}

// ------------------------------------------------------------------ routines

class Owner : public Component {};

struct Counters {
    int resumed = 0;
    int alive = 0;  // locals of suspended frames still in existence
};

// Counts living coroutine frames. As a local of the routine it is destroyed with the frame,
// whether the body ran to its end or was stopped during a wait, so alive returning to 0 shows that
// the frame was freed.
struct Guard {
    explicit Guard(Counters& c) : counters(c) { ++counters.alive; }
    ~Guard() { --counters.alive; }
    Counters& counters;
};

// Adds one to resumed per frame and never finishes by itself. The frame keeps a reference to c, so
// c must outlive the routine.
Routine CountFrames(Counters& c) {
    Guard guard(c);
    for (;;) {
        co_await NextFrame();
        ++c.resumed;
    }
}

// Finishes after one wait: resumed rises by one, then the guard is released and alive drops.
Routine WaitThenCount(Counters& c, double seconds) {
    Guard guard(c);
    co_await WaitForSeconds(seconds);
    ++c.resumed;
}

class RoutineTest : public ::testing::Test {
protected:
    Counters counters;  // outlives the engine, whose shutdown destroys the frames that count into it
    std::unique_ptr<Engine> engine = testing_support::MakeHeadlessEngine();
    // The engine owns this component. After a test resets the engine or lets a destroy take
    // effect, the pointer must not be used.
    Owner* owner = engine->CreateGameObject("owner")->AddComponent<Owner>();
};

TEST_F(RoutineTest, StartRunsToTheFirstWaitInsideTheCall) {
    int before = 0;
    int after = 0;
    // The counters are passed as parameters because captures live in the lambda object and not in
    // the coroutine frame. Parameters are kept in the frame, so they are still there after the
    // wait.
    auto body = [](int& b, int& a) -> Routine {
        ++b;
        co_await NextFrame();
        ++a;
    };
    owner->StartCoroutine(body(before, after));
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 0);
    engine->Step();
    EXPECT_EQ(after, 1);
}

TEST_F(RoutineTest, StartedDuringAnUpdateRunsAtOnceAndResumesNextFrameAfterTheUpdates) {
    struct Starter : Component {
        std::vector<std::string>* log = nullptr;
        // Without this flag the second Update would start another routine and add a second
        // "routine-begin" to the log.
        bool started = false;
        static Routine Body(std::vector<std::string>* log) {
            log->push_back("routine-begin");
            // A wait of zero seconds still gives up the rest of the frame, so the next line runs
            // in the second Step.
            co_await WaitForSeconds(0.0);
            log->push_back("routine-resumed");
        }
        void Update() override {
            log->push_back("update");
            if (!started) {
                started = true;
                StartCoroutine(Body(log));
                log->push_back("update-end");
            }
        }
    };
    std::vector<std::string> log;
    engine->CreateGameObject("s")->AddComponent<Starter>()->log = &log;
    engine->Step();
    // "routine-begin" falls between the two update entries because StartCoroutine returns only
    // once the body has reached its wait.
    EXPECT_EQ(log, (std::vector<std::string>{"update", "routine-begin", "update-end"}));
    log.clear();
    engine->Step();
    EXPECT_EQ(log, (std::vector<std::string>{"update", "routine-resumed"}));
}

TEST_F(RoutineTest, SecondsWaitResumesInTheFirstFrameThatReachesTheDuration) {
    struct Case {
        double seconds;
        int frames;  // frames stepped when it resumes, at 30 per second
    };
    // A frame lasts 1/30 s, so 0.05 s is one and a half frames and resumes in the second. Zero
    // still costs one frame. The 0.5 s and 1 s cases land exactly on frames 15 and 30, so rounding
    // in the summed time must not add a frame.
    for (const Case c : {Case{0.0, 1}, Case{1.0 / 30.0, 1}, Case{0.05, 2}, Case{0.5, 15}, Case{1.0, 30}}) {
        Counters local;
        owner->StartCoroutine(WaitThenCount(local, c.seconds));
        int stepped = 0;
        // The cap ends the loop if the routine never resumes. stepped is then 100 and the check
        // below fails instead of the test hanging.
        while (local.resumed == 0 && stepped < 100) {
            engine->Step();
            ++stepped;
        }
        EXPECT_EQ(stepped, c.frames) << c.seconds << " s";
        EXPECT_EQ(local.alive, 0);
    }
}

TEST_F(RoutineTest, TimeScaleZeroFreezesTimedWaitsButNotFrameWaits) {
    Counters frames;
    Counters timed;
    int realtime = 0;
    owner->StartCoroutine(CountFrames(frames));
    owner->StartCoroutine(WaitThenCount(timed, 0.1));
    auto real = [](int& hits) -> Routine {
        co_await WaitForSecondsRealtime(0.1);
        ++hits;
    };
    owner->StartCoroutine(real(realtime));
    engine->SetTimeScale(0.0f);
    // Ten frames are about 0.33 s of unscaled time, well past the 0.1 s realtime wait, while
    // scaled time stays at 0.
    for (int i = 0; i < 10; ++i) engine->Step();
    EXPECT_EQ(frames.resumed, 10);
    EXPECT_EQ(timed.resumed, 0);
    EXPECT_EQ(realtime, 1);
    EXPECT_DOUBLE_EQ(engine->Time().time, 0.0);
    EXPECT_FLOAT_EQ(engine->Time().deltaTime, 0.0f);
    engine->SetTimeScale(1.0f);
    // Three frames of 1/30 s make up the 0.1 s. The ten frozen frames counted nothing towards it.
    for (int i = 0; i < 3; ++i) engine->Step();
    EXPECT_EQ(timed.resumed, 1);
    engine.reset();  // before the local counters go
}

TEST_F(RoutineTest, WaitUntilChecksInLaterFrames) {
    bool flag = true;  // already true: still waits for the next frame
    int hits = 0;
    auto body = [](bool& f, int& h) -> Routine {
        // A named local is stored in the coroutine frame, so the condition exists for as long as
        // the wait needs to test it.
        auto ready = [&f] { return f; };
        co_await WaitUntil(ready);
        ++h;
    };
    owner->StartCoroutine(body(flag, hits));
    EXPECT_EQ(hits, 0);
    // Lowered before the first Step, so the value that was true at the start is never acted on:
    // the condition is tested in later frames, not when the wait begins.
    flag = false;
    engine->Step();
    engine->Step();
    EXPECT_EQ(hits, 0);
    flag = true;
    engine->Step();
    EXPECT_EQ(hits, 1);
}

TEST_F(RoutineTest, StopByHandleDestroysTheFrameAndItsLocals) {
    const RoutineHandle h = owner->StartCoroutine(CountFrames(counters));
    engine->Step();
    EXPECT_EQ(counters.alive, 1);
    EXPECT_TRUE(owner->IsCoroutineRunning(h));
    owner->StopCoroutine(h);
    // The frame is destroyed inside StopCoroutine, with no Step in between.
    EXPECT_EQ(counters.alive, 0);
    EXPECT_FALSE(owner->IsCoroutineRunning(h));
    engine->Step();
    EXPECT_EQ(counters.resumed, 1);
}

TEST_F(RoutineTest, ARoutineStoppingItselfEndsAtItsNextWait) {
    RoutineHandle self;
    int after = 0;
    // The handle is known only once StartCoroutine has returned, so the body gets its address and
    // reads it after the first wait, when self has been assigned.
    auto body = [](Owner* o, RoutineHandle* me, int& a) -> Routine {
        co_await NextFrame();
        o->StopCoroutine(*me);
        ++a;  // the current step still finishes
        co_await NextFrame();
        ++a;
    };
    self = owner->StartCoroutine(body(owner, &self, after));
    engine->Step();
    engine->Step();
    // The second increment is never reached, or this would be 2. The entry has left the scheduler
    // as well.
    EXPECT_EQ(after, 1);
    EXPECT_EQ(engine->Routines().Count(), 0);
}

TEST_F(RoutineTest, RoutineEndsWhenItsOwnerIsDestroyed) {
    owner->StartCoroutine(CountFrames(counters));
    engine->Step();
    EXPECT_EQ(counters.resumed, 1);
    engine->Destroy(&owner->gameObject());
    engine->Step();  // still resumed in this frame: the destroy takes effect at its end
    EXPECT_EQ(counters.resumed, 2);
    EXPECT_EQ(counters.alive, 0);
    engine->Step();
    EXPECT_EQ(counters.resumed, 2);
    EXPECT_EQ(engine->Routines().Count(), 0);
}

TEST_F(RoutineTest, DeactivatingTheOwnerStopsItsRoutinesAndInactiveOwnersCannotStartOne) {
    testing_support::LogCapture log;
    owner->StartCoroutine(CountFrames(counters));
    owner->gameObject().SetActive(false);
    // Deactivation frees the routine's frame inside SetActive, without waiting for the end of the
    // frame.
    EXPECT_EQ(counters.alive, 0);
    const RoutineHandle h = owner->StartCoroutine(CountFrames(counters));
    // The refused start returns a handle that tests false and logs one error. alive stays 0, so no
    // frame is left behind.
    EXPECT_FALSE(h);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(counters.alive, 0);
}

TEST_F(RoutineTest, DestroyingTheEngineDestroysSuspendedFrames) {
    owner->StartCoroutine(CountFrames(counters));
    owner->StartCoroutine(WaitThenCount(counters, 10.0));
    EXPECT_EQ(counters.alive, 2);
    engine.reset();
    EXPECT_EQ(counters.alive, 0);
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedAndEnds) {
    testing_support::LogCapture log;
    auto body = []() -> Routine {
        // Waiting first makes the throw happen inside Step and not inside StartCoroutine. Step has
        // to return normally for the checks below to run.
        co_await NextFrame();
        throw std::runtime_error("boom");
    };
    owner->StartCoroutine(body());
    engine->Step();
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_EQ(engine->Routines().Count(), 0);
}

TEST(EngineTimeTest, FixedStepFollowsTargetFrameRateAndTimeScale) {
    auto engine = testing_support::MakeHeadlessEngine();
    engine->Step();
    EXPECT_FLOAT_EQ(engine->Time().deltaTime, 1.0f / 30.0f);
    EXPECT_EQ(engine->Time().frameCount, 1);
    engine->SetTimeScale(0.5f);
    engine->Step();
    // The step is the time scale divided by the frame rate: 0.5 / 30 = 1/60. The unscaled step
    // ignores the scale.
    EXPECT_FLOAT_EQ(engine->Time().deltaTime, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(engine->Time().unscaledDeltaTime, 1.0f / 30.0f);
    engine->SetTargetFrameRate(60);
    engine->SetTimeScale(1.0f);
    engine->Step();
    EXPECT_FLOAT_EQ(engine->Time().deltaTime, 1.0f / 60.0f);
    // Each frame adds the step that was valid for it: 1/15 s of scaled time and 1/12 s of unscaled
    // time over the three frames.
    EXPECT_NEAR(engine->Time().time, 1.0 / 30 + 1.0 / 60 + 1.0 / 60, 1e-6);
    EXPECT_NEAR(engine->Time().unscaledTime, 1.0 / 30 + 1.0 / 30 + 1.0 / 60, 1e-6);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// A tap reaches the interface through the engine's own input step, before any Update.
TEST(EngineInputTest, PointerEventsFromTheBackendClickButtonsInStepOne) {
    EngineOptions options;
    auto backend = std::make_unique<testing_support::FakeBackend>();
    // Ownership moves into the engine below, so this raw pointer is kept for queueing input. It is
    // valid while the engine lives.
    testing_support::FakeBackend* device = backend.get();
    options.backend = std::move(backend);
    Engine engine(std::move(options));
    GameObject* canvas = engine.CreateGameObject("canvas");
    canvas->AddComponent<Canvas>();
    GameObject* buttonObject = engine.CreateGameObject("button", canvas);
    auto* rect = buttonObject->AddComponent<RectTransform>();
    rect->AnchorAt(Alignment::Center, {0, 0}, {200, 80});
    buttonObject->AddComponent<Image>();
    auto* button = buttonObject->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    engine.Step();

    const Vec2 centre = rect->ScreenRect().Center();
    InputEvent down;
    down.type = InputEventType::PointerDown;
    down.position = centre;
    // Copying the press gives the release the same position, so both land on the button.
    InputEvent up = down;
    up.type = InputEventType::PointerUp;
    // Both events arrive in one Step, so the press and the release have to be handled in order
    // within a single frame.
    device->queued = {down, up};
    engine.Step();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace platform
