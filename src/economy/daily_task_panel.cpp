/*
 * Turns seven stored counters into the rows of a dialog and pays a row's reward when its counter
 * stands exactly at the goal. A refresh runs updatequests, SetQuest and setConpeteQuete in that
 * order, because the last corrects what the first two show for a claimed task. A claim goes from a
 * reward method to ClaimTask, which updates that one row itself instead of running the refresh
 * again. Progress is read from ViewCounters each time, so the panel holds no copy that could go
 * stale.
 */
#include "economy/daily_task_panel.hpp"

#include <algorithm>
#include <string>

#include "economy/daily_task_item.hpp"
#include "menus/menu_view.hpp"
#include "platform/system/log.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "save/data_manager.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/view_counters.hpp"

namespace aura {
namespace {

using Getter = int (*)();
using Advancer = void (*)();

// Indexed by task number in the same order as kAdvancers: ClaimTask tests an entry here and
// advances the one at the same index there.
constexpr std::array<Getter, DailyTaskPanel::kTaskCount> kCounters{
    &ViewCounters::getQUESTS_0, &ViewCounters::getQUESTS_1, &ViewCounters::getQUESTS_2, &ViewCounters::getQUESTS_3,
    &ViewCounters::getQUESTS_4, &ViewCounters::getQUESTS_5, &ViewCounters::getQUESTS_6};
constexpr std::array<Advancer, DailyTaskPanel::kTaskCount> kAdvancers{
    &ViewCounters::SetQUESTS_0, &ViewCounters::SetQUESTS_1, &ViewCounters::SetQUESTS_2, &ViewCounters::SetQUESTS_3,
    &ViewCounters::SetQUESTS_4, &ViewCounters::SetQUESTS_5, &ViewCounters::SetQUESTS_6};

std::string ProgressText(int counter) {
    return "PROGRESS: " + std::to_string(counter) + "/" + std::to_string(DailyTaskPanel::kTaskGoal);
}

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* live = object.Get()) live->SetActive(shown);
}

void SetText(const Ref<platform::Text>& text, const std::string& value) {
    if (platform::Text* label = text.Get()) label->text = value;
}

}  // namespace

int DailyTaskPanel::QuestCounter(int task) {
    // Checked before the cast, which would turn -1 into a huge index.
    if (task < 0 || task >= kTaskCount) return 0;
    return kCounters[static_cast<std::size_t>(task)]();
}

void DailyTaskPanel::Start() {
    if (!dailyTaskPanel->Get()) dailyTaskPanel = Ref<DailyTaskPanel>(this);
    updatequests();
    SetQuest();
    setConpeteQuete();
}

void DailyTaskPanel::updatequests() {
    for (int task = 0; task < kTaskCount; ++task) {
        const auto at = static_cast<std::size_t>(task);
        const int counter = QuestCounter(task);
        // A claimed task, at 6, reads "PROGRESS: 6/5" here until setConpeteQuete rewrites it; its
        // bar share of 1.2 is clamped to 1 below.
        SetText(Quests[at], ProgressText(counter));
        const DailyTaskItem* item = taskItems[at].Get();
        if (platform::Image* bar = item ? item->progressFill.Get() : nullptr) {
            bar->fillAmount = std::clamp(static_cast<float>(counter) / static_cast<float>(kTaskGoal), 0.0f, 1.0f);
        }
    }
}

void DailyTaskPanel::SetQuest() {
    for (int task = 0; task < kTaskCount; ++task) {
        const auto at = static_cast<std::size_t>(task);
        // Equality matters: a claimed task at 6 gets its waiting mark back here, so
        // setConpeteQuete has to run afterwards to hide it.
        const bool complete = QuestCounter(task) == kTaskGoal;
        SetShown(btn_Wait[at], !complete);
        SetShown(btn_Complete[at], complete);
    }
}

void DailyTaskPanel::setConpeteQuete() {
    for (int task = 0; task < kTaskCount; ++task) {
        const auto at = static_cast<std::size_t>(task);
        if (QuestCounter(task) <= kTaskGoal) continue;
        SetShown(btn_Wait[at], false);
        SetText(Quests[at], ProgressText(kTaskGoal));
        SetShown(btn_Done[at], true);
    }
}

void DailyTaskPanel::reward_0() { ClaimTask(0); }
void DailyTaskPanel::reward_1() { ClaimTask(1); }
void DailyTaskPanel::reward_2() { ClaimTask(2); }
void DailyTaskPanel::reward_3() { ClaimTask(3); }
void DailyTaskPanel::reward_4() { ClaimTask(4); }
void DailyTaskPanel::reward_5() { ClaimTask(5); }
void DailyTaskPanel::reward_6() { ClaimTask(6); }

void DailyTaskPanel::ClaimTask(int task) {
    PlayClickSound();
    const auto at = static_cast<std::size_t>(task);
    // A claim button is only shown at the goal, but a second press in the frame it hides (or a stray
    // call) must not pay the task twice.
    if (QuestCounter(task) != kTaskGoal) {
        platform::Log::Warning("[DailyTaskPanel] Task " + std::to_string(task) + " is not ready to claim");
        return;
    }
    DataManager* data = DataManager::dataManager->Get();
    // Checked before anything changes, so the counter stays at 5 and the claim can be tried again.
    if (!data || !data->saveData) {
        platform::Log::Error("[DailyTaskPanel] The player data is not loaded; task " + std::to_string(task) +
                             " stays unclaimed");
        return;
    }
    SetShown(btn_Complete[at], false);
    // Read before paying, so the menu can count up from the old balance: with 250 zeni it starts
    // from 250, not 350.
    temp_coin = data->zeni();
    data->AddZeni(kTaskReward);
    // Moves the counter from 5 to 6, which makes a second press fail the goal check above.
    kAdvancers[at]();
    if (MenuView* menu = MenuView::menuView->Get()) menu->update_coin(temp_coin);
    SetShown(btn_Done[at], true);
}

void DailyTaskPanel::OnClose() {
    PlayClickSound();
    DialogManager::Hide();
}

}  // namespace aura
