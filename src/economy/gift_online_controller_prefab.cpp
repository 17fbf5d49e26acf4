/*
 * Builds the online gift's menu button and its pop-up out of the shared menu, dialog and
 * daily-screen pieces, then hands their elements to one controller. The two halves are built
 * separately and return plain structs of pointers; BuildGiftOnlineButton copies these into the
 * controller's fields and binds the three clicks. The controller sits on the slot, outside both
 * halves, so either can be hidden while it keeps updating. Texts and visibility set here are
 * starting values that the controller later overwrites.
 */
#include "economy/gift_online_controller_prefab.hpp"

#include <string>

#include "economy/daily_screen_look.hpp"
#include "economy/gift_online_controller.hpp"
#include "economy/gift_online_icon.hpp"
#include "economy/gift_online_manager.hpp"
#include "menus/menu_screen_look.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/dialog_frame.hpp"
#include "ui/icon_shapes.hpp"

namespace aura {
namespace {

using platform::Alignment;

// The button: a warm badge among the menu's cool ones, the gift on it and the read-out hanging under it
// where the menu's round buttons carry their captions.
constexpr float kBadgeSize = 100.0f;
constexpr float kIconSize = 68.0f;
constexpr Color kBadgeTop = Color::Hex(0xff8fd2);
constexpr Color kBadgeBottom = Color::Hex(0xb8237e);
constexpr Color kBadgeRim = Color::Hex(0xffe27a);
constexpr float kCaptionGap = 6.0f;
constexpr Vec2 kCaptionSize{150.0f, 30.0f};
constexpr int kCaptionFontSize = 24;
constexpr Color kCaptionOutline = Color::Hex(0x3a0a2c);

// The pop-up: the gift on a lit card at the left, the reward and its rule in the right column, the
// balance and the claim button along the foot.
constexpr Vec2 kPanelSize{700.0f, 450.0f};
constexpr Vec2 kStageOffset{44.0f, -116.0f};
constexpr Vec2 kStageSize{200.0f, 200.0f};
constexpr float kStageGift = 150.0f;
// The stage starts at 44 and is 200 wide, so it ends at 244 and leaves a 32 unit gap before this
// column.
constexpr float kColumnLeft = 276.0f;
// 700 - 276 - 44 = 380: the right margin equals the stage's left margin of 44. Change
// kStageOffset.x and this 44 together to keep the panel even.
constexpr float kColumnWidth = kPanelSize.x - kColumnLeft - 44.0f;
constexpr float kRewardTop = -118.0f;
constexpr float kCoinSize = 58.0f;
constexpr Vec2 kMessageOffset{kColumnLeft, -188.0f};
constexpr Vec2 kMessageSize{kColumnWidth, 84.0f};
// The message box runs from -188 down 84 units to -272, so the status line begins 8 units under
// it. A taller message box needs this offset lowered as well.
constexpr Vec2 kStatusOffset{kColumnLeft, -280.0f};
constexpr Vec2 kStatusSize{kColumnWidth, 36.0f};
constexpr float kFootOffset = 36.0f;
// Used with both signs: the balance sits 160 left of the panel's centre and the claim button 160
// right of it. At 236 wide, the balance covers -278 to -42, inside the panel's half width of 350.
constexpr float kFootSpread = 160.0f;
constexpr Vec2 kBalanceSize{236.0f, 62.0f};
constexpr float kBalanceCoin = 42.0f;

// Borrowed pointers collected during building; the scene objects belong to the engine, and the
// struct is dropped once the controller is wired.
struct GiftButton {
    GameObject* holder = nullptr;
    platform::Button* button = nullptr;
    GameObject* icon = nullptr;
    GameObject* marker = nullptr;
    platform::Text* time = nullptr;
    platform::Text* ready = nullptr;
};

// Hangs a one-line caption under the badge. The offset is -(6 + 30) = -36 and the pivot is moved
// to the bottom edge, so the box spans 36 to 6 units below the badge. Both captions are built in
// this same place and would overlap if shown together; the controller's Refresh enables one and
// disables the other.
platform::Text* AddCaption(Engine& engine, GameObject& button, const std::string& name, const std::string& text,
                           Color color) {
    platform::RectTransform* rect =
        UiNodeAt(engine, name, &button, Alignment::Bottom, {0, -(kCaptionGap + kCaptionSize.y)}, kCaptionSize);
    rect->pivot = {0.5f, 0.0f};
    auto* caption = AddText(rect->gameObject(), text,
                            {.fontSize = kCaptionFontSize, .bold = true, .color = color, .outlineWidth = 2.5f,
                             .outlineColor = kCaptionOutline});
    caption->wrap = false;
    return caption;
}

GiftButton AddGiftButton(Engine& engine, GameObject& slot) {
    GiftButton parts;
    // Everything visible hangs under this holder and not directly under the slot. The controller
    // hides the holder when there is no manager; hiding the slot instead would stop the
    // controller's own Update, and the button could not come back.
    platform::RectTransform* holder = UiNode(engine, "GiftOnlineButton", &slot);
    holder->StretchToParent();
    parts.holder = &holder->gameObject();

    const MenuButton badge = AddMenuButton(engine, *parts.holder, "GiftButton", "", MenuButtonStyle::Round,
                                           Alignment::Top, {0, 0}, {kBadgeSize, kBadgeSize});
    badge.face->gradientTop = kBadgeTop;
    badge.face->gradientBottom = kBadgeBottom;
    badge.face->borderColor = kBadgeRim;
    badge.face->borderWidth = 3.0f;
    // The round style's own caption is not used: the read-out and the ready word take its place.
    badge.label->gameObject().SetActive(false);
    parts.button = badge.button;
    GameObject& face = badge.button->gameObject();

    // The icon gets a node of its own because GiftOnlineIcon overwrites that node's rotation and
    // scale every frame. The box is its child and moves with it, while the badge, marker and
    // captions stay still.
    platform::RectTransform* icon =
        UiNodeAt(engine, "imggift", &face, Alignment::Center, {0, 2}, {kIconSize, kIconSize});
    AddGiftBox(engine, icon->gameObject(), "Box", Alignment::Center, {0, 0}, kIconSize);
    parts.icon = &icon->gameObject();
    parts.marker = AddNoteMarker(engine, face, "warningGift");
    parts.time = AddCaption(engine, face, "txtTime", "15:00", Color::White());
    parts.ready = AddCaption(engine, face, "txtReady", "CLAIM!", kDailyTitleColor);
    return parts;
}

struct GiftPopUp {
    GameObject* root = nullptr;
    platform::Button* claim = nullptr;
    platform::Button* close = nullptr;
    platform::Text* status = nullptr;
    platform::Text* coins = nullptr;
};

// Fills the right column from top to bottom: coin and amount, message, status. The amount starts
// at 276 + 58 + 14 = 348, just right of the coin.
void AddRewardColumn(Engine& engine, const DialogFrame& frame, GiftPopUp& popUp) {
    GameObject& panel = frame.content->gameObject();
    AddZeniCoin(engine, panel, "Coin", Alignment::TopLeft, {kColumnLeft, kRewardTop}, kCoinSize);
    platform::Text* amount =
        AddDailyLabel(engine, panel, "Amount", "+" + std::to_string(GiftOnlineManager::kGiftZeni), Alignment::TopLeft,
                      {kColumnLeft + kCoinSize + 14.0f, kRewardTop + 2.0f}, {200, 62},
                      {.fontSize = 50, .bold = true, .color = kDailyTitleColor, .outlineWidth = 3.0f,
                       .outlineColor = kDailyInk},
                      Alignment::Left);
    amount->wrap = false;

    // The frame's own message text is moved into the column, so no second text is made. The payout
    // comes from kGiftZeni, but "15 minutes" is written out: it matches kPeriodSeconds (900 / 60)
    // and must be edited along with it.
    platform::Text* message = frame.message;
    message->text = "Keep playing! Every 15 minutes of play brings you a new gift of " +
                    std::to_string(GiftOnlineManager::kGiftZeni) + " zeni.";
    message->rectTransform()->AnchorAt(Alignment::TopLeft, kMessageOffset, kMessageSize);
    message->alignment = Alignment::Left;
    message->maxFontSize = 24;
    message->fontSize = 24;

    // Starts empty; the controller's Refresh writes the line, whether a gift waits or not.
    popUp.status = AddDailyLabel(engine, panel, "txtStatus", "", Alignment::TopLeft, kStatusOffset, kStatusSize,
                                 {.fontSize = 26, .bold = true, .color = kDailyTextColor, .outlineWidth = 2.0f,
                                  .outlineColor = kDailyInk},
                                 Alignment::Left);
    popUp.status->wrap = false;
}

void AddBalance(Engine& engine, GameObject& panel, GiftPopUp& popUp) {
    platform::Image* chip = AddDailyCard(engine, panel, "Balance", Alignment::Bottom, {-kFootSpread, kFootOffset},
                                         kBalanceSize, kDailyDimFace, kBalanceSize.y * 0.5f);
    GameObject& card = chip->gameObject();
    AddZeniCoin(engine, card, "Coin", Alignment::Left, {12, 0}, kBalanceCoin);
    popUp.coins = AddDailyLabel(engine, card, "txtcoin", "0", Alignment::Right, {-22, 0}, {160, 44},
                                {.fontSize = 28, .bold = true, .color = Color::White()}, Alignment::Right);
    // The balance has no fixed length, so it stays on one line and shrinks from size 28 down to 16
    // to fit its 160 unit box.
    popUp.coins->wrap = false;
    popUp.coins->bestFit = true;
    popUp.coins->minFontSize = 16;
    popUp.coins->maxFontSize = 28;
}

// Builds the pop-up visible; the caller hides it after wiring.
GiftPopUp AddPopUp(Engine& engine, GameObject& screen) {
    GiftPopUp popUp;
    const DialogFrame frame = BuildDialogFrame(engine, "GiftOnline", "ONLINE GIFT", kPanelSize);
    // Over the menu, inside it: the pop-up comes and goes with the menu screen, not on the dialog stack.
    frame.root->transform().SetParent(&screen.transform(), false);
    popUp.root = frame.root;
    GameObject& panel = frame.content->gameObject();

    platform::Image* stage = AddDailyCard(engine, panel, "GiftStage", Alignment::TopLeft, kStageOffset, kStageSize,
                                          kDailyLitFace, 24.0f);
    AddGiftBox(engine, stage->gameObject(), "Gift", Alignment::Center, {0, 6}, kStageGift);
    AddRewardColumn(engine, frame, popUp);
    AddBalance(engine, panel, popUp);

    const DialogButton claim =
        AddDialogButton(engine, frame, "claimGiftOnline", "CLAIM", DialogButtonStyle::Primary, kFootSpread);
    popUp.claim = claim.button;
    popUp.close = AddDailyCloseButton(engine, panel);
    return popUp;
}

}  // namespace

void BuildGiftOnlineButton(Engine& engine, GameObject& screen, GameObject& slot) {
    const GiftButton button = AddGiftButton(engine, slot);
    const GiftPopUp popUp = AddPopUp(engine, screen);

    auto* controller = slot.AddComponent<GiftOnlineController>();
    controller->GiftOnline = popUp.root;
    controller->txtTime = button.time;
    controller->txtReady = button.ready;
    controller->claimGiftOnline = popUp.claim;
    controller->warningGift = button.marker;
    controller->imggift = button.icon->AddComponent<GiftOnlineIcon>();
    controller->txtcoin = popUp.coins;
    controller->txtStatus = popUp.status;
    // This is the holder, not the slot that carries the controller.
    controller->giftButton = button.holder;
    BindClick(*button.button, *controller, &GiftOnlineController::OpenPopUpGiftOnline);
    BindClick(*popUp.claim, *controller, &GiftOnlineController::Claim);
    BindClick(*popUp.close, *controller, &GiftOnlineController::ClosePopUpGiftOnline);
    // Hidden by hand, since an OnEnable run during AddComponent would find GiftOnline still unset
    // and hide nothing.
    popUp.root->SetActive(false);
}

}  // namespace aura
