#pragma once
// The seasonal gift: a special fighter the player may claim for free from one day after the first
// start. The moment it becomes claimable is fixed on the first load that finds no block of its own and
// kept in the save files under "noel_gift" (mandatory file), as {"ClaimedDay": "<UTC date-time>"}.
//
// `NoelGiftManager::I()`, one per engine. The main menu's set-up calls RegisterSaveData before the save
// files load and Init after (through MenuView::economyHooks, set by RegisterGiftScreens); the save
// manager hands the block's text to SetData and asks GetData on every save; NoelGiftDialog asks the rest.
// "Now" is the engine clock's UTC time. Main thread only.
#include <string>
#include <string_view>

#include "core/singleton.hpp"
#include "platform/system/date_time.hpp"
#include "save/i_save_data.hpp"

namespace aura {

class NoelGiftManager : public Singleton<NoelGiftManager>, public ISaveData {
public:
    /// The seasonal fighter's name in the fighter table (and in the unlock list once claimed).
    static constexpr std::string_view sNoelGiftFighter = "Boss15";
    /// The block's name in the save manager.
    static constexpr std::string_view kBlockName = "noel_gift";
    /// How long after the first start the fighter becomes claimable.
    static constexpr double kWaitSeconds = 24.0 * 60.0 * 60.0;

    struct SaveData {
        /// The moment (UTC) from which the fighter can be claimed, as "yyyy-MM-ddTHH:mm:ssZ"; empty until
        /// the first load sets it.
        std::string ClaimedDay;
    };

    /// Registers this block with the save manager as the mandatory block "noel_gift".
    void RegisterSaveData() override;
    /// {"ClaimedDay": text}.
    nlohmann::ordered_json GetData() override;
    /// Restores the block from its JSON text. The empty text (no block in the files) starts a new one;
    /// text that is not such a block (not JSON, not an object, no "ClaimedDay" text) is logged, naming
    /// the block, and starts a new one too. A new block, or one with an empty ClaimedDay, becomes
    /// claimable kWaitSeconds from now: bad data never hands the fighter out early.
    void SetData(const std::string& data) override;
    /// Writes the save files (both registries): the claim day is on disk from the first menu visit.
    void Init();

    /// Seconds from now until the claim moment; negative once it has passed. A ClaimedDay that does not
    /// read as a date-time (see ParseClaimedDay) is logged and replaced by now + kWaitSeconds, first.
    double GetRemainTime();
    /// Whether the seasonal fighter is already in the unlock list.
    bool IsClaimedGift() const;

    const SaveData& Data() const { return mSaveData; }

    /// Reads a claim moment leniently: the stored form, with or without its fraction and zone, with a
    /// space for the "T" or as a bare date (midnight), around spaces; an offset is converted to UTC and
    /// a value without a zone is taken as UTC. False for anything else.
    static bool ParseClaimedDay(std::string_view text, platform::DateTime& utc);
    /// The stored form of `utc`.
    static std::string FormatClaimedDay(const platform::DateTime& utc);

private:
    /// ClaimedDay <- now + kWaitSeconds.
    platform::DateTime StartWaiting();

    SaveData mSaveData;
};

}  // namespace aura
