/*
 * Turns a GameSaveData into one JSON object and back, driven by a table that pairs each stored
 * name with the field or special case behind it. Writing walks the table from top to bottom and
 * then appends the record's unknown members. Reading checks the nesting, parses while noting the
 * top-level names, refuses the whole text on a structural problem, and only then fills a record
 * name by name. A single bad value is logged and skipped, so it does not cost the rest. Filling
 * also writes the two balances to the sealed store, which is why the refusals come first.
 */
#include "save/save_record_text.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/system/log.hpp"
#include "save/iso_date.hpp"

namespace aura {
namespace {

using Json = nlohmann::ordered_json;

/// How deep a member this build does not know may nest and still be kept for a later build: far
/// beyond any record's shape, and shallow enough that writing it back cannot exhaust the stack.
constexpr int kMaxUnknownDepth = 64;

/// How deep a whole record text may nest before it is refused unread: the parser that notes the
/// members' order recurses once a level, and a record is a few levels deep.
constexpr int kMaxTextDepth = 256;

/// Whether the brackets of `text` (outside its strings) nest no deeper than `limit`.
bool TextNestsWithin(std::string_view text, int limit) {
    // A plain scan, not a parse: it does not match bracket kinds, so "[}" passes here and is left
    // for the parser to refuse.
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash is skipped whatever it is, so the quote in "a\"[["
            // does not end the string and the brackets after it are not counted.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Counted before the comparison: with a limit of 256, the 256th open bracket still
            // passes and the 257th refuses the text.
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

/// Whether `value` nests no deeper than `limit`; walked with a stack of its own, since the text came
/// from outside and may nest thousands deep.
bool NestsWithin(const Json& value, int limit) {
    std::vector<std::pair<const Json*, int>> pending{{&value, 0}};
    while (!pending.empty()) {
        // Copied out rather than referenced, because the pop and the pushes below would invalidate
        // a reference into the vector.
        const auto [node, depth] = pending.back();
        pending.pop_back();
        // The value itself is depth 0. With a limit of 1, [1] passes (its number is at 1), while
        // [[1]] fails (its number is at 2).
        if (depth > limit) return false;
        if (!node->is_structured()) continue;
        for (const Json& child : *node) pending.emplace_back(&child, depth + 1);
    }
    return true;
}

/// Members that are not a plain field of the record.
enum class Special { Zeni, Diamond, UnlockList, DailyTasks, Difficulty };

using Target = std::variant<int GameSaveData::*, bool GameSaveData::*, platform::DateTime GameSaveData::*, Special>;

// One row of the table: the stored name and where its value lives. The alternative held by the
// target selects the conversion, both in Write and in Apply, so a new kind of field needs a new
// alternative and a look at the last else branch of each, which takes whatever the earlier
// branches did not.
struct Member {
    std::string_view key;
    Target target;
};

// The written order is part of the stored form; never reorder.
constexpr std::array<Member, 26> kMembers{{
    {"playedDay_", &GameSaveData::playedDay},
    {"cv", &GameSaveData::codeVersion},
    {"unlockCharacter", Special::UnlockList},
    {"zeni", Special::Zeni},
    {"diamond", Special::Diamond},
    {"buffgold", &GameSaveData::buffgold},
    {"dayLogin", &GameSaveData::dayLogin},
    {"playedDay", &GameSaveData::playedDay},
    {"ratingCounter", &GameSaveData::ratingCounter},
    {"rewardVideoView", &GameSaveData::rewardVideoView},
    {"doubleDailyTaskReward", &GameSaveData::doubleDailyTaskReward},
    {"refreshDailyTaskReward", &GameSaveData::refreshDailyTaskReward},
    {"dailyDiamondRemain", &GameSaveData::dailyDiamondRemain},
    {"vexorAdsWatched", &GameSaveData::vexorAdsWatched},
    {"futureAdsWatched", &GameSaveData::futureAdsWatched},
    {"vexor3AdsWatched", &GameSaveData::vexor3AdsWatched},
    {"blueKaltroAdsWatched", &GameSaveData::blueKaltroAdsWatched},
    {"totalAdsWatched", &GameSaveData::totalAdsWatched},
    {"boostPower", &GameSaveData::boostPower},
    {"boostHp", &GameSaveData::boostHp},
    {"boostKi", &GameSaveData::boostKi},
    {"dt", Special::DailyTasks},
    {"gameDifficult", Special::Difficulty},
    {"lastHeroChoose", &GameSaveData::lastHeroChoose},
    {"lastLogin", &GameSaveData::lastLogin},
    {"lastFreeCasino", &GameSaveData::lastFreeCasino},
}};

constexpr std::string_view kUnlockKey = "unlockCharacter";
constexpr std::string_view kTaskNumberKey = "n";
constexpr std::string_view kTaskClaimedKey = "ic";

// Only logs. The field keeps its default because the callers assign nothing on this path.
void Reject(std::string_view member, std::string_view expected) {
    platform::Log::Error("save record: '" + std::string(member) + "' is not " + std::string(expected) +
                         "; it keeps its default");
}

// Accepts integers that fit in an int. 2147483647 passes and 2147483648 does not; a number written
// with a fraction, such as 5.0, is parsed as floating point and is refused too.
std::optional<int> ReadInt32(const Json& value) {
    constexpr std::int64_t kMin = std::numeric_limits<int>::min();
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    // The unsigned test has to come first, because is_number_integer is also true for unsigned
    // values. Read as signed, 18446744073709551615 would turn into -1 and pass the range check.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(kMax)) return static_cast<int>(number);
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= kMin && number <= kMax) return static_cast<int>(number);
    }
    return std::nullopt;
}

// The whole name must be a decimal int: "12" and "-3" pass, while "12a", "+5", " 5" and the empty
// name do not.
std::optional<int> TaskNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// The map iterates in numeric order and the ordered JSON object keeps insertion order, so task 2
// is written before task 10 even though the names are text.
Json TasksToJson(const std::map<int, DailyTaskData>& tasks) {
    Json object = Json::object();
    for (const auto& [task, data] : tasks) {
        Json entry = Json::object();
        entry[kTaskNumberKey] = data.number;
        entry[kTaskClaimedKey] = data.isClaimed;
        object[std::to_string(task)] = std::move(entry);
    }
    return object;
}

// A name that is not a number, or a value that is not an object, drops the whole entry. Inside a
// good entry, a wrong "n" or "ic" is logged and leaves just that field at its default; a missing
// one does the same without a log line.
std::map<int, DailyTaskData> TasksFromJson(const Json& object) {
    std::map<int, DailyTaskData> tasks;
    for (const auto& [name, entry] : object.items()) {
        const std::string where = "dt." + name;
        const std::optional<int> task = TaskNumber(name);
        if (!task || !entry.is_object()) {
            platform::Log::Error("save record: '" + where + "' is not a task entry; it is dropped");
            continue;
        }
        DailyTaskData data;
        if (const auto number = entry.find(kTaskNumberKey); number != entry.end()) {
            if (const std::optional<int> value = ReadInt32(*number)) {
                data.number = *value;
            } else {
                Reject(where + ".n", "a 32-bit whole number");
            }
        }
        if (const auto claimed = entry.find(kTaskClaimedKey); claimed != entry.end()) {
            if (claimed->is_boolean()) {
                data.isClaimed = claimed->get<bool>();
            } else {
                Reject(where + ".ic", "true or false");
            }
        }
        // Different names can mean the same number, such as "7" and "07"; the later one in the
        // object then replaces the earlier.
        tasks.insert_or_assign(*task, data);
    }
    return tasks;
}

// Expects an array. Order and repeated names are kept, and an empty array gives an empty list,
// which is not the same as an absent one.
std::vector<std::string> NamesFromJson(const Json& list) {
    std::vector<std::string> names;
    for (const Json& name : list) {
        if (name.is_string()) {
            names.push_back(name.get<std::string>());
        } else {
            platform::Log::Error("save record: an entry of 'unlockCharacter' is not a name; it is dropped");
        }
    }
    return names;
}

// An absent unlock list becomes null, and Read answers such a text with NoUnlockList instead of a
// record.
Json SpecialToJson(const GameSaveData& record, Special special) {
    switch (special) {
        case Special::Zeni: return record.zeni();
        case Special::Diamond: return record.diamond();
        case Special::UnlockList: return record.unlockCharacter ? Json(*record.unlockCharacter) : Json(nullptr);
        case Special::DailyTasks: return TasksToJson(record.dailyTask);
        case Special::Difficulty: return static_cast<int>(record.gameDifficult);
    }
    // Reached only by a value outside the enumerators; each named case returns above.
    return nullptr;
}

// The two balances go through the record's setters instead of a field, so applying them has an
// effect outside the record being filled.
void ApplySpecial(GameSaveData& record, Special special, std::string_view key, const Json& value) {
    switch (special) {
        case Special::Zeni:
        case Special::Diamond:
            if (const std::optional<int> number = ReadInt32(value)) {
                special == Special::Zeni ? record.zeni(*number) : record.diamond(*number);
            } else {
                Reject(key, "a 32-bit whole number");
            }
            return;
        case Special::UnlockList:
            // Read has already refused a record whose final list is not an array.
            record.unlockCharacter = NamesFromJson(value);
            return;
        case Special::DailyTasks:
            if (value.is_object()) {
                record.dailyTask = TasksFromJson(value);
            } else {
                Reject(key, "an object of task entries");
            }
            return;
        case Special::Difficulty: {
            // The range is checked on the plain int before the cast, so the enum never receives a
            // number outside EASY to HELL: 3 is taken, 4 is logged and the default stays.
            const std::optional<int> number = ReadInt32(value);
            if (number && *number >= static_cast<int>(GameDifficult::EASY) &&
                *number <= static_cast<int>(GameDifficult::HELL)) {
                record.gameDifficult = static_cast<GameDifficult>(*number);
            } else {
                Reject(key, "a difficulty (0 to 3)");
            }
            return;
        }
    }
}

// Visits the target with a generic lambda. The branches are if constexpr because each assignment
// compiles only for its own member type; the last one handles dates.
void Apply(GameSaveData& record, const Member& member, const Json& value) {
    std::visit(
        [&](auto target) {
            using T = decltype(target);
            if constexpr (std::is_same_v<T, Special>) {
                ApplySpecial(record, target, member.key, value);
            } else if constexpr (std::is_same_v<T, int GameSaveData::*>) {
                if (const std::optional<int> number = ReadInt32(value)) {
                    record.*target = *number;
                } else {
                    Reject(member.key, "a 32-bit whole number");
                }
            } else if constexpr (std::is_same_v<T, bool GameSaveData::*>) {
                if (value.is_boolean()) {
                    record.*target = value.get<bool>();
                } else {
                    Reject(member.key, "true or false");
                }
            } else {
                // The type is tested before get_ref, which throws when the value is not a string.
                // A non-string and an unparsable date end the same way, as no date.
                const std::optional<platform::DateTime> date =
                    value.is_string() ? IsoDate::Parse(value.get_ref<const std::string&>()) : std::nullopt;
                if (date) {
                    record.*target = *date;
                } else {
                    Reject(member.key, "a date");
                }
            }
        },
        member.target);
}

/// The object's member names in the order their final values take effect: each name at the place of
/// its last appearance in the text, because the parsed object keeps only the last value of a repeated
/// name but at the place of its first.
std::vector<std::string> KeysByLastAppearance(const std::vector<std::string>& textOrder) {
    std::vector<std::string> keys;
    // These views point into textOrder, which outlives the set, so no name is copied just to be
    // looked up.
    std::unordered_set<std::string_view> seen;
    // Walking backwards makes the first sighting of a name its last appearance, and the final
    // reverse restores text order. For playedDay_ = 1, playedDay = 2, playedDay_ = 3 the result is
    // playedDay, playedDay_, so the shared field ends as 3; the parsed object's own order would
    // have ended with 2.
    for (auto it = textOrder.rbegin(); it != textOrder.rend(); ++it) {
        if (seen.insert(*it).second) keys.push_back(*it);
    }
    std::reverse(keys.begin(), keys.end());
    return keys;
}

}  // namespace

std::string SaveRecordText::Write(const GameSaveData& record) {
    Json object = Json::object();
    // Insertion order is output order, so the table alone fixes the layout. Both names of
    // playedDay are written with the same value.
    for (const Member& member : kMembers) {
        object[member.key] = std::visit(
            [&](auto target) -> Json {
                using T = decltype(target);
                if constexpr (std::is_same_v<T, Special>) {
                    return SpecialToJson(record, target);
                } else if constexpr (std::is_same_v<T, platform::DateTime GameSaveData::*>) {
                    return IsoDate::Format(record.*target);
                } else {
                    return record.*target;
                }
            },
            member.target);
    }
    for (const auto& [key, text] : record.unknownMembers) {
        // A name already written wins, so an unknown member can neither overwrite a field from the
        // table nor appear twice.
        if (object.contains(key)) continue;
        // Parsed without exceptions: a stored text that is not JSON comes back discarded and is
        // left out instead of failing the save.
        Json value = Json::parse(text, nullptr, false);
        if (!value.is_discarded()) object[key] = std::move(value);
    }
    // Replacing rather than throwing on a name that is not UTF-8: a save must never fail over one name.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

SaveRecordText::ReadResult SaveRecordText::Read(std::string_view text) {
    std::vector<std::string> textOrder;
    // Depth 1 is a name directly inside the outermost object; names inside "dt" arrive deeper and
    // are ignored. Returning true keeps every parsed value, so the callback only observes.
    const Json::parser_callback_t noteTopLevelKeys = [&textOrder](int depth, Json::parse_event_t event,
                                                                  Json& parsed) {
        if (event == Json::parse_event_t::key && depth == 1) textOrder.push_back(parsed.get<std::string>());
        return true;
    };
    if (!TextNestsWithin(text, kMaxTextDepth)) {
        platform::Log::Error("save record: nests deeper than " + std::to_string(kMaxTextDepth) +
                             " levels; it is not a record");
        return {std::nullopt, Problem::NotJson};
    }
    // With exceptions off, a syntax error or an empty text yields a discarded value, which the
    // next line reports as NotJson.
    const Json document = Json::parse(text, noteTopLevelKeys, false);
    if (document.is_discarded()) return {std::nullopt, Problem::NotJson};
    if (!document.is_object()) return {std::nullopt, Problem::NotObject};
    // Looks at the parsed object, so with a repeated list the last one decides. ApplySpecial
    // relies on this test and does not check for an array again.
    if (const auto list = document.find(kUnlockKey); list == document.end() || !list->is_array()) {
        return {std::nullopt, Problem::NoUnlockList};
    }
    // From here on the text is accepted. A new reason to refuse it belongs above this point,
    // because the loop may already have written a balance to the sealed entries.
    GameSaveData record;
    for (const std::string& key : KeysByLastAppearance(textOrder)) {
        const auto member = std::find_if(kMembers.begin(), kMembers.end(),
                                         [&key](const Member& candidate) { return candidate.key == key; });
        const auto value = document.find(key);
        if (value == document.end()) continue;
        if (member != kMembers.end()) {
            Apply(record, *member, *value);
        } else if (NestsWithin(*value, kMaxUnknownDepth)) {
            // Kept as compact text under its name, which Write parses again and appends after the
            // known members.
            record.unknownMembers.emplace_back(key, value->dump(-1, ' ', false, Json::error_handler_t::replace));
        } else {
            platform::Log::Error("save record: unknown member '" + key + "' nests deeper than " +
                                 std::to_string(kMaxUnknownDepth) + " levels; it is dropped");
        }
    }
    return {std::move(record), Problem::None};
}

// The returned views refer to string literals, so they stay valid for as long as the program runs.
std::string_view SaveRecordText::Describe(Problem problem) {
    switch (problem) {
        case Problem::None: return "readable";
        case Problem::NotJson: return "not JSON";
        case Problem::NotObject: return "not a JSON object";
        case Problem::NoUnlockList: return "without a list of unlocked fighters";
    }
    return "unknown";
}

}  // namespace aura
