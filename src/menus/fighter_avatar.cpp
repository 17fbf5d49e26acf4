/*
 * Renders fighter portraits in memory and hands them to the sprite library as paint callbacks.
 * RegisterRoster walks the fighter table, finds each missing picture's rig through BodyOf and
 * LoadRig, and registers a callback that shares the rig. When the callback runs, Paint poses a
 * skeleton, measures it with PoseBounds, and lets SkeletonRenderer draw into a PortraitRaster that
 * stands in for the screen renderer. The raster works at kSamples times the requested size on
 * premultiplied floats; Downsampled then averages the blocks into straight-alpha bytes.
 */
#include "menus/fighter_avatar.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <utility>

#include "data/character_info.hpp"
#include "data/config_data_manager.hpp"
#include "menus/character_item.hpp"
#include "platform/anim/rig_data.hpp"
#include "platform/anim/skeleton.hpp"
#include "platform/anim/skeleton_renderer.hpp"
#include "platform/render/renderer.hpp"
#include "platform/resource/resources.hpp"
#include "platform/system/log.hpp"
#include "platform/ui/sprite_library.hpp"
#include "platform/ui/sprite_texture.hpp"

namespace aura {
namespace {

// Framing, as fractions of the figure's standing height: the portrait is a square this tall, its top a
// little above the hair, centred on the head.
constexpr float kCropFraction = 0.40f;
// With the crop of 0.40, a figure 200 units tall standing on y = 0 gets a square 80 units high
// whose top lies at 206, so the portrait shows heights 126 to 206.
constexpr float kHeadroomFraction = 0.03f;
constexpr const char* kHeadBone = "head";
// Each portrait pixel is the mean of kSamples x kSamples samples, which smooths the polygon edges.
constexpr int kSamples = 3;

/// Just enough of a renderer to catch the skeleton's triangles in a pixel buffer: untextured,
/// vertex-coloured triangles blended over premultiplied floats. Text, textures and clipping never
/// occur in a portrait and are ignored.
class PortraitRaster final : public platform::Renderer {
public:
    // The first factor is widened to size_t so that the whole product is computed in that type.
    // Zeroed floats mean a fully transparent picture, so no BeginFrame is needed before drawing.
    PortraitRaster(int width, int height)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * 4, 0.0f) {}

    Vec2 CanvasSize() const override { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    // The clear colour is ignored: a portrait needs a transparent background.
    void BeginFrame(Color) override { std::fill(pixels_.begin(), pixels_.end(), 0.0f); }
    void DrawTriangles(const platform::Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                       platform::TextureId, platform::BlendMode) override {
        // A null index array means the vertices are taken in order, three to a triangle. One or
        // two leftover entries at the end are dropped.
        const int count = indices ? indexCount : vertexCount;
        for (int i = 0; i + 2 < count; i += 3) {
            const int a = indices ? indices[i] : i;
            const int b = indices ? indices[i + 1] : i + 1;
            const int c = indices ? indices[i + 2] : i + 2;
            // An index outside the vertex array drops only its own triangle; the rest of the batch
            // is still drawn.
            if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
            Fill(vertices[a], vertices[b], vertices[c]);
        }
    }
    void SetClip(std::optional<platform::Rect>) override {}
    platform::TextureId CreateTexture(int, int, const std::uint8_t*) override { return platform::kNoTexture; }
    void ReleaseTexture(platform::TextureId) override {}
    int LiveTextureCount() const override { return 0; }
    Vec2 MeasureText(std::string_view, const platform::TextStyle&) override { return {}; }
    void DrawText(std::string_view, const platform::TextStyle&, Vec2, float, platform::TextAlign) override {}
    bool SavePng(const std::string&) override { return false; }

    /// Straight-alpha RGBA8 at 1/factor of the raster's size, each pixel the mean of a factor x factor block.
    std::vector<std::uint8_t> Downsampled(int factor) const {
        // Integer division drops any remainder rows and columns. Paint sizes the raster as an
        // exact multiple of the factor, so nothing is lost there.
        const int w = width_ / factor;
        const int h = height_ / factor;
        std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * h * 4, 0);
        const float samples = static_cast<float>(factor * factor);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                float sum[4] = {0, 0, 0, 0};
                for (int sy = 0; sy < factor; ++sy) {
                    for (int sx = 0; sx < factor; ++sx) {
                        const float* p = At(x * factor + sx, y * factor + sy);
                        for (int k = 0; k < 4; ++k) sum[k] += p[k];
                    }
                }
                const float alpha = sum[3] / samples;
                std::uint8_t* o = &out[(static_cast<std::size_t>(y) * w + x) * 4];
                // The sums are premultiplied, so dividing by alpha restores the true colour;
                // otherwise edges would darken. With 3 of 9 samples opaque red, alpha is 1/3 (byte
                // 85) and red is 3/9 divided by 1/3, which is 1 (byte 255). Empty blocks skip the
                // division by zero.
                for (int k = 0; k < 3; ++k) o[k] = ToByte(alpha > 0.0f ? sum[k] / samples / alpha : 0.0f);
                o[3] = ToByte(alpha);
            }
        }
        return out;
    }

private:
    static std::uint8_t ToByte(float v) {
        // Clamping comes first because converting an out-of-range number to a byte would wrap.
        // Halves round up: 0.5 gives 127.5, stored as 128.
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    }
    float* At(int x, int y) { return &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4]; }
    const float* At(int x, int y) const { return &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4]; }

    // Twice the signed area of triangle a, b, p; the sign tells on which side of the line a-b the
    // point lies.
    static float Edge(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

    void Fill(const platform::Vertex& v0, const platform::Vertex& v1, const platform::Vertex& v2) {
        const float area = Edge(v0.position, v1.position, v2.position);
        // A triangle without area covers nothing, and the weights below divide by the area.
        if (std::fabs(area) < 1e-8f) return;
        // The bounding box is clipped to the raster, which keeps At within the buffer. A triangle
        // wholly outside leaves an empty range: spanning x 600 to 650 on a raster 576 wide gives
        // x0 = 600 and x1 = 575, so the loop never runs.
        const int x0 =
            std::max(0, static_cast<int>(std::floor(std::min({v0.position.x, v1.position.x, v2.position.x}))));
        const int x1 =
            std::min(width_ - 1, static_cast<int>(std::ceil(std::max({v0.position.x, v1.position.x, v2.position.x}))));
        const int y0 =
            std::max(0, static_cast<int>(std::floor(std::min({v0.position.y, v1.position.y, v2.position.y}))));
        const int y1 =
            std::min(height_ - 1, static_cast<int>(std::ceil(std::max({v0.position.y, v1.position.y, v2.position.y}))));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                // Coverage is tested at the pixel's centre, hence the half-pixel offset.
                const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                // Dividing by the signed area makes both windings come out positive inside.
                const float w0 = Edge(v1.position, v2.position, p) / area;
                const float w1 = Edge(v2.position, v0.position, p) / area;
                const float w2 = Edge(v0.position, v1.position, p) / area;
                // A weight of exactly zero passes, so a sample lying on an edge counts as covered.
                if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f) continue;
                // The three weights add up to 1, so this blends the corner colours smoothly across
                // the triangle.
                const Color c{v0.color.r * w0 + v1.color.r * w1 + v2.color.r * w2,
                              v0.color.g * w0 + v1.color.g * w1 + v2.color.g * w2,
                              v0.color.b * w0 + v1.color.b * w1 + v2.color.b * w2,
                              v0.color.a * w0 + v1.color.a * w1 + v2.color.a * w2};
                float* d = At(x, y);
                // Source-over blending: the vertex colour has straight alpha and is multiplied
                // here, while the buffer is already premultiplied. Later triangles cover earlier
                // ones, so draw order matters. White at alpha 0.5 over opaque black gives 0.5 in
                // each colour and alpha 1.
                const float keep = 1.0f - c.a;
                d[0] = c.r * c.a + d[0] * keep;
                d[1] = c.g * c.a + d[1] * keep;
                d[2] = c.b * c.a + d[2] * keep;
                d[3] = c.a + d[3] * keep;
            }
        }
    }

    int width_;
    int height_;
    std::vector<float> pixels_;
};

/// Outline of every visible part of the posed skeleton, world units (y up).
platform::Rect PoseBounds(const platform::Skeleton& skeleton) {
    const platform::RigData& rig = skeleton.Rig();
    const platform::SkinData& skin = skeleton.Skin();
    // The limits start inverted so that the first vertex replaces all four. If they are still
    // inverted after the loop, no visible vertex was found.
    float minX = std::numeric_limits<float>::max();
    float minY = minX;
    float maxX = std::numeric_limits<float>::lowest();
    float maxY = maxX;
    for (std::size_t i = 0; i < rig.Parts().size(); ++i) {
        // A part beyond the end of the skin's list counts as visible.
        if (i < skin.parts.size() && !skin.parts[i].visible) continue;
        const platform::PartData& part = rig.Parts()[i];
        for (const Vec2& vertex : part.vertices) {
            // Vertices are stored relative to their bone, so the skeleton's world transforms must
            // be up to date before this is called.
            const Vec2 p = skeleton.BoneWorld(part.bone).Apply(vertex);
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    }
    if (minX > maxX) return {};
    return {minX, minY, maxX - minX, maxY - minY};
}

std::shared_ptr<const platform::RigData> LoadRig(
    Engine& engine, const std::string& body, std::map<std::string, std::shared_ptr<const platform::RigData>>& cache) {
    if (const auto found = cache.find(body); found != cache.end()) return found->second;
    auto rig = platform::RigData::Load(engine.Assets().AssetRoot() / "Rigs" / (body + ".json"));
    if (!rig) platform::Log::Error("Fighter pictures: the rig '" + body + "' did not load; its fighters show none");
    // A failed load is cached too, as a null pointer, so a rig shared by several fighters is tried
    // and logged once per cache.
    cache.emplace(body, rig);
    return rig;
}

}  // namespace

void FighterAvatar::RegisterRoster(Engine& engine) {
    if (!ConfigDataManager::configFighter) return;
    platform::SpriteLibrary& sprites = engine.Sprites();
    std::map<std::string, std::shared_ptr<const platform::RigData>> rigs;
    for (const ConfigFighterRecord& record : ConfigDataManager::configFighter->records) {
        const std::string path = CharacterItem::kAvatarFolder + record.image;
        // Tested before the rig is looked up, so a roster whose pictures are all registered reads
        // no files.
        if (record.image.empty() || sprites.Has(path)) continue;
        std::shared_ptr<const platform::RigData> rig = LoadRig(engine, BodyOf(engine, record), rigs);
        // The picture stays unregistered, so a later call tries this fighter again.
        if (!rig) continue;
        platform::SpriteDefinition definition;
        definition.width = kPixels;
        definition.height = kPixels;
        // The callback outlives this function and its rig cache, so it holds its own share of the
        // rig and its own copy of the skin name.
        definition.paint = [rig, skin = record.skin_name](int width, int height) {
            return Paint(rig, skin, width, height);
        };
        sprites.Register(path, std::move(definition));
    }
}

std::string FighterAvatar::BodyOf(Engine& engine, const ConfigFighterRecord& record) {
    const std::string fallback(CharacterInfo::kDefaultBody);
    const std::vector<std::string> levels = record.GetLevelData();
    // The emptiness test must come first, since front() on an empty vector is undefined.
    if (levels.empty() || levels.front().empty()) return fallback;
    const nlohmann::ordered_json* info = engine.Assets().LoadJson("CharacterInfo/" + levels.front());
    if (!info || !info->is_object()) return fallback;
    const auto body = info->find("body");
    if (body == info->end()) return fallback;
    // The type is checked before get, which throws on a value that is not a string. The accepted
    // name becomes part of a file path in LoadRig.
    if (!body->is_string() || !CharacterInfo::IsBodyName(body->get<std::string>())) {
        platform::Log::Error("Fighter pictures: CharacterInfo/" + levels.front() + " names no usable body; using '" +
                             fallback + "'");
        return fallback;
    }
    return body->get<std::string>();
}

std::vector<std::uint8_t> FighterAvatar::Paint(const std::shared_ptr<const platform::RigData>& rig,
                                               const std::string& skin, int width, int height) {
    // Negative sizes are raised to 0 before they enter the unsigned product, where they would turn
    // into a huge allocation.
    std::vector<std::uint8_t> blank(static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0) * 4, 0);
    if (!rig || width <= 0 || height <= 0) return blank;
    platform::Skeleton skeleton(rig);
    if (rig->FindSkin(skin)) skeleton.SetSkin(skin);
    // The order matters: the pose sets the bones, the world transforms follow from the pose, and
    // both the bounds and the head position read those transforms.
    skeleton.SetToSetupPose();
    skeleton.UpdateWorldTransforms();
    const platform::Rect bounds = PoseBounds(skeleton);
    if (bounds.h <= 0.0f) return blank;

    const std::optional<int> head = skeleton.FindBone(kHeadBone);
    // The head bone centres the picture even when an outstretched arm widens the bounds to one
    // side; without that bone the middle of the bounds serves.
    const float centreX = head ? skeleton.BoneWorldPosition(*head).x : bounds.Center().x;
    const float side = bounds.h * kCropFraction;
    const float top = bounds.y + bounds.h + bounds.h * kHeadroomFraction;
    const float left = centreX - side * 0.5f;

    PortraitRaster raster(width * kSamples, height * kSamples);
    // Maps the crop square onto the raster, with left and top landing on pixel 0. For a side of 80
    // and a width of 192, the raster is 576 wide and the scale 7.2: with top = 206, world y 206
    // falls on row 0 and y 126 on row 576.
    const float scaleX = static_cast<float>(width * kSamples) / side;
    const float scaleY = static_cast<float>(height * kSamples) / side;
    // World y runs up, pixel rows run down.
    const platform::Affine2D worldToPixels{scaleX, 0.0f, 0.0f, -scaleY, -left * scaleX, top * scaleY};
    platform::SkeletonRenderer renderer;
    renderer.Draw(raster, skeleton, worldToPixels);
    return raster.Downsampled(kSamples);
}

}  // namespace aura
