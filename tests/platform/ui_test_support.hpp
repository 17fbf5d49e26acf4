#pragma once
// A small interface world for the ui_* tests: an engine on a backend whose renderer records every
// draw call, clip and texture, an input system with the fight's controls, and the event system, plus
// builders for the elements the tests keep making. Points are given in layout space (y up) and
// converted to screen space where pointer events need it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.hpp"
#include "platform/engine/engine.hpp"
#include "platform/input/input_system.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"

namespace platform::ui_testing {

class UiRenderer final : public Renderer {
public:
    struct Triangles {
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        TextureId texture = kNoTexture;
        std::optional<Rect> clip;
    };
    struct Text {
        std::string text;
        TextStyle style;
        Vec2 topLeft;
        float width = 0.0f;
        TextAlign align = TextAlign::Left;
        std::optional<Rect> clip;
    };

    explicit UiRenderer(Vec2 canvas) : canvas_(canvas) {}

    Vec2 CanvasSize() const override { return canvas_; }
    void BeginFrame(Color) override {
        triangles.clear();
        texts.clear();
        clipCalls.clear();
    }
    void DrawTriangles(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                       TextureId texture, BlendMode) override {
        Triangles t;
        t.vertices.assign(vertices, vertices + vertexCount);
        if (indices) t.indices.assign(indices, indices + indexCount);
        t.texture = texture;
        t.clip = clip_;
        triangles.push_back(std::move(t));
    }
    void SetClip(std::optional<Rect> clip) override {
        clip_ = clip;
        clipCalls.push_back(clip);
    }
    TextureId CreateTexture(int width, int height, const std::uint8_t* rgba) override {
        const TextureId id = ++lastTexture_;
        live[id] = std::vector<std::uint8_t>(rgba, rgba + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
        return id;
    }
    void ReleaseTexture(TextureId texture) override { live.erase(texture); }
    int LiveTextureCount() const override { return static_cast<int>(live.size()); }
    /// Half the size per code point wide, the size high: easy to reason about in wrapping tests.
    Vec2 MeasureText(std::string_view text, const TextStyle& style) override {
        ++measureCalls;
        const auto codePoints = std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
        return {static_cast<float>(codePoints) * static_cast<float>(style.pixelSize) * 0.5f,
                static_cast<float>(style.pixelSize)};
    }
    void DrawText(std::string_view text, const TextStyle& style, Vec2 topLeft, float width, TextAlign align) override {
        texts.push_back({std::string(text), style, topLeft, width, align, clip_});
    }
    bool SavePng(const std::string&) override { return false; }

    std::vector<Triangles> triangles;
    std::vector<Text> texts;
    std::vector<std::optional<Rect>> clipCalls;
    std::map<TextureId, std::vector<std::uint8_t>> live;
    int measureCalls = 0;

private:
    Vec2 canvas_;
    std::optional<Rect> clip_;
    TextureId lastTexture_ = 0;
};

/// Not headless, so every Step renders into the recording renderer.
class UiBackend final : public Backend {
public:
    explicit UiBackend(Vec2 canvas) : renderer(canvas) {}
    bool IsHeadless() const override { return false; }
    Renderer& GetRenderer() override { return renderer; }
    void PollEvents(std::vector<InputEvent>&) override {}
    void Present() override {}
    AudioDevice* Audio() override { return nullptr; }
    bool HasGamepad() const override { return false; }
    void Rumble(float, float, int) override {}
    bool OpenUrl(std::string_view) override { return false; }
    double MonotonicSeconds() const override { return 0.0; }
    void SleepSeconds(double) override {}

    UiRenderer renderer;
};

inline InputBindings FightControls() {
    InputBindings bindings;
    for (const char* name : {"Horizontal", "Vertical", "ATK", "BLOCK"}) bindings.AddControl(name);
    return bindings;
}

class UiWorld {
public:
    explicit UiWorld(Vec2 canvas = {1280.0f, 720.0f}) : input(FightControls()) {
        auto backend = std::make_unique<UiBackend>(canvas);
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
    UiRenderer* renderer = nullptr;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<EventSystem> events;
};

/// The distinct corners of a draw call, turned back into layout space and sorted.
inline std::vector<Vec2> DistinctLayoutPoints(const UiRenderer::Triangles& call, float canvasHeight) {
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

/// Area the triangles of a draw call cover (they never overlap in a widget's own mesh).
inline float CoveredArea(const UiRenderer::Triangles& call) {
    float area = 0.0f;
    for (size_t i = 0; i + 2 < call.indices.size(); i += 3) {
        const Vec2 a = call.vertices[static_cast<size_t>(call.indices[i])].position;
        const Vec2 b = call.vertices[static_cast<size_t>(call.indices[i + 1])].position;
        const Vec2 c = call.vertices[static_cast<size_t>(call.indices[i + 2])].position;
        area += std::fabs(Cross(b - a, c - a)) * 0.5f;
    }
    return area;
}

}  // namespace platform::ui_testing
