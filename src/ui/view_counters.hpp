#pragma once
// Small persistent counters of the screens, kept directly in the engine's key/value storage (not in
// the save record): advert-unlock progress of six fighters, the seven daily-task counters, the trial
// flag and the locked-fighter choice. Reached as ViewManager::… by the screens that use them.
//
// Every setter without an argument adds 1 to its entry; the others write their argument. Getters
// answer 0 for a missing entry. Each write is flushed at once: these change on rare events (an advert
// watched, a task advanced) and must survive the game being killed straight after.
//
// Called on the game thread while an Engine is current; each call reads Engine::Current()'s storage.
#include "platform/storage/key_value_store.hpp"

namespace aura {

class ViewCounters {
public:
    /// First-start initialisation: when "ISGAMESTART" is missing, writes every counter's first-start
    /// value ("LOCK CHARACTER", "ADS_0".."ADS_5", "MAXADS_0".."MAXADS_5", "QUESTS_0".."QUESTS_6",
    /// "TRY_CHARACTER", "COUNTADS", "INDEXDIALYWARD", "LASTDAY", then "ISGAMESTART"); otherwise
    /// leaves every entry alone.
    static void ISGAMESTART(platform::KeyValueStore& storage);

    // Rewarded adverts watched toward unlocking fighters 11, 12, 13, 17, 19 and 24, and how many each needs.
    static void SetAds_11();
    static int getAds_11();
    static int getMaxAds_11();
    static void SetAds_12();
    static int getAds_12();
    static int getMaxAds_12();
    static void SetAds_13();
    static int getAds_13();
    static int getMaxAds_13();
    static void SetAds_17();
    static int getAds_17();
    static int getMaxAds_17();
    static void SetAds_19();
    static int getAds_19();
    static int getMaxAds_19();
    static void SetAds_24();
    static int getAds_24();
    static int getMaxAds_24();

    // Progress of the seven daily tasks.
    static void SetQUESTS_0();
    static int getQUESTS_0();
    static void SetQUESTS_1();
    static int getQUESTS_1();
    static void SetQUESTS_2();
    static int getQUESTS_2();
    static void SetQUESTS_3();
    static int getQUESTS_3();
    static void SetQUESTS_4();
    static int getQUESTS_4();
    static void SetQUESTS_5();
    static int getQUESTS_5();
    static void SetQUESTS_6();
    static int getQUESTS_6();

    /// The trial-fight flag. Both pairs read and write the one entry "TRY_CHARACTER".
    static void SetTRYCHARACTER(int NUM);
    static void SetTRYCHARACTER1(int NUM);
    static int getTRYCHARACTER();
    static int getTRYCHARACTER1();

    /// The fighter identifier last chosen while locked.
    static void Setlockchar(int NUM);
    static int getlockchar();

    /// An advert counter nothing reads yet.
    static void SetCOUNT_ADS();
    static int getCOUNT_ADS();
};

}  // namespace aura
