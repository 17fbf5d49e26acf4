/*
 * Turns one SDL event into at most one InputEvent. Translate switches on the event type, looks
 * keys, pad buttons and axes up in fixed tables, and scales pointer positions to the canvas. The
 * only state is the pair of sizes given to SetMapping, so that must be called again after each
 * resize, before later pointer events are translated. Codes missing from the tables produce no
 * event.
 */
#include "platform/sdl/sdl_event_translator.hpp"

#include <SDL.h>

#include <optional>

namespace platform {
namespace {

// Several codes may share one key, as Return and keypad Enter do. Each physical key still reports
// its own press and release, so holding both gives two KeyDown events for Key::Enter.
struct KeyBinding {
    SDL_Keycode code = SDLK_UNKNOWN;
    Key key = Key::Unknown;
};

// Key codes, not scan codes: letters follow the printed key on every layout, as the bindings
// screen names them. A phone's back button counts as Escape so menus close the same way everywhere.
constexpr KeyBinding kKeys[] = {
    {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},        {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},     {SDLK_a, Key::A},                {SDLK_d, Key::D},
    {SDLK_w, Key::W},           {SDLK_s, Key::S},                {SDLK_j, Key::J},
    {SDLK_k, Key::K},           {SDLK_l, Key::L},                {SDLK_u, Key::U},
    {SDLK_i, Key::I},           {SDLK_o, Key::O},                {SDLK_h, Key::H},
    {SDLK_SPACE, Key::Space},   {SDLK_RETURN, Key::Enter},       {SDLK_KP_ENTER, Key::Enter},
    {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape},     {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_LSHIFT, Key::LeftShift}, {SDLK_q, Key::Q},             {SDLK_e, Key::E},
    {SDLK_p, Key::P},           {SDLK_F1, Key::F1},
};

struct ButtonBinding {
    SDL_GameControllerButton sdl = SDL_CONTROLLER_BUTTON_INVALID;
    PadButton button = PadButton::South;
};

// Buttons not listed here, such as the guide button and the stick presses, are dropped by
// Translate.
constexpr ButtonBinding kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::South},
    {SDL_CONTROLLER_BUTTON_B, PadButton::East},
    {SDL_CONTROLLER_BUTTON_X, PadButton::West},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::North},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DpadRight},
};

struct AxisBinding {
    SDL_GameControllerAxis sdl = SDL_CONTROLLER_AXIS_INVALID;
    PadAxis axis = PadAxis::LeftX;
};

// Directions keep SDL's sign, in which Y grows downwards: pushing a stick up gives a negative
// LeftY or RightY.
constexpr AxisBinding kAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, PadAxis::LeftX},
    {SDL_CONTROLLER_AXIS_LEFTY, PadAxis::LeftY},
    {SDL_CONTROLLER_AXIS_RIGHTX, PadAxis::RightX},
    {SDL_CONTROLLER_AXIS_RIGHTY, PadAxis::RightY},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, PadAxis::LeftTrigger},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, PadAxis::RightTrigger},
};

// Key::Unknown marks an unbound code, and Translate discards it.
Key KeyFor(SDL_Keycode code) {
    for (const KeyBinding& b : kKeys) {
        if (b.code == code) return b.key;
    }
    return Key::Unknown;
}

// An empty result means the button is unbound, so no real PadButton has to stand for "none".
std::optional<PadButton> ButtonFor(Uint8 sdlButton) {
    for (const ButtonBinding& b : kButtons) {
        if (b.sdl == sdlButton) return b.button;
    }
    return std::nullopt;
}

std::optional<PadAxis> AxisFor(Uint8 sdlAxis) {
    for (const AxisBinding& b : kAxes) {
        if (b.sdl == sdlAxis) return b.axis;
    }
    return std::nullopt;
}

// Sticks end up in -1 to 1 and triggers in 0 to 1. A stick at -32768 divides to about -1.00003 and
// is clamped to -1; a trigger at 16384 gives about 0.5. There is no dead zone, so a stick resting
// at 300 still reports about 0.009.
float NormalizedAxis(PadAxis axis, Sint16 value) {
    const bool trigger = axis == PadAxis::LeftTrigger || axis == PadAxis::RightTrigger;
    // SDL's range is one step longer on the negative side; clamping keeps full tilt at exactly -1.
    return Clamp(static_cast<float>(value) / 32767.0f, trigger ? 0.0f : -1.0f, 1.0f);
}

InputEvent Pointer(InputEventType type, std::int64_t id, Vec2 position) {
    InputEvent e;
    e.type = type;
    e.pointerId = id;
    e.position = position;
    return e;
}

}  // namespace

void SdlEventTranslator::SetMapping(Vec2 windowSize, Vec2 canvasSize) {
    // A window size with a zero side is ignored and the last usable one kept, because
    // WindowToCanvas divides by it.
    if (windowSize.x > 0.0f && windowSize.y > 0.0f) windowSize_ = windowSize;
    canvasSize_ = canvasSize;
}

// With a 1280 x 720 window and a 1920 x 1080 canvas, the point (640, 360) becomes (960, 540). The
// result is not clamped, so a drag that leaves the window can give positions outside the canvas.
Vec2 SdlEventTranslator::WindowToCanvas(float x, float y) const {
    return {x * canvasSize_.x / windowSize_.x, y * canvasSize_.y / windowSize_.y};
}

void SdlEventTranslator::Translate(const SDL_Event& event, std::vector<InputEvent>& out) const {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const Key key = KeyFor(event.key.keysym.sym);
            // With repeats dropped, a held key gives one KeyDown until it is released.
            if (event.key.repeat != 0 || key == Key::Unknown) return;
            InputEvent e;
            e.type = event.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp;
            e.key = key;
            out.push_back(e);
            return;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The same test covers press and release, so a button whose press was ignored has its
            // release ignored too.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
            out.push_back(Pointer(
                event.type == SDL_MOUSEBUTTONDOWN ? InputEventType::PointerDown : InputEventType::PointerUp, 0,
                WindowToCanvas(static_cast<float>(event.button.x), static_cast<float>(event.button.y))));
            return;
        case SDL_MOUSEMOTION:
            // Only a held button makes a pointer; hover has no touch equivalent.
            if (event.motion.which == SDL_TOUCH_MOUSEID || (event.motion.state & SDL_BUTTON_LMASK) == 0) return;
            out.push_back(Pointer(InputEventType::PointerMove, 0,
                                  WindowToCanvas(static_cast<float>(event.motion.x),
                                                 static_cast<float>(event.motion.y))));
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
            const InputEventType type = event.type == SDL_FINGERDOWN   ? InputEventType::PointerDown
                                        : event.type == SDL_FINGERUP   ? InputEventType::PointerUp
                                                                       : InputEventType::PointerMove;
            // Finger coordinates are already 0..1 across the window, which the canvas fills.
            out.push_back(Pointer(type, static_cast<std::int64_t>(event.tfinger.fingerId) + 1,
                                  {event.tfinger.x * canvasSize_.x, event.tfinger.y * canvasSize_.y}));
            return;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            // The id of the sending pad is not copied into the event, so with several pads
            // connected their buttons and axes arrive as if from one.
            const std::optional<PadButton> button = ButtonFor(event.cbutton.button);
            if (!button) return;
            InputEvent e;
            e.type = event.type == SDL_CONTROLLERBUTTONDOWN ? InputEventType::PadButtonDown
                                                            : InputEventType::PadButtonUp;
            e.padButton = *button;
            out.push_back(e);
            return;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const std::optional<PadAxis> axis = AxisFor(event.caxis.axis);
            if (!axis) return;
            InputEvent e;
            e.type = InputEventType::PadAxisMotion;
            e.padAxis = *axis;
            // Each motion event is passed on, however small the change; nothing is filtered or
            // compared with the previous value.
            e.axisValue = NormalizedAxis(*axis, event.caxis.value);
            out.push_back(e);
            return;
        }
        case SDL_WINDOWEVENT: {
            // When this is false the event may be a focus loss or something unrelated, such as a
            // move or a resize, so the next test lets only the loss through.
            const bool gained = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            if (!gained && event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
            InputEvent e;
            e.type = gained ? InputEventType::FocusGained : InputEventType::FocusLost;
            out.push_back(e);
            return;
        }
        // Only reports the request; nothing is closed here, so ending the program is up to whoever
        // reads the events.
        case SDL_QUIT: {
            InputEvent e;
            e.type = InputEventType::Quit;
            out.push_back(e);
            return;
        }
        default: return;
    }
}

}  // namespace platform
