#pragma once
// Owner of the player's save record and of every operation that changes it: earning and spending,
// unlocking fighters, the daily reset, daily-task progress and advert bookkeeping; also the sound,
// music and vibration switches.
#include <optional>
#include <string>
#include <string_view>

#include "core/engine_names.hpp"
#include "core/singleton_mono.hpp"
#include "data/currency_type.hpp"
#include "platform/core/engine_statics.hpp"
#include "platform/core/event.hpp"
#include "save/daily_task_data.hpp"
#include "save/game_save_data.hpp"

namespace aura {

/// `DataManager::I()`; the start-up chain calls Init once, after the data tables are loaded. The object
/// survives scene loads from its Awake, so the record lives for the whole run. Main thread only.
///
/// Saving writes the whole record as text under "SAVE_GAME_DATA" and flushes the key/value store. The
/// balance and unlock operations neither check signs nor affordability: the screens that spend test the
/// balance first. Every operation but the switches needs the record, so it must not run before Init;
/// one that does is logged and does nothing (a balance read answers 0).
class DataManager : public SingletonMono<DataManager> {
public:
    static constexpr std::string_view kSaveKey = "SAVE_GAME_DATA";
    /// Where a stored record text that could not be read is kept, so the next save does not destroy the
    /// only copy of a player's progress; the newest such text replaces an older one.
    static constexpr std::string_view kUnreadableSaveKey = "SAVE_GAME_DATA_UNREADABLE";
    /// The view manager's fighter-unlock task counter.
    static constexpr std::string_view kUnlockQuestKey = "QUESTS_4";
    static constexpr std::string_view kVibrateKey = "VibrateOn";
    static constexpr std::string_view kSoundKey = "SoundOn";
    static constexpr std::string_view kMusicKey = "MusicOn";

    /// The first instance that ran Init; empty again for every new engine.
    static inline platform::EngineStatic<Ref<DataManager>> dataManager{Ref<DataManager>()};

    /// True when Init found no usable stored record and made a fresh one.
    bool firstLaunch = false;
    /// The record; absent until Init. Other parts change fields directly, then call SaveGameData.
    std::optional<GameSaveData> saveData;
    /// Texts for the player, raised in the call that earns them ("You earned 25 diamond! ..."); the
    /// dialog layer listens and shows each in a message dialog. Nothing is queued for a late listener.
    platform::Event<std::string> onShowMessage;

    /// Takes the static slot if it is empty, loads the stored record (or makes a fresh one), then calls
    /// `callback` once if given. A stored text that cannot be read is logged, set aside under
    /// kUnreadableSaveKey, and replaced by a fresh record; the sealed balances stay in force.
    void Init(Callback callback);
    /// Writes the whole record and flushes the store; a text shorter than 11 characters is not written.
    void SaveGameData();

    /// The balances, from the record's sealed entries (0 when a seal does not match).
    int zeni() const;
    int diamond() const;
    /// Each changes the balance by the amount and saves. Sums saturate at the 32-bit range.
    void AddZeni(int zeni);
    void SpendZeni(int zeni);
    void AddDiamond(int diamond);
    void SpendDiamond(int diamond);

    /// Charges `price` in zeni (ZENIE) or diamonds (DIAMOND), nothing for any other type; appends `name`
    /// to the unlock list; saves.
    void UnlockNewCharacter(CurrencyType type, int price, const std::string& name);
    /// Each advances the fighter-unlock task counter, charges as named, appends `name` and saves.
    void UnlockNewCharacterZENIE(int price, const std::string& name);
    void UnlockNewCharacterDIAMOND(int price, const std::string& name);
    void UnlockNewCharacterADS(const std::string& name);
    /// Whether the unlock list holds exactly `name`.
    bool IsUnlockCharacter(const std::string& name) const;

    /// When the local calendar date differs from the last reset's (later or earlier): clears the day's
    /// advert count, tasks and flags, stamps now, pays a day of the diamond bonus if one is left (with a
    /// message), counts the day and saves. Otherwise does nothing. The main menu calls it on every set-up.
    void CheckResetNewDay();
    /// Adds `num` to task `taskID`'s progress (a new entry starts unclaimed) and saves.
    void UpdateDailyMission(int taskID, int num);
    /// A copy of the task's entry, inserting an empty one first when there is none; does not save.
    DailyTaskData GetDailyMission(int taskID);
    /// Marks the task's reward claimed (inserting the entry if needed) and saves.
    void ClaimedDailyMission(int taskID);

    /// One rewarded advert watched to the end: counts it today and over the record's life, and unlocks
    /// every advert-priced fighter whose threshold the lifetime count has reached, with one message for
    /// the lot. Does not save; its caller saves right after through an operation that does.
    void ViewRewaredAds();

    /// The player's switches; a missing entry reads as on. Writing does not flush the store.
    bool isVibrateOn() const;
    void isVibrateOn(bool on);
    bool isSoundOn() const;
    void isSoundOn(bool on);
    bool isMusicOn() const;
    void isMusicOn(bool on);

protected:
    void Awake() override;

private:
    void LoadSaveGameData();
    /// The record, or null (logged, naming `operation`) before Init.
    GameSaveData* Record(std::string_view operation);
    const GameSaveData* Record(std::string_view operation) const;
    void AdvanceUnlockQuest();
    void AppendAndSave(GameSaveData& record, const std::string& name);
};

}  // namespace aura
