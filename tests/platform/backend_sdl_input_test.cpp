// SDL's device events in the engine's terms: the translator on hand-made events, then the live
// backend on SDL's dummy video driver with events pushed through SDL's own queue.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.hpp"
#include "platform/input/input_names.hpp"
#include "platform/sdl/sdl_backend.hpp"
#include "platform/sdl/sdl_event_translator.hpp"
#include "platform/system/log.hpp"

namespace platform {
namespace {

// Sets only the key code and the repeat flag; no scancode or modifiers, so a translation that came
// to depend on those would need them filled in here.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    e.key.repeat = repeat;
    return e;
}

// Coordinates are in window pixels, not canvas pixels. `which` names the mouse; SDL_TOUCH_MOUSEID
// there marks a click that SDL made up from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

// `state` is a bit mask of the buttons held during the move, so callers pass SDL_BUTTON_LMASK,
// unlike MouseButton, which takes the plain button number.
SDL_Event MouseMotion(int x, int y, Uint32 state, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.state = state;
    e.motion.which = which;
    return e;
}

// Positions are fractions of the window from 0 to 1, as SDL reports touches. The default touch id
// is an ordinary device; SDL_MOUSE_TOUCHID marks touches invented from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

class BackendSdlTranslator : public ::testing::Test {
protected:
    // Starts from an empty vector each time, so its size tells how many engine events one SDL
    // event produced, zero meaning it was dropped.
    std::vector<InputEvent> Translate(const SDL_Event& e) const {
        std::vector<InputEvent> out;
        translator_.Translate(e, out);
        return out;
    }

    SdlEventTranslator translator_;
};

struct KeyCase {
    SDL_Keycode code;
    Key key;
};

TEST_F(BackendSdlTranslator, BoundKeysTranslateDownAndUp) {
    // Several SDL keys may lead to one engine key: both Enter keys give Key::Enter, and the system
    // back key acts as Escape. The reverse check below therefore asks only for at least one
    // source.
    const KeyCase cases[] = {
        {SDLK_LEFT, Key::Left},       {SDLK_RIGHT, Key::Right},  {SDLK_UP, Key::Up},        {SDLK_DOWN, Key::Down},
        {SDLK_a, Key::A},             {SDLK_d, Key::D},          {SDLK_w, Key::W},          {SDLK_s, Key::S},
        {SDLK_j, Key::J},             {SDLK_k, Key::K},          {SDLK_l, Key::L},          {SDLK_u, Key::U},
        {SDLK_i, Key::I},             {SDLK_o, Key::O},          {SDLK_h, Key::H},          {SDLK_SPACE, Key::Space},
        {SDLK_RETURN, Key::Enter},    {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape},
        {SDLK_AC_BACK, Key::Escape},  {SDLK_BACKSPACE, Key::Backspace}, {SDLK_LSHIFT, Key::LeftShift},
        {SDLK_q, Key::Q},             {SDLK_e, Key::E},          {SDLK_p, Key::P},          {SDLK_F1, Key::F1},
    };
    std::vector<Key> covered;
    for (const KeyCase& c : cases) {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            const std::vector<InputEvent> out = Translate(KeyEvent(type, c.code));
            ASSERT_EQ(out.size(), 1u) << SDL_GetKeyName(c.code);
            EXPECT_EQ(out[0].type, type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp);
            EXPECT_EQ(out[0].key, c.key) << SDL_GetKeyName(c.code);
        }
        covered.push_back(c.key);
    }
    // Every key the game can bind must be reachable from some SDL key.
    for (int k = static_cast<int>(Key::Unknown) + 1; k < static_cast<int>(Key::Count); ++k) {
        EXPECT_NE(std::find(covered.begin(), covered.end(), static_cast<Key>(k)), covered.end()) << "key " << k;
    }
}

TEST_F(BackendSdlTranslator, RepeatsAndUnboundKeysAreDropped) {
    // The repeat flag makes the difference: the same key without it is bound and would be
    // reported. Right Shift is dropped as well, even though Left Shift is bound.
    EXPECT_TRUE(Translate(KeyEvent(SDL_KEYDOWN, SDLK_j, 1)).empty());
    EXPECT_TRUE(Translate(KeyEvent(SDL_KEYDOWN, SDLK_z)).empty());
    EXPECT_TRUE(Translate(KeyEvent(SDL_KEYUP, SDLK_RSHIFT)).empty());
}

TEST_F(BackendSdlTranslator, LeftMouseIsPointerZeroInCanvasPixels) {
    // A half-size window showing the 1280x720 canvas.
    translator_.SetMapping({640, 360}, {1280, 720});
    std::vector<InputEvent> out = Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 320, 90));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, InputEventType::PointerDown);
    EXPECT_EQ(out[0].pointerId, 0);
    EXPECT_EQ(out[0].position, Vec2(640, 180));

    out = Translate(MouseMotion(100, 50, SDL_BUTTON_LMASK));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, InputEventType::PointerMove);
    EXPECT_EQ(out[0].position, Vec2(200, 100));

    out = Translate(MouseButton(SDL_MOUSEBUTTONUP, 640, 360));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, InputEventType::PointerUp);
    EXPECT_EQ(out[0].position, Vec2(1280, 720));
}

TEST_F(BackendSdlTranslator, MouseEventsThatAreNotAPointerAreDropped) {
    EXPECT_TRUE(Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT)).empty());
    EXPECT_TRUE(Translate(MouseMotion(10, 10, 0)).empty()) << "hover";
    EXPECT_TRUE(Translate(MouseMotion(10, 10, SDL_BUTTON_RMASK)).empty());
    // The left button alone would qualify, but these two come from a touch that already arrives as
    // a finger event; letting them through would give one touch two pointers.
    EXPECT_TRUE(Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)).empty());
    EXPECT_TRUE(Translate(MouseMotion(10, 10, SDL_BUTTON_LMASK, SDL_TOUCH_MOUSEID)).empty());
}

TEST_F(BackendSdlTranslator, FingersAreSeparatePointersAcrossAWideCanvas) {
    // Fingers scale by the canvas alone: 0.25 * 1680 = 420 and 0.5 * 720 = 360. Using the window
    // size instead would give 630 and 540.
    translator_.SetMapping({2520, 1080}, {1680, 720});
    const struct {
        Uint32 type;
        InputEventType expected;
    } phases[] = {{SDL_FINGERDOWN, InputEventType::PointerDown},
                  {SDL_FINGERMOTION, InputEventType::PointerMove},
                  {SDL_FINGERUP, InputEventType::PointerUp}};
    for (const auto& phase : phases) {
        const std::vector<InputEvent> out = Translate(Finger(phase.type, 3, 0.25f, 0.5f));
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].type, phase.expected);
        EXPECT_EQ(out[0].pointerId, 4) << "finger id + 1, so it never meets the mouse's 0";
        EXPECT_EQ(out[0].position, Vec2(420, 360));
    }
    EXPECT_EQ(Translate(Finger(SDL_FINGERDOWN, 0, 0, 0))[0].pointerId, 1);
    EXPECT_TRUE(Translate(Finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)).empty())
        << "touches SDL makes up from the mouse";
}

// Takes a plain int so that the exhaustive test below can walk over button numbers as well as
// named constants.
SDL_Event PadButtonEvent(Uint32 type, int button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.button = static_cast<Uint8>(button);
    return e;
}

// Named by position, not by label, so one binding file serves every controller's printing.
TEST_F(BackendSdlTranslator, PadButtonsUseLayoutNeutralNames) {
    const struct {
        SDL_GameControllerButton sdl;
        PadButton button;
    } cases[] = {
        // The faces go by position: SDL's A/B/X/Y are the bottom/right/left/top buttons.
        {SDL_CONTROLLER_BUTTON_A, PadButton::South},
        {SDL_CONTROLLER_BUTTON_B, PadButton::East},
        {SDL_CONTROLLER_BUTTON_X, PadButton::West},
        {SDL_CONTROLLER_BUTTON_Y, PadButton::North},
        // Sided pairs, where a swap is the likely slip.
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
        {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
        {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DpadUp},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DpadDown},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DpadLeft},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DpadRight},
    };
    for (const auto& c : cases) {
        for (const Uint32 type : {SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP}) {
            const std::vector<InputEvent> out = Translate(PadButtonEvent(type, c.sdl));
            ASSERT_EQ(out.size(), 1u) << c.sdl;
            EXPECT_EQ(out[0].type, type == SDL_CONTROLLERBUTTONDOWN ? InputEventType::PadButtonDown
                                                                    : InputEventType::PadButtonUp);
            EXPECT_EQ(out[0].padButton, c.button) << c.sdl;
        }
    }
    // Left out of the mapping on purpose, so it must yield no event at all rather than an unknown
    // button.
    EXPECT_TRUE(Translate(PadButtonEvent(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_GUIDE)).empty())
        << "the system button belongs to the OS";
}

// Checked over SDL's whole button range rather than against a copy of the table: every engine
// button must be reachable, and by one SDL button only, or a binding would fire twice or never.
TEST_F(BackendSdlTranslator, EveryPadButtonComesFromExactlyOneSdlButton) {
    // One counter for each engine button, raised when an SDL button translates to it. A final
    // count of 0 is a button no pad can press, and 2 is one that two physical buttons share.
    std::vector<int> sources(static_cast<std::size_t>(PadButton::Count), 0);
    for (int sdl = 0; sdl < SDL_CONTROLLER_BUTTON_MAX; ++sdl) {
        const std::vector<InputEvent> out = Translate(PadButtonEvent(SDL_CONTROLLERBUTTONDOWN, sdl));
        // An empty result is fine, since SDL has buttons the engine does not use; more than one
        // event per press is not.
        ASSERT_LE(out.size(), 1u) << sdl;
        if (!out.empty()) ++sources[static_cast<std::size_t>(out[0].padButton)];
    }
    for (std::size_t button = 0; button < sources.size(); ++button) {
        EXPECT_EQ(sources[button], 1) << PadButtonName(static_cast<PadButton>(button));
    }
}

TEST_F(BackendSdlTranslator, PadAxesAreNormalised) {
    // Sint16 is lopsided, with -32768 at one end and 32767 at the other, yet both ends must read
    // as full deflection. The tolerance absorbs the choice of divisor: 32767 / 32768 is 0.99997.
    const struct {
        SDL_GameControllerAxis sdl;
        Sint16 raw;
        PadAxis axis;
        float value;
    } cases[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, -32768, PadAxis::LeftX, -1.0f},
        {SDL_CONTROLLER_AXIS_LEFTY, 32767, PadAxis::LeftY, 1.0f},
        {SDL_CONTROLLER_AXIS_RIGHTX, 0, PadAxis::RightX, 0.0f},
        {SDL_CONTROLLER_AXIS_RIGHTY, -16384, PadAxis::RightY, -0.5f},
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767, PadAxis::LeftTrigger, 1.0f},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 16384, PadAxis::RightTrigger, 0.5f},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -5, PadAxis::RightTrigger, 0.0f},
    };
    for (const auto& c : cases) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = static_cast<Uint8>(c.sdl);
        e.caxis.value = c.raw;
        const std::vector<InputEvent> out = Translate(e);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].type, InputEventType::PadAxisMotion);
        EXPECT_EQ(out[0].padAxis, c.axis);
        EXPECT_NEAR(out[0].axisValue, c.value, 1e-3f) << "raw " << c.raw;
    }
}

TEST_F(BackendSdlTranslator, FocusAndQuitAreReportedOtherWindowEventsAreNot) {
    // Focus changes share the SDL_WINDOWEVENT type with moves and resizes, so the translator has
    // to look at the inner event code; SDL_WINDOWEVENT_MOVED shows that the others yield nothing.
    std::vector<InputEvent> out = Translate(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, InputEventType::FocusLost);
    out = Translate(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, InputEventType::FocusGained);
    EXPECT_TRUE(Translate(WindowEvent(SDL_WINDOWEVENT_MOVED)).empty());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    out = Translate(quit);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, InputEventType::Quit);
}

/// A live SdlBackend on SDL's dummy video driver, which needs no display.
class BackendSdlLive : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before Create, because SDL picks its video driver when video starts.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        Log::SetQuiet(true);
        std::string error;
        backend_ = SdlBackend::Create(SdlBackendOptions{}, &error);
        // Skipping here leaves out the test body, but gtest still runs TearDown, so the log is
        // turned back on and resetting the null pointer does nothing.
        if (backend_ == nullptr) GTEST_SKIP() << "no window on the dummy driver: " << error;
    }
    void TearDown() override {
        backend_.reset();
        Log::SetQuiet(false);
    }

    std::vector<InputEvent> Push(std::initializer_list<SDL_Event> events) {
        // SDL_PushEvent wants a pointer to a modifiable event, so the loop works on copies. A
        // result of 1 means queued; 0 would mean a filter dropped it.
        for (SDL_Event e : events) EXPECT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        // One poll drains the queue. It may also return events SDL raised itself, such as those
        // from opening the window, which is why the tests count or search by type instead of
        // comparing whole lists.
        return Poll();
    }
    std::vector<InputEvent> Poll() {
        std::vector<InputEvent> out;
        backend_->PollEvents(out);
        return out;
    }
    static int Count(const std::vector<InputEvent>& events, InputEventType type) {
        return static_cast<int>(std::count_if(events.begin(), events.end(), [type](const InputEvent& e) {
            return e.type == type;
        }));
    }

    std::unique_ptr<SdlBackend> backend_;
};

TEST_F(BackendSdlLive, OpensAWindowWithACanvasOfTheReferenceSize) {
    EXPECT_FALSE(backend_->IsHeadless());
    EXPECT_EQ(backend_->GetRenderer().CanvasSize(), Vec2(1280, 720));
    EXPECT_EQ(backend_->Audio(), nullptr) << "until the application hands one over";
    const double t0 = backend_->MonotonicSeconds();
    backend_->SleepSeconds(0.002);
    // Half a millisecond of slack below the requested 2 ms for timer and sleep granularity.
    EXPECT_GE(backend_->MonotonicSeconds() - t0, 0.0015);
}

TEST_F(BackendSdlLive, PushedFingerBecomesAPointerAndItsSyntheticMouseIsDropped) {
    // Three pushed events, two pointers: the middle one is the mouse copy of the finger at the
    // same spot, (0.5 * 1280, 0.25 * 720) = (640, 180). Counting it too would give three.
    const std::vector<InputEvent> out = Push({
        Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f),
        MouseButton(SDL_MOUSEBUTTONDOWN, 640, 180, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
        MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200),
    });
    ASSERT_EQ(Count(out, InputEventType::PointerDown), 2);
    // Finger 7 becomes pointer 8, while the real mouse stays pointer 0.
    const auto finger = std::find_if(out.begin(), out.end(), [](const InputEvent& e) { return e.pointerId == 8; });
    ASSERT_NE(finger, out.end());
    EXPECT_EQ(finger->position, Vec2(640, 180));
    const auto mouse = std::find_if(out.begin(), out.end(), [](const InputEvent& e) { return e.pointerId == 0; });
    ASSERT_NE(mouse, out.end());
    EXPECT_EQ(mouse->position, Vec2(100, 200));
}

TEST_F(BackendSdlLive, KeysFocusAndQuitArriveInOrder) {
    const std::vector<InputEvent> out = Push({KeyEvent(SDL_KEYDOWN, SDLK_j), KeyEvent(SDL_KEYDOWN, SDLK_j, 1),
                                              WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), KeyEvent(SDL_KEYUP, SDLK_j)});
    // Keeps just the three types under test, so unrelated window events in the queue cannot upset
    // the order check. The repeated key-down is gone, leaving a single KeyDown.
    std::vector<InputEventType> types;
    for (const InputEvent& e : out) {
        const bool wanted =
            e.type == InputEventType::KeyDown || e.type == InputEventType::KeyUp || e.type == InputEventType::FocusLost;
        if (wanted) types.push_back(e.type);
    }
    EXPECT_EQ(types, (std::vector<InputEventType>{InputEventType::KeyDown, InputEventType::FocusLost,
                                                  InputEventType::KeyUp}));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(Count(Push({quit}), InputEventType::Quit), 1);
}

TEST_F(BackendSdlLive, ResizedWindowWidensTheCanvasAndPointerMapping) {
    SDL_Window* window = nullptr;
    // The backend's window is the only one; its id depends on how many came before in this process.
    for (Uint32 id = 1; id < 1000 && window == nullptr; ++id) window = SDL_GetWindowFromID(id);
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, 1680, 720);
    // The resize reaches the backend as a queued event, so the canvas and the pointer mapping
    // change only after a poll.
    Poll();
    EXPECT_EQ(backend_->GetRenderer().CanvasSize(), Vec2(1680, 720));
    std::vector<InputEvent> out = Push({Finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f)});
    ASSERT_EQ(Count(out, InputEventType::PointerDown), 1);
    // Half of the new 1680 canvas is 840; a mapping left at the old width would give 640.
    EXPECT_EQ(out.back().position, Vec2(840, 360));
}

/// The colour of one pixel of a PNG as 0xRRGGBB, or -1 when it cannot be read.
long PngPixel(const std::string& path, int x, int y) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) return -1;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) return -1;
    // Steps down by `pitch` because rows may be padded. There is no bounds check, so x and y must
    // lie inside the picture.
    const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    // Packs red into the high byte, then green, then blue, so pure green is 0x00FF00. Colours are
    // never negative, which keeps -1 free to signal an unreadable file.
    const long rgb = (static_cast<long>(p[0]) << 16) | (static_cast<long>(p[1]) << 8) | p[2];
    SDL_FreeSurface(rgba);
    return rgb;
}

TEST_F(BackendSdlLive, DrawsAndCapturesBesideAHeadlessBackend) {
    HeadlessBackend headless;
    const std::string path = ::testing::TempDir() + "aura_sdl_live_capture.png";
    // Live, headless, then live again: the third round shows that the live renderer still draws
    // correctly after the headless one was created and used in the same process.
    for (Renderer* r : {&backend_->GetRenderer(), &headless.GetRenderer(), &backend_->GetRenderer()}) {
        r->BeginFrame({0, 0, 1, 1});
        const Color green{0, 1, 0, 1};
        const Vertex tri[3] = {{{0, 0}, green, {}}, {{400, 0}, green, {}}, {{0, 400}, green, {}}};
        r->DrawTriangles(tri, 3, nullptr, 0, kNoTexture, BlendMode::Alpha);
        ASSERT_TRUE(r->SavePng(path));
        // The slanted edge is the line x + y = 400, so (50, 50) lies inside the triangle and (600,
        // 600) shows the blue background.
        EXPECT_EQ(PngPixel(path, 50, 50), 0x00FF00L);
        EXPECT_EQ(PngPixel(path, 600, 600), 0x0000FFL);
        std::remove(path.c_str());
        backend_->Present();
    }
}

/// Rumble requests as a virtual pad's driver receives them.
struct RumbleLog {
    int calls = 0;
    Uint16 low = 0;
    Uint16 high = 0;
};

TEST_F(BackendSdlLive, VirtualPadIsOpenedReadAndRumbledThenClosed) {
    RumbleLog rumble;
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // Declaring the full set of controller axes and buttons lets the controller constants serve as
    // the joystick's own axis and button numbers further down.
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Test pad";
    // SDL hands this pointer back on each rumble call, so `rumble` must outlive the virtual
    // device; the test detaches it before returning.
    desc.userdata = &rumble;
    // A lambda without captures, because SDL needs a plain C function pointer; the log therefore
    // arrives through `user`. Returning 0 reports success.
    desc.Rumble = [](void* user, Uint16 low, Uint16 high) -> int {
        auto* log = static_cast<RumbleLog*>(user);
        ++log->calls;
        log->low = low;
        log->high = high;
        return 0;
    };
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    // The test's own handle, used to move the pad's controls. The backend opens the pad separately
    // when it polls the device event.
    SDL_Joystick* stick = SDL_JoystickOpen(index);
    ASSERT_NE(stick, nullptr) << SDL_GetError();

    EXPECT_EQ(Count(Poll(), InputEventType::PadAdded), 1);
    EXPECT_TRUE(backend_->HasGamepad());

    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    // Setting virtual state only stores it; SDL turns it into button and axis events when the
    // queue is next pumped, which this poll does.
    const std::vector<InputEvent> out = Poll();
    const auto south = std::find_if(out.begin(), out.end(), [](const InputEvent& e) {
        return e.type == InputEventType::PadButtonDown && e.padButton == PadButton::South;
    });
    EXPECT_NE(south, out.end());
    const auto axis = std::find_if(out.begin(), out.end(), [](const InputEvent& e) {
        return e.type == InputEventType::PadAxisMotion && e.padAxis == PadAxis::LeftX;
    });
    ASSERT_NE(axis, out.end());
    EXPECT_FLOAT_EQ(axis->axisValue, -1.0f);

    backend_->Rumble(1.0f, 0.5f, 200);
    EXPECT_EQ(rumble.calls, 1);
    // Strength 0 to 1 is scaled to SDL's 16-bit range: 1.0 becomes 65535, and 0.5 gives 32767.5,
    // rounded up to 32768. The differing values also show that low and high are not swapped.
    EXPECT_EQ(rumble.low, 65535);
    EXPECT_EQ(rumble.high, 32768);

    // Gives up the test's handle before the device is detached; the poll that follows is what
    // tells the backend that the pad has gone.
    SDL_JoystickClose(stick);
    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0) << SDL_GetError();
    EXPECT_EQ(Count(Poll(), InputEventType::PadRemoved), 1);
    EXPECT_FALSE(backend_->HasGamepad());
    // Called with no pad open; the check is simply that it returns.
    backend_->Rumble(1.0f, 1.0f, 100);
}

TEST(BackendSdlCreate, WithoutAUsableVideoDriverReturnsNullWithAReason) {
    // The driver choice is process-wide, so the last line puts "dummy" back for whatever test runs
    // next in the same process.
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    std::string error;
    EXPECT_EQ(SdlBackend::Create(SdlBackendOptions{}, &error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
    // A failed Create has to undo its partial start, leaving SDL's video uninitialised.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace platform
