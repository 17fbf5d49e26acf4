#pragma once
// Today's progress on one daily task, as the save record keeps it.

namespace aura {

/// The task numbers the record's daily progress is keyed by.
enum class DailyTaskType : int {
    VERSUS = 1,
    ARCADE = 2,
    SURVIVAL = 3,
    VIDEO_ADS = 4,
    COMPLETE_ALL = 5,
};

/// One entry of GameSaveData::dailyTask; stored as {"n": number, "ic": isClaimed}.
struct DailyTaskData {
    int number = 0;          ///< progress count for the day
    bool isClaimed = false;  ///< the task's reward was already claimed today
};

}  // namespace aura
