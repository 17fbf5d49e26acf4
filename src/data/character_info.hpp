#pragma once
// The combat data of one power level of one fighter: every timing, speed, cost and hit its states
// read. The fight controller loads one per name of the fighter's `level_data`, lowest level first.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/engine_names.hpp"
#include "data/atk_state_data.hpp"
#include "data/charge_energy_data.hpp"
#include "data/counter_state_data.hpp"
#include "data/dash_state_data.hpp"
#include "data/hit_data.hpp"
#include "data/normal_move_data.hpp"
#include "data/sound_data.hpp"
#include "data/super_move_data.hpp"
#include "data/ultimate_move_data.hpp"

namespace platform {
class Resources;
}

namespace aura {

/// Plain data, loaded once per fight and then shared read-only by the fighter, its states and its
/// skills; nothing changes it after loading. The asset format is described in docs/data.md.
struct CharacterInfo {
    /// The body rig a fighter wears unless its data names another.
    static constexpr std::string_view kDefaultBody = "fighter";

    /// The player's fighter object is named "Player_" + `fighterName`.
    std::string fighterName;
    /// Skin of the fighter's rig at this level.
    std::string animatorController;
    /// The rig the fighter wears ("Rigs/<body>"); the fight builds the body from the first level's, so
    /// the levels of one fighter name the same one. Always a plain file name (letters, digits, '_', '-').
    std::string body{kDefaultBody};
    int maxHP = 1;
    /// Stored on the fighter at each level change; no rule reads it.
    int def = 0;
    /// Maximum KI, also the cap of KI charging.
    float maxKI = 1.0f;
    /// Free-movement speed (units/s), x horizontal and y vertical.
    Vec2 moveSpd;
    /// Colour of the KI aura and of the transformation aura.
    Color kiColor = Color::White();
    /// Colour of the afterimage trail of fast moves.
    Color ghostColor = Color::White().WithAlpha(0.5f);
    NormalMoveData normalMoveData;
    UltimateMoveData ultimateMoveData;
    SuperMoveData superMoveData;
    ChargeEnergyData chargeEnergyData;
    /// One entry per melee combo step; a loaded asset holds at least `GameConfig::MAX_ATK_COMBO`.
    std::vector<AtkStateData> atkData;
    CounterStateData counterStateData;
    DashStateData dashStateData;
    /// The hits this fighter deals, found by their `index`.
    std::vector<HitData> hitDataList;
    /// This fighter's sounds.
    std::vector<SoundData> soundData;

    /// The first entry of `hitDataList` whose index is `index`, or null when the level has none. The
    /// pointer lives as long as this object.
    const HitData* GetHitData(HitDataIndexName index) const;
    /// Whether `name` can name a rig file: non-empty, only letters, digits, '_' and '-'.
    static bool IsBodyName(std::string_view name);

    /// Loads "CharacterInfo/" + `name` from the assets. A missing or malformed asset, or a member of
    /// the wrong type, logs one error naming the asset (and the member) and gives none.
    static std::optional<CharacterInfo> Load(platform::Resources& resources, std::string_view name);
    /// Reads an already parsed asset; `assetPath` only names it in the error.
    static std::optional<CharacterInfo> FromJson(const nlohmann::ordered_json& json, std::string_view assetPath);
};

}  // namespace aura
