/*
 * Builds the object tree of the daily task dialog in code and connects it to its behaviour.
 * BuildDailyTaskPanel makes the frame, lets AddTaskRow lay out a row per task, then adds the
 * DailyTaskPanel component and hands it the pieces it switches at run time. The claim button and
 * both state marks of a row share one spot and all start hidden; the panel's refresh decides which
 * is seen. List position is the task number throughout, so texts, marks and click handlers must
 * keep the same order.
 */
#include "economy/daily_task_panel_prefab.hpp"

#include <array>
#include <string>

#include "economy/daily_screen_look.hpp"
#include "economy/daily_task_item.hpp"
#include "economy/daily_task_panel.hpp"
#include "menus/menu_screen_look.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/dialog_frame.hpp"

namespace aura {
namespace {

using platform::Alignment;

// The height has to hold the title, the subtitle and seven rows: the last row ends 618 below the
// top, which leaves 42 of the 660 free.
constexpr Vec2 kPanelSize{1100.0f, 660.0f};
constexpr float kSubtitleY = -112.0f;
constexpr Vec2 kSubtitleSize{1000.0f, 32.0f};

// Seven rows of 60 with six gaps of 8 take 468, so changing the height or the gap moves the end of
// the list and may need a taller panel.
constexpr Vec2 kRowSize{1020.0f, 60.0f};
constexpr float kRowGap = 8.0f;
constexpr float kRowsTop = -150.0f;
constexpr float kRowRadius = 16.0f;

// Along a row: each part's left edge from the row's, and its middle's height above the row's middle.
constexpr float kNumberX = 13.0f;
constexpr float kNumberSize = 42.0f;
// The parts are placed by hand from left to right without overlapping: number 13 to 55,
// description 72 to 472, progress 482 to 718, coin 736 to 768, reward 776 to 848, action 859 to
// 1009 of the row's 1020. Widening one means shifting those after it.
constexpr Vec2 kDescriptionOffset{72.0f, 0.0f};
constexpr Vec2 kDescriptionSize{400.0f, 50.0f};
constexpr Vec2 kProgressOffset{482.0f, 9.0f};
constexpr Vec2 kProgressSize{236.0f, 24.0f};
// Text and bar are stacked in one column: the text covers -3 to 21 around the row's middle and the
// bar -19 to -7, so 4 stay free between them.
constexpr Vec2 kBarOffset{487.0f, -13.0f};
constexpr Vec2 kBarSize{226.0f, 12.0f};
constexpr float kCoinX = 736.0f;
constexpr float kCoinSize = 32.0f;
constexpr Vec2 kRewardOffset{776.0f, 0.0f};
constexpr Vec2 kRewardSize{72.0f, 32.0f};
// Shared by the claim button, the waiting mark and the done mark, so at most one of them should be
// active at a time.
constexpr Vec2 kActionOffset{859.0f, 0.0f};
constexpr Vec2 kActionSize{150.0f, 44.0f};

constexpr Color kTrack = Color::Hex(0x0c0a24);
constexpr Color kTrackRim = Color::Hex(0x4d4596);
constexpr Color kNumberDisc = Color::Hex(0x5b4fd0);

// What each task asks, by counter.
constexpr std::array<const char*, DailyTaskPanel::kTaskCount> kDescriptions{
    "Win 5 versus fights",
    "Win 5 story fights",
    "Special challenge (coming soon)",
    "Finish 5 survival runs or lucky spins",
    "Unlock 5 new fighters",
    "Play 5 fights on HARD",
    "Play 5 fights on HELL",
};

// Carries the two marks next to the item because DailyTaskItem has no field for them;
// BuildDailyTaskPanel moves them into the panel's lists.
struct RowParts {
    DailyTaskItem* item = nullptr;
    GameObject* wait = nullptr;
    GameObject* done = nullptr;
};

// Returns the fill, not the track, since the fill is what updatequests resizes through fillAmount.
platform::Image* AddProgressBar(Engine& engine, GameObject& row) {
    auto* track = UiNodeAt(engine, "Track", &row, Alignment::Left, kBarOffset, kBarSize)
                      ->gameObject()
                      .AddComponent<platform::Image>();
    track->color = kTrack;
    // Half the height gives fully round ends, here a radius of 6.
    track->cornerRadius = kBarSize.y * 0.5f;
    track->borderWidth = 1.5f;
    track->borderColor = kTrackRim;
    track->raycastTarget = false;
    platform::RectTransform* fillRect = UiNode(engine, "Fill", &track->gameObject());
    // The inset of 2 on every side keeps the track's rim visible and leaves a fill 8 high, which
    // is where the radius of 4 below comes from.
    fillRect->StretchToParent({2, 2, 2, 2});
    auto* fill = fillRect->gameObject().AddComponent<platform::Image>();
    // fillAmount takes effect only on a Filled image; with the horizontal method a counter of 3
    // shows 0.6 of the width.
    fill->type = platform::ImageType::Filled;
    fill->fillMethod = platform::FillMethod::Horizontal;
    fill->fillAmount = 0.0f;
    fill->cornerRadius = (kBarSize.y - 4.0f) * 0.5f;
    fill->gradient = true;
    fill->gradientTop = kDailyGoldFace.top;
    fill->gradientBottom = kDailyGoldFace.bottom;
    fill->raycastTarget = false;
    return fill;
}

/// A pill that only marks a state: it looks like the claim button's neighbours but takes no taps.
GameObject* AddStateMark(Engine& engine, GameObject& row, const std::string& name, const std::string& text,
                         const DailyFace& face) {
    GameObject& mark = AddDailyCard(engine, row, name, Alignment::Left, kActionOffset, kActionSize, face,
                                    kActionSize.y * 0.5f)
                           ->gameObject();
    mark.GetComponent<platform::Image>()->shadow = false;
    auto* label = AddDailyLabel(engine, mark, "Label", text, Alignment::Center, {0, 0},
                                {kActionSize.x - 20, kActionSize.y - 8},
                                {.fontSize = 20, .bold = true, .color = Color::White()});
    label->wrap = false;
    label->bestFit = true;
    label->minFontSize = 12;
    label->maxFontSize = 20;
    // Starts hidden: SetQuest shows the waiting mark and setConpeteQuete or a claim shows the done
    // mark.
    mark.SetActive(false);
    return &mark;
}

RowParts AddTaskRow(Engine& engine, GameObject& panel, int task) {
    // Offsets grow downwards as negative numbers, one step being 68: task 0 sits at -150, task 1
    // at -218 and task 6 at -558.
    const float y = kRowsTop - static_cast<float>(task) * (kRowSize.y + kRowGap);
    GameObject& row = AddDailyCard(engine, panel, "Task" + std::to_string(task), Alignment::Top, {0, y}, kRowSize,
                                   kDailyDimFace, kRowRadius)
                          ->gameObject();
    row.GetComponent<platform::Image>()->shadowSoftness = 6.0f;

    auto* number = UiNodeAt(engine, "Number", &row, Alignment::Left, {kNumberX, 0}, {kNumberSize, kNumberSize})
                       ->gameObject()
                       .AddComponent<platform::Image>();
    number->cornerRadius = kNumberSize * 0.5f;
    number->color = kNumberDisc;
    number->borderWidth = 2.0f;
    number->borderColor = kDailyLitFace.border;
    number->raycastTarget = false;
    // Players see numbers from 1, while the object names and list indexes count from 0: "Task0"
    // shows 1.
    AddText(number->gameObject(), std::to_string(task + 1), {.fontSize = 22, .bold = true, .color = Color::White()});

    auto* item = row.AddComponent<DailyTaskItem>();
    platform::Text* description =
        AddDailyLabel(engine, row, "LBL_TASK_DESCRIPTION", kDescriptions[static_cast<std::size_t>(task)],
                      Alignment::Left, kDescriptionOffset, kDescriptionSize,
                      {.fontSize = 22, .bold = true, .color = kDailyTextColor}, Alignment::Left);
    description->wrap = false;
    description->bestFit = true;
    description->minFontSize = 14;
    description->maxFontSize = 22;
    item->LBL_TASK_DESCRIPTION = description;
    // A placeholder in the form ProgressText produces; the first refresh overwrites it, but a new
    // goal would have to be changed here too.
    item->LBL_TASK_PROGRESS = AddDailyLabel(engine, row, "LBL_TASK_PROGRESS", "PROGRESS: 0/5", Alignment::Left,
                                            kProgressOffset, kProgressSize,
                                            {.fontSize = 18, .bold = true, .color = kDailyDimText});
    item->progressFill = AddProgressBar(engine, row);

    item->OBJ_ZENIE = AddZeniCoin(engine, row, "OBJ_ZENIE", Alignment::Left, {kCoinX, 0}, kCoinSize);
    // The gem takes the same place as the coin, so it is switched off at once to keep the two from
    // drawing over each other.
    GameObject* diamond = AddDiamondGem(engine, row, "OBJ_DIAMOND", Alignment::Left, {kCoinX, 0}, kCoinSize);
    diamond->SetActive(false);
    item->OBJ_DIAMOND = diamond;
    // Uses the constant ClaimTask pays, so the amount shown and the amount paid cannot drift
    // apart.
    platform::Text* reward = AddDailyLabel(engine, row, "LBL_REWARD", std::to_string(DailyTaskPanel::kTaskReward),
                                           Alignment::Left, kRewardOffset, kRewardSize,
                                           {.fontSize = 26, .bold = true, .color = kDailyTitleColor,
                                            .outlineWidth = 2.0f, .outlineColor = kDailyInk},
                                           Alignment::Left);
    reward->wrap = false;
    item->LBL_REWARD = reward;

    const DailyPill claim = AddDailyPill(engine, row, "ClaimButton", "CLAIM", Alignment::Left, kActionOffset,
                                         kActionSize, kDailyGoldFace, Color::Hex(0x3a1600), 22);
    // Hides the whole button object, the same one btn_Complete later refers to, so SetQuest can
    // bring it back at the goal.
    claim.button->gameObject().SetActive(false);
    item->BTN_CLAIM = claim.button;
    item->LBL_CLAIM = claim.label;

    // Braced initialisation runs left to right, so the waiting mark is created before the done
    // mark.
    RowParts parts{item, AddStateMark(engine, row, "WaitMark", "IN PROGRESS", kDailyWaitFace),
                   AddStateMark(engine, row, "DoneMark", "DONE", kDailyDoneFace)};
    AddClaimedTick(engine, *parts.done, "Tick", Alignment::Left, {8, 0}, 28.0f);
    return parts;
}

}  // namespace

GameObject* BuildDailyTaskPanel(Engine& engine) {
    const DialogFrame frame = BuildDialogFrame(engine, "Quests", "DAILY TASKS", kPanelSize);
    GameObject& panel = frame.content->gameObject();
    // The amount is typed into this sentence and does not follow kTaskReward.
    frame.message->text = "Finish a task to earn 100 zeni. Progress is kept until you claim it.";
    frame.message->rectTransform()->AnchorAt(Alignment::Top, {0, kSubtitleY}, kSubtitleSize);
    frame.message->fontSize = 22;
    frame.message->bestFit = false;
    platform::Button* close = AddDailyCloseButton(engine, panel);

    std::array<RowParts, DailyTaskPanel::kTaskCount> rows;
    for (int task = 0; task < DailyTaskPanel::kTaskCount; ++task) {
        rows[static_cast<std::size_t>(task)] = AddTaskRow(engine, panel, task);
    }

    // The lists filled below must be complete before the panel's Start runs, because its refresh
    // walks them.
    auto* dialog = frame.root->AddComponent<DailyTaskPanel>();
    for (std::size_t task = 0; task < rows.size(); ++task) {
        DailyTaskItem& item = *rows[task].item;
        dialog->taskItems[task] = &item;
        dialog->Quests[task] = item.LBL_TASK_PROGRESS;
        dialog->btn_Complete[task] = &item.BTN_CLAIM->gameObject();
        dialog->btn_Wait[task] = rows[task].wait;
        dialog->btn_Done[task] = rows[task].done;
    }
    using Claim = void (DailyTaskPanel::*)();
    // The handlers take no argument, so the task number is fixed by the method chosen. Entry n
    // must be the method that claims task n, or a press would act on another row.
    constexpr std::array<Claim, DailyTaskPanel::kTaskCount> kClaims{
        &DailyTaskPanel::reward_0, &DailyTaskPanel::reward_1, &DailyTaskPanel::reward_2, &DailyTaskPanel::reward_3,
        &DailyTaskPanel::reward_4, &DailyTaskPanel::reward_5, &DailyTaskPanel::reward_6};
    for (std::size_t task = 0; task < rows.size(); ++task) {
        BindClick(*rows[task].item->BTN_CLAIM.Get(), *dialog, kClaims[task]);
    }
    BindClick(*close, *dialog, &DailyTaskPanel::OnClose);
    return frame.root;
}

}  // namespace aura
