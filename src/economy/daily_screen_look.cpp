/*
 * Maps the daily dialogs' colours and booster kinds onto the game's shared card, button and icon
 * builders. A DailyFace supplies the gradient and border, while the shape comes from the shared
 * card styles. The pill is the base for the close button, which adds its own drawn cross, and the
 * builders return the parts a prefab still has to wire or restyle.
 */
#include "economy/daily_screen_look.hpp"

#include <string>

#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/card_frame.hpp"

namespace aura {
namespace {

using platform::Alignment;

constexpr float kCloseSize = 58.0f;
constexpr float kCloseInset = 18.0f;
constexpr DailyFace kCloseFace{kRedButton.top, kRedButton.bottom, kRedButton.border};

// Ki leaves the switch through the break and shares the final return, so a value outside the three
// kinds also gets the Ki mark.
BoosterMark MarkOf(BoosterSlot kind) {
    switch (kind) {
        case BoosterSlot::Power:
            return BoosterMark::Power;
        case BoosterSlot::Hp:
            return BoosterMark::Hp;
        case BoosterSlot::Ki:
            break;
    }
    return BoosterMark::Ki;
}

}  // namespace

platform::Image* AddDailyCard(Engine& engine, GameObject& parent, const std::string& name, Alignment where,
                              Vec2 offset, Vec2 size, const DailyFace& face, float radius) {
    platform::Image* image = AddCard(engine, parent, name, where, offset, size,
                                     Rounded(Shaded(kTileCard, face.top, face.bottom, face.border), radius));
    // Lets taps through to whatever lies behind the card; without this a purely decorative card
    // could swallow them.
    image->raycastTarget = false;
    return image;
}

platform::Text* AddDailyLabel(Engine& engine, GameObject& parent, const std::string& name, const std::string& text,
                              Alignment where, Vec2 offset, Vec2 size, const TextLook& look, Alignment alignment) {
    return AddText(UiNodeAt(engine, name, &parent, where, offset, size)->gameObject(), text, look, alignment);
}

DailyPill AddDailyPill(Engine& engine, GameObject& parent, const std::string& name, const std::string& label,
                       Alignment where, Vec2 offset, Vec2 size, const DailyFace& face, Color text, int fontSize) {
    GameObject& object = UiNodeAt(engine, name, &parent, where, offset, size)->gameObject();
    const ButtonLook look{face.top, face.bottom, face.border, text, Color::Clear()};
    // A corner radius of half the height makes the ends full half circles; a square size, such as
    // the close button's 58 by 58 with radius 29, becomes a circle.
    const ButtonFace pill = AddButtonFace(object, ButtonCard(look, size.y * 0.5f));
    return {pill.button, AddButtonLabel(engine, object, label, look, fontSize, {12, 0, 12, 0}), pill.image};
}

platform::Button* AddDailyCloseButton(Engine& engine, GameObject& panel) {
    // The label is empty, so the font size of 30 shows nothing here. The negative insets move the
    // button left and down from the panel's corner.
    const DailyPill close = AddDailyPill(engine, panel, "CloseButton", "", Alignment::TopRight,
                                         {-kCloseInset, -kCloseInset},
                                         {kCloseSize, kCloseSize}, kCloseFace, Color::White(), 30);
    // The cross is drawn, not typed, so it sits dead centre whatever the font.
    const float arm = kCloseSize * 0.18f;
    // The arm is 58 * 0.18 = 10.44, so the two diagonals mirror each other and cross at the
    // button's centre.
    AddStroke(engine, close.face->gameObject(), "CrossA", {-arm, -arm}, {arm, arm}, 6.0f, Color::White());
    AddStroke(engine, close.face->gameObject(), "CrossB", {-arm, arm}, {arm, -arm}, 6.0f, Color::White());
    return close.button;
}

platform::Image* AddBoosterEmblem(Engine& engine, GameObject& parent, const std::string& name, BoosterSlot kind,
                                  Alignment where, Vec2 offset, float size) {
    return AddBoosterBadge(engine, parent, name, MarkOf(kind), where, offset, size);
}

}  // namespace aura
