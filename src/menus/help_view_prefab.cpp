#include "menus/help_view_prefab.hpp"

#include <array>
#include <cstddef>

#include "core/ui_node.hpp"
#include "menus/help_view.hpp"
#include "menus/menu_screen_look.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/dialog_frame.hpp"

namespace aura {
namespace {

using platform::Alignment;

struct ControlLine {
    const char* action;
    const char* keyboard;
    const char* gamepad;
};

// Follows the shipped bindings (assets/Input/bindings.json); the first line is the table's heading.
constexpr std::array<ControlLine, 11> kLines{{
    {"ACTION", "KEYBOARD", "GAMEPAD"},
    {"Move and fly", "A D W S  /  Arrows", "Left stick  /  D-pad"},
    {"Combo attack", "J", "X"},
    {"Strong dash attack", "Left Shift", "A"},
    {"Counter stance", "U", "Y"},
    {"KI blast", "K", "B"},
    {"Charge KI (hold)", "H", "LT"},
    {"Block (hold)", "O", "RT"},
    {"Teleport", "I", "LB"},
    {"Surge beam", "L", "RB"},
    {"Win a beam clash (mash)", "Space  /  Enter", "A"},
}};
constexpr const char* kTouchNote =
    "On a touch screen: the stick on the left moves, the buttons on the right fight. Tap fast to win a clash.";

constexpr Vec2 kPanelSize{980.0f, 660.0f};
constexpr float kTableTop = 108.0f;
constexpr float kLineHeight = 32.0f;
constexpr float kTableInset = 56.0f;
// Column starts as fractions of the table's width.
constexpr std::array<float, 3> kColumns{0.0f, 0.44f, 0.74f};
constexpr float kTableWidth = kPanelSize.x - 2.0f * kTableInset;
constexpr Color kHeading = Color::Hex(0xffe27a);
constexpr Color kBody = Color::Hex(0xebe8ff);
constexpr Color kStripe = Color::Hex(0xffffff, 0.05f);

void AddCell(Engine& engine, GameObject& line, const char* text, std::size_t column, bool heading) {
    const float left = kColumns[column] * kTableWidth;
    const float right = column + 1 < kColumns.size() ? kColumns[column + 1] * kTableWidth : kTableWidth;
    platform::RectTransform* cell = UiNode(engine, "Cell", &line);
    cell->StretchToParent({left + 12.0f, 0, kTableWidth - right + 8.0f, 0});
    auto* label = AddText(cell->gameObject(), text,
                          {.fontSize = 22, .bold = heading || column > 0, .color = heading ? kHeading : kBody},
                          Alignment::Left);
    label->wrap = false;
    label->bestFit = true;
    label->minFontSize = 14;
    label->maxFontSize = 22;
}

}  // namespace

GameObject* BuildHelpView(Engine& engine) {
    const DialogFrame frame = BuildDialogFrame(engine, "Help", "CONTROLS", kPanelSize);
    GameObject& panel = frame.content->gameObject();
    for (std::size_t i = 0; i < kLines.size(); ++i) {
        platform::RectTransform* line = UiNode(engine, "Line", &panel);
        line->anchorMin = {0, 1};
        line->anchorMax = {1, 1};
        line->pivot = {0.5f, 1.0f};
        line->sizeDelta = {-2.0f * kTableInset, kLineHeight};
        line->SetAnchoredPosition({0, -(kTableTop + kLineHeight * static_cast<float>(i))});
        if (i % 2 == 1) {
            auto* stripe = line->gameObject().AddComponent<platform::Image>();
            stripe->color = kStripe;
            stripe->cornerRadius = 8.0f;
            stripe->raycastTarget = false;
        }
        const ControlLine& content = kLines[i];
        AddCell(engine, line->gameObject(), content.action, 0, i == 0);
        AddCell(engine, line->gameObject(), content.keyboard, 1, i == 0);
        AddCell(engine, line->gameObject(), content.gamepad, 2, i == 0);
    }
    platform::RectTransform* note = UiNode(engine, "TouchNote", &panel);
    note->anchorMin = {0, 1};
    note->anchorMax = {1, 1};
    note->pivot = {0.5f, 1.0f};
    note->sizeDelta = {-2.0f * kTableInset, 2.0f * kLineHeight};
    note->SetAnchoredPosition({0, -(kTableTop + kLineHeight * static_cast<float>(kLines.size()) + 8.0f)});
    auto* noteText = AddText(note->gameObject(), kTouchNote, {.fontSize = 21, .color = Color::Hex(0xc9c2f2)});
    noteText->bestFit = true;
    noteText->minFontSize = 14;
    noteText->maxFontSize = 21;

    const DialogButton gotIt = AddDialogButton(engine, frame, "CloseButton", "GOT IT", DialogButtonStyle::Primary, 0);
    auto* dialog = frame.root->AddComponent<HelpView>();
    BindClick(*gotIt.button, *dialog, &HelpView::OnClose);
    return frame.root;
}

}  // namespace aura
