/*
 * Walks a parsed asset from its root object downwards and copies the known members into a
 * CharacterInfo. Read drives the walk: Member takes single values, while Record and Array open
 * nested objects and hand each to the reading method passed to them, which calls the same helpers
 * again. The whole walk shares two pieces of state: path_, a stack that Scope objects push and
 * pop, and failed_, which Fail sets. Once failed_ is set, Member, Record, Array and EnumMember
 * return at once, so the reading methods need no error checks between their calls.
 */
#include "data/character_info_reader.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/game_config.hpp"
#include "platform/system/log.hpp"

namespace aura {

// Pushes one path segment for the lifetime of the object. Scopes must be nested local variables,
// because the destructor removes whatever segment is last, not necessarily its own.
CharacterInfoReader::Scope::Scope(CharacterInfoReader& reader, std::string segment) : reader_(reader) {
    reader_.path_.push_back(std::move(segment));
}

// Runs on early returns as well, so no exit from a helper can leave a stale segment in the path of
// a later error.
CharacterInfoReader::Scope::~Scope() { reader_.path_.pop_back(); }

// The name is copied, so the view passed in need not outlive this call.
CharacterInfoReader::CharacterInfoReader(std::string_view assetPath) : assetPath_(assetPath) {}

// Fills a local record and hands it out only if nothing failed, so a caller never sees a half-read
// one. The order of the calls decides which problem is reported when an asset has several.
std::optional<CharacterInfo> CharacterInfoReader::Read(const Json& root) {
    if (!root.is_object()) {
        Fail("the asset is not a JSON object");
        return std::nullopt;
    }
    CharacterInfo info;
    Member(root, "fighterName", Need::Required, info.fighterName);
    Member(root, "animatorController", Need::Required, info.animatorController);
    // Read outside the Member helpers because a bad value here must not set failed_.
    ReadBody(root, info.body);
    Member(root, "maxHP", Need::Required, info.maxHP);
    Member(root, "def", Need::Optional, info.def);
    Member(root, "maxKI", Need::Required, info.maxKI);
    Member(root, "moveSpd", Need::Required, info.moveSpd);
    Member(root, "kiColor", Need::Optional, info.kiColor);
    Member(root, "ghostColor", Need::Optional, info.ghostColor);
    Record(root, "normalMoveData", Need::Required, info.normalMoveData, &CharacterInfoReader::ReadNormalMove);
    Record(root, "ultimateMoveData", Need::Required, info.ultimateMoveData, &CharacterInfoReader::ReadUltimateMove);
    Record(root, "superMoveData", Need::Required, info.superMoveData, &CharacterInfoReader::ReadSuperMove);
    Record(root, "chargeEnergyData", Need::Required, info.chargeEnergyData, &CharacterInfoReader::ReadChargeEnergy);
    Array(root, "atkData", Need::Required, info.atkData, &CharacterInfoReader::ReadAtkState);
    Record(root, "counterStateData", Need::Required, info.counterStateData, &CharacterInfoReader::ReadCounterState);
    Record(root, "dashStateData", Need::Required, info.dashStateData, &CharacterInfoReader::ReadDashState);
    Array(root, "hitDataList", Need::Required, info.hitDataList, &CharacterInfoReader::ReadHitData);
    Array(root, "soundData", Need::Required, info.soundData, &CharacterInfoReader::ReadSoundData);

    // The HUD divides by both maxima, and the combo states index every step up to the last.
    if (!failed_ && info.maxHP < 1) {
        // The scope that Member opened for this key is already closed, so the path is set again
        // for the message to name the member.
        Scope scope(*this, "maxHP");
        Fail("must be at least 1");
    }
    // Written as a negated comparison so that NaN would count as bad too. Zero is refused, while
    // 0.5 passes.
    if (!failed_ && !(info.maxKI > 0.0f)) {
        Scope scope(*this, "maxKI");
        Fail("must be above 0");
    }
    // Only a minimum is checked: extra steps are kept in the vector. The guard on failed_ matters
    // little for the message, since Fail ignores later problems, but it avoids judging a list that
    // was never fully read.
    if (!failed_ && info.atkData.size() < static_cast<std::size_t>(GameConfig::MAX_ATK_COMBO)) {
        Scope scope(*this, "atkData");
        Fail("must hold at least " + std::to_string(GameConfig::MAX_ATK_COMBO) + " combo steps");
    }
    if (failed_) return std::nullopt;
    return info;
}

// Logs directly instead of calling Fail, which would reject the asset. The level's other members
// are still read afterwards.
void CharacterInfoReader::ReadBody(const Json& root, std::string& out) {
    const auto it = root.find("body");
    if (it == root.end()) return;
    // The type test has to come first, because get_ref throws when the value is not a string.
    if (it->is_string() && CharacterInfo::IsBodyName(it->get_ref<const std::string&>())) {
        out = it->get<std::string>();
        return;
    }
    // A wrong body only changes how the fighter looks; the level still plays, in the standard body.
    const std::string shown =
        it->is_string() ? "'" + it->get<std::string>() + "'" : "a " + std::string(it->type_name());
    platform::Log::Error(assetPath_ + ": member 'body' holds " + shown + ", which is not a rig name; using '" +
                         std::string(CharacterInfo::kDefaultBody) + "'");
    // Sets the default explicitly, so the result does not depend on what the caller had put in
    // `out`.
    out = std::string(CharacterInfo::kDefaultBody);
}

// In this and the following methods an optional member that is absent leaves its field as it was,
// which means the default from the data struct. A required one that is absent fails the asset.
void CharacterInfoReader::ReadNormalMove(const Json& object, NormalMoveData& out) {
    Record(object, "projectile", Need::Required, out.projectile, &CharacterInfoReader::ReadEffectSpawn);
    Record(object, "particleFx", Need::Optional, out.particleFx, &CharacterInfoReader::ReadEffectSpawn);
    Member(object, "endTime", Need::Required, out.endTime);
    Member(object, "kiCost", Need::Required, out.kiCost);
}

void CharacterInfoReader::ReadUltimateMove(const Json& object, UltimateMoveData& out) {
    Record(object, "projectile", Need::Required, out.projectile, &CharacterInfoReader::ReadEffectSpawn);
    Array(object, "prepareFx", Need::Optional, out.prepareFx, &CharacterInfoReader::ReadEffectSpawn);
    Array(object, "auraFx", Need::Optional, out.auraFx, &CharacterInfoReader::ReadEffectSpawn);
    Member(object, "endTime", Need::Required, out.endTime);
    Member(object, "chargeEnergyTime", Need::Required, out.chargeEnergyTime);
    Member(object, "pushSpeed", Need::Required, out.pushSpeed);
    Member(object, "kiCost", Need::Required, out.kiCost);
}

void CharacterInfoReader::ReadSuperMove(const Json& object, SuperMoveData& out) {
    Member(object, "pushSound", Need::Optional, out.pushSound);
    Member(object, "atkSound", Need::Optional, out.atkSound);
    Member(object, "moveTime", Need::Required, out.moveTime);
    Member(object, "endMoveTime", Need::Required, out.endMoveTime);
    Member(object, "endAtkTime", Need::Required, out.endAtkTime);
    Member(object, "spdMax", Need::Required, out.spdMax);
    Member(object, "friction", Need::Required, out.friction);
}

void CharacterInfoReader::ReadChargeEnergy(const Json& object, ChargeEnergyData& out) {
    Member(object, "recoverySpd", Need::Required, out.recoverySpd);
    Member(object, "waitTime", Need::Required, out.waitTime);
    Member(object, "tranformTime", Need::Required, out.tranformTime);
}

void CharacterInfoReader::ReadAtkState(const Json& object, AtkStateData& out) {
    Member(object, "spdMax", Need::Required, out.spdMax);
    Member(object, "atkSound", Need::Optional, out.atkSound);
    Member(object, "friction", Need::Required, out.friction);
    Member(object, "moveTime", Need::Required, out.moveTime);
    Member(object, "endTime", Need::Required, out.endTime);
    Member(object, "changeTime", Need::Required, out.changeTime);
}

void CharacterInfoReader::ReadCounterState(const Json& object, CounterStateData& out) {
    Member(object, "spd", Need::Required, out.spd);
    Member(object, "moveTime", Need::Required, out.moveTime);
    Member(object, "friction", Need::Required, out.friction);
    Member(object, "endTime", Need::Required, out.endTime);
    Member(object, "counterTime", Need::Required, out.counterTime);
    // Unlike the single projectile of the normal and ultimate moves, this is a list and may be
    // absent, so it can end up empty.
    Array(object, "projectile", Need::Optional, out.projectile, &CharacterInfoReader::ReadEffectSpawn);
    Array(object, "particleFx", Need::Optional, out.particleFx, &CharacterInfoReader::ReadEffectSpawn);
}

void CharacterInfoReader::ReadDashState(const Json& object, DashStateData& out) {
    Member(object, "waitTime", Need::Required, out.waitTime);
    Member(object, "changeTime", Need::Required, out.changeTime);
    Member(object, "endTime", Need::Required, out.endTime);
    Member(object, "kiCost", Need::Required, out.kiCost);
}

void CharacterInfoReader::ReadHitData(const Json& object, HitData& out) {
    // The index is not checked against earlier entries, so two hits may share one; GetHitData then
    // returns the first.
    Member(object, "index", Need::Required, out.index);
    Member(object, "hitType", Need::Required, out.hitType);
    Member(object, "hitDirection", Need::Required, out.hitDirection);
    Member(object, "dame", Need::Required, out.dame);
    Member(object, "hitFx", Need::Optional, out.hitFx);
    Member(object, "hitSound", Need::Optional, out.hitSound);
    Member(object, "pushForce", Need::Required, out.pushForce);
    Member(object, "friction", Need::Required, out.friction);
    Member(object, "stunTime", Need::Required, out.stunTime);
    Member(object, "moveTime", Need::Required, out.moveTime);
    Member(object, "canCounter", Need::Required, out.canCounter);
    Member(object, "canBreakBlock", Need::Required, out.canBreakBlock);
}

void CharacterInfoReader::ReadSoundData(const Json& object, SoundData& out) {
    Member(object, "soundIndex", Need::Required, out.soundIndex);
    Member(object, "clip", Need::Optional, out.clip);
    Member(object, "volume", Need::Optional, out.volume);
    Member(object, "pitch", Need::Optional, out.pitch);
    Member(object, "isLoop", Need::Optional, out.isLoop);
}

// Serves both Record, for a single spawn, and Array, for lists of them. The path in an error tells
// which spawn was meant, as in "ultimateMoveData.prepareFx[1].timeCreate".
void CharacterInfoReader::ReadEffectSpawn(const Json& object, EffectSpawn& out) {
    Member(object, "fxTemplate", Need::Required, out.fxTemplate);
    Member(object, "timeCreate", Need::Required, out.timeCreate);
    Member(object, "offset", Need::Optional, out.offset);
    Member(object, "isAutoDestroy", Need::Optional, out.isAutoDestroy);
}

// The caller must already have a Scope open for `key`, as the message takes the member's name from
// path_. A null result means either an absent optional member or a failure just logged; callers
// treat both alike and leave their output alone. A member that is present with a JSON null is
// returned like any other value and then fails the type test.
const CharacterInfoReader::Json* CharacterInfoReader::Find(const Json& object, std::string_view key, Need need) {
    const auto it = object.find(key);
    if (it != object.end()) return &*it;
    if (need == Need::Required) Fail("is required but missing");
    return nullptr;
}

// Number logs its own failure, so its result can be ignored here: `out` is written only on
// success.
void CharacterInfoReader::Member(const Json& object, std::string_view key, Need need, float& out) {
    if (failed_) return;
    Scope scope(*this, std::string(key));
    if (const Json* value = Find(object, key, need)) Number(*value, out);
}

void CharacterInfoReader::Member(const Json& object, std::string_view key, Need need, int& out) {
    if (failed_) return;
    Scope scope(*this, std::string(key));
    const Json* value = Find(object, key, need);
    if (!value) return;
    // A number written with a fraction or exponent is held as floating point, so 100.0 is refused
    // although its value is whole.
    if (!value->is_number_integer()) {
        Fail("must be a whole number");
        return;
    }
    // The library keeps non-negative whole numbers from parsed text as unsigned and negative ones
    // as signed, so each kind is compared in its own 64-bit type. Reading a huge unsigned value as
    // signed could wrap to a negative one and pass. With a 32-bit int, 3000000000 exceeds
    // 2147483647 and fails, while -5 takes the signed branch and fits.
    const bool fits = value->is_number_unsigned()
                          ? value->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                          : value->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                value->get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) {
        Fail("is out of range");
        return;
    }
    // Reading as signed works for both kinds now, since the value is known to fit an int.
    out = static_cast<int>(value->get<std::int64_t>());
}

void CharacterInfoReader::Member(const Json& object, std::string_view key, Need need, bool& out) {
    if (failed_) return;
    Scope scope(*this, std::string(key));
    const Json* value = Find(object, key, need);
    if (!value) return;
    // Only JSON booleans count; 0, 1 and "true" are refused.
    if (!value->is_boolean()) {
        Fail("must be true or false");
        return;
    }
    out = value->get<bool>();
}

void CharacterInfoReader::Member(const Json& object, std::string_view key, Need need, std::string& out) {
    if (failed_) return;
    Scope scope(*this, std::string(key));
    const Json* value = Find(object, key, need);
    if (!value) return;
    // An empty string passes this test and is stored as it is.
    if (!value->is_string()) {
        Fail("must be a text");
        return;
    }
    out = value->get<std::string>();
}

void CharacterInfoReader::Member(const Json& object, std::string_view key, Need need, Vec2& out) {
    if (failed_) return;
    Scope scope(*this, std::string(key));
    const Json* value = Find(object, key, need);
    // Numbers fills this local array first, so a bad second component cannot leave `out` half
    // changed.
    float xy[2] = {};
    if (value && Numbers(*value, 2, 2, xy)) out = {xy[0], xy[1]};
}

void CharacterInfoReader::Member(const Json& object, std::string_view key, Need need, Vec3& out) {
    if (failed_) return;
    Scope scope(*this, std::string(key));
    const Json* value = Find(object, key, need);
    float xyz[3] = {};
    if (value && Numbers(*value, 3, 3, xyz)) out = {xyz[0], xyz[1], xyz[2]};
}

void CharacterInfoReader::Member(const Json& object, std::string_view key, Need need, Color& out) {
    if (failed_) return;
    Scope scope(*this, std::string(key));
    const Json* value = Find(object, key, need);
    // Starts at 1 so that a three-number colour is opaque: [0.2, 0.4, 1] gives alpha 1, and a
    // fourth number replaces it.
    float rgba[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    if (value && Numbers(*value, 3, 4, rgba)) out = {rgba[0], rgba[1], rgba[2], rgba[3]};
}

// The enumeration overloads differ only in the lookup function and the type name used in messages;
// EnumMember does the work.
void CharacterInfoReader::Member(const Json& object, std::string_view key, Need need, SoundIndex& out) {
    EnumMember(object, key, need, out, &SoundIndexFromName, "SoundIndex");
}

void CharacterInfoReader::Member(const Json& object, std::string_view key, Need need, HitType& out) {
    EnumMember(object, key, need, out, &HitTypeFromName, "HitType");
}

void CharacterInfoReader::Member(const Json& object, std::string_view key, Need need, HitDirection& out) {
    EnumMember(object, key, need, out, &HitDirectionFromName, "HitDirection");
}

void CharacterInfoReader::Member(const Json& object, std::string_view key, Need need, HitDataIndexName& out) {
    EnumMember(object, key, need, out, &HitDataIndexNameFromName, "HitDataIndexName");
}

// The scope stays open while `read` runs, so errors inside the record carry the full path, such as
// "normalMoveData.projectile.fxTemplate". The types of `out` and `read` must agree on T, which
// stops a record being paired with the wrong method.
template <typename T>
void CharacterInfoReader::Record(const Json& object, std::string_view key, Need need, T& out,
                                 void (CharacterInfoReader::*read)(const Json&, T&)) {
    if (failed_) return;
    Scope scope(*this, std::string(key));
    const Json* value = Find(object, key, need);
    if (!value) return;
    if (!value->is_object()) {
        Fail("must be an object");
        return;
    }
    (this->*read)(*value, out);
}

template <typename T>
void CharacterInfoReader::Array(const Json& object, std::string_view key, Need need, std::vector<T>& out,
                                void (CharacterInfoReader::*read)(const Json&, T&)) {
    if (failed_) return;
    Scope scope(*this, std::string(key));
    const Json* value = Find(object, key, need);
    if (!value) return;
    if (!value->is_array()) {
        Fail("must be an array");
        return;
    }
    // A list that is present replaces what `out` held, even when it is empty; an absent optional
    // list leaves `out` untouched.
    out.clear();
    out.reserve(value->size());
    // Testing failed_ here ends the loop after the first bad element instead of adding default
    // records for the rest.
    for (std::size_t i = 0; i < value->size() && !failed_; ++i) {
        // Sits inside the loop so that each element's index is popped before the next one is
        // pushed.
        Scope element(*this, "[" + std::to_string(i) + "]");
        const Json& entry = (*value)[i];
        if (!entry.is_object()) {
            Fail("must be an object");
            return;
        }
        (this->*read)(entry, out.emplace_back());
    }
}

// Looks the stored text up through `fromName`, which gives nothing for an unknown name. `out`
// changes only after a match, so an unknown name never turns into some default enumerator.
template <typename E>
void CharacterInfoReader::EnumMember(const Json& object, std::string_view key, Need need, E& out,
                                     std::optional<E> (*fromName)(std::string_view), std::string_view typeName) {
    if (failed_) return;
    Scope scope(*this, std::string(key));
    const Json* value = Find(object, key, need);
    if (!value) return;
    if (!value->is_string()) {
        Fail("must be a " + std::string(typeName) + " name");
        return;
    }
    // Refers to the string inside the JSON value rather than copying it; the type test above makes
    // this access valid.
    const auto& name = value->get_ref<const std::string&>();
    const std::optional<E> parsed = fromName(name);
    if (!parsed) {
        Fail("holds '" + name + "', which is not a " + std::string(typeName) + " name");
        return;
    }
    out = *parsed;
}

// `out` must have room for `maxCount` floats. Entries past the array's length keep what the caller
// put there, which is how the colour's default alpha survives. On failure the earlier entries may
// already be written, so callers pass a local array.
bool CharacterInfoReader::Numbers(const Json& value, std::size_t minCount, std::size_t maxCount, float* out) {
    const std::string expected = minCount == maxCount ? std::to_string(minCount)
                                                      : std::to_string(minCount) + " to " + std::to_string(maxCount);
    if (!value.is_array() || value.size() < minCount || value.size() > maxCount) {
        Fail("must be an array of " + expected + " numbers");
        return false;
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) {
            Fail("must be an array of " + expected + " numbers");
            return false;
        }
        // No scope is opened for the element, so an out-of-range entry is reported under the name
        // of the whole member.
        if (!Number(value[i], out[i])) return false;
    }
    return true;
}

// Takes whole numbers as well as fractions, so 3 and 3.0 both give 3.0f.
bool CharacterInfoReader::Number(const Json& value, float& out) {
    if (!value.is_number()) {
        Fail("must be a number");
        return false;
    }
    const double number = value.get<double>();
    // The range is tested as a double, before narrowing, because converting a value beyond the
    // float range is undefined. For example, 1e39 is a finite double but lies above the largest
    // float, about 3.4e38. NaN needs the isfinite test, since its comparison with the limit would
    // be false.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        Fail("is out of range");
        return false;
    }
    out = static_cast<float>(number);
    return true;
}

// Has to be called while the scopes of the faulty member are still open, because the path is built
// at this moment.
void CharacterInfoReader::Fail(std::string_view problem) {
    if (failed_) return;
    failed_ = true;
    const std::string member = MemberPath();
    // The path is empty when the root itself is not an object, as no scope is open then.
    if (member.empty()) {
        platform::Log::Error(assetPath_ + ": " + std::string(problem));
    } else {
        platform::Log::Error(assetPath_ + ": member '" + member + "' " + std::string(problem));
    }
}

std::string CharacterInfoReader::MemberPath() const {
    std::string out;
    for (const std::string& segment : path_) {
        // A dot goes before a key but not before an index or the first segment: "atkData", "[2]",
        // "endTime" becomes "atkData[2].endTime". Calling front() needs non-empty segments, which
        // holds because each is a fixed key or a bracketed index.
        if (!out.empty() && segment.front() != '[') out += '.';
        out += segment;
    }
    return out;
}

}  // namespace aura
