#pragma once
// The shared, immutable description of one skeletal rig: bones with their set-up pose, drawable parts,
// skins (palettes) and keyframed animations. Parsed once from JSON (format: docs/rig-format.md) and
// shared by every Skeleton and AnimationState that poses it, through shared_ptr<const RigData>.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/math/color.hpp"
#include "platform/math/vec.hpp"

namespace platform {

/// A bone's transform relative to its parent: translate, then rotate (degrees, counter-clockwise), then
/// scale along the bone's own axes. Negative scale mirrors.
struct BonePose {
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};

struct BoneData {
    std::string name;
    int parent = -1;  ///< index of an earlier bone, or -1 for a root
    BonePose setup;
    float length = 0.0f;  ///< along the bone's x axis; for tools and effect points, not drawn
};

/// A filled polygon riding on one bone. Geometry that never changes is worked out at load time.
struct PartData {
    std::string name;
    int bone = 0;
    int slot = 0;                   ///< index into RigData::Slots()
    std::vector<Vec2> vertices;     ///< bone space, a simple polygon of either winding
    std::vector<float> shades;      ///< one factor per vertex multiplying the slot colour; empty = all 1
    float outlineWidth = 0.0f;      ///< rig units; 0 draws no outline
    std::vector<int> triangles;     ///< ear-clipped triangle list over `vertices`
    std::vector<Vec2> outlineOuter; ///< per vertex, pushed out by outlineWidth; empty without an outline
    /// Triangles of the outline band. Index i < n is vertices[i]; n + i is outlineOuter[i].
    std::vector<int> outlineTriangles;
};

/// How a skin changes one part beyond its colours (hair styles differ per skin).
struct PartOverride {
    bool visible = true;
    float scale = 1.0f;  ///< uniform, about the part's bone origin
};

struct SkinData {
    std::string name;
    std::vector<Color> slotColors;    ///< one per RigData::Slots() entry
    Color outline = Color::Hex(0x0f0d14);
    std::vector<PartOverride> parts;  ///< one per RigData::Parts() entry
};

enum class Curve : unsigned char { Linear, Stepped, EaseInOut };

/// `curve` shapes the way from this key to the next one.
template <typename T>
struct Keyframe {
    float time = 0.0f;
    T value{};
    Curve curve = Curve::Linear;
};

/// Keyed channels of one bone in one animation; an empty channel leaves that channel to the base pose.
/// Values are relative to the set-up pose: rotate adds degrees, translate adds an offset, scale multiplies.
struct BoneTimeline {
    int bone = 0;
    std::vector<Keyframe<float>> rotate;
    std::vector<Keyframe<Vec2>> translate;
    std::vector<Keyframe<Vec2>> scale;
};

using EventPayload = std::variant<std::monostate, int, float, std::string>;

struct AnimationEvent {
    std::string name;
    float time = 0.0f;
    EventPayload payload;
};

struct AnimationData {
    std::string name;
    float duration = 0.0f;
    std::vector<BoneTimeline> timelines;
    std::vector<int> timelineOfBone;     ///< per bone: index into `timelines`, or -1 when not keyed
    std::vector<AnimationEvent> events;  ///< sorted by time; equal times keep file order
};

class RigData {
public:
    /// Parses a rig from JSON text. Any error is logged naming `rigName` and the bad member, and gives
    /// nullopt; unknown members only log a warning.
    static std::optional<RigData> Parse(std::string_view rigName, std::string_view jsonText);
    /// Reads and parses a file; the rig is named after the file's stem. Empty on any error (logged).
    static std::shared_ptr<const RigData> Load(const std::filesystem::path& path);

    const std::string& Name() const { return name_; }
    const std::vector<BoneData>& Bones() const { return bones_; }
    const std::vector<std::string>& Slots() const { return slots_; }
    const std::vector<PartData>& Parts() const { return parts_; }
    /// Never empty: the first one is the skin a new Skeleton wears.
    const std::vector<SkinData>& Skins() const { return skins_; }
    const std::vector<AnimationData>& Animations() const { return animations_; }

    std::optional<int> FindBone(std::string_view name) const;
    std::optional<int> FindSkin(std::string_view name) const;
    std::optional<int> FindAnimation(std::string_view name) const;

private:
    RigData() = default;  // only Parse builds one, so every rig has a bone and a skin

    std::string name_;
    std::vector<BoneData> bones_;
    std::vector<std::string> slots_;
    std::vector<PartData> parts_;
    std::vector<SkinData> skins_;
    std::vector<AnimationData> animations_;
};

}  // namespace platform
