#pragma once
// A small interface world for the ui_* tests: an engine on a fake backend whose renderer records every
// draw call, clip and texture, an input system with the fight's controls, and the event system, plus
// builders for the elements the tests keep making. Points are given in layout space (y up) and
// converted to screen space where pointer events need it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/input/input_system.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "support/fake_backend.hpp"

namespace platform::ui_testing {

inline InputBindings FightControls() {
    InputBindings bindings;
    for (const char* name : {"Horizontal", "Vertical", "ATK", "BLOCK"}) bindings.AddControl(name);
    return bindings;
}

class UiWorld {
public:
    explicit UiWorld(Vec2 canvas = {1280.0f, 720.0f}) : input(FightControls()) {
        auto backend = std::make_unique<testing_support::FakeBackend>(canvas);
        renderer = &backend->renderer;
        EngineOptions options;
        options.backend = std::move(backend);
        engine = std::make_unique<Engine>(std::move(options));
        events = std::make_unique<EventSystem>(*engine, &input);
    }

    GameObject* MakeCanvas(const std::string& name, int order = 0) {
        GameObject* go = engine->CreateGameObject(name);
        go->AddComponent<Canvas>()->sortingOrder = order;
        return go;
    }

    /// An object with a RectTransform anchored at `where` of its parent.
    GameObject* Element(GameObject* parent, const std::string& name, Alignment where, Vec2 offset, Vec2 size) {
        GameObject* go = engine->CreateGameObject(name, parent);
        go->AddComponent<RectTransform>()->AnchorAt(where, offset, size);
        return go;
    }

    Image* Panel(GameObject* parent, const std::string& name, Alignment where, Vec2 offset, Vec2 size) {
        return Element(parent, name, where, offset, size)->AddComponent<Image>();
    }

    /// A button with an Image, counting its clicks into `clicks`.
    Button* MakeButton(GameObject* parent, const std::string& name, Vec2 centre, Vec2 size, int* clicks) {
        GameObject* go = Element(parent, name, Alignment::BottomLeft, centre - size * 0.5f, size);
        go->AddComponent<Image>();
        auto* button = go->AddComponent<Button>();
        if (clicks) button->onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }

    Vec2 ToScreen(Vec2 layout) const { return {layout.x, renderer->CanvasSize().y - layout.y}; }

    void Pointer(InputEventType type, std::int64_t id, Vec2 layout) {
        InputEvent e;
        e.type = type;
        e.pointerId = id;
        e.position = ToScreen(layout);
        events->Process({e});
    }
    void Down(std::int64_t id, Vec2 layout) { Pointer(InputEventType::PointerDown, id, layout); }
    void MoveTo(std::int64_t id, Vec2 layout) { Pointer(InputEventType::PointerMove, id, layout); }
    void Up(std::int64_t id, Vec2 layout) { Pointer(InputEventType::PointerUp, id, layout); }
    bool Tap(Vec2 layout) { return events->Tap(ToScreen(layout)); }

    /// The name of the object whose graphic is topmost at `layout`, or "" over nothing.
    std::string HitAt(Vec2 layout) const {
        Graphic* g = events->Raycast(ToScreen(layout));
        return g ? g->gameObject().name() : std::string();
    }

    /// Steps one frame (which renders) and applies the on-screen controls' writes.
    void Frame() {
        engine->Step();
        input.BeginFrame({});
    }

    InputSystem input;  // before the engine: controls still write to it while the engine shuts down
    testing_support::RecordingRenderer* renderer = nullptr;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<EventSystem> events;
};

/// The distinct corners of a draw call, turned back into layout space and sorted.
inline std::vector<Vec2> DistinctLayoutPoints(const testing_support::RecordingRenderer::DrawCall& call,
                                              float canvasHeight) {
    std::vector<Vec2> points;
    for (const Vertex& v : call.vertices) {
        const Vec2 p{v.position.x, canvasHeight - v.position.y};
        const bool seen = std::any_of(points.begin(), points.end(), [p](Vec2 q) { return (p - q).SqrLength() < 1e-4f; });
        if (!seen) points.push_back(p);
    }
    std::sort(points.begin(), points.end(), [](Vec2 a, Vec2 b) {
        return std::fabs(a.x - b.x) > 1e-3f ? a.x < b.x : a.y < b.y;
    });
    return points;
}

}  // namespace platform::ui_testing
