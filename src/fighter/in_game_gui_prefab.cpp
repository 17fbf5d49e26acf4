/*
 * Builds the fight HUD as a tree of UI elements and hands the parts that change during a fight to
 * InGameGUI and the two Hub components. CreateInGameGUI makes the root and its controller first,
 * then calls one builder per part; each builder places its elements by offsets from an anchor of
 * the parent and returns or stores the references. Among siblings, a later element is drawn over
 * an earlier one, so the order of the build calls is part of the layout. Parts that show only at
 * certain moments are left inactive by their builder, and InGameGUI's sequences or the fighters
 * switch them on.
 */
#include "fighter/in_game_gui_prefab.hpp"

#include <string>

#include "core/ui_node.hpp"
#include "fighter/hub.hpp"
#include "fighter/in_game_gui.hpp"
#include "fighter/input_manager.hpp"
#include "fighter/touch_controls_prefab.hpp"
#include "fighter/ui_flash_fx.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_mask.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_tweens.hpp"
#include "platform/ui/virtual_button.hpp"
#include "ui/icon_shapes.hpp"

namespace aura {
namespace {

using platform::Alignment;
using platform::Image;
using platform::RectTransform;
using platform::Text;
using platform::UiMargins;

// --- layout on the reference canvas (pixels, y up)
constexpr float kEdgeInset = 28.0f;  // from the canvas' sides: clear of a phone's rounded corners
constexpr float kTopInset = 18.0f;

// A panel, measured from its outer top corner: the player's from the top-left, the computer's mirrored.
constexpr Vec2 kHubSize{500.0f, 122.0f};
// At 4 px below the panel's top the ring spans 4 to 114 of the panel's 122 px height; the last 8
// px are taken by the tag that hangs below it.
constexpr float kRingDiameter = 110.0f;
constexpr float kRingWidth = 6.0f;
constexpr Vec2 kTagSize{58.0f, 22.0f};
constexpr Vec2 kBackplatePos{62.0f, 10.0f};
constexpr Vec2 kBackplateSize{436.0f, 100.0f};
constexpr Vec2 kNamePos{128.0f, 14.0f};
constexpr Vec2 kNameSize{300.0f, 30.0f};
// The bar starts at x 120, just past the 110 px portrait ring, and ends at 120 + 366 = 486, inside
// the backplate's end at 62 + 436 = 498. Widening one means checking the other.
constexpr Vec2 kHpBarPos{120.0f, 48.0f};
constexpr Vec2 kHpBarSize{366.0f, 30.0f};
constexpr float kHpInset = 3.0f;
constexpr Vec2 kKiBarPos{120.0f, 86.0f};
constexpr Vec2 kKiBarSize{290.0f, 16.0f};
constexpr float kKiInset = 2.5f;
// Starts 8 px after the KI bar, which ends at 120 + 290 = 410. Both are centred 94 px below the
// panel's top: 86 + 16 / 2 for the bar, 82 + 24 / 2 for the text.
constexpr Vec2 kKiTextPos{418.0f, 82.0f};
constexpr Vec2 kKiTextSize{78.0f, 24.0f};

constexpr Vec2 kTimerSize{168.0f, 70.0f};
constexpr Vec2 kWarningSize{184.0f, 84.0f};
constexpr float kPauseDiameter = 54.0f;
constexpr float kPauseGap = 12.0f;
constexpr Vec2 kPauseBarSize{7.0f, 22.0f};
constexpr float kPauseBarSpread = 7.0f;

constexpr Vec2 kGoalsOffset{0.0f, 70.0f};
constexpr Vec2 kGoalsSize{560.0f, 236.0f};
constexpr float kGoalsTitleTop = 18.0f;
constexpr float kGoalRowTop = 78.0f;
// A step of 48 leaves 4 px between stars 44 px high. The three rows start at 78, 126 and 174, so
// the last ends at 218 of the panel's 236 px; a fourth row needs a taller panel.
constexpr float kGoalRowStep = 48.0f;
constexpr Vec2 kGoalStarSize{44.0f, 44.0f};
constexpr float kGoalStarLeft = 42.0f;
constexpr float kGoalTextLeft = 100.0f;

constexpr float kBannerHeight = 250.0f;
// Taken from the banner's height at both ends: 250 - 2 * 36 leaves a solid core of 178 px.
constexpr float kBannerFade = 36.0f;
constexpr float kBannerRise = 40.0f;
constexpr float kBannerEdge = 3.0f;
// Taller than the 250 px banner, so that the tilted band's ends stay outside the clipped area.
constexpr Vec2 kBannerShineSize{110.0f, 320.0f};
constexpr float kBannerShineTravel = 720.0f;

// The clash prompt sits low in the middle, under the fighters' feet: the beams meet at chest height
// between them and must stay in sight, and the stick and the action buttons keep the corners.
constexpr Vec2 kTapBadgeOffset{0.0f, 14.0f};
constexpr Vec2 kTapBadgeSize{300.0f, 72.0f};
constexpr Vec2 kTapHintOffset{0.0f, 92.0f};
constexpr Vec2 kTapHintSize{440.0f, 32.0f};

// A shine across a bar: a slim band tilted like a glint, starting past the bar's left end.
constexpr Vec2 kBarShineSize{26.0f, 72.0f};
constexpr float kShineTilt = -22.0f;
constexpr float kShineDuration = 0.9f;
constexpr float kShineInterval = 4.5f;

// --- motion
constexpr float kPulseSeconds = 0.45f;
constexpr float kWarningLowAlpha = 0.5f;
constexpr float kTapPulseScale = 1.1f;

// --- colours
constexpr Color kInk = Color::Hex(0x0d0a18);
constexpr Color kPlateColor = Color::Hex(0x0b0d1c, 0.62f);
constexpr Color kBarTrack = Color::Hex(0x160d1e);
constexpr Color kBarRim = Color::Hex(0xf2eaff, 0.9f);
constexpr Color kHpTop = Color::Hex(0xe6ff7c);
constexpr Color kHpBottom = Color::Hex(0x22a846);
constexpr Color kDamageTop = Color::Hex(0xff9a66);
constexpr Color kDamageBottom = Color::Hex(0xc0182a);
constexpr Color kGloss = Color::White().WithAlpha(0.16f);
constexpr Color kKiTrack = Color::Hex(0x0a1426);
constexpr Color kKiRim = Color::Hex(0x8fe6ff, 0.8f);
constexpr Color kKiTop = Color::Hex(0xbaf7ff);
constexpr Color kKiBottom = Color::Hex(0x1f78ff);
constexpr Color kKiText = Color::Hex(0xaef4ff);
constexpr Color kGold = Color::Hex(0xffcc4d);
constexpr Color kGoldDeep = Color::Hex(0xb06a08);
constexpr Color kBadgeTop = Color::Hex(0x2c3262);
constexpr Color kBadgeBottom = Color::Hex(0x0c0e24);
constexpr Color kWarningRed = Color::Hex(0xff3b30);
constexpr Color kStarEmpty = Color::Hex(0x3a3e62);
constexpr Color kStarEarned = Color::Hex(0xffd23f);
constexpr Color kStarEarnedRim = Color::Hex(0x7a4300);
constexpr Color kGoalText = Color::Hex(0xe8e6ff);
constexpr Color kTapTop = Color::Hex(0xffb347);
constexpr Color kTapBottom = Color::Hex(0xe2480f);

/// What tells the two panels apart.
struct HubLook {
    const char* name;
    const char* tag;
    bool mirrored;
    Color ringTop;
    Color ringBottom;
};
// The name becomes the panel's object name, while the tag is the text on the pill under the
// portrait. The two ring colours also tint that pill and, faintly, the backplate's rim.
constexpr HubLook kPlayerLook{"P1", "1P", false, Color::Hex(0x8fd3ff), Color::Hex(0x1f5fd6)};
constexpr HubLook kComputerLook{"P2", "CPU", true, Color::Hex(0xff9a8a), Color::Hex(0xc4202e)};

struct BannerLook {
    const char* name;
    const char* text;
    int fontSize;
    Color color;
    Color outline;
    Color band;
    /// Scaled in from nothing by its sequence; the others simply appear.
    bool popsIn;
};
constexpr BannerLook kReadyLook{"readyImg", "READY?", 118, Color::White(), Color::Hex(0x1b2a6b),
                                Color::Hex(0x0a1030, 0.6f), true};
constexpr BannerLook kFightLook{"fightImg", "FIGHT!", 140, Color::Hex(0xffd43a), Color::Hex(0x8a1a00),
                                Color::Hex(0x2a0a04, 0.6f), true};
constexpr BannerLook kKnockOutLook{"koImg", "K.O.", 170, Color::Hex(0xff4433), Color::Hex(0xfff2d0),
                                   Color::Hex(0x200404, 0.66f), true};
// The win and lose banners must not pop in: KnockOutFX only activates them and never scales them,
// so one that started at zero scale would stay invisible.
constexpr BannerLook kWinLook{"winImg", "YOU WIN!", 128, Color::Hex(0xffd84a), Color::Hex(0x5a2a00),
                              Color::Hex(0x1c1204, 0.62f), false};
constexpr BannerLook kLoseLook{"loseImg", "YOU LOSE", 128, Color::Hex(0xa8bcff), Color::Hex(0x0e1540),
                               Color::Hex(0x060a1c, 0.66f), false};

struct GoalRow {
    const char* star;
    const char* text;
};
// The rows must keep the order and the number of the `stars` array in BuildGoals, which pairs them
// by index. The star names become object names only; the link to InGameGUI goes through that
// array.
constexpr GoalRow kGoalRows[] = {
    {"StarBooster", "Win without a booster"},
    {"Star80hp", "Win with 70% HP or more"},
    {"Star3Minute", "Win with 2:00 left on the clock"},
};

/// A plain picture that lets taps through: the HUD must never swallow a tap meant for the controls
/// beneath it.
Image* AddPicture(GameObject& object, Color color) {
    auto* image = object.AddComponent<Image>();
    image->color = color;
    image->raycastTarget = false;
    return image;
}

// The y axis points up, so the default offset of -4 drops the shadow below the element. A zero
// offset with a coloured shadow gives an even glow instead, as the low-time warning uses it.
void AddShadow(Image& image, Color color = {0.0f, 0.0f, 0.0f, 0.5f}, Vec2 offset = {0.0f, -4.0f},
               float softness = 8.0f) {
    image.shadow = true;
    image.shadowColor = color;
    image.shadowOffset = offset;
    image.shadowSoftness = softness;
}

RectTransform* Stretched(Engine& engine, const std::string& name, GameObject& parent, UiMargins margins = {}) {
    RectTransform* rect = UiNode(engine, name, &parent);
    rect->StretchToParent(margins);
    return rect;
}

UiMargins Inset(float amount) { return {amount, amount, amount, amount}; }

/// A new element placed at `where` of `parent` (see UiNodeAt).
GameObject& Place(Engine& engine, const std::string& name, GameObject& parent, Alignment where, Vec2 offset,
                  Vec2 size) {
    return UiNodeAt(engine, name, &parent, where, offset, size)->gameObject();
}

/// A glint sweeping now and then across `over`, clipped to it.
void AddShine(Engine& engine, GameObject& over, Vec2 bandSize, float travel) {
    // The clip sits on a child of its own, stretched over the target, so that it cuts only the
    // glint and not the target's other children, such as a bar's text.
    GameObject& mask = Stretched(engine, "Shine", over)->gameObject();
    mask.AddComponent<platform::RectMask>();
    RectTransform* band = UiNodeAt(engine, std::string(UIFlashFX::kFlashChildName), &mask, Alignment::Center,
                                   {-travel, 0.0f}, bandSize);
    band->transform().localRotation = kShineTilt;
    // Fully transparent at first, so the band cannot be seen until its alpha is raised.
    AddPicture(band->gameObject(), Color::White().WithAlpha(0.0f));
    auto* shine = mask.AddComponent<UIFlashFX>();
    shine->Duration = kShineDuration;
    shine->Interval = kShineInterval;
}

/// A filled bar inside `track`, growing from the panel's outer side.
Image* AddFill(Engine& engine, const std::string& name, GameObject& track, float inset, Color top, Color bottom,
               bool mirrored, float fill) {
    Image* bar = AddShadedFace(Stretched(engine, name, track, Inset(inset))->gameObject(), top, bottom, 4.0f);
    // A filled image is cut off by its fill amount, from 0 to 1, instead of being resized, so the
    // gradient and the element's rectangle stay as they are when the value changes. The origin is
    // the panel's outer side: a falling value pulls the bar's end back to the left for the player
    // and to the right for the computer.
    bar->type = platform::ImageType::Filled;
    bar->fillMethod = platform::FillMethod::Horizontal;
    bar->fillOrigin = mirrored ? platform::FillOrigin::Right : platform::FillOrigin::Left;
    bar->fillAmount = fill;
    return bar;
}

/// Places elements of one panel by their distance from its outer top corner, mirrored for the right.
class PanelPlacer {
public:
    PanelPlacer(Engine& engine, GameObject& panel, bool mirrored)
        : engine_(engine), panel_(panel), mirrored_(mirrored) {}

    // Callers give positive distances inward and downward, and the signs are settled here. The HP
    // bar at {120, 48} gets the offset {120, -48} from the top-left corner for the player and
    // {-120, -48} from the top-right corner for the computer. The size is not mirrored.
    RectTransform* At(const std::string& name, Vec2 fromCorner, Vec2 size) const {
        const Alignment corner = mirrored_ ? Alignment::TopRight : Alignment::TopLeft;
        const float side = mirrored_ ? -1.0f : 1.0f;
        return UiNodeAt(engine_, name, &panel_, corner, {side * fromCorner.x, -fromCorner.y}, size);
    }
    /// Text hugging the panel's outer side, or its inner side.
    Alignment Outer() const { return mirrored_ ? Alignment::Right : Alignment::Left; }
    // The opposite of Outer. The HP figures use it, so they stand at the end of the bar away from
    // the portrait, while the name and the KI figure hug the portrait's side.
    Alignment Inner() const { return mirrored_ ? Alignment::Left : Alignment::Right; }

private:
    Engine& engine_;
    GameObject& panel_;
    bool mirrored_;
};

// Builds one panel for either side from the same numbers; only `look` differs. The elements are
// made from back to front: plate, name, HP bar, KI bar and then the portrait. The texts start
// empty and the bars at full HP and no KI, and the Hub added at the end holds the references
// through which they are changed.
Hub* BuildHub(Engine& engine, GameObject& hud, const HubLook& look) {
    const Alignment corner = look.mirrored ? Alignment::TopRight : Alignment::TopLeft;
    const float side = look.mirrored ? -1.0f : 1.0f;
    GameObject& panel = Place(engine, look.name, hud, corner, {side * kEdgeInset, -kTopInset}, kHubSize);
    const PanelPlacer place(engine, panel, look.mirrored);

    Image* plate = AddPicture(place.At("Backplate", kBackplatePos, kBackplateSize)->gameObject(), kPlateColor);
    plate->cornerRadius = 16.0f;
    SetRim(*plate, 1.5f, look.ringTop.WithAlpha(0.35f));

    Text* name = AddText(place.At("Name_Chrt", kNamePos, kNameSize)->gameObject(), "",
                         {.fontSize = 24, .bold = true, .outlineWidth = 2.0f, .outlineColor = kInk, .shadow = true},
                         place.Outer());
    name->wrap = false;

    GameObject& hpTrack = place.At("HpBar", kHpBarPos, kHpBarSize)->gameObject();
    Image* hpFrame = AddPicture(hpTrack, kBarTrack);
    hpFrame->cornerRadius = 7.0f;
    SetRim(*hpFrame, 2.0f, kBarRim);
    AddShadow(*hpFrame);
    // Made before the HP fill and with the same inset, so it lies exactly beneath it. The damage
    // colours show only where the HP fill is shorter than this one.
    Image* trailing = AddFill(engine, "IMG_DELAYHP", hpTrack, kHpInset, kDamageTop, kDamageBottom, look.mirrored, 1.0f);
    Image* hp = AddFill(engine, "IMG_HP", hpTrack, kHpInset, kHpTop, kHpBottom, look.mirrored, 1.0f);
    const float glossTop = kHpInset;
    // As the bottom margin this is 15 px, and with 3 px on top the gloss covers a strip 12 px high
    // in the upper half of the 30 px bar. It lies over both fills, so it stays in place whatever
    // the HP.
    const float glossBottom = kHpBarSize.y * 0.5f;
    const UiMargins glossArea{kHpInset, glossTop, kHpInset, glossBottom};
    Image* gloss = AddPicture(Stretched(engine, "Gloss", hpTrack, glossArea)->gameObject(), kGloss);
    gloss->cornerRadius = 4.0f;
    // The travel is 183 + 26 = 209 px from the bar's centre. There the band's near edge, before
    // tilting, is at 209 - 13 = 196, which is 13 px past the bar's end at 183; that margin takes
    // up the extra reach of the tilt. The text is added afterwards, so the glint passes beneath
    // the figures.
    AddShine(engine, hpTrack, kBarShineSize, kHpBarSize.x * 0.5f + kBarShineSize.x);
    Text* hpText = AddText(Stretched(engine, "HpTxt", hpTrack, {12.0f, 0.0f, 12.0f, 0.0f})->gameObject(), "",
                           {.fontSize = 17, .bold = true, .outlineWidth = 2.0f, .outlineColor = kInk}, place.Inner());
    hpText->wrap = false;

    GameObject& kiTrack = place.At("KiBar", kKiBarPos, kKiBarSize)->gameObject();
    Image* kiFrame = AddPicture(kiTrack, kKiTrack);
    kiFrame->cornerRadius = kKiBarSize.y * 0.5f;
    SetRim(*kiFrame, 1.5f, kKiRim);
    Image* ki = AddFill(engine, "IMG_KI", kiTrack, kKiInset, kKiTop, kKiBottom, look.mirrored, 0.0f);
    // Replaces the radius AddFill gave with half of the fill's own height, (16 - 5) / 2 = 5.5 px,
    // so that its ends are as round as those of the frame around it.
    ki->cornerRadius = (kKiBarSize.y - 2.0f * kKiInset) * 0.5f;
    Text* kiText = AddText(place.At("KiTxt", kKiTextPos, kKiTextSize)->gameObject(), "",
                           {.fontSize = 16, .bold = true, .color = kKiText, .outlineWidth = 2.0f, .outlineColor = kInk},
                           place.Outer());
    kiText->wrap = false;

    // The portrait last, so its ring sits over the end of the plate.
    GameObject& ring = place.At("AvatarRing", {0.0f, 4.0f}, {kRingDiameter, kRingDiameter})->gameObject();
    Image* rim = AddShadedFace(ring, look.ringTop, look.ringBottom, kRingDiameter * 0.5f);
    AddShadow(*rim, {0.0f, 0.0f, 0.0f, 0.55f}, {0.0f, -5.0f}, 10.0f);
    GameObject& avatar = Stretched(engine, "IMG_AVATAR", ring, Inset(kRingWidth))->gameObject();
    Image* portrait = AddPicture(avatar, Color::White());
    // The avatar is inset by the ring's width, so it is 98 px across and a radius of 55 - 6 = 49
    // px makes it a full circle. Change the inset and the radius together.
    portrait->cornerRadius = kRingDiameter * 0.5f - kRingWidth;
    portrait->gradient = true;
    portrait->gradientTop = Color::Hex(0x4a4f68);
    portrait->gradientBottom = Color::Hex(0x1c1f30);
    portrait->borderWidth = 2.0f;
    portrait->borderColor = kInk.WithAlpha(0.6f);
    const TextLook letter{.fontSize = 54, .bold = true, .outlineWidth = 3.0f, .outlineColor = kInk, .shadow = true};
    Text* monogram = AddText(Stretched(engine, "Monogram", avatar)->gameObject(), "", letter);
    monogram->wrap = false;
    // A child of the ring and made after the avatar, so it lies over the portrait's lower edge.
    GameObject& tag = Place(engine, "Tag", ring, Alignment::Bottom, {0.0f, -8.0f}, kTagSize);
    Image* pill = AddShadedFace(tag, look.ringTop, look.ringBottom, kTagSize.y * 0.5f);
    SetRim(*pill, 1.5f, Color::White().WithAlpha(0.85f));
    AddText(Stretched(engine, "Label", tag)->gameObject(), look.tag,
            {.fontSize = 14, .bold = true, .outlineWidth = 1.5f, .outlineColor = kInk});

    auto* hub = panel.AddComponent<Hub>();
    hub->IMG_AVATAR = portrait;
    hub->avatarMonogram = monogram;
    hub->IMG_HP = hp;
    hub->IMG_DELAYHP = trailing;
    hub->IMG_KI = ki;
    hub->Name_Chrt = name;
    hub->HpTxt = hpText;
    hub->KiTxt = kiText;
    return hub;
}

Image* AddTimerBadge(GameObject& object) {
    Image* badge = AddShadedFace(object, kBadgeTop, kBadgeBottom, 16.0f);
    SetRim(*badge, 3.0f, kGold);
    AddShadow(*badge);
    return badge;
}

/// The round timer between the panels: a frame that always shows (with "∞" when no clock runs), the
/// clock over it and the warning glow over both.
void BuildTimer(Engine& engine, GameObject& hud, InGameGUI& gui) {
    GameObject& frame = Place(engine, "TimerFrame", hud, Alignment::Top, {0.0f, -kTopInset}, kTimerSize);
    AddTimerBadge(frame);
    AddText(Stretched(engine, "Infinity", frame)->gameObject(), "∞",
            {.fontSize = 48, .bold = true, .color = kGold, .outlineWidth = 2.0f, .outlineColor = kInk});

    GameObject& clock = Place(engine, "TimeOut", hud, Alignment::Top, {0.0f, -kTopInset}, kTimerSize);
    AddTimerBadge(clock);
    // The digits go on the badge's own object because ExcuteReadyFX activates the object TimeOut
    // belongs to; on a child, the inactive badge would keep them hidden. The clock has the same
    // place and size as the frame, so once shown it covers the infinity sign. The starting text
    // has the form RoundClock writes.
    Text* digits = AddText(clock, "04 : 59",
                           {.fontSize = 34, .bold = true, .outlineWidth = 2.0f, .outlineColor = kInk, .shadow = true});
    digits->wrap = false;
    clock.SetActive(false);
    gui.TimeOut = digits;

    // Centres the larger warning on the timer: 18 - (84 - 70) / 2 = 11 px from the top, so it
    // reaches 7 px beyond the timer above and below.
    const float warningTop = kTopInset - (kWarningSize.y - kTimerSize.y) * 0.5f;
    GameObject& warning = Place(engine, "Warning", hud, Alignment::Top, {0.0f, -warningTop}, kWarningSize);
    Image* glow = AddPicture(warning, kWarningRed.WithAlpha(0.3f));
    glow->cornerRadius = 20.0f;
    SetRim(*glow, 4.0f, kWarningRed);
    AddShadow(*glow, kWarningRed.WithAlpha(0.8f), {0.0f, 0.0f}, 16.0f);
    auto* pulse = warning.AddComponent<platform::CanvasGroup>();
    // Fades the whole group to half opacity and back without end. The tween is set up once here,
    // and TimeIngame and ActEndFight only switch the object on and off.
    platform::TweenFade(engine.Tweens(), *pulse, kWarningLowAlpha, kPulseSeconds)
        .SetLoops(-1, platform::LoopType::Yoyo)
        .SetEase(platform::Ease::InOutSine);
    warning.SetActive(false);
    gui.Warning = &warning;
}

void BuildPauseButton(Engine& engine, GameObject& hud, InGameGUI& gui) {
    // Just below the timer: 18 + 70 + 12 = 100 px from the top.
    const float top = kTopInset + kTimerSize.y + kPauseGap;
    GameObject& pause = Place(engine, "menuBtn", hud, Alignment::Top, {0.0f, -top}, {kPauseDiameter, kPauseDiameter});
    Image* face = AddShadedFace(pause, kBadgeTop, kBadgeBottom, kPauseDiameter * 0.5f);
    // The face has to take taps, for the click and for CanPause, which casts a ray at the button's
    // centre and accepts only a hit on the button or its children. The two bars lie over the face
    // but let the ray through.
    face->raycastTarget = true;
    SetRim(*face, 2.5f, Color::White().WithAlpha(0.85f));
    AddShadow(*face);
    for (const float x : {-kPauseBarSpread, kPauseBarSpread}) {
        GameObject& bar = Place(engine, "Bar", pause, Alignment::Center, {x, 0.0f}, kPauseBarSize);
        AddPicture(bar, Color::White())->cornerRadius = 2.0f;
    }
    auto* button = pause.AddComponent<platform::Button>();
    // The listener keeps a Ref and looks it up at each click instead of holding the bare pointer,
    // so a click that finds no HUD does nothing.
    button->onClick.AddListener([target = Ref<InGameGUI>(&gui)] {
        if (InGameGUI* live = target.Get()) live->OnPause();
    });
    pause.SetActive(false);
    gui.menuBtn = &pause;
}

void BuildGoals(Engine& engine, GameObject& hud, InGameGUI& gui) {
    GameObject& panel = Place(engine, "StartComlile", hud, Alignment::Center, kGoalsOffset, kGoalsSize);
    Image* back = AddShadedFace(panel, kBadgeTop.WithAlpha(0.94f), kBadgeBottom.WithAlpha(0.94f), 22.0f);
    SetRim(*back, 3.0f, kGold);
    AddShadow(*back, {0.0f, 0.0f, 0.0f, 0.6f}, {0.0f, -6.0f}, 14.0f);
    AddText(Place(engine, "Title", panel, Alignment::Top, {0.0f, -kGoalsTitleTop}, {kGoalsSize.x, 40.0f}),
            "STAGE GOALS", {.fontSize = 30, .bold = true, .color = kGold, .outlineWidth = 2.0f, .outlineColor = kInk});

    // In the order of kGoalRows. The loop below runs over the rows and indexes this array, so a
    // row without an entry here would read past its end.
    Ref<GameObject>* const stars[] = {&gui.StarBooster, &gui.Star80hp, &gui.Star3Minute};
    float rowTop = kGoalRowTop;
    for (std::size_t i = 0; i < std::size(kGoalRows); ++i) {
        const GoalRow& row = kGoalRows[i];
        const Vec2 starAt{kGoalStarLeft, -rowTop};
        AddText(Place(engine, "Slot", panel, Alignment::TopLeft, starAt, kGoalStarSize), "★",
                {.fontSize = 40, .bold = true, .color = kStarEmpty, .outlineWidth = 2.0f, .outlineColor = kInk});
        // Lies exactly over the grey star of the slot, which stays visible while the goal is not
        // earned. StarCompile only switches these stars on and never off, so they must start
        // hidden.
        GameObject& earned = Place(engine, row.star, panel, Alignment::TopLeft, starAt, kGoalStarSize);
        AddText(earned, "★", {.fontSize = 40, .bold = true, .color = kStarEarned, .outlineWidth = 2.0f,
                               .outlineColor = kStarEarnedRim, .shadow = true});
        earned.SetActive(false);
        *stars[i] = &earned;
        // The text runs from x 100 to 560 - 42 = 518, leaving the same margin on the right as the
        // stars have on the left: 560 - 100 - 42 = 418 px wide.
        const Vec2 textSize{kGoalsSize.x - kGoalTextLeft - kGoalStarLeft, kGoalStarSize.y};
        GameObject& goal = Place(engine, "Goal", panel, Alignment::TopLeft, {kGoalTextLeft, -rowTop}, textSize);
        Text* text = AddText(goal, row.text, {.fontSize = 24, .bold = true, .color = kGoalText}, Alignment::Left);
        text->wrap = false;
        rowTop += kGoalRowStep;
    }
    panel.SetActive(false);
    gui.StartComlile = &panel;
}

/// The beam-clash tap button: the whole screen takes the taps, a pulsing badge says what to do.
void BuildPushButton(Engine& engine, GameObject& hud, InGameGUI& gui) {
    GameObject& push = Stretched(engine, "pushBtn", hud)->gameObject();
    // Added directly and not through AddPicture, which would let the taps through: this image is
    // invisible and there only to catch them. It is made after the pause button and covers it too,
    // so while it shows, CanPause's ray meets the catcher and the pause control is refused.
    auto* catcher = push.AddComponent<Image>();
    catcher->color = Color::Clear();
    // Taps reach the game as presses of the control InputManager names, so no reference to the HUD
    // is needed here. The name must stay the shared constant, or the presses would go to a control
    // of another name.
    push.AddComponent<platform::VirtualButton>()->buttonName = std::string(InputManager::kScreenTab);

    AddText(Place(engine, "Hint", push, Alignment::Bottom, kTapHintOffset, kTapHintSize),
            "Tap fast to win the clash!",
            {.fontSize = 24, .bold = true, .outlineWidth = 2.0f, .outlineColor = kInk, .shadow = true});
    GameObject& badge = Place(engine, "Badge", push, Alignment::Bottom, kTapBadgeOffset, kTapBadgeSize);
    Image* face = AddShadedFace(badge, kTapTop, kTapBottom, kTapBadgeSize.y * 0.5f);
    SetRim(*face, 3.0f, Color::White());
    AddShadow(*face, {0.0f, 0.0f, 0.0f, 0.55f}, {0.0f, -6.0f}, 12.0f);
    AddText(Stretched(engine, "Label", badge)->gameObject(), "TAP! TAP!",
            {.fontSize = 38, .bold = true, .outlineWidth = 3.0f, .outlineColor = Color::Hex(0x6a1800), .shadow = true});
    // Swings the badge between its normal size and 1.1 times that, so its width goes from 300 to
    // 330 px and back. Only the badge is scaled; the catcher keeps the whole screen.
    platform::TweenScale(engine.Tweens(), badge, {kTapPulseScale, kTapPulseScale, 1.0f}, kPulseSeconds)
        .SetLoops(-1, platform::LoopType::Yoyo)
        .SetEase(platform::Ease::InOutSine);
    push.SetActive(false);
    gui.pushBtn = &push;
}

/// A banner across the middle of the screen: a dark band edged in gold with the word over it. One that
/// pops in is scaled about its centre by the HUD's sequences, so it starts shrunk to nothing.
GameObject* BuildBanner(Engine& engine, GameObject& hud, const BannerLook& look) {
    RectTransform* rect = UiNode(engine, look.name, &hud);
    // Anchored to the full width at half height, so the zero width in sizeDelta means as wide as
    // the parent, and only the height of 250 px is fixed. The centred pivot is what lets the
    // sequences scale the banner about its middle.
    rect->anchorMin = {0.0f, 0.5f};
    rect->anchorMax = {1.0f, 0.5f};
    rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = {0.0f, kBannerHeight};
    rect->SetAnchoredPosition({0.0f, kBannerRise});
    GameObject& banner = rect->gameObject();

    // A solid core edged in gold that fades out above and below, so the band never cuts the stage hard.
    GameObject& band = Stretched(engine, "Band", banner)->gameObject();
    AddPicture(Stretched(engine, "Core", band, {0.0f, kBannerFade, 0.0f, kBannerFade})->gameObject(), look.band);
    // The band's own colour with no opacity, so only the opacity changes along the fade and the
    // hue stays that of the core.
    const Color clear = look.band.WithAlpha(0.0f);
    for (const platform::Edge edge : {platform::Edge::Top, platform::Edge::Bottom}) {
        const bool top = edge == platform::Edge::Top;
        RectTransform* fade = UiNode(engine, "Fade", &band);
        fade->DockToEdge(edge, kBannerFade);
        // The clear end always faces outward: above the core the shade runs from clear down to the
        // band's colour, below it from the band's colour to clear.
        AddShadedFace(fade->gameObject(), top ? clear : look.band, top ? look.band : clear, 0.0f);
        RectTransform* line = UiNode(engine, "Edge", &band);
        // The margin moves the line past the fade, so the top line covers 36 to 39 px from the
        // banner's top, the first 3 px of the core. It is made after the core and so lies over it.
        line->DockToEdge(edge, kBannerEdge, top ? UiMargins{.top = kBannerFade} : UiMargins{.bottom = kBannerFade});
        AddPicture(line->gameObject(), kGold.WithAlpha(0.85f));
    }
    AddShine(engine, band, kBannerShineSize, kBannerShineTravel);
    Text* word = AddText(Stretched(engine, "Word", banner)->gameObject(), look.text,
                         {.fontSize = look.fontSize, .bold = true, .color = look.color, .outlineWidth = 6.0f,
                          .outlineColor = look.outline, .shadow = true});
    word->wrap = false;
    word->shadowOffset = {0.0f, -6.0f};

    // ShowShrunk sets this same scale again before each pop, so a banner can be replayed. Z stays
    // 1, as in the sequences' hidden scale.
    if (look.popsIn) banner.transform().localScale = {0.0f, 0.0f, 1.0f};
    banner.SetActive(false);
    return &banner;
}

}  // namespace

// Returns the controller with its references set and the panels in their starting state; nothing
// plays until the fight calls the sequences. The elements hang below the root, so they go with it.
InGameGUI* CreateInGameGUI(Engine& engine, GameObject* parent) {
    RectTransform* root = UiNode(engine, "InGameGUI", parent);
    root->StretchToParent();
    GameObject& hud = root->gameObject();
    hud.AddComponent<platform::Canvas>()->sortingOrder = kInGameGUISortingOrder;
    // Added before the elements exist, so its Awake must not rely on them; it only claims
    // `instance`. The builders below need the component to store their references in.
    auto* gui = hud.AddComponent<InGameGUI>();

    gui->p1Hub = BuildHub(engine, hud, kPlayerLook);
    gui->p2Hub = BuildHub(engine, hud, kComputerLook);
    BuildTimer(engine, hud, *gui);
    BuildPauseButton(engine, hud, *gui);
    BuildGoals(engine, hud, *gui);
    BuildPushButton(engine, hud, *gui);
    // Over the clash catcher, so that the push button takes its own taps; hidden, they let taps through.
    CreateTouchControls(engine, hud, *gui);
    // Banners last: they cover everything else of the HUD while they show.
    gui->readyImg = BuildBanner(engine, hud, kReadyLook);
    gui->fightImg = BuildBanner(engine, hud, kFightLook);
    gui->koImg = BuildBanner(engine, hud, kKnockOutLook);
    gui->winImg = BuildBanner(engine, hud, kWinLook);
    gui->loseImg = BuildBanner(engine, hud, kLoseLook);
    return gui;
}

}  // namespace aura
