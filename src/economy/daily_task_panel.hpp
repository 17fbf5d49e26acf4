#pragma once
// The daily task panel: seven tasks, each complete when its counter reaches 5 and paying 100 zeni once
// when claimed. The counters are the view manager's "QUESTS_0" to "QUESTS_6" (ViewCounters): 0 to 5 is
// progress, 5 complete and claimable, 6 claimed. They never go back; the screens of play advance them.
//
// Lives on the pooled "Quests" object (BuildDailyTaskPanel). When the panel object first starts it takes
// the static slot and shows the counters; the main menu re-runs the three refresh steps on the panel in
// the slot each time it opens the panel (MenuView::economyHooks.refreshDailyTasks, set by
// RegisterDailyScreens). The prefab's claim buttons call reward_0 to reward_6 and its close button
// OnClose. The menu it reports to is MenuView::menuView; without one the count-up is skipped.
#include <array>

#include "core/engine_names.hpp"
#include "platform/core/engine_statics.hpp"
#include "ui/base_dialog.hpp"

namespace platform {
class Text;
}  // namespace platform

namespace aura {

class DailyTaskItem;

class DailyTaskPanel : public BaseDialog {
public:
    static constexpr int kTaskCount = 7;
    /// A counter at this value is complete; one above it is claimed.
    static constexpr int kTaskGoal = 5;
    static constexpr int kTaskReward = 100;

    /// The first panel that started; empty again for every new engine.
    static inline platform::EngineStatic<Ref<DailyTaskPanel>> dailyTaskPanel{Ref<DailyTaskPanel>()};

    /// Task `task`'s counter (0 for an index outside the seven).
    static int QuestCounter(int task);

    // Set by the prefab; each list runs task 0 to task 6.
    /// The progress texts.
    std::array<Ref<platform::Text>, kTaskCount> Quests;
    /// The claim buttons' objects.
    std::array<Ref<GameObject>, kTaskCount> btn_Complete;
    /// The "not yet" marks.
    std::array<Ref<GameObject>, kTaskCount> btn_Wait;
    /// The "claimed" marks.
    std::array<Ref<GameObject>, kTaskCount> btn_Done;
    /// The rows, for their progress bars.
    std::array<Ref<DailyTaskItem>, kTaskCount> taskItems;

    /// The zeni balance just before the last claim paid.
    int temp_coin = 0;

    /// Each progress text becomes "PROGRESS: " + counter + "/5"; each bar fills to the counter's share
    /// of the goal.
    void updatequests();
    /// Every task shows its "not yet" mark, except those exactly at the goal, which show the claim button.
    void SetQuest();
    /// Every claimed task (counter above the goal) shows its "claimed" mark and "PROGRESS: 5/5".
    void setConpeteQuete();

    /// The claim buttons of tasks 0 to 6. A claim pays 100 zeni, marks the task claimed, shows it done
    /// and starts the menu's count-up from the balance before. A task not exactly at its goal (not yet
    /// complete, or claimed already) is logged and pays nothing.
    void reward_0();
    void reward_1();
    void reward_2();
    void reward_3();
    void reward_4();
    void reward_5();
    void reward_6();

    /// The close button: click, then hide the top dialog.
    void OnClose();

protected:
    /// First start of the pooled object: takes the static slot if it is empty, then the three refresh
    /// steps.
    void Start() override;

private:
    void ClaimTask(int task);
};

}  // namespace aura
