/*
 * Builds the dialogs that report what a purchase paid. One shared builder lays out the frame,
 * glow, icon, amount label and OK button and hands the pieces back in a small struct. Each public
 * builder then adds its own dialog component to the frame's root, gives it the amount label and
 * binds the button to that component's OnOK.
 */
#include "economy/shop_received_dialog_prefab.hpp"

#include "economy/buy_diamond_dialog.hpp"
#include "economy/buy_zeni_dialog.hpp"
#include "economy/daily_screen_look.hpp"
#include "economy/shop_screen_look.hpp"
#include "menus/menu_screen_look.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/dialog_frame.hpp"

namespace aura {
namespace {

using platform::Alignment;

constexpr Vec2 kPanelSize{580.0f, 450.0f};
constexpr const char* kTitle = "SUCCESS";
constexpr float kIconSize = 112.0f;
// Measured from the top of the content to the icon's centre, because the builder centres the
// pivot: a 112 pixel icon covers 116 to 228 pixels below the top edge.
constexpr Vec2 kIconOffset{0.0f, -172.0f};
constexpr float kGlowSize = 150.0f;
constexpr Color kGlow = Color::Hex(0xffe27a, 0.18f);
constexpr Vec2 kAmountOffset{0.0f, -240.0f};
constexpr Vec2 kAmountSize{420.0f, 60.0f};

enum class Received { Zeni, Diamond };

struct ReceivedParts {
    DialogFrame frame;
    platform::Text* amount = nullptr;
    DialogButton ok;
};

ReceivedParts BuildReceived(Engine& engine, const char* name, Received kind) {
    ReceivedParts parts;
    parts.frame = BuildDialogFrame(engine, name, kTitle, kPanelSize);
    GameObject& panel = parts.frame.content->gameObject();
    auto* glow = UiNodeAt(engine, "Glow", &panel, Alignment::Top, kIconOffset, {kGlowSize, kGlowSize})
                     ->gameObject()
                     .AddComponent<platform::Image>();
    glow->color = kGlow;
    // Half the side turns the square into a circle: 150 pixels give a radius of 75.
    glow->cornerRadius = kGlowSize * 0.5f;
    glow->shadow = true;
    glow->shadowColor = kGlow;
    glow->shadowOffset = {0, 0};
    glow->shadowSoftness = 26.0f;
    // The glow is decoration, so it must not take taps.
    glow->raycastTarget = false;
    glow->rectTransform()->pivot = {0.5f, 0.5f};
    if (kind == Received::Zeni) {
        AddZeniCoin(engine, panel, "Icon", Alignment::Top, kIconOffset, kIconSize);
    } else {
        AddDiamondGem(engine, panel, "Icon", Alignment::Top, kIconOffset, kIconSize);
    }
    // Both branches above must name their node "Icon", since this lookup relies on it. The centred
    // pivot puts the icon on the same point as the glow, leaving 19 pixels of glow on each side.
    panel.transform().Find("Icon")->gameObject().GetComponent<platform::RectTransform>()->pivot = {0.5f, 0.5f};
    parts.amount = AddShopLabel(engine, panel, "Amount", "x0", Alignment::Top, kAmountOffset, kAmountSize,
                                {.fontSize = 52, .bold = true,
                                 .color = kind == Received::Zeni ? kShopGold : Color::Hex(0x9fe8ff),
                                 .outlineWidth = 3.0f, .outlineColor = kShopInk});
    parts.ok = AddDialogButton(engine, parts.frame, "OkButton", "OK", DialogButtonStyle::Primary, 0.0f);
    return parts;
}

}  // namespace

GameObject* BuildBuyZeniDialog(Engine& engine) {
    const ReceivedParts parts = BuildReceived(engine, "BuyZeniDialog", Received::Zeni);
    auto* dialog = parts.frame.root->AddComponent<BuyZeniDialog>();
    dialog->LBL_ZENI = parts.amount;
    BindClick(*parts.ok.button, *dialog, &BuyZeniDialog::OnOK);
    return parts.frame.root;
}

GameObject* BuildBuyDiamondDialog(Engine& engine) {
    const ReceivedParts parts = BuildReceived(engine, "BuyDiamondDialog", Received::Diamond);
    auto* dialog = parts.frame.root->AddComponent<BuyDiamondDialog>();
    dialog->LBL_DIAMOND = parts.amount;
    BindClick(*parts.ok.button, *dialog, &BuyDiamondDialog::OnOK);
    return parts.frame.root;
}

}  // namespace aura
