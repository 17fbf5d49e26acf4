/*
 * Loads five JSON data tables and tests them, and the files they lead to, against constants that
 * mirror the game's fixed numbers. `Run` drives everything: a table that fails to load stays null
 * and its checks return early, so one bad file does not stop the rest. Problems are collected as
 * sentences in `failures_` through `Fail`. Skin names are gathered from the fighter table and the
 * combat data along the way, then compared last with the skins of the fighter rigs, because that
 * check needs both sides complete.
 */
#include "asset_validator.hpp"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "data/animation_index.hpp"
#include "data/character_info.hpp"
#include "data/config_ai.hpp"
#include "data/config_battle_map.hpp"
#include "data/config_daily_mission.hpp"
#include "data/config_fighter.hpp"
#include "data/config_game_mode.hpp"
#include "data/hit_data_index_name.hpp"
#include "platform/anim/rig_data.hpp"

namespace aura {

using Json = nlohmann::ordered_json;

namespace {

// The fighter indices the screens and rewards address directly; the table must put the intended fighters
// at these positions.
constexpr int kFreeFighters = 4;
// The table must hold at least this many records, so indices 0 to 36 exist. More records are
// accepted.
constexpr int kPriceTableSize = 37;
// Fighter index to shop price. Besides fixing the expected `unlock_price`, having an entry here
// counts as a way to unlock the fighter in the reachability check of `CheckFixedIndexSets`.
const std::map<int, int> kZeniPrices{{4, 550},   {5, 550},   {6, 550},   {7, 1000},  {8, 1500},
                                     {9, 500},   {10, 1050}, {11, 100},  {12, 100},  {13, 100},
                                     {14, 1500}, {15, 1500}, {16, 1500}, {17, 100},  {19, 100},
                                     {22, 1700}, {24, 100},  {33, 1700}, {34, 1700}};
// Compared with `kZeniPrices` and not with the loaded table, so this check guards the two
// constants against drifting apart when one of them is edited.
constexpr std::array<int, 6> kAdvertCounterFighters{11, 12, 13, 17, 19, 24};
constexpr std::array<int, 3> kSpinPrizeFighters{6, 15, 29};
constexpr std::array<int, 3> kDaySevenFighters{21, 22, 32};
constexpr std::string_view kSeasonalGiftFighter = "Boss15";
constexpr int kMinPlayableFighters = 6;

// Story level -> (opponent fighter, AI level), four chapters of nine.
constexpr std::array<int, 36> kStoryOpponents{1,  9,  4,  5,  6,  11, 2,  13, 10, 3,  7,  15,
                                              13, 0,  8,  14, 16, 23, 17, 19, 18, 22, 32, 33,
                                              34, 20, 25, 21, 26, 27, 28, 29, 30, 31, 35, 23};
// Runs parallel to `kStoryOpponents`: story level 8, counted from zero, fights fighter 10 at AI
// level 9. The last level of each chapter of nine uses AI level 9.
constexpr std::array<int, 36> kStoryAiLevels{0, 0, 1, 1, 2, 2, 2, 2, 9, 3, 3, 3, 3, 4, 4, 4, 4, 9,
                                             5, 5, 5, 5, 6, 6, 6, 6, 9, 7, 7, 7, 7, 8, 8, 8, 8, 9};
// An index into the stage records, so the table needs at least two of them for it to exist.
constexpr int kStoryStage = 1;
constexpr int kPickerStages = 3;

// The order matters: a name's position is the mode number that goes into the record id in
// `CheckGameModes`. The difficulty names below work the same way and also match the `diffcult`
// values.
constexpr std::array<std::string_view, 4> kModeNames{"ARCADE", "VERSUS", "SURVIVAL", "TRANING"};
constexpr std::array<std::string_view, 4> kDifficultyNames{"EASY", "MEDIUM", "HARD", "HELL"};

// Every hit index some move of a fighter deals; SUPER_ATK_2 (8) is dealt by none.
constexpr std::array<int, 13> kDealtHitIndices{1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14};
constexpr int kMinComboSteps = 4;

bool Contains(std::span<const int> set, int value) { return std::find(set.begin(), set.end(), value) != set.end(); }

// Gives no value when the file cannot be opened. An empty file gives an empty string instead,
// which `ReadJson` then reports as invalid JSON.
std::optional<std::string> ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The parsed file, or the reason it could not be read (as the end of a sentence).
struct JsonFile {
    // Holds a value exactly when `problem` is empty, so callers test this member and then use the
    // other one.
    std::optional<Json> json;
    std::string problem;
};

JsonFile ReadJson(const std::filesystem::path& path) {
    const std::optional<std::string> text = ReadText(path);
    if (!text) return {std::nullopt, "does not exist"};
    // The last argument turns parse exceptions off; malformed text comes back as a discarded
    // value, which the next line turns into a problem.
    Json json = Json::parse(*text, nullptr, false);
    if (json.is_discarded()) return {std::nullopt, "is not valid JSON"};
    return {std::move(json), ""};
}

std::string FighterLabel(int index, const ConfigFighterRecord& record) {
    return "record " + std::to_string(index) + " (" + record.name + ")";
}

// Both parts are needed: a fighter with another price type and an `unlock_price` of 0 still counts
// as locked.
bool IsFreeAtStart(const ConfigFighterRecord& record) {
    return record.price_type == CurrencyType::ZENIE && record.unlock_price == 0;
}

// Returns null when the key is absent or holds something other than a number. The pointer refers
// into `object`, so it must not outlive the parsed document.
const Json* NumberMember(const Json& object, std::string_view key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_number() ? &*it : nullptr;
}

}  // namespace

// A null pointer marks a table that could not be loaded. That failure has already been reported,
// so the checks taking this struct return quietly when they find one.
struct AssetValidator::Tables {
    std::shared_ptr<ConfigBattleMap> battleMap;
    std::shared_ptr<ConfigFighter> fighter;
    std::shared_ptr<ConfigAI> ai;
    std::shared_ptr<ConfigGameMode> gameMode;
    std::shared_ptr<ConfigDailyMission> dailyMission;
};

AssetValidator::AssetValidator(std::filesystem::path assetDir) : assetDir_(std::move(assetDir)) {}

void AssetValidator::Fail(std::string sentence) { failures_.push_back(std::move(sentence)); }

std::vector<std::string> AssetValidator::Run() {
    // Clearing first lets the same validator run again without repeating the sentences of the
    // previous run.
    failures_.clear();
    Tables tables;
    // The table type is deduced from the slot passed in, so one lambda serves all five tables.
    // `type` gives the file name and is also handed to the parser.
    const auto load = [this]<typename Table>(std::shared_ptr<Table>& slot, std::string_view type) {
        const std::string file = "DataTable/" + std::string(type) + ".json";
        JsonFile read = ReadJson(assetDir_ / file);
        if (!read.json) {
            Fail(file + " " + read.problem + ".");
            return;
        }
        slot = Table::template FromJson<Table>(*read.json, type, file);
        if (!slot) Fail(file + " is not a " + std::string(type) + " table with a records list.");
    };
    load(tables.battleMap, "ConfigBattleMap");
    load(tables.fighter, "ConfigFighter");
    load(tables.ai, "ConfigAI");
    load(tables.gameMode, "ConfigGameMode");
    load(tables.dailyMission, "ConfigDailyMission");

    CheckFighters(tables);
    CheckFixedIndexSets(tables);
    std::vector<SkinUse> skinUses = FighterSkinUses(tables);
    std::vector<SkinUse> levelSkins = CheckCombatData();
    skinUses.insert(skinUses.end(), std::make_move_iterator(levelSkins.begin()), std::make_move_iterator(levelSkins.end()));
    CheckAiLevels(tables);
    CheckGameModes(tables);
    CheckStages(tables);
    // `CheckRigs` runs while the arguments are evaluated, so rig failures come before skin
    // failures in the report.
    CheckSkinNames(skinUses, CheckRigs());
    return failures_;
}

// Checks the rules that hold for the fighter list as a whole: unique names, coming-soon fighters
// at the end, existing combat data for each playable fighter, and enough playable fighters. Rules
// tied to particular indices are in `CheckFixedIndexSets`.
void AssetValidator::CheckFighters(const Tables& tables) {
    if (!tables.fighter) return;
    const std::string file = "DataTable/ConfigFighter.json";
    const std::vector<ConfigFighterRecord>& records = tables.fighter->records;
    if (tables.fighter->primaryKeyName != "name") {
        Fail(file + ": primaryKeyName is '" + tables.fighter->primaryKeyName + "'; the unlock list keys fighters by 'name'.");
    }
    int playable = 0;
    std::optional<int> firstComingSoon;
    std::set<std::string> names;
    for (int i = 0; i < static_cast<int>(records.size()); ++i) {
        const ConfigFighterRecord& record = records[static_cast<size_t>(i)];
        // `insert` reports false for a name already in the set. This stands before the coming-soon
        // test so that those fighters need unique names too.
        if (!names.insert(record.name).second) {
            Fail(file + ": " + FighterLabel(i, record) + " repeats the name of an earlier fighter; name is the unlock key.");
        }
        // Coming-soon fighters are left out of the playable count, and their `level_data` is not
        // checked, so their combat files may still be absent.
        if (record.price_type == CurrencyType::COMMING_SOON) {
            if (!firstComingSoon) firstComingSoon = i;
            continue;
        }
        ++playable;
        if (firstComingSoon) {
            Fail(file + ": " + FighterLabel(*firstComingSoon, records[static_cast<size_t>(*firstComingSoon)]) +
                 " has price_type COMMING_SOON but " + FighterLabel(i, record) +
                 " after it does not; COMMING_SOON fighters must come last.");
            // Resetting gives one failure per misplaced run. If record 5 is coming soon and 6 and
            // 7 are not, only 6 is reported; a coming-soon record at 8 followed by a playable 9
            // starts a new report.
            firstComingSoon.reset();
        }
        for (const std::string& level : record.GetLevelData()) {
            if (level.empty()) {
                Fail(file + ": " + FighterLabel(i, record) + " has an empty name in level_data.");
            } else if (!std::filesystem::is_regular_file(assetDir_ / "CharacterInfo" / (level + ".json"))) {
                Fail(file + ": " + FighterLabel(i, record) + " level_data names " + level + ", but CharacterInfo/" +
                     level + ".json does not exist.");
            }
        }
    }
    if (playable < kMinPlayableFighters) {
        Fail(file + ": only " + std::to_string(playable) + " fighters have a price_type other than COMMING_SOON; at least " +
             std::to_string(kMinPlayableFighters) + " are needed.");
    }
}

// Compares the table with the index constants above. Because shop, rewards and story address
// fighters by position, inserting or moving a record can break these rules even when the record
// itself is correct.
void AssetValidator::CheckFixedIndexSets(const Tables& tables) {
    if (!tables.fighter) return;
    const std::string file = "DataTable/ConfigFighter.json";
    const std::vector<ConfigFighterRecord>& records = tables.fighter->records;
    const int count = static_cast<int>(records.size());
    if (count < kPriceTableSize) {
        Fail(file + ": records holds " + std::to_string(count) + " fighters; the shop's price table addresses " +
             std::to_string(kPriceTableSize) + ".");
    }
    // Gives null past the end of the table, so the loops for free, priced and prize fighters skip
    // missing indices that the size check has already covered. It tests no lower bound; the
    // constants passed in are all zero or more.
    const auto at = [&](int index) -> const ConfigFighterRecord* {
        return index < count ? &records[static_cast<size_t>(index)] : nullptr;
    };
    for (int i = 0; i < kFreeFighters; ++i) {
        if (const ConfigFighterRecord* record = at(i); record && !IsFreeAtStart(*record)) {
            Fail(file + ": " + FighterLabel(i, *record) + " must be free from the start (price_type ZENIE, unlock_price 0).");
        }
    }
    for (const auto& [index, price] : kZeniPrices) {
        const ConfigFighterRecord* record = at(index);
        if (record && (record->price_type != CurrencyType::ZENIE || record->unlock_price != price)) {
            Fail(file + ": " + FighterLabel(index, *record) + " is sold for " + std::to_string(price) +
                 " zeni in the shop, so its price_type must be ZENIE and its unlock_price " + std::to_string(price) + ".");
        }
    }
    for (const int index : kAdvertCounterFighters) {
        if (!kZeniPrices.contains(index)) {
            Fail(file + ": fighter " + std::to_string(index) + " has an advert counter but no zeni price.");
        }
    }
    // A prize must be something the player does not own yet but can use once it is won, so both
    // free and coming-soon fighters are refused.
    const auto mustBeLocked = [&](std::span<const int> set, const char* what) {
        for (const int index : set) {
            const ConfigFighterRecord* record = at(index);
            if (record && (IsFreeAtStart(*record) || record->price_type == CurrencyType::COMMING_SOON)) {
                Fail(file + ": " + FighterLabel(index, *record) + " is " + what +
                     ", so its price_type must lock it at first and still be playable.");
            }
        }
    };
    mustBeLocked(kSpinPrizeFighters, "a lucky-spin prize");
    mustBeLocked(kDaySevenFighters, "a day-7 reward");
    // Levels are counted from zero. A fighter that appears twice in the list is checked twice, so
    // a bad fighter 13 is reported for levels 7 and 12.
    for (int level = 0; level < static_cast<int>(kStoryOpponents.size()); ++level) {
        const int index = kStoryOpponents[static_cast<size_t>(level)];
        const ConfigFighterRecord* record = at(index);
        if (!record) {
            Fail(file + ": story level " + std::to_string(level) + " fights fighter " + std::to_string(index) +
                 ", which records does not hold.");
        } else if (record->price_type == CurrencyType::COMMING_SOON) {
            Fail(file + ": " + FighterLabel(index, *record) + " is a story opponent (level " + std::to_string(level) +
                 ") but has price_type COMMING_SOON.");
        }
    }
    // The gift is found by name, not by index, so its record may move. The flag stays false if no
    // record has the name, and that gets its own failure after the loop.
    bool giftFound = false;
    for (int i = 0; i < count; ++i) {
        const ConfigFighterRecord& record = records[static_cast<size_t>(i)];
        const bool isGift = record.name == kSeasonalGiftFighter;
        giftFound = giftFound || isGift;
        if (isGift && record.price_type != CurrencyType::NOEL_GIFT) {
            Fail(file + ": " + FighterLabel(i, record) + " is the seasonal gift, so its price_type must be NOEL_GIFT.");
        }
        if (IsFreeAtStart(record) || record.price_type == CurrencyType::COMMING_SOON) continue;
        // Looks for at least one route to a locked fighter: a shop price, adverts, the spin, day
        // seven or the seasonal gift. A record at index 20 with type ZENIE and price 700 fails,
        // because the shop list has no entry for 20 and the table's own price does not count as a
        // route.
        const bool reachable = kZeniPrices.contains(i) || record.price_type == CurrencyType::ADS ||
                               Contains(kSpinPrizeFighters, i) || Contains(kDaySevenFighters, i) || isGift;
        if (!reachable) {
            Fail(file + ": " + FighterLabel(i, record) + " is locked at first and nothing unlocks it (price_type " +
                 std::string(CurrencyTypeName(record.price_type)) + ").");
        }
    }
    if (!giftFound) {
        Fail(file + ": no record is named " + std::string(kSeasonalGiftFighter) + ", the fighter the seasonal gift unlocks.");
    }
}

// Coming-soon fighters are included, so their skins must exist in the rigs as well.
std::vector<AssetValidator::SkinUse> AssetValidator::FighterSkinUses(const Tables& tables) {
    std::vector<SkinUse> uses;
    if (!tables.fighter) return uses;
    const std::vector<ConfigFighterRecord>& records = tables.fighter->records;
    for (size_t i = 0; i < records.size(); ++i) {
        uses.push_back({"DataTable/ConfigFighter.json: " + FighterLabel(static_cast<int>(i), records[i]) + " skin_name",
                        records[i].skin_name});
    }
    return uses;
}

// Reads every JSON file directly inside CharacterInfo, whether or not a fighter names it. A file
// that fails an early test is skipped with `continue`, so it reports one problem and adds no skin
// to the result.
std::vector<AssetValidator::SkinUse> AssetValidator::CheckCombatData() {
    std::vector<SkinUse> skins;
    const std::filesystem::path folder = assetDir_ / "CharacterInfo";
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return skins;  // every name a fighter lists is reported missing
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory iteration has no defined order; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& path : files) {
        const std::string file = "CharacterInfo/" + path.filename().string();
        JsonFile read = ReadJson(path);
        if (!read.json) {
            Fail(file + " " + read.problem + ".");
            continue;
        }
        const Json& root = *read.json;
        // `find` is called only on an object. For any other root the iterator is a placeholder,
        // and the test below stops at `!root.is_object()` before looking at it.
        const auto steps = root.is_object() ? root.find("atkData") : root.end();
        if (!root.is_object() || steps == root.end() || !steps->is_array()) {
            Fail(file + ": atkData is missing; each power level needs its " + std::to_string(kMinComboSteps) + " combo steps.");
            continue;
        }
        // Tested on the raw JSON, before the full parse, so a level with too few steps gets this
        // exact sentence.
        if (steps->size() < static_cast<size_t>(kMinComboSteps)) {
            Fail(file + ": atkData has " + std::to_string(steps->size()) + " combo steps; at least " +
                 std::to_string(kMinComboSteps) + " are needed.");
            continue;
        }
        const std::optional<CharacterInfo> info = CharacterInfo::FromJson(root, file);
        if (!info) {
            Fail(file + " is not valid combat data; the log names the member.");
            continue;
        }
        // Recorded before the hit checks, so a level with missing hits still has its skin compared
        // with the rigs.
        skins.push_back({file + ": animatorController", info->animatorController});
        // Each missing hit gets its own sentence, so one run lists all the gaps of a level.
        for (const int index : kDealtHitIndices) {
            const auto name = static_cast<HitDataIndexName>(index);
            if (!info->GetHitData(name)) {
                Fail(file + ": hitDataList has no hit of index " + std::to_string(index) + " (" +
                     std::string(HitDataIndexNameName(name)) + "), which one of its moves deals.");
            }
        }
    }
    return skins;
}

void AssetValidator::CheckAiLevels(const Tables& tables) {
    if (!tables.ai) return;
    const std::string file = "DataTable/ConfigAI.json";
    const ConfigAI& ai = *tables.ai;
    if (ai.primaryKeyName != "id") {
        // The lookups further down go by primary key, so with another key they would report ids as
        // missing that are there. The check stops here instead.
        Fail(file + ": primaryKeyName is '" + ai.primaryKeyName + "'; the computer fighter finds its level by 'id'.");
        return;
    }
    std::set<int> ids;
    for (const ConfigAIRecord& record : ai.records) {
        if (!ids.insert(record.id).second) {
            Fail(file + ": two records have id " + std::to_string(record.id) + "; only the first is ever used.");
        }
        // Walks the record's field list rather than naming each chance, so an int field added to
        // that list is range-checked too. A new int field that is not a percentage must be
        // excluded beside `id` and `diffcult`.
        for (const RecordField<ConfigAIRecord>& field : ConfigAIRecord::Fields()) {
            const auto* rate = std::get_if<int ConfigAIRecord::*>(&field.member);
            if (!rate || field.name == "id" || field.name == "diffcult") continue;
            // `rate` points to a pointer-to-member: the inner star yields the member pointer, and
            // `.*` applies it to the record.
            const int value = record.**rate;
            if (value < 0 || value > 100) {
                Fail(file + ": record id " + std::to_string(record.id) + " has " + std::string(field.name) + " " +
                     std::to_string(value) + "; chances are percentages from 0 to 100.");
            }
        }
    }
    // Story levels share AI levels, so this set limits a missing id to one sentence. Without it a
    // missing id 9 would be reported for levels 8, 17, 26 and 35; with it, only for level 8.
    std::set<int> reported;
    for (size_t level = 0; level < kStoryAiLevels.size(); ++level) {
        const int id = kStoryAiLevels[level];
        if (!ai.GetRecord(static_cast<std::int64_t>(id)) && reported.insert(id).second) {
            Fail(file + ": no record has id " + std::to_string(id) + ", the AI level of story level " +
                 std::to_string(level) + ".");
        }
    }
    for (int difficulty = 0; difficulty < static_cast<int>(kDifficultyNames.size()); ++difficulty) {
        if (ai.GetAiLevel(difficulty).empty()) {
            Fail(file + ": no record has diffcult " + std::to_string(difficulty) + " (" +
                 std::string(kDifficultyNames[static_cast<size_t>(difficulty)]) + "), so that difficulty has no AI level to draw.");
        }
    }
}

// Expects exactly one record for each pair of mode and difficulty. Records with ids outside that
// grid are counted but not reported.
void AssetValidator::CheckGameModes(const Tables& tables) {
    if (!tables.gameMode) return;
    const std::string file = "DataTable/ConfigGameMode.json";
    const ConfigGameMode& modes = *tables.gameMode;
    if (modes.primaryKeyName != "id") {
        Fail(file + ": primaryKeyName is '" + modes.primaryKeyName + "'; modes are looked up by 'id'.");
        return;
    }
    std::map<int, int> seen;
    for (const ConfigGameModeRecord& record : modes.records) ++seen[record.id];
    for (int difficulty = 0; difficulty < static_cast<int>(kDifficultyNames.size()); ++difficulty) {
        for (int mode = 0; mode < static_cast<int>(kModeNames.size()); ++mode) {
            // Four modes per difficulty give the ids 0 to 15: mode 1 on difficulty 2 is 1 + 4 * 2
            // = 9. The factor 4 is the length of `kModeNames` and must change with it.
            const int id = mode + 4 * difficulty;
            const std::string what = std::string(kModeNames[static_cast<size_t>(mode)]) + " on " +
                                     std::string(kDifficultyNames[static_cast<size_t>(difficulty)]);
            // The `contains` test keeps `operator[]` from adding a zero entry for an id that no
            // record has.
            const int found = seen.contains(id) ? seen[id] : 0;
            if (found == 0) {
                Fail(file + ": no record has id " + std::to_string(id) + " (" + what + ").");
            } else if (found > 1) {
                Fail(file + ": " + std::to_string(found) + " records have id " + std::to_string(id) + " (" + what +
                     "); each mode and difficulty needs exactly one.");
            }
        }
    }
}

void AssetValidator::CheckStages(const Tables& tables) {
    if (!tables.battleMap) return;
    const std::string file = "DataTable/ConfigBattleMap.json";
    const std::vector<ConfigBattleMapRecord>& stages = tables.battleMap->records;
    // With the present constants the minimum is max(3, 2) = 3 stages. Stages that do exist are
    // still checked when there are too few.
    if (static_cast<int>(stages.size()) < std::max(kPickerStages, kStoryStage + 1)) {
        Fail(file + ": records holds " + std::to_string(stages.size()) + " stages; the stage picker offers " +
             std::to_string(kPickerStages) + " and story fights on stage " + std::to_string(kStoryStage) + ".");
    }
    for (size_t i = 0; i < stages.size(); ++i) {
        if (stages[i].stage_asset.empty()) {
            Fail(file + ": record " + std::to_string(i) + " (" + stages[i].name + ") has an empty stage_asset.");
            continue;
        }
        CheckStage("Map/" + stages[i].stage_asset + ".json");
    }
}

// Checks one stage file from the outside in: readable JSON, then bounds, then spawn points, then
// layers. Missing or reversed bounds end the check, because the spawn test has nothing to compare
// with.
void AssetValidator::CheckStage(const std::string& file) {
    JsonFile read = ReadJson(assetDir_ / file);
    if (!read.json) {
        Fail(file + " " + read.problem + ".");
        return;
    }
    const Json& stage = *read.json;
    const auto info = stage.is_object() ? stage.find("mapInfo") : stage.end();
    if (info == stage.end() || !info->is_object()) {
        Fail(file + ": mapInfo is missing.");
        return;
    }
    std::map<std::string, float> bounds;
    for (const char* edge : {"left", "right", "sky", "ground"}) {
        if (const Json* value = NumberMember(*info, edge)) {
            bounds[edge] = value->get<float>();
        } else {
            Fail(file + ": mapInfo." + edge + " is missing or not a number.");
        }
    }
    // The loop above reports each bad edge by itself and stores only the good ones, so fewer than
    // four entries means a failure is already recorded.
    if (bounds.size() < 4) return;
    // The negated comparisons also refuse equal edges, which would leave a stage with no width or
    // height.
    if (!(bounds["left"] < bounds["right"]) || !(bounds["ground"] < bounds["sky"])) {
        Fail(file + ": mapInfo must have left below right and ground below sky.");
        return;
    }
    for (const char* spawn : {"p1SpawmPoint", "p2SpawmPoint"}) {
        const auto point = stage.find(spawn);
        const Json* x = point != stage.end() && point->is_object() ? NumberMember(*point, "x") : nullptr;
        const Json* y = point != stage.end() && point->is_object() ? NumberMember(*point, "y") : nullptr;
        if (!x || !y) {
            Fail(file + ": " + spawn + " needs a numeric x and y.");
        } else if (x->get<float>() < bounds["left"] || x->get<float>() > bounds["right"] ||
                   y->get<float>() < bounds["ground"] || y->get<float>() > bounds["sky"]) {
            Fail(file + ": " + spawn + " lies outside the mapInfo bounds.");
        }
    }
    const auto layers = stage.find("layers");
    if (layers == stage.end() || !layers->is_array() || layers->empty()) {
        Fail(file + ": layers is missing or empty; the stage would draw nothing behind the fighters.");
        return;
    }
    for (size_t i = 0; i < layers->size(); ++i) {
        const Json& layer = (*layers)[i];
        // The `contains` tests must come first, since `operator[]` on a const JSON object requires
        // the key to exist.
        const bool named = layer.is_object() && layer.contains("name") && layer["name"].is_string() &&
                           layer.contains("shape") && layer["shape"].is_string();
        if (!named) Fail(file + ": layers[" + std::to_string(i) + "] needs a name and a shape.");
    }
}

// A missing Rigs folder gives an empty list without a failure here; `CheckSkinNames` reports it if
// any data names a skin.
std::vector<AssetValidator::FighterRig> AssetValidator::CheckRigs() {
    std::vector<FighterRig> fighterRigs;
    const std::filesystem::path folder = assetDir_ / "Rigs";
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return fighterRigs;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& path : files) {
        const std::string file = "Rigs/" + path.filename().string();
        const std::shared_ptr<const platform::RigData> rig = platform::RigData::Load(path);
        if (!rig) {
            Fail(file + " is not a valid rig; the log names the member.");
            continue;
        }
        // A rig with the idle pose is a fighter body; other rigs (menu props) play no fighter state.
        if (!rig->FindAnimation(AnimationIndex::IDLE)) continue;
        // The rig is added before its animations are checked, so a body with missing animations
        // still takes part in the skin comparison. The reference stays valid because nothing else
        // is added to the vector during this pass.
        FighterRig& fighterRig = fighterRigs.emplace_back(FighterRig{file, {}});
        for (const platform::SkinData& skin : rig->Skins()) fighterRig.skins.insert(skin.name);
        for (const std::string_view name : AnimationIndex::ALL_NAMES) {
            if (!rig->FindAnimation(name)) Fail(file + ": animations has no \"" + std::string(name) + "\", which a fighter state plays.");
        }
        for (const std::string_view name : AnimationIndex::HIT_EVENT_NAMES) {
            const std::optional<int> at = rig->FindAnimation(name);
            // An animation the rig lacks has no events to search, so it is skipped here.
            if (!at) continue;
            const auto& events = rig->Animations()[static_cast<size_t>(*at)].events;
            // One event named exactly "Hit" is enough; its time within the animation is not
            // checked.
            const bool hasHit = std::any_of(events.begin(), events.end(),
                                            [](const platform::AnimationEvent& event) { return event.name == "Hit"; });
            if (!hasHit) Fail(file + ": animation \"" + std::string(name) + "\" has no \"Hit\" event to open its attack.");
        }
    }
    return fighterRigs;
}

// Compares every skin use with every fighter rig and writes one sentence per use, listing all the
// rigs that lack the skin. With no uses there is nothing to draw, so missing rigs are not reported
// either.
void AssetValidator::CheckSkinNames(const std::vector<SkinUse>& uses, const std::vector<FighterRig>& rigs) {
    if (uses.empty()) return;
    // Without this exit each use would find an empty list of lacking rigs and pass unnoticed.
    if (rigs.empty()) {
        Fail("Rigs/ holds no fighter rig (one with \"" + std::string(AnimationIndex::IDLE) +
             "\"), so no fighter can be drawn in the skins the data names.");
        return;
    }
    // The assets do not say which body draws which fighter, so every fighter rig must carry every skin.
    for (const SkinUse& use : uses) {
        std::vector<std::string> lacking;
        for (const FighterRig& rig : rigs) {
            if (!rig.skins.contains(use.skin)) lacking.push_back(rig.file);
        }
        if (lacking.empty()) continue;
        std::string rigList = lacking.front();
        // Joins the names as a sentence would: three rigs give "A, B or C", two give "A or B", and
        // one is left as it is.
        for (size_t i = 1; i < lacking.size(); ++i) rigList += (i + 1 == lacking.size() ? " or " : ", ") + lacking[i];
        Fail(use.where + " \"" + use.skin + "\" is not a skin of " + rigList +
             "; the fighter would be drawn in the rig's first skin.");
    }
}

}  // namespace aura
