/*
 * Builds the help dialog as one object tree: the frame, a line of headings, a line for each entry
 * of kLines and the closing button. AddLine gives a line its height and vertical place, AddCell
 * cuts a column out of it, and the cell is then filled with words or with glyphs from
 * AddControlGlyphs. The geometry comes from the constants below, so they have to be changed
 * together. The HelpView component goes on the frame's root, and the button is bound to it last.
 */
#include "menus/help_view_prefab.hpp"

#include <array>
#include <cstddef>

#include "core/ui_node.hpp"
#include "menus/help_view.hpp"
#include "menus/help_view_glyphs.hpp"
#include "menus/menu_screen_look.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/dialog_frame.hpp"

namespace aura {
namespace {

using platform::Alignment;

struct ControlLine {
    const char* action;
    ControlSet controls;
};

// In the order a new player needs them. The glyphs come from the shipped bindings and the touch
// buttons' own faces.
constexpr std::array<ControlLine, 10> kLines{{
    {"Move and fly", kMovement},
    {"Combo attack", {InputManager::kAtk, {}}},
    {"Strong dash attack", {InputManager::kDask, {}}},
    {"Counter stance", {InputManager::kPunch, {}}},
    {"KI blast", {InputManager::kKi, {}}},
    {"Charge KI (hold)", {InputManager::kCharge, {}}},
    {"Block (hold)", {InputManager::kBlock, {}}},
    {"Teleport to the rival", {InputManager::kTeleport, {}}},
    {"Surge beam", {InputManager::kSurgebeam, {}}},
    {"Win a beam clash (mash)", {InputManager::kScreenTab, {}}},
}};
constexpr std::array<const char*, 4> kHeadings{"ACTION", "KEYBOARD", "GAMEPAD", "TOUCH"};
// Device d fills column d + 1, since column 0 holds the action, so this order must match
// kHeadings.
constexpr std::array<ControlDevice, 3> kDevices{ControlDevice::Keyboard, ControlDevice::Gamepad,
                                                ControlDevice::Touch};

constexpr Vec2 kPanelSize{1100.0f, 660.0f};
constexpr float kTableTop = 104.0f;
constexpr float kHeadingHeight = 32.0f;
// Ten lines end at 104 + 32 + 10 * 40 = 536 of the panel's 660, leaving 124 for the button below.
// Each added line takes 40 of that.
constexpr float kLineHeight = 40.0f;
constexpr float kGlyphHeight = 32.0f;
constexpr float kTableInset = 48.0f;
constexpr float kCellPadding = 12.0f;
// Column starts as fractions of the table's width: the keyboard's W A S D / arrows is the widest cell.
constexpr std::array<float, 4> kColumns{0.0f, 0.27f, 0.57f, 0.775f};
// 1100 - 96 = 1004. AddLine takes the same inset off both sides, and AddCell relies on the two
// agreeing.
constexpr float kTableWidth = kPanelSize.x - 2.0f * kTableInset;
constexpr Color kHeading = Color::Hex(0xffe27a);
constexpr Color kBody = Color::Hex(0xebe8ff);
constexpr Color kStripe = Color::Hex(0xffffff, 0.05f);

/// A full-width line of the table, `top` pixels below the panel's top edge.
GameObject& AddLine(Engine& engine, GameObject& panel, float top, float height, bool striped) {
    platform::RectTransform* line = UiNode(engine, "Line", &panel);
    line->anchorMin = {0, 1};
    line->anchorMax = {1, 1};
    line->pivot = {0.5f, 1.0f};
    // The anchors span the panel, so a negative width delta is the inset taken off both sides
    // together.
    line->sizeDelta = {-2.0f * kTableInset, height};
    line->SetAnchoredPosition({0, -top});
    if (striped) {
        auto* stripe = line->gameObject().AddComponent<platform::Image>();
        stripe->color = kStripe;
        stripe->cornerRadius = 8.0f;
        // The stripe is decoration and must not catch pointer input.
        stripe->raycastTarget = false;
    }
    return line->gameObject();
}

GameObject& AddCell(Engine& engine, GameObject& line, std::size_t column) {
    // Column 1 runs from 271.08 to 572.28, so its insets are 283.08 on the left, padding included,
    // and 431.72 on the right. The last column has no next start and ends at the table's width.
    const float left = kColumns[column] * kTableWidth;
    const float right = column + 1 < kColumns.size() ? kColumns[column + 1] * kTableWidth : kTableWidth;
    platform::RectTransform* cell = UiNode(engine, "Cell", &line);
    cell->StretchToParent({left + kCellPadding, 0, kTableWidth - right, 0});
    return cell->gameObject();
}

void AddWords(GameObject& cell, const char* text, bool heading) {
    auto* label = AddText(cell, text, {.fontSize = 22, .bold = heading, .color = heading ? kHeading : kBody},
                          Alignment::Left);
    label->wrap = false;
    label->bestFit = true;
    // Longer wording shrinks from 22 down to 14 on one line, so it does not run into the keyboard
    // column.
    label->minFontSize = 14;
    label->maxFontSize = 22;
}

}  // namespace

GameObject* BuildHelpView(Engine& engine) {
    const DialogFrame frame = BuildDialogFrame(engine, "Help", "CONTROLS", kPanelSize);
    GameObject& panel = frame.content->gameObject();
    // Read once for all the rows. If the bindings come back empty, the keyboard and gamepad
    // columns show dashes while the touch column still fills, as it does not use them.
    const platform::InputBindings bindings = ShippedBindings(engine);

    GameObject& heading = AddLine(engine, panel, kTableTop, kHeadingHeight, false);
    for (std::size_t column = 0; column < kHeadings.size(); ++column) {
        AddWords(AddCell(engine, heading, column), kHeadings[column], true);
    }
    for (std::size_t i = 0; i < kLines.size(); ++i) {
        const float top = kTableTop + kHeadingHeight + kLineHeight * static_cast<float>(i);
        GameObject& line = AddLine(engine, panel, top, kLineHeight, i % 2 == 0);
        AddWords(AddCell(engine, line, 0), kLines[i].action, false);
        for (std::size_t d = 0; d < kDevices.size(); ++d) {
            // Starts at 0 because AddCell has already added the padding.
            AddControlGlyphs(engine, AddCell(engine, line, d + 1), bindings, kLines[i].controls, kDevices[d], 0.0f,
                             kGlyphHeight);
        }
    }

    const DialogButton gotIt = AddDialogButton(engine, frame, "CloseButton", "GOT IT", DialogButtonStyle::Primary, 0);
    // The component has to exist before BindClick, which takes a reference to it.
    auto* dialog = frame.root->AddComponent<HelpView>();
    BindClick(*gotIt.button, *dialog, &HelpView::OnClose);
    return frame.root;
}

}  // namespace aura
