/*
 * Turns a rig's JSON text into checked RigData, or into a logged error and no rig at all. Load
 * reads the file and passes its text to Parse, which reads bones, parts, skins and animations in
 * that order, because each section looks up names gathered by earlier ones. Names become indices
 * on the way, and polygon triangles and outline bands are computed here. The first error stops the
 * load with the path of the offending member, while unknown members only cause a warning. Much of
 * the playback code's freedom from checks rests on the rules enforced here, such as non-empty,
 * increasing keys.
 */
#include "platform/anim/rig_data.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/anim/polygon_geometry.hpp"
#include "platform/system/log.hpp"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

// Ear clipping is cubic at worst; the cap keeps a hostile file from stalling the load.
constexpr std::size_t kMaxPartVertices = 256;
// Shorter animations would make a loop wrap many times a frame for no visible gain.
constexpr float kMinDuration = 0.001f;

// Whether a missing member is an error. A missing optional one leaves the caller's variable as it
// was, so the value set beforehand is the default.
enum class Need { Required, Optional };

// Members of the document root have an empty path, so they print as "bones" and not ".bones".
std::string Field(std::string_view path, std::string_view key) {
    return path.empty() ? std::string(key) : std::string(path) + "." + std::string(key);
}

std::string At(std::string_view path, std::size_t index) {
    return std::string(path) + "[" + std::to_string(index) + "]";
}

// A linear, case-sensitive search that returns the first match. The readers also use it to detect
// duplicates, by searching before they append.
template <typename T>
std::optional<int> IndexByName(const std::vector<T>& items, std::string_view name) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) return static_cast<int>(i);
    }
    return std::nullopt;
}

// Reads two hex digits per channel, in either case, and scales them to 0..1: "#FF8000" gives 1,
// 0.502, 0. Without the last pair, alpha keeps its preset 1.
std::optional<Color> ParseHexColor(std::string_view text) {
    // The size test runs first, so text[0] isn't read from an empty string.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // The bound admits three rounds for 7 characters and four for 9, which fits `channels`.
    for (std::size_t c = 0; c * 2 + 1 < text.size(); ++c) {
        int value = 0;
        for (const char ch : text.substr(1 + c * 2, 2)) {
            int digit = 0;
            if (ch >= '0' && ch <= '9') digit = ch - '0';
            else if (ch >= 'a' && ch <= 'f') digit = ch - 'a' + 10;
            else if (ch >= 'A' && ch <= 'F') digit = ch - 'A' + 10;
            else return std::nullopt;
            // For "80" the value goes from 8 to 8 * 16 + 0 = 128.
            value = value * 16 + digit;
        }
        channels[c] = static_cast<float>(value) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

/// Reads one rig's members, logging every problem with the rig's name and the member's path.
class RigReader {
public:
    explicit RigReader(std::string_view rig) : rig_(rig) {}

    // Always returns false, so a reader can log and give up in one `return Fail(...)`.
    bool Fail(std::string_view path, std::string_view what) const {
        Log::Error("rig '" + rig_ + "': " + std::string(path) + ": " + std::string(what));
        return false;
    }

    // `known` has to list each member the matching reader looks at; a newly supported one that
    // isn't added here would work but still be reported as ignored.
    void WarnUnknown(const Json& object, std::string_view path, std::initializer_list<std::string_view> known) const {
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (std::find(known.begin(), known.end(), it.key()) == known.end()) {
                Log::Warning("rig '" + rig_ + "': " + Field(path, it.key()) + ": unknown member ignored");
            }
        }
    }

    /// The member, or null when it is missing; a missing required member also turns `ok` false.
    const Json* Find(const Json& object, std::string_view key, std::string_view path, Need need, bool& ok) const {
        const auto it = object.find(key);
        // A member that is present with a JSON null counts as found, so it goes on to the caller's
        // type check and is not treated as missing.
        if (it != object.end()) return &*it;
        if (need == Need::Required) ok = Fail(Field(path, key), "missing");
        return nullptr;
    }

    // Runs before the lookups in each reader, since those expect an object.
    bool ReadObject(const Json& value, std::string_view path) const {
        return value.is_object() || Fail(path, "expected an object");
    }

    bool ReadString(const Json& object, std::string_view key, std::string_view path, Need need,
                    std::string& out) const {
        bool ok = true;
        const Json* value = Find(object, key, path, need, ok);
        // Without a value, `ok` decides: still true for a missing optional member, false for a
        // missing required one.
        if (!value) return ok;
        // Present but empty is an error even for an optional member, so names can't be blank.
        if (!value->is_string() || value->get_ref<const std::string&>().empty()) {
            return Fail(Field(path, key), "expected a non-empty string");
        }
        out = value->get<std::string>();
        return true;
    }

    bool ReadNumber(const Json& value, std::string_view path, float& out) const {
        if (!value.is_number()) return Fail(path, "expected a number");
        const double number = value.get<double>();
        // The range is checked while the value is still a double, because converting one beyond
        // float's range is undefined. A literal such as 1e39 is reported, not turned into
        // infinity.
        if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
            return Fail(path, "number out of range");
        }
        out = static_cast<float>(number);
        return true;
    }

    bool ReadNumber(const Json& object, std::string_view key, std::string_view path, Need need, float& out) const {
        bool ok = true;
        const Json* value = Find(object, key, path, need, ok);
        return value ? ReadNumber(*value, Field(path, key), out) : ok;
    }

    /// A number within [lo, hi]; `rule` completes "expected a number ...".
    bool ReadNumberIn(const Json& object, std::string_view key, std::string_view path, Need need, float lo,
                      float hi, std::string_view rule, float& out) const {
        // Starting from `out` sends a missing optional member's default through the same range
        // check, so defaults must satisfy the rule themselves. `out` is written only once the
        // value has passed.
        float value = out;
        if (!ReadNumber(object, key, path, need, value)) return false;
        if (value < lo || value > hi) return Fail(Field(path, key), "expected a number " + std::string(rule));
        out = value;
        return true;
    }

    /// Null when the member is missing and optional; `ok` turns false on a bad member.
    const Json* ReadArray(const Json& object, std::string_view key, std::string_view path, Need need, bool& ok) const {
        const Json* value = Find(object, key, path, need, ok);
        if (value && !value->is_array()) {
            // Null is returned for a wrong type as well as for an absent member, so callers with
            // an optional array must look at `ok` to tell the two apart.
            ok = Fail(Field(path, key), "expected an array");
            return nullptr;
        }
        return value;
    }

    bool ReadColor(const Json& value, std::string_view path, Color& out) const {
        // A value that isn't a string takes the same path as a malformed colour, so both get one
        // message.
        const auto color = value.is_string() ? ParseHexColor(value.get_ref<const std::string&>()) : std::nullopt;
        if (!color) return Fail(path, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        out = *color;
        return true;
    }

    bool ReadBones(const Json& root, std::vector<BoneData>& bones) const;
    bool ReadParts(const Json& root, const std::vector<BoneData>& bones, std::vector<std::string>& slots,
                   std::vector<PartData>& parts) const;
    bool ReadSkins(const Json& root, const std::vector<std::string>& slots, const std::vector<PartData>& parts,
                   std::vector<SkinData>& skins) const;
    bool ReadAnimations(const Json& root, const std::vector<BoneData>& bones,
                        std::vector<AnimationData>& animations) const;

private:
    bool ReadVertices(const Json& part, std::string_view path, PartData& out) const;
    bool ReadPartOverrides(const Json& skin, std::string_view path, const std::vector<PartData>& parts,
                           SkinData& out) const;
    bool ReadTimeline(const Json& value, std::string_view path, const std::vector<BoneData>& bones,
                      AnimationData& animation) const;
    template <typename T>
    bool ReadKeys(const Json& timeline, std::string_view key, std::string_view path, float duration,
                  std::vector<Keyframe<T>>& out) const;
    // ReadKeys picks between these two overloads by its key type: rotation keys carry "angle",
    // while translate and scale keys carry "x" and "y".
    bool ReadKeyValue(const Json& key, std::string_view path, Keyframe<float>& out) const {
        return ReadNumber(key, "angle", path, Need::Required, out.value);
    }
    bool ReadKeyValue(const Json& key, std::string_view path, Keyframe<Vec2>& out) const {
        return ReadNumber(key, "x", path, Need::Required, out.value.x) &&
               ReadNumber(key, "y", path, Need::Required, out.value.y);
    }
    bool ReadEvent(const Json& value, std::string_view path, float duration, AnimationEvent& out) const;

    // An own copy, so messages don't depend on the lifetime of the view given to the constructor.
    std::string rig_;
};

// Fills `bones` in file order; that position is the index which parts, timelines and children
// refer to.
bool RigReader::ReadBones(const Json& root, std::vector<BoneData>& bones) const {
    bool ok = true;
    const Json* list = ReadArray(root, "bones", "", Need::Required, ok);
    if (!list) return false;
    if (list->empty()) return Fail("bones", "a rig needs at least one bone");
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& value = (*list)[i];
        const std::string path = At("bones", i);
        if (!ReadObject(value, path)) return false;
        WarnUnknown(value, path, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "length"});
        BoneData bone;
        if (!ReadString(value, "name", path, Need::Required, bone.name)) return false;
        if (IndexByName(bones, bone.name)) return Fail(Field(path, "name"), "duplicate bone '" + bone.name + "'");
        const auto parent = value.find("parent");
        // An explicit null means the same as leaving "parent" out.
        if (parent != value.end() && !parent->is_null()) {
            // `bones` holds only the entries before this one, so a parent's index is lower than
            // its child's. That rules out cycles and self-parenting, and lets a walk in index
            // order reach parents first.
            const auto index = parent->is_string() ? IndexByName(bones, parent->get_ref<const std::string&>())
                                                   : std::nullopt;
            if (!index) return Fail(Field(path, "parent"), "expected the name of an earlier bone");
            bone.parent = *index;
        }
        BonePose& s = bone.setup;
        // Each of these is optional and keeps the value BonePose or BoneData starts with.
        if (!ReadNumber(value, "x", path, Need::Optional, s.x) || !ReadNumber(value, "y", path, Need::Optional, s.y) ||
            !ReadNumber(value, "rotation", path, Need::Optional, s.rotation) ||
            !ReadNumber(value, "scaleX", path, Need::Optional, s.scaleX) ||
            !ReadNumber(value, "scaleY", path, Need::Optional, s.scaleY) ||
            !ReadNumberIn(value, "length", path, Need::Optional, 0.0f, std::numeric_limits<float>::max(), ">= 0",
                          bone.length)) {
            return false;
        }
        // Appended only after all checks, so the duplicate and parent searches above never see the
        // bone itself.
        bones.push_back(std::move(bone));
    }
    return true;
}

// Reads the outline, checks it, then derives the triangles, in that order because triangulation is
// specified for simple polygons only. Shades come last, as their count is compared with the
// vertices.
bool RigReader::ReadVertices(const Json& part, std::string_view path, PartData& out) const {
    bool ok = true;
    const Json* list = ReadArray(part, "vertices", path, Need::Required, ok);
    if (!list) return false;
    const std::string listPath = Field(path, "vertices");
    // Tested before the pairs are read, so an oversized list is turned away ahead of the costly
    // geometry work.
    if (list->size() < 3 || list->size() > kMaxPartVertices) {
        return Fail(listPath, "expected 3 to " + std::to_string(kMaxPartVertices) + " vertices");
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& pair = (*list)[i];
        Vec2 v;
        if (!pair.is_array() || pair.size() != 2) return Fail(At(listPath, i), "expected [x, y]");
        if (!ReadNumber(pair[0], At(listPath, i), v.x) || !ReadNumber(pair[1], At(listPath, i), v.y)) return false;
        out.vertices.push_back(v);
    }
    if (!IsSimplePolygon(out.vertices)) {
        return Fail(listPath, "not a simple polygon (edges cross or touch, or it has no area)");
    }
    // Stores index triples into `out.vertices`, so the vertices must not be reordered or dropped
    // afterwards.
    if (!TriangulatePolygon(out.vertices, out.triangles)) return Fail(listPath, "could not be triangulated");

    const Json* shades = ReadArray(part, "shades", path, Need::Optional, ok);
    // `ok` was still true after the vertices, so false here means "shades" has the wrong type;
    // absent shades leave `out.shades` empty.
    if (!ok) return false;
    if (shades) {
        const std::string shadesPath = Field(path, "shades");
        // Shades are matched to vertices by position, so a shorter or longer list has no meaning.
        if (shades->size() != out.vertices.size()) return Fail(shadesPath, "expected one shade per vertex");
        for (std::size_t i = 0; i < shades->size(); ++i) {
            float shade = 1.0f;
            if (!ReadNumber((*shades)[i], At(shadesPath, i), shade)) return false;
            // Only the lower end is limited; shades above 1 are accepted.
            if (shade < 0.0f) return Fail(At(shadesPath, i), "expected a number >= 0");
            out.shades.push_back(shade);
        }
    }
    return true;
}

// Reads the parts and, as a by-product, builds the slot table. Slots have no section of their own:
// a slot exists because some part names it.
bool RigReader::ReadParts(const Json& root, const std::vector<BoneData>& bones, std::vector<std::string>& slots,
                          std::vector<PartData>& parts) const {
    bool ok = true;
    const Json* list = ReadArray(root, "parts", "", Need::Optional, ok);
    // No "parts" member is fine and gives an empty list; a wrong type has already turned `ok`
    // false.
    if (!list) return ok;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& value = (*list)[i];
        const std::string path = At("parts", i);
        if (!ReadObject(value, path)) return false;
        WarnUnknown(value, path, {"name", "bone", "slot", "vertices", "shades", "outline"});
        PartData part;
        std::string bone;
        std::string slot;
        if (!ReadString(value, "name", path, Need::Required, part.name) ||
            !ReadString(value, "bone", path, Need::Required, bone) ||
            !ReadString(value, "slot", path, Need::Required, slot)) {
            return false;
        }
        if (IndexByName(parts, part.name)) return Fail(Field(path, "name"), "duplicate part '" + part.name + "'");
        const auto boneIndex = IndexByName(bones, bone);
        if (!boneIndex) return Fail(Field(path, "bone"), "no bone '" + bone + "'");
        part.bone = *boneIndex;
        const auto slotAt = std::find(slots.begin(), slots.end(), slot);
        // For a new slot the iterator is at the end, so the difference equals the current size,
        // which is the index the next line's push_back fills. With slots {"skin"}, a part using
        // "hair" gets 1. Both uses of `slotAt` must come before the push, which may invalidate it.
        part.slot = static_cast<int>(slotAt - slots.begin());
        if (slotAt == slots.end()) slots.push_back(slot);
        if (!ReadVertices(value, path, part) ||
            !ReadNumberIn(value, "outline", path, Need::Optional, 0.0f, std::numeric_limits<float>::max(), ">= 0",
                          part.outlineWidth)) {
            return false;
        }
        // A width of 0 leaves the band's vertices and triangles empty.
        if (part.outlineWidth > 0.0f) {
            BuildOutlineBand(part.vertices, part.outlineWidth, part.outlineOuter, part.outlineTriangles);
        }
        parts.push_back(std::move(part));
    }
    return true;
}

// Applies a skin's optional per-part changes. `out.parts` must already have one entry per part,
// because the part's index is used on it directly; parts not mentioned keep their default
// override.
bool RigReader::ReadPartOverrides(const Json& skin, std::string_view path, const std::vector<PartData>& parts,
                                  SkinData& out) const {
    bool ok = true;
    const Json* overrides = Find(skin, "parts", path, Need::Optional, ok);
    if (!overrides) return true;
    const std::string overridesPath = Field(path, "parts");
    if (!ReadObject(*overrides, overridesPath)) return false;
    for (auto it = overrides->begin(); it != overrides->end(); ++it) {
        const std::string partPath = Field(overridesPath, it.key());
        const auto part = IndexByName(parts, it.key());
        // A misspelt part name is an error here, unlike an unknown member, which only warns.
        if (!part) return Fail(partPath, "no part of that name");
        if (!ReadObject(it.value(), partPath)) return false;
        WarnUnknown(it.value(), partPath, {"visible", "scale"});
        PartOverride& o = out.parts[static_cast<std::size_t>(*part)];
        const auto visible = it.value().find("visible");
        if (visible != it.value().end()) {
            if (!visible->is_boolean()) return Fail(Field(partPath, "visible"), "expected true or false");
            o.visible = visible->get<bool>();
        }
        // Zero is accepted as a scale; negative values, which would mirror the part, are not.
        if (!ReadNumberIn(it.value(), "scale", partPath, Need::Optional, 0.0f, std::numeric_limits<float>::max(),
                          ">= 0", o.scale)) {
            return false;
        }
    }
    return true;
}

// Needs the finished slot and part lists, since both of a skin's tables are sized from them and
// indexed the same way.
bool RigReader::ReadSkins(const Json& root, const std::vector<std::string>& slots, const std::vector<PartData>& parts,
                          std::vector<SkinData>& skins) const {
    bool ok = true;
    const Json* list = ReadArray(root, "skins", "", Need::Required, ok);
    if (!list) return false;
    if (list->empty()) return Fail("skins", "a rig needs at least one skin");
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& value = (*list)[i];
        const std::string path = At("skins", i);
        if (!ReadObject(value, path)) return false;
        WarnUnknown(value, path, {"name", "colors", "outline", "parts"});
        SkinData skin;
        // Sized up front so ReadPartOverrides can write by part index, and so a skin without
        // overrides still has an entry for each part.
        skin.parts.resize(parts.size());
        if (!ReadString(value, "name", path, Need::Required, skin.name)) return false;
        if (IndexByName(skins, skin.name)) return Fail(Field(path, "name"), "duplicate skin '" + skin.name + "'");

        const Json* colors = Find(value, "colors", path, Need::Required, ok);
        if (!colors) return false;
        const std::string colorsPath = Field(path, "colors");
        if (!ReadObject(*colors, colorsPath)) return false;
        skin.slotColors.resize(slots.size());
        // Going through the slots instead of the file's members puts each colour at the index
        // parts store in `slot`, whatever order the file uses, and finds any slot left without a
        // colour.
        for (std::size_t s = 0; s < slots.size(); ++s) {
            const auto color = colors->find(slots[s]);
            if (color == colors->end()) return Fail(colorsPath, "no colour for slot '" + slots[s] + "'");
            if (!ReadColor(*color, Field(colorsPath, slots[s]), skin.slotColors[s])) return false;
        }
        for (auto it = colors->begin(); it != colors->end(); ++it) {
            // Colours for unused slots are harmless, so they warn and the skin still loads.
            if (std::find(slots.begin(), slots.end(), it.key()) == slots.end()) {
                Log::Warning("rig '" + rig_ + "': " + Field(colorsPath, it.key()) + ": no part uses this slot");
            }
        }
        const auto outline = value.find("outline");
        // Without an "outline" member the colour SkinData starts with stays.
        if (outline != value.end() && !ReadColor(*outline, Field(path, "outline"), skin.outline)) return false;
        if (!ReadPartOverrides(value, path, parts, skin)) return false;
        skins.push_back(std::move(skin));
    }
    return true;
}

// Reads one channel's keys and enforces what Sample relies on: at least one key, times within the
// animation, and each time later than the one before.
template <typename T>
bool RigReader::ReadKeys(const Json& timeline, std::string_view key, std::string_view path, float duration,
                         std::vector<Keyframe<T>>& out) const {
    bool ok = true;
    const Json* list = ReadArray(timeline, key, path, Need::Optional, ok);
    // A channel that isn't in the file returns true with `out` empty, which Evaluate takes as "not
    // keyed".
    if (!list) return ok;
    const std::string listPath = Field(path, key);
    // An empty array is refused so that it can't be confused with a channel left out.
    if (list->empty()) return Fail(listPath, "expected at least one key");
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& value = (*list)[i];
        const std::string keyPath = At(listPath, i);
        if (!ReadObject(value, keyPath)) return false;
        Keyframe<T> frame;
        if (!ReadNumberIn(value, "time", keyPath, Need::Required, 0.0f, duration, "within the duration", frame.time) ||
            !ReadKeyValue(value, keyPath, frame)) {
            return false;
        }
        // Equal times are refused as well: Sample divides by the gap between neighbouring keys. A
        // sudden jump is written with a stepped curve instead.
        if (!out.empty() && frame.time <= out.back().time) {
            return Fail(Field(keyPath, "time"), "keys must have increasing times");
        }
        // Preset for keys without "curve"; ReadString leaves it alone when the member is missing.
        std::string curve = "linear";
        if (!ReadString(value, "curve", keyPath, Need::Optional, curve)) return false;
        if (curve == "stepped") frame.curve = Curve::Stepped;
        else if (curve == "easeInOut") frame.curve = Curve::EaseInOut;
        else if (curve != "linear") return Fail(Field(keyPath, "curve"), "expected linear, stepped or easeInOut");
        out.push_back(frame);
    }
    return true;
}

// Needs `animation.duration` and a `timelineOfBone` sized to the bones, both set by ReadAnimations
// before it calls this.
bool RigReader::ReadTimeline(const Json& value, std::string_view path, const std::vector<BoneData>& bones,
                             AnimationData& animation) const {
    if (!ReadObject(value, path)) return false;
    WarnUnknown(value, path, {"bone", "rotate", "translate", "scale"});
    std::string boneName;
    if (!ReadString(value, "bone", path, Need::Required, boneName)) return false;
    const auto bone = IndexByName(bones, boneName);
    if (!bone) return Fail(Field(path, "bone"), "no bone '" + boneName + "'");
    // A reference into the lookup table, where -1 means the bone has no timeline yet. A second
    // timeline for one bone is refused, because the table holds a single index per bone.
    int& slot = animation.timelineOfBone[static_cast<std::size_t>(*bone)];
    if (slot >= 0) return Fail(Field(path, "bone"), "bone '" + boneName + "' already has a timeline");
    BoneTimeline timeline;
    timeline.bone = *bone;
    if (!ReadKeys(value, "rotate", path, animation.duration, timeline.rotate) ||
        !ReadKeys(value, "translate", path, animation.duration, timeline.translate) ||
        !ReadKeys(value, "scale", path, animation.duration, timeline.scale)) {
        return false;
    }
    // The size before the push is the index the new timeline gets: the first is 0, the second 1.
    slot = static_cast<int>(animation.timelines.size());
    animation.timelines.push_back(std::move(timeline));
    return true;
}

// Reads an event's name, its time and at most one payload, whose JSON member name selects the type
// stored.
bool RigReader::ReadEvent(const Json& value, std::string_view path, float duration, AnimationEvent& out) const {
    if (!ReadObject(value, path)) return false;
    WarnUnknown(value, path, {"name", "time", "int", "float", "string"});
    if (!ReadString(value, "name", path, Need::Required, out.name) ||
        !ReadNumberIn(value, "time", path, Need::Required, 0.0f, duration, "within the duration", out.time)) {
        return false;
    }
    int payloads = 0;
    if (const auto it = value.find("int"); it != value.end()) {
        ++payloads;
        // The JSON library keeps unsigned and signed integers apart, so each is compared in its
        // own type. 3000000000 takes the first branch and exceeds the int limit, -5 takes the
        // second and fits, and 1.5 is not an integer in either.
        const bool fits = it->is_number_unsigned()
                              ? it->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                              : it->is_number_integer() && it->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                    it->get<std::int64_t>() <= std::numeric_limits<int>::max();
        if (!fits) return Fail(Field(path, "int"), "expected an integer that fits 32 bits");
        out.payload = static_cast<int>(it->get<std::int64_t>());
    }
    if (const auto it = value.find("float"); it != value.end()) {
        ++payloads;
        float number = 0.0f;
        if (!ReadNumber(*it, Field(path, "float"), number)) return false;
        out.payload = number;
    }
    if (const auto it = value.find("string"); it != value.end()) {
        ++payloads;
        // Read directly and not through ReadString, so an empty string is a valid payload.
        if (!it->is_string()) return Fail(Field(path, "string"), "expected a string");
        out.payload = it->get<std::string>();
    }
    // Counted over all three members, so "int" together with "float" is refused instead of the
    // later one quietly winning. With none of them the payload keeps its initial value.
    return payloads <= 1 || Fail(path, "give at most one of int, float and string");
}

// Reads each animation's duration first, because key and event times are checked against it.
bool RigReader::ReadAnimations(const Json& root, const std::vector<BoneData>& bones,
                               std::vector<AnimationData>& animations) const {
    bool ok = true;
    const Json* list = ReadArray(root, "animations", "", Need::Optional, ok);
    if (!list) return ok;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& value = (*list)[i];
        const std::string path = At("animations", i);
        if (!ReadObject(value, path)) return false;
        WarnUnknown(value, path, {"name", "duration", "timelines", "events"});
        AnimationData animation;
        // The lower limit also keeps the duration above zero, which AnimationState depends on: it
        // subtracts the duration for each loop pass and takes a remainder by it.
        if (!ReadString(value, "name", path, Need::Required, animation.name) ||
            !ReadNumberIn(value, "duration", path, Need::Required, kMinDuration, std::numeric_limits<float>::max(),
                          ">= 0.001", animation.duration)) {
            return false;
        }
        if (IndexByName(animations, animation.name)) {
            return Fail(Field(path, "name"), "duplicate animation '" + animation.name + "'");
        }
        // Marks each bone as having no timeline; ReadTimeline then fills in the ones the file
        // keys.
        animation.timelineOfBone.assign(bones.size(), -1);
        const Json* timelines = ReadArray(value, "timelines", path, Need::Optional, ok);
        if (!ok) return false;
        // An absent array leaves `timelines` null with `ok` still true, and the loop then runs
        // zero times.
        for (std::size_t t = 0; timelines && t < timelines->size(); ++t) {
            if (!ReadTimeline((*timelines)[t], At(Field(path, "timelines"), t), bones, animation)) return false;
        }
        const Json* events = ReadArray(value, "events", path, Need::Optional, ok);
        if (!ok) return false;
        for (std::size_t e = 0; events && e < events->size(); ++e) {
            AnimationEvent event;
            if (!ReadEvent((*events)[e], At(Field(path, "events"), e), animation.duration, event)) return false;
            animation.events.push_back(std::move(event));
        }
        // The file may list events in any order, while playback delivers them in stored order. A
        // stable sort keeps events that share a time in the order they were written.
        std::stable_sort(animation.events.begin(), animation.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        animations.push_back(std::move(animation));
    }
    return true;
}

}  // namespace

// Returns a rig only when every section was read; a failure part-way discards the local `rig`, so
// a half-filled one never gets out.
std::optional<RigData> RigData::Parse(std::string_view rigName, std::string_view jsonText) {
    const RigReader reader(rigName);
    try {
        // The last argument turns off parse exceptions, so malformed text comes back as a
        // discarded value and gets the plain message below.
        const Json root = Json::parse(jsonText, nullptr, false);
        if (root.is_discarded()) {
            reader.Fail("(document)", "not valid JSON");
            return std::nullopt;
        }
        if (!reader.ReadObject(root, "(document)")) return std::nullopt;
        reader.WarnUnknown(root, "", {"bones", "parts", "skins", "animations"});
        RigData rig;
        rig.name_ = std::string(rigName);
        // The `||` chain stops at the first section that fails and fixes the order: ReadParts
        // needs the bones and fills the slots that ReadSkins then uses.
        if (!reader.ReadBones(root, rig.bones_) || !reader.ReadParts(root, rig.bones_, rig.slots_, rig.parts_) ||
            !reader.ReadSkins(root, rig.slots_, rig.parts_, rig.skins_) ||
            !reader.ReadAnimations(root, rig.bones_, rig.animations_)) {
            return std::nullopt;
        }
        return rig;
    } catch (const nlohmann::json::exception& e) {
        // Anything the JSON library still throws while values are read ends here as a logged
        // failure and doesn't reach the caller.
        reader.Fail("(document)", e.what());
        return std::nullopt;
    }
}

// Returns null on failure, with the reason already logged either here or by Parse.
std::shared_ptr<const RigData> RigData::Load(const std::filesystem::path& path) {
    // Binary mode hands the bytes to the parser without newline translation.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("rig file '" + path.string() + "': cannot be opened");
        return nullptr;
    }
    std::ostringstream text;
    text << file.rdbuf();
    // The rig is named after its file without directory or extension: "rigs/hero.json" becomes
    // "hero", which is the name its error messages show.
    auto rig = Parse(path.stem().string(), text.str());
    // Moves the parsed rig into shared, read-only ownership, so several users can hold the same
    // data without copying it.
    return rig ? std::make_shared<const RigData>(std::move(*rig)) : nullptr;
}

// These three return positions in the matching lists, or nullopt for an unknown name. Names are
// unique within each list because the reader refuses duplicates, so the first match is the only
// one.
std::optional<int> RigData::FindBone(std::string_view name) const { return IndexByName(bones_, name); }
std::optional<int> RigData::FindSkin(std::string_view name) const { return IndexByName(skins_, name); }
std::optional<int> RigData::FindAnimation(std::string_view name) const { return IndexByName(animations_, name); }

}  // namespace platform
