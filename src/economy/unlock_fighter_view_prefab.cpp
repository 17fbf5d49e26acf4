/*
 * Builds the new-fighter card as a fixed layout: a framed picture over a round halo, a name plate
 * inside the frame and an OK button at the foot of the screen. Picture and name start empty; the
 * UnlockFighterView added at the end receives pointers to both and fills them in its Setup.
 */
#include "economy/unlock_fighter_view_prefab.hpp"

#include "economy/daily_screen_look.hpp"
#include "economy/shop_screen_look.hpp"
#include "economy/unlock_fighter_view.hpp"
#include "menus/menu_screen_look.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace aura {
namespace {

using platform::Alignment;

constexpr const char* kTitle = "NEW WARRIOR";
constexpr float kFrameTop = kTitleBarHeight + 26.0f;
// Measured from the frame's top, the picture takes 30 to 370 and the name plate 388 to 444, so 470
// leaves 18 between them and 26 below.
constexpr Vec2 kFrameSize{440.0f, 470.0f};
constexpr float kHaloSize = 330.0f;
// Opaque on purpose: a see-through disc shows the seam between its halves.
constexpr Color kHaloTop = Color::Hex(0x7a64e0);
constexpr Color kHaloBottom = Color::Hex(0x2e2272);
constexpr Color kHaloRim = Color::Hex(0xffd45c);
constexpr DailyFace kFrameFace{Color::Hex(0x4a35b0), Color::Hex(0x1a1246), Color::Hex(0xffd45c)};
constexpr float kPictureSide = 340.0f;
constexpr Vec2 kNameSize{400.0f, 56.0f};
constexpr Vec2 kOkSize{280.0f, 78.0f};
constexpr float kOkFoot = 36.0f;

}  // namespace

GameObject* BuildUnlockFighterView(Engine& engine) {
    GameObject* screen = BuildMenuScreen(engine, "UnlockFighterView");
    AddTitleBar(engine, *screen, kTitle);

    GameObject& frame = AddDailyCard(engine, *screen, "Frame", Alignment::Top, {0, -kFrameTop}, kFrameSize, kFrameFace,
                                     28.0f)
                            ->gameObject();
    // The offset is the picture's centre, 30 + 170 = 200 below the frame's top. It works together
    // with the centred pivot set below: with a pivot on the top edge the halo would hang half its
    // height too low.
    auto* halo = UiNodeAt(engine, "Halo", &frame, Alignment::Top, {0, -30.0f - kPictureSide * 0.5f},
                          {kHaloSize, kHaloSize})
                     ->gameObject()
                     .AddComponent<platform::Image>();
    halo->rectTransform()->pivot = {0.5f, 0.5f};
    halo->gradient = true;
    halo->gradientTop = kHaloTop;
    halo->gradientBottom = kHaloBottom;
    // Half the side length, 165, rounds the square into a full circle.
    halo->cornerRadius = kHaloSize * 0.5f;
    halo->borderWidth = 4.0f;
    halo->borderColor = kHaloRim;
    // Decoration takes no pointer hits; the same holds for the picture.
    halo->raycastTarget = false;
    auto* picture = UiNodeAt(engine, "newFighterImage", &frame, Alignment::Top, {0, -30.0f},
                             {kPictureSide, kPictureSide})
                        ->gameObject()
                        .AddComponent<platform::Image>();
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    platform::Text* name = AddShopLabel(engine, frame, "Name", "", Alignment::Bottom, {0, 26}, kNameSize,
                                        {.fontSize = 44, .bold = true, .color = kShopGold, .outlineWidth = 3.0f,
                                         .outlineColor = kShopInk});

    const MenuButton ok = AddMenuButton(engine, *screen, "OkButton", "OK", MenuButtonStyle::Hero, Alignment::Bottom,
                                        {0, kOkFoot}, kOkSize);
    auto* view = screen->AddComponent<UnlockFighterView>();
    view->newFighterImage = picture;
    view->newFighterName = name;
    BindClick(*ok.button, *view, &UnlockFighterView::OnOK);
    return screen;
}

}  // namespace aura
