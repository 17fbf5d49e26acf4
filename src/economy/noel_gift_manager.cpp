/*
 * Keeps one UTC moment, the instant the seasonal fighter becomes claimable, as text in its own
 * save block and answers how far off it is. SetData restores that text or, through StartWaiting,
 * fixes a moment one wait ahead; GetData hands it back on saving. GetRemainTime parses the text
 * afresh on each call, so a damaged date is noticed there and not at load.
 */
#include "economy/noel_gift_manager.hpp"

#include <string>

#include "platform/engine/engine.hpp"
#include "platform/system/log.hpp"
#include "save/data_manager.hpp"
#include "save/iso_date.hpp"
#include "save/save_game_manager.hpp"

namespace aura {
namespace {

using Json = nlohmann::ordered_json;

// Used for both writing and reading: under another name, blocks already saved would count as
// unreadable and restart the wait.
constexpr std::string_view kClaimedDayMember = "ClaimedDay";
/// "yyyy-MM-dd": a bare date.
constexpr std::size_t kDateLength = 10;

platform::DateTime UtcNow() { return platform::Engine::Current().GetClock().UtcNow(); }

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

void NoelGiftManager::RegisterSaveData() {
    SaveGameManager::I().RegisterMandatoryData(std::string(kBlockName), this);
}

Json NoelGiftManager::GetData() {
    Json data = Json::object();
    data[std::string(kClaimedDayMember)] = mSaveData.ClaimedDay;
    return data;
}

void NoelGiftManager::SetData(const std::string& data) {
    // Cleared first, so a failed read cannot leave the moment of an earlier load in place.
    mSaveData = SaveData{};
    if (!data.empty()) {
        // With exceptions off, malformed text gives a discarded value, which is not an object and
        // so ends in the error branch.
        const Json block = Json::parse(data, nullptr, false);
        const auto day = block.is_object() ? block.find(kClaimedDayMember) : block.end();
        if (block.is_object() && day != block.end() && day->is_string()) {
            mSaveData.ClaimedDay = day->get<std::string>();
        } else {
            platform::Log::Error("[NoelGiftManager] The \"" + std::string(kBlockName) +
                                 "\" save block is not readable; the seasonal gift starts over");
        }
    }
    if (mSaveData.ClaimedDay.empty()) {
        StartWaiting();
        platform::Log::Info("[NoelGiftManager] The seasonal gift can be claimed from " + mSaveData.ClaimedDay);
    }
}

// Has to follow the load: a moment set by SetData is only in memory, and quitting before a save
// would start the wait anew.
void NoelGiftManager::Init() { SaveGameManager::I().Save(true, true); }

double NoelGiftManager::GetRemainTime() {
    platform::DateTime claimAt;
    if (!ParseClaimedDay(mSaveData.ClaimedDay, claimAt)) {
        platform::Log::Error("[NoelGiftManager] The seasonal gift's claim day \"" + mSaveData.ClaimedDay +
                             "\" is not a date; it is set to one day from now");
        // The replacement makes the result about 86400 seconds, and later calls parse cleanly.
        claimAt = StartWaiting();
    }
    return claimAt.SecondsSince(UtcNow());
}

bool NoelGiftManager::IsClaimedGift() const {
    const DataManager* data = DataManager::dataManager->Get();
    // Also false while the player data is not loaded, so false alone does not prove the fighter is
    // unowned.
    return data && data->saveData && data->IsUnlockCharacter(std::string(sNoelGiftFighter));
}

bool NoelGiftManager::ParseClaimedDay(std::string_view text, platform::DateTime& utc) {
    std::string form(Trimmed(text));
    // "2030-12-24" becomes "2030-12-24T00:00:00"; a longer text only has a space at index 10
    // turned into "T".
    if (form.size() == kDateLength) form += "T00:00:00";
    if (form.size() > kDateLength && form[kDateLength] == ' ') form[kDateLength] = 'T';
    const std::optional<platform::DateTime> parsed = IsoDate::Parse(form);
    if (!parsed) return false;
    // A value without a zone was written as UTC, like every value this block writes.
    utc = parsed->Kind() == platform::DateTimeKind::Local
              ? parsed->ToUniversalTime()
              : platform::DateTime::FromTicks(parsed->Ticks(), platform::DateTimeKind::Utc);
    return true;
}

std::string NoelGiftManager::FormatClaimedDay(const platform::DateTime& utc) { return IsoDate::Format(utc); }

platform::DateTime NoelGiftManager::StartWaiting() {
    const platform::DateTime claimAt = UtcNow().AddSeconds(kWaitSeconds);
    mSaveData.ClaimedDay = FormatClaimedDay(claimAt);
    return claimAt;
}

}  // namespace aura
