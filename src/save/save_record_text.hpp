#pragma once
// The stored text of the save record: one compact JSON object, "playedDay_" first and then every member
// in the record's field order. Reading is lenient about order and extra members, strict about the rest.
#include <optional>
#include <string>
#include <string_view>

#include "save/game_save_data.hpp"

namespace aura {

/// Stateless; main thread with an engine alive (the balances are sealed entries of its store).
class SaveRecordText {
public:
    SaveRecordText() = delete;

    /// Why a text gave no record.
    enum class Problem {
        None,
        NotJson,       ///< not a JSON text at all (truncated, binary, empty)
        NotObject,     ///< JSON, but not an object
        NoUnlockList,  ///< an object whose "unlockCharacter" is missing, null or not a list
    };

    struct ReadResult {
        std::optional<GameSaveData> record;  ///< present exactly when `problem` is None
        Problem problem = Problem::None;
    };

    /// The record as stored: no spaces, "zeni" and "diamond" taken from the sealed entries, dates in
    /// IsoDate form, "dt" as {"<task>": {"n": number, "ic": claimed}, ...} in task order, the unlock list
    /// as null when absent; then the record's unknownMembers, each as it was read.
    static std::string Write(const GameSaveData& record);

    /// A constructed record filled from `text`. Members may come in any order; unknown ones are kept in unknownMembers;
    /// a member given twice, or given as both "playedDay_" and "playedDay", takes its last value in the
    /// text. A known member of the wrong type or out of range (a number past 32 bits, a difficulty that
    /// does not exist, a date that is not one) is logged by name and keeps the constructed value; so does
    /// one bad entry of the unlock list or of "dt".
    ///
    /// A text that fails the whole record (see Problem) gives no record and changes nothing; otherwise
    /// "zeni" and "diamond" are written to the sealed entries with fresh seals as the record is filled.
    static ReadResult Read(std::string_view text);

    /// A short name of `problem` for logs.
    static std::string_view Describe(Problem problem);
};

}  // namespace aura
