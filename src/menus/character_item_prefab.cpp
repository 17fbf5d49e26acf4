/*
 * Assembles the fighter tile as a tree of UI objects and hands the references to a CharacterItem
 * on the root. BuildCharacterItem adds the children from back to front, first the portrait, then
 * the lock shade with its padlock, the pills and the ribbon, so pills and ribbon stay bright above
 * the shade. The badges are switched off as they are built, and CharacterItem turns them on and
 * off later. Its looks and references must be filled before the closing SetChoosed call, which
 * paints from them.
 */
#include "menus/character_item_prefab.hpp"

#include <string>

#include "core/ui_node.hpp"
#include "menus/character_item.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace aura {
namespace {

using platform::Alignment;

constexpr float kCornerRadius = 14.0f;
// Top, bottom and border colour, then border width: the highlighted tile differs by a warm
// gradient and a border twice as wide, 4 against 2.
constexpr CharacterItemLook kNormal{Color::Hex(0x3b3578), Color::Hex(0x17143a), Color::Hex(0x6d64c2), 2.0f};
constexpr CharacterItemLook kActive{Color::Hex(0xffd45c), Color::Hex(0xff6a12), Color::Hex(0xfff6c8), 4.0f};
constexpr Color kShadow = Color::Hex(0x000000, 0.5f);

// Leaves the portrait 100 by 100 inside the 110 card, so a rim of the background shows the
// highlight around it.
constexpr float kAvatarInset = 5.0f;
constexpr float kAvatarRadius = 10.0f;

// The lock: a shade over the whole card and a padlock in its top-right corner, clear of the face and
// of the price pill.
constexpr Color kLockShade = Color::Hex(0x05040d, 0.5f);
constexpr Vec2 kPadlockOffset{-7.0f, -6.0f};
constexpr Vec2 kPadlockSize{26.0f, 34.0f};
constexpr Vec2 kShackleSize{18.0f, 22.0f};
constexpr float kShackleWidth = 3.5f;
// The 22 high shackle hangs from the top of the 34 high padlock and this body stands on its foot,
// so they overlap by 22 + 20 - 34 = 8 and the body hides the shackle's lower end.
constexpr Vec2 kLockBodySize{26.0f, 20.0f};
constexpr Color kLockMetalTop = Color::Hex(0xf4f1ff);
constexpr Color kLockMetalBottom = Color::Hex(0xa7a3c4);
constexpr Color kLockEdge = Color::Hex(0x1a1633);

// The price pills sit on the card's foot.
constexpr Vec2 kPillSize{96.0f, 26.0f};
// The pill takes heights 5 to 31 of the 110 high card, while the padlock's lowest point is at 70.
constexpr float kPillFoot = 5.0f;
constexpr Color kPillFill = Color::Hex(0x07061a, 0.86f);
constexpr float kIconSize = 18.0f;
constexpr int kValueFontSize = 17;

struct PillLook {
    const char* name;
    Color border;
    Color iconTop;
    Color iconBottom;
    const char* glyph;  ///< on the icon; none for the general pill, which has no icon
};
constexpr PillLook kCoinPill{"Coin", Color::Hex(0xffd45c), Color::Hex(0xfff0a0), Color::Hex(0xe79a12), "Z"};
constexpr PillLook kRubyPill{"Ruby", Color::Hex(0xff6fa8), Color::Hex(0xff9fc6), Color::Hex(0xd1175e), "\u25C6"};
constexpr PillLook kAdsPill{"Ads", Color::Hex(0x7be0ff), Color::Hex(0x9fe8ff), Color::Hex(0x1c86c8), "\u25B6"};
constexpr PillLook kPricePill{"Price", Color::Hex(0xbcaeff), Color::White(), Color::White(), nullptr};

// The trial ribbon across the top-left corner.
constexpr Vec2 kTrialSize{50.0f, 22.0f};
// Negative x and positive y push the ribbon 6 units out past the card's left and top edges.
constexpr Vec2 kTrialOffset{-6.0f, 6.0f};
constexpr Color kTrialTop = Color::Hex(0x7dff9a);
constexpr Color kTrialBottom = Color::Hex(0x14a34a);

// Raycasts are off for these shapes because they lie over the card and would otherwise take taps
// meant for its button.
platform::Image* AddShape(GameObject& object, Color color, float radius) {
    auto* image = object.AddComponent<platform::Image>();
    image->color = color;
    image->cornerRadius = radius;
    image->raycastTarget = false;
    return image;
}

void AddPadlock(Engine& engine, GameObject& lock) {
    platform::RectTransform* padlock =
        UiNodeAt(engine, "Padlock", &lock, Alignment::TopRight, kPadlockOffset, kPadlockSize);
    GameObject& holder = padlock->gameObject();
    // Half the width as corner radius rounds the shackle's top into a full arch.
    auto* shackle = AddShape(UiNodeAt(engine, "Shackle", &holder, Alignment::Top, {0, 0}, kShackleSize)->gameObject(),
                             Color::White(), kShackleSize.x * 0.5f);
    // Only the ring shows: a clear gradient body keeps the border, which follows the colour's alpha.
    shackle->gradient = true;
    shackle->gradientTop = Color::White().WithAlpha(0.0f);
    shackle->gradientBottom = Color::White().WithAlpha(0.0f);
    shackle->borderWidth = kShackleWidth;
    shackle->borderColor = kLockMetalTop;
    auto* body = AddShape(UiNodeAt(engine, "Body", &holder, Alignment::Bottom, {0, 0}, kLockBodySize)->gameObject(),
                          Color::White(), 6.0f);
    body->gradient = true;
    body->gradientTop = kLockMetalTop;
    body->gradientBottom = kLockMetalBottom;
    body->borderWidth = 2.0f;
    body->borderColor = kLockEdge;
    // A child of the body, so it is centred on the body, one unit up, and not on the whole
    // padlock.
    AddShape(UiNodeAt(engine, "Keyhole", &body->gameObject(), Alignment::Center, {0, 1}, {6, 9})->gameObject(),
             kLockEdge, 3.0f);
}

struct Pill {
    GameObject* object = nullptr;
    platform::Text* value = nullptr;
};

/// A pill named after its look, hidden, with the text its amount goes into.
Pill AddPill(Engine& engine, GameObject& card, const PillLook& look) {
    platform::RectTransform* pill = UiNodeAt(engine, look.name, &card, Alignment::Bottom, {0, kPillFoot}, kPillSize);
    GameObject& object = pill->gameObject();
    auto* fill = AddShape(object, kPillFill, kPillSize.y * 0.5f);
    fill->borderWidth = 1.5f;
    fill->borderColor = look.border;

    // Left inset of the amount. Without an icon, 8 on each side leaves 80 of the 96 width; with
    // one the inset is 18 + 8 = 26, past the icon's end at 4 + 18 = 22, which leaves 62.
    float valueLeft = 8.0f;
    if (look.glyph) {
        platform::RectTransform* icon =
            UiNodeAt(engine, "Icon", &object, Alignment::Left, {4, 0}, {kIconSize, kIconSize});
        auto* disc = AddShape(icon->gameObject(), Color::White(), kIconSize * 0.5f);
        disc->gradient = true;
        disc->gradientTop = look.iconTop;
        disc->gradientBottom = look.iconBottom;
        AddText(icon->gameObject(), look.glyph, {.fontSize = 11, .bold = true, .color = kLockEdge});
        valueLeft = kIconSize + 8.0f;
    }
    platform::RectTransform* valueRect = UiNode(engine, "Value", &object);
    valueRect->StretchToParent({valueLeft, 0, 8, 0});
    auto* value = AddText(valueRect->gameObject(), "",
                          {.fontSize = kValueFontSize,
                           .bold = true,
                           .color = Color::White(),
                           .outlineWidth = 1.5f,
                           .outlineColor = kLockEdge});
    // The amount stays on one line and may shrink from 17 down to 10, so a long price gets smaller
    // type instead of a second line.
    value->wrap = false;
    value->bestFit = true;
    value->minFontSize = 10;
    value->maxFontSize = kValueFontSize;
    // Starts hidden because a new tile has no fighter yet and so no price to show.
    object.SetActive(false);
    return {&object, value};
}

GameObject* AddTrialRibbon(Engine& engine, GameObject& card) {
    platform::RectTransform* ribbon = UiNodeAt(engine, "Trial", &card, Alignment::TopLeft, kTrialOffset, kTrialSize);
    auto* band = AddShape(ribbon->gameObject(), Color::White(), kTrialSize.y * 0.5f);
    band->gradient = true;
    band->gradientTop = kTrialTop;
    band->gradientBottom = kTrialBottom;
    band->borderWidth = 1.5f;
    band->borderColor = Color::Hex(0xeaffef);
    AddText(ribbon->gameObject(), "TRY",
            {.fontSize = 14,
             .bold = true,
             .color = Color::White(),
             .outlineWidth = 1.5f,
             .outlineColor = Color::Hex(0x0b4a22)});
    // Stays off until trial_show is called for a fighter below kTrialLimit.
    ribbon->gameObject().SetActive(false);
    return &ribbon->gameObject();
}

}  // namespace

GameObject* BuildCharacterItem(Engine& engine) {
    platform::RectTransform* rect =
        UiNodeAt(engine, "CharacterItem", nullptr, Alignment::Center, {0, 0}, kCharacterItemSize);
    GameObject& card = rect->gameObject();
    auto* background = card.AddComponent<platform::Image>();
    background->cornerRadius = kCornerRadius;
    background->shadow = true;
    background->shadowColor = kShadow;
    background->shadowOffset = {0.0f, -4.0f};
    background->shadowSoftness = 8.0f;
    auto* button = card.AddComponent<platform::Button>();
    button->targetGraphic = background;

    platform::RectTransform* avatarRect = UiNode(engine, "Avatar", &card);
    avatarRect->StretchToParent({kAvatarInset, kAvatarInset, kAvatarInset, kAvatarInset});
    auto* avatar = AddShape(avatarRect->gameObject(), Color::White(), kAvatarRadius);
    avatar->preserveAspect = true;

    platform::RectTransform* lockRect = UiNode(engine, "Lock", &card);
    lockRect->StretchToParent();
    // The shade shares the card's size and corner radius, otherwise its corners would stick out
    // past the rounded card.
    AddShape(lockRect->gameObject(), kLockShade, kCornerRadius);
    AddPadlock(engine, lockRect->gameObject());
    lockRect->gameObject().SetActive(false);

    auto* item = card.AddComponent<CharacterItem>();
    item->SPR_NORMAL = kNormal;
    item->SPR_ACTIVE = kActive;
    item->BTN_CHOOSE = button;
    item->IMG_BG = background;
    item->IMG_AVATAR = avatar;
    item->Lock_item = &lockRect->gameObject();
    // Created after the lock so that the pills draw above its shade; beneath it the prices would
    // be dimmed.
    const Pill coin = AddPill(engine, card, kCoinPill);
    const Pill ruby = AddPill(engine, card, kRubyPill);
    const Pill ads = AddPill(engine, card, kAdsPill);
    const Pill price = AddPill(engine, card, kPricePill);
    item->Coin = coin.object;
    item->coinValue = coin.value;
    item->Ruby = ruby.object;
    item->rubyValue = ruby.value;
    item->Ads = ads.object;
    item->adsValue = ads.value;
    item->Price = price.object;
    item->priceValue = price.value;
    item->Trial = AddTrialRibbon(engine, card);
    // Needs SPR_NORMAL and IMG_BG from above; without IMG_BG, Paint returns early and the
    // background would stay unpainted.
    item->SetChoosed(false);
    return &card;
}

}  // namespace aura
