#pragma once
// Reads one combat-data asset from untrusted JSON into a `CharacterInfo`.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/character_info.hpp"

namespace aura {

/// One reader per asset, used once. The first problem found (a required member missing, a member of
/// the wrong type, an unknown enumerator name, a value out of range) is logged as one error naming the
/// asset and the member's path ("atkData[2].endTime"), and the asset is rejected; later problems are
/// not reported. Unknown members are ignored. The one exception is `body`, which only picks the drawn
/// rig: an unusable value is logged and replaced by the default body, and the asset is kept.
class CharacterInfoReader {
public:
    explicit CharacterInfoReader(std::string_view assetPath);

    std::optional<CharacterInfo> Read(const nlohmann::ordered_json& root);

private:
    using Json = nlohmann::ordered_json;
    enum class Need { Required, Optional };

    /// Names the member being read for error messages while it lives.
    class Scope {
    public:
        Scope(CharacterInfoReader& reader, std::string segment);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        CharacterInfoReader& reader_;
    };

    /// The optional rig name: absent keeps the default; any other unusable value is logged and gives the
    /// default without refusing the asset.
    void ReadBody(const Json& root, std::string& out);
    void ReadNormalMove(const Json& object, NormalMoveData& out);
    void ReadUltimateMove(const Json& object, UltimateMoveData& out);
    void ReadSuperMove(const Json& object, SuperMoveData& out);
    void ReadChargeEnergy(const Json& object, ChargeEnergyData& out);
    void ReadAtkState(const Json& object, AtkStateData& out);
    void ReadCounterState(const Json& object, CounterStateData& out);
    void ReadDashState(const Json& object, DashStateData& out);
    void ReadHitData(const Json& object, HitData& out);
    void ReadSoundData(const Json& object, SoundData& out);
    void ReadEffectSpawn(const Json& object, EffectSpawn& out);

    /// The member `key` of `object`, or null when it is absent (an error when required).
    const Json* Find(const Json& object, std::string_view key, Need need);

    void Member(const Json& object, std::string_view key, Need need, float& out);
    void Member(const Json& object, std::string_view key, Need need, int& out);
    void Member(const Json& object, std::string_view key, Need need, bool& out);
    void Member(const Json& object, std::string_view key, Need need, std::string& out);
    void Member(const Json& object, std::string_view key, Need need, Vec2& out);
    void Member(const Json& object, std::string_view key, Need need, Vec3& out);
    void Member(const Json& object, std::string_view key, Need need, Color& out);
    void Member(const Json& object, std::string_view key, Need need, SoundIndex& out);
    void Member(const Json& object, std::string_view key, Need need, HitType& out);
    void Member(const Json& object, std::string_view key, Need need, HitDirection& out);
    void Member(const Json& object, std::string_view key, Need need, HitDataIndexName& out);

    /// A member holding one record, read by `read` (a member function above).
    template <typename T>
    void Record(const Json& object, std::string_view key, Need need, T& out,
                void (CharacterInfoReader::*read)(const Json&, T&));
    /// A member holding an array of records, each read by `read`.
    template <typename T>
    void Array(const Json& object, std::string_view key, Need need, std::vector<T>& out,
               void (CharacterInfoReader::*read)(const Json&, T&));
    /// An enumerator stored by its name; `typeName` names the enumeration in the error.
    template <typename E>
    void EnumMember(const Json& object, std::string_view key, Need need, E& out,
                    std::optional<E> (*fromName)(std::string_view), std::string_view typeName);
    /// An array of `minCount` to `maxCount` numbers into `out`; false (after an error) when it is not one.
    bool Numbers(const Json& value, std::size_t minCount, std::size_t maxCount, float* out);
    /// A finite number that fits a float into `out`; false (after an error) otherwise.
    bool Number(const Json& value, float& out);

    /// Logs the first problem only; every later read is skipped.
    void Fail(std::string_view problem);
    std::string MemberPath() const;

    std::string assetPath_;
    std::vector<std::string> path_;
    bool failed_ = false;
};

}  // namespace aura
