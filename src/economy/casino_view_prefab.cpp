/*
 * Builds the prize-wheel screen in code and hands its pieces to a CasinoView. BuildCasinoView
 * creates the frame and title chips, then the wheel, the prize card and the spin buttons, each by
 * a helper that returns a small struct of pointers. Those pointers are copied into the view's
 * fields while the screen is switched off, so the view's first enabling finds them set. The wheel
 * has three layers: a fixed frame, a turning part with wedges and dividers, and upright artwork
 * that a CasinoUprightArt keeps over the slots. What depends on the player's progress is left
 * blank or hidden here, and the view fills it in.
 */
#include "economy/casino_view_prefab.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>

#include "economy/casino_balance_counter.hpp"
#include "economy/casino_upright_art.hpp"
#include "economy/casino_view.hpp"
#include "economy/casino_wheel.hpp"
#include "economy/daily_screen_look.hpp"
#include "economy/shop_screen_look.hpp"
#include "menus/menu_screen_look.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/icon_shapes.hpp"

namespace aura {
namespace {

using platform::Alignment;

// The slot weights, in percent. Small zeni prizes are common, the big ones and the boosters uncommon,
// the prize fighter rare: a spin returns a little less zeni than a zeni spin costs, and the boosters and
// the odd fighter make up the difference.
constexpr std::array<int, CasinoRewardTable::kSlotCount> kArrSpin{30, 1, 25, 8, 14, 8, 6, 8};

constexpr float kDiamondChipInset = 26.0f + 236.0f + 14.0f;  // left of the zeni chip
constexpr float kDiamondChipWidth = 190.0f;

// --- the wheel, left of centre below the title bar
constexpr Vec2 kWheelCentre{-215.0f, -46.0f};
// The layout depends on these numbers together. The rim reaches 260 + 15 = 275 from the centre, so
// with the centre at x -215 the wheel ends at x 60, while the 400 wide prize card centred at x 300
// begins at 100. A larger wheel soon runs into the column.
constexpr float kWheelDiameter = 520.0f;
constexpr float kWheelRadius = kWheelDiameter * 0.5f;
constexpr float kRimWidth = 15.0f;
// Distances from the wheel's centre. For the slot at the top, the 84 high artwork covers 94 to 178
// and the 42 high label 187 to 229, so they clear each other, the hub's radius of 50 and the
// wheel's edge at 260.
constexpr float kArtRadius = 136.0f;
constexpr float kLabelRadius = 208.0f;
constexpr Vec2 kLabelSize{92.0f, 42.0f};
constexpr float kIconSize = 64.0f;
constexpr float kPortraitSize = 84.0f;
// Keep this even: the bulbs alternate between two colours, and an odd count would put two of the
// same colour side by side where the ring closes.
constexpr int kBulbCount = 16;
constexpr float kBulbSize = 12.0f;
constexpr float kHubSize = 100.0f;
constexpr float kPointerSide = 44.0f;
constexpr float kPointerCap = 46.0f;

// The wedges take just the first two colours of these faces, as a gradient from top to bottom; the
// third is not read for the wheel.
constexpr DailyFace kLightWedge{Color::Hex(0x6a4fe0), Color::Hex(0x3a2996), Color::Hex(0x000000)};
constexpr DailyFace kDarkWedge{Color::Hex(0x3b2d92), Color::Hex(0x1f175a), Color::Hex(0x000000)};
constexpr DailyFace kPrizeWedge{Color::Hex(0xff6fb4), Color::Hex(0xb21a72), Color::Hex(0x000000)};
constexpr Color kGoldTop = Color::Hex(0xffe98a);
constexpr Color kGoldBottom = Color::Hex(0xc8800f);
constexpr Color kGoldEdge = Color::Hex(0x5a3400);
constexpr Color kDivider = Color::Hex(0xffd45c, 0.85f);
constexpr Color kBulbWarm = Color::Hex(0xff9a3a);
constexpr Color kBulbLight = Color::Hex(0xfff8d0);
constexpr Color kPointerTop = Color::Hex(0xff6b6b);
constexpr Color kPointerBottom = Color::Hex(0xb8122e);

// --- the column right of the wheel
constexpr float kColumnX = 300.0f;
constexpr Vec2 kCardSize{400.0f, 200.0f};
// The 200 high card ends at 142 - 100 = 42 and the first button begins at -12 + 44 = 32, which
// leaves a gap of 10.
constexpr float kCardY = 142.0f;
constexpr float kCardPortrait = 132.0f;
constexpr Vec2 kButtonSize{380.0f, 88.0f};
// Steps of 104 with buttons 88 high leave 16 between neighbours.
constexpr std::array<float, 3> kButtonY{-12.0f, -116.0f, -220.0f};
constexpr DailyFace kDiamondFace{Color::Hex(0x9a7bff), Color::Hex(0x4a2fc0), Color::Hex(0xe0d6ff)};
constexpr DailyFace kAdvertFace{Color::Hex(0x4bb8ff), Color::Hex(0x2450c8), Color::Hex(0xd4eeff)};
constexpr Color kGoldInk = Color::Hex(0x3a1600);

// The point at `radius` from the centre in a direction given in degrees, counted counterclockwise
// from the right: 0 gives {radius, 0} and 90 gives a point straight above the centre.
Vec2 Along(float degrees, float radius) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return {std::cos(radians) * radius, std::sin(radians) * radius};
}

/// A disc with a gold gradient and a dark edge.
platform::Image* AddGoldDisc(Engine& engine, GameObject& parent, const std::string& name, float diameter) {
    platform::Image* disc = AddRound(engine, parent, name, {0, 0}, diameter, Color::White());
    Shade(*disc, kGoldTop, kGoldBottom);
    disc->borderWidth = 3.0f;
    disc->borderColor = kGoldEdge;
    return disc;
}

// The fighter slot is tested first, so its colour wins over the alternation. The other slots go by
// parity, and because the slot count is even, the pattern still alternates from the last slot to
// slot 0.
const DailyFace& WedgeFace(int slot) {
    if (slot == CasinoRewardTable::kFighterSlot) return kPrizeWedge;
    return slot % 2 == 0 ? kLightWedge : kDarkWedge;
}

/// Slot `slot`'s eighth of the wheel: a radial fill of a disc, turned onto the slot's direction.
void AddWedge(Engine& engine, GameObject& wheel, int slot) {
    platform::Image* wedge =
        AddRound(engine, wheel, "Wedge" + std::to_string(slot), {0, 0}, kWheelDiameter, Color::White());
    const DailyFace& face = WedgeFace(slot);
    Shade(*wedge, face.top, face.bottom);
    // Draws one part of a full disc, starting at the top and going clockwise: an eighth, or 45
    // degrees. For a slot whose direction is 90, the turn below is 22.5, which moves the span from
    // 45..90 to 67.5..112.5, centred on the top.
    wedge->type = platform::ImageType::Filled;
    wedge->fillMethod = platform::FillMethod::Radial360;
    wedge->fillOrigin = platform::FillOrigin::Top;
    wedge->fillClockwise = true;
    wedge->fillAmount = 1.0f / CasinoRewardTable::kSlotCount;
    // A clockwise eighth from the top spans 45..90 degrees; its middle is turned onto the slot.
    wedge->gameObject().transform().localRotation = CasinoWheel::SlotDirection(slot) - 67.5f;
}

// Borrowed pointers that carry the built elements to BuildCasinoView, which stores them as Refs in
// the view; nothing here owns or frees them.
struct WheelSlot {
    GameObject* art = nullptr;
    platform::Text* label = nullptr;
};

/// The artwork and label of a slot on the upright layer, which keeps them over their slot.
WheelSlot AddSlot(Engine& engine, CasinoUprightArt& faces, int slot) {
    GameObject& layer = faces.gameObject();
    const std::string number = std::to_string(slot);
    // Artwork and label are both created at the layer's centre. Their real positions come from
    // Follow, which uses the slot and radius registered below.
    platform::RectTransform* art =
        UiNodeAt(engine, "Slot" + number, &layer, Alignment::Center, {0, 0}, {kPortraitSize, kPortraitSize});
    platform::Text* label = AddDailyLabel(engine, layer, "Label" + number, "", Alignment::Center, {0, 0}, kLabelSize,
                                          {.fontSize = 30, .bold = true, .color = Color::White(), .outlineWidth = 2.5f,
                                           .outlineColor = kDailyInk});
    label->wrap = false;
    // Two entries with the same slot but different radii, so the artwork sits nearer the centre
    // and the label nearer the edge in the same direction. An element that is not registered would
    // stay in the middle of the wheel.
    faces.items.push_back({.rect = art, .slot = slot, .radius = kArtRadius});
    faces.items.push_back({.rect = label->rectTransform(), .slot = slot, .radius = kLabelRadius});
    return {&art->gameObject(), label};
}

/// A coin that grows with the amount it stands for.
void AddCoinArt(Engine& engine, GameObject& art, int amount) {
    // The factor reaches 1 at an amount of 36. A prize of 10 gives 64 * 0.87, about 56, and one of
    // 20 gives 64 * 0.92, about 59.
    const float size = kIconSize * (0.82f + 0.005f * static_cast<float>(amount));
    AddZeniCoin(engine, art, "Coin", Alignment::Center, {0, 0}, size);
}

// The two faces of the fighter slot. The view shows one of them at a time, the portrait while a
// prize fighter is left and the diamonds afterwards.
struct FighterArt {
    platform::Image* portrait = nullptr;
    GameObject* diamonds = nullptr;
};

// Nests three sizes: the gold badge of 84, a dark disc of 74 inside it, and a portrait of 72 that
// keeps its proportions. The portrait gets no sprite here; ShowPrizeFighter sets it.
FighterArt AddFighterArt(Engine& engine, GameObject& art) {
    platform::Image* badge = AddGoldDisc(engine, art, "Badge", kPortraitSize);
    badge->shadow = true;
    badge->shadowOffset = {0, -3};
    platform::Image* inner = AddRound(engine, badge->gameObject(), "Inner", {0, 0}, kPortraitSize - 10.0f,
                                      Color::Hex(0x2a1460));
    platform::Image* portrait =
        AddShape(engine, inner->gameObject(), "Portrait", {0, 0}, {kPortraitSize - 12.0f, kPortraitSize - 12.0f},
                 Color::White());
    portrait->preserveAspect = true;
    // A child of the slot's artwork and not of the portrait, so hiding the portrait does not hide
    // the gem. The badge and its dark disc stay visible behind it. It starts hidden and
    // ShowPrizeFighter switches it.
    GameObject* diamonds = AddDiamondGem(engine, art, "Diamonds", Alignment::Center, {0, 0}, kIconSize);
    diamonds->SetActive(false);
    return {portrait, diamonds};
}

/// The fixed frame around the wheel: shadow and gold rim behind, lights on the rim.
void AddRim(Engine& engine, GameObject& holder) {
    // The disc is 520 + 2 * 15 = 550 across. The dark bed below it is 522, so a gold ring (550 -
    // 522) / 2 = 14 wide stays visible.
    platform::Image* rim = AddGoldDisc(engine, holder, "Rim", kWheelDiameter + 2.0f * kRimWidth);
    rim->shadow = true;
    rim->shadowColor = Color::Hex(0x000000, 0.55f);
    rim->shadowOffset = {0, -8};
    rim->shadowSoftness = 18.0f;
    AddRound(engine, holder, "Bed", {0, 0}, kWheelDiameter + 2.0f, kDailyInk);
}

void AddLights(Engine& engine, GameObject& holder) {
    for (int i = 0; i < kBulbCount; ++i) {
        // Starts at the top and goes clockwise in steps of 360 / 16 = 22.5 degrees: bulb 0 is at
        // 90, bulb 4 at 0, on the right. The radius of 260 + 7.5 puts each bulb in the middle of
        // the rim.
        const float direction = 90.0f - 360.0f * static_cast<float>(i) / kBulbCount;
        platform::Image* bulb = AddRound(engine, holder, "Bulb" + std::to_string(i),
                                         Along(direction, kWheelRadius + kRimWidth * 0.5f), kBulbSize,
                                         i % 2 == 0 ? kBulbLight : kBulbWarm);
        bulb->borderWidth = 1.5f;
        bulb->borderColor = kGoldEdge;
    }
}

// Hub and pointer belong to the fixed holder and not to the turning part, so the pointer stays at
// the top while the wedges pass beneath it.
void AddHubAndPointer(Engine& engine, GameObject& holder) {
    platform::Image* hub = AddGoldDisc(engine, holder, "Hub", kHubSize);
    hub->shadow = true;
    // Seven tenths of the hub, 70 across, which leaves a gold ring 15 wide around it.
    platform::Image* core = AddRound(engine, hub->gameObject(), "Core", {0, 0}, kHubSize * 0.7f, Color::White());
    Shade(*core, kLightWedge.top, kDarkWedge.bottom);
    platform::Text* star = AddText(UiNode(engine, "Star", &core->gameObject())->gameObject(), "\u2605",
                                   {.fontSize = 40, .bold = true, .color = kGoldTop});
    star->wrap = false;

    // The pointer: the lower point of a turned square dips into the wheel below a round cap.
    const float tip = kWheelRadius + 4.0f;
    // Turned by 45 degrees, a square of side 44 reaches about 31 from its middle. With the middle
    // at 264, its lower corner lies near 233, some 27 inside the wheel's edge at 260.
    platform::Image* point =
        AddTurnedSquare(engine, holder, "Pointer", {0, tip}, kPointerSide, 45.0f, Color::White());
    Shade(*point, kPointerTop, kPointerBottom);
    point->borderWidth = 3.0f;
    point->borderColor = Color::White();
    point->shadow = true;
    // Centred at 284 with a radius of 23, the cap begins at 261, just outside the wheel, and hides
    // the upper part of the square, so that only the point shows below it.
    platform::Image* cap = AddRound(engine, holder, "PointerCap", {0, tip + 20.0f}, kPointerCap, Color::White());
    Shade(*cap, kPointerTop, kPointerBottom);
    cap->borderWidth = 3.0f;
    cap->borderColor = Color::White();
    AddRound(engine, cap->gameObject(), "Shine", {-6, 6}, 14.0f, Color::Hex(0xffffff, 0.8f));
}

// What the view needs from the finished wheel: the part to turn, the slots in index order, and the
// two faces of the fighter slot.
struct Wheel {
    GameObject* turning = nullptr;
    std::array<WheelSlot, CasinoRewardTable::kSlotCount> slots;
    FighterArt fighter;
};

// Works from back to front: the rim and bed, the turning part, the upright layer, then the lights,
// hub and pointer. Moving a call changes what covers what.
Wheel AddWheel(Engine& engine, GameObject& screen) {
    GameObject& holder = UiNodeAt(engine, "Wheel", &screen, Alignment::Center, kWheelCentre,
                                  {kWheelDiameter, kWheelDiameter})
                             ->gameObject();
    AddRim(engine, holder);
    Wheel wheel;
    wheel.turning = &UiNodeAt(engine, "RotateObject", &holder, Alignment::Center, {0, 0},
                              {kWheelDiameter, kWheelDiameter})
                         ->gameObject();
    // Wedges go on the turning part first and the dividers after them in a loop of their own, so
    // that no later wedge covers a divider drawn earlier.
    for (int slot = 0; slot < CasinoRewardTable::kSlotCount; ++slot) AddWedge(engine, *wheel.turning, slot);
    for (int slot = 0; slot < CasinoRewardTable::kSlotCount; ++slot) {
        // Half a slot past the slot's middle is its border with the neighbour. Each slot draws one
        // such line, so eight slots give eight borders without doubles. The line starts at 40 from
        // the centre, under the hub's radius of 50, and ends 2 short of the wheel's edge.
        const float edge = CasinoWheel::SlotDirection(slot) + CasinoWheel::kSlotDegrees * 0.5f;
        AddStroke(engine, *wheel.turning, "Divider" + std::to_string(slot), Along(edge, kHubSize * 0.4f),
                  Along(edge, kWheelRadius - 2.0f), 4.0f, kDivider);
    }
    // A sibling of the turning part with the same centre and size, so that positions worked out
    // from the wheel's angle fit it without conversion.
    auto* faces = UiNodeAt(engine, "Faces", &holder, Alignment::Center, {0, 0}, {kWheelDiameter, kWheelDiameter})
                      ->gameObject()
                      .AddComponent<CasinoUprightArt>();
    faces->wheel = wheel.turning;
    // Built just to learn which prize sits in which slot. The weights passed are all zero because
    // only the type and amount are read here; the real weights reach the view through ArrSpin.
    const std::vector<CasinoRewardConfig> layout = CasinoRewardTable::Build({});
    for (int slot = 0; slot < CasinoRewardTable::kSlotCount; ++slot) {
        WheelSlot& built = wheel.slots[static_cast<std::size_t>(slot)];
        // Stored at the slot's own index, which BuildCasinoView relies on when it copies the slots
        // to the view's arrays.
        built = AddSlot(engine, *faces, slot);
        const CasinoRewardConfig& prize = layout[static_cast<std::size_t>(slot)];
        switch (prize.type) {
            case CasinoRewardType::ZENIE:
                AddCoinArt(engine, *built.art, prize.amount);
                break;
            case CasinoRewardType::FIGHTER_0:
                wheel.fighter = AddFighterArt(engine, *built.art);
                break;
            case CasinoRewardType::FIGHTER_1:
            case CasinoRewardType::FIGHTER_2:
            case CasinoRewardType::FIGHTER_3: {
                // The booster's position counted from FIGHTER_1, so FIGHTER_1 gives 0. It has to
                // match the order of BoosterSlot, or a slot would show the emblem of another
                // booster than the one it pays.
                const auto kind = static_cast<BoosterSlot>(static_cast<int>(prize.type) -
                                                           static_cast<int>(CasinoRewardType::FIGHTER_1));
                AddBoosterEmblem(engine, *built.art, "Booster", kind, Alignment::Center, {0, 0}, kIconSize);
                break;
            }
            // No artwork is added for these types; such a slot would keep an empty node and its
            // label.
            case CasinoRewardType::DIAMOND:
            case CasinoRewardType::NUM:
                break;
        }
    }
    // Places the artwork and labels once at the wheel's starting angle. Until this call they all
    // lie at the centre, and LateUpdate takes over only when the screen runs.
    faces->Follow();
    AddLights(engine, holder);
    AddHubAndPointer(engine, holder);
    return wheel;
}

// The parts of the card that change with the prize fighter. ShowPrizeFighter rewrites the texts
// and shows either one portrait or the gem.
struct PrizeCard {
    std::array<platform::Image*, CasinoRewardTable::kPrizeFighters.size()> portraits{};
    GameObject* allWon = nullptr;
    platform::Text* title = nullptr;
    platform::Text* name = nullptr;
};

PrizeCard AddPrizeCard(Engine& engine, GameObject& screen) {
    GameObject& card = AddDailyCard(engine, screen, "PrizeCard", Alignment::Center, {kColumnX, kCardY}, kCardSize,
                                    kDailyLitFace, 26.0f)
                           ->gameObject();
    PrizeCard built;
    built.title = AddDailyLabel(engine, card, "Header", CasinoView::kPrizeTitle, Alignment::Top, {0, -14},
                                {kCardSize.x - 40, 32}, {.fontSize = 22, .bold = true, .color = kDailyDimText});
    GameObject& frame = AddGoldDisc(engine, card, "Frame", kCardPortrait)->gameObject();
    // AddGoldDisc places its disc at the parent's centre, so the frame is moved to the left half
    // of the card afterwards. The well and portraits are its children and go with it.
    frame.GetComponent<platform::RectTransform>()->SetAnchoredPosition({-118, -16});
    GameObject& well =
        AddRound(engine, frame, "Well", {0, 0}, kCardPortrait - 12.0f, Color::Hex(0x2a1460))->gameObject();
    // All portraits lie on the same spot, in the order of kPrizeFighters. The view must keep at
    // most one active, or they would cover each other.
    for (std::size_t i = 0; i < built.portraits.size(); ++i) {
        built.portraits[i] = AddShape(engine, well, "Avatar" + std::to_string(i), {0, 0},
                                      {kCardPortrait - 14.0f, kCardPortrait - 14.0f}, Color::White());
        built.portraits[i]->preserveAspect = true;
    }
    // Shares the well with the portraits and stands in for them once no prize fighter is left.
    built.allWon = AddDiamondGem(engine, well, "AllWon", Alignment::Center, {0, 0}, 90.0f);
    built.name = AddShopLabel(engine, card, "PrizeName", "", Alignment::Center, {68, 8}, {226, 48},
                              {.fontSize = 32, .bold = true, .color = kDailyTitleColor, .outlineWidth = 2.0f,
                               .outlineColor = kDailyInk});
    platform::Text* hint = AddDailyLabel(engine, card, "Hint", "The rarest slot on the wheel", Alignment::Center,
                                         {68, -36}, {226, 30}, {.fontSize = 18, .color = kDailyTextColor});
    hint->wrap = false;
    // Lets the text shrink from 18 down to 12 to fit its single line of 226, since wrapping is
    // off.
    hint->bestFit = true;
    hint->minFontSize = 12;
    hint->maxFontSize = 18;
    return built;
}

using IconBuilder = GameObject* (*)(Engine&, GameObject&, const std::string&, Alignment, Vec2, float);

/// "SPIN <icon> <price>" in one line centred at `y` on `button`; answers the price text.
platform::Text* AddPriceRow(Engine& engine, GameObject& button, const std::string& name, IconBuilder icon,
                            int price, float y, Color color) {
    // The price text is the parent of the whole row: the icon and the word "SPIN" hang on it with
    // negative offsets, to its left. Hiding the returned text's object therefore hides the
    // complete row, which is how ShowFreeLabel removes the zeni price.
    platform::Text* amount = AddDailyLabel(engine, button, name, std::to_string(price), Alignment::Center, {86, y},
                                           {80, 42}, {.fontSize = 32, .bold = true, .color = color},
                                           Alignment::Left);
    amount->wrap = false;
    GameObject& row = amount->gameObject();
    icon(engine, row, "Icon", Alignment::Left, {-42, 0}, 36.0f);
    platform::Text* caption = AddDailyLabel(engine, row, "Caption", "SPIN", Alignment::Left, {-148, 0}, {96, 42},
                                            {.fontSize = 30, .bold = true, .color = color}, Alignment::Right);
    caption->wrap = false;
    return amount;
}

// The buttons together with the texts on them that the view changes. The diamond price is missing
// because it is fixed and nothing updates it.
struct SpinButtons {
    platform::Button* free = nullptr;
    platform::Text* freeText = nullptr;
    platform::Text* zeniText = nullptr;
    platform::Text* cooldown = nullptr;
    platform::Button* diamonds = nullptr;
    platform::Button* advert = nullptr;
    platform::Text* advertText = nullptr;
};

SpinButtons AddSpinButtons(Engine& engine, GameObject& screen) {
    SpinButtons built;
    const DailyPill free = AddDailyPill(engine, screen, "FreeButton", CasinoView::kFreeLabel, Alignment::Center,
                                        {kColumnX, kButtonY[0]}, kButtonSize, kDailyGoldFace, kGoldInk, 36);
    built.free = free.button;
    built.freeText = free.label;
    GameObject& freeFace = free.face->gameObject();
    // Shares the button's face with the free label, and the two would overlap if both were shown.
    // ShowFreeLabel keeps them apart: either the free label alone, or this row with the countdown
    // below it. The row sits at 13 and the countdown at -23 to make room for both.
    built.zeniText = AddPriceRow(engine, freeFace, "ZeniText", AddZeniCoin, CasinoView::kZeniSpinPrice, 13, kGoldInk);
    built.cooldown = AddDailyLabel(engine, freeFace, "FreeCooldownText", "", Alignment::Center, {0, -23}, {320, 30},
                                   {.fontSize = 22, .bold = true, .color = Color::Hex(0x5a2400)});
    built.cooldown->wrap = false;

    // The pill's own caption stays empty because the price row takes its place.
    const DailyPill diamonds = AddDailyPill(engine, screen, "DiamondButton", "", Alignment::Center,
                                            {kColumnX, kButtonY[1]}, kButtonSize, kDiamondFace, Color::White(), 32);
    // The returned text is dropped, since the price is a constant and needs no later update.
    AddPriceRow(engine, diamonds.face->gameObject(), "Price", AddDiamondGem, CasinoView::SpinPrice, 0,
                Color::White());
    built.diamonds = diamonds.button;

    const DailyPill advert = AddDailyPill(engine, screen, "AdsButton", "WATCH AD", Alignment::Center,
                                          {kColumnX, kButtonY[2]}, kButtonSize, kAdvertFace, Color::White(), 32);
    AddAdvertIcon(engine, advert.face->gameObject(), "Advert", Alignment::Left, {34, 0}, 52);
    // The icon is placed at 34 with a size of 52, so it takes up the first 86; insetting the label
    // by 96 keeps the words clear of it.
    advert.label->rectTransform()->StretchToParent({96, 0, 28, 0});
    built.advert = advert.button;
    built.advertText = advert.label;
    return built;
}

}  // namespace

GameObject* BuildCasinoView(Engine& engine) {
    GameObject* screen = BuildMenuScreen(engine, "CasinoView");
    // Built switched off: the view's first enabling must see every element wired.
    screen->SetActive(false);
    platform::Text* title = AddTitleBar(engine, *screen, CasinoView::kTitle);
    platform::Button* back = AddBackButton(engine, *screen);
    platform::Text* zeni = AddZeniChip(engine, *screen);
    platform::Text* diamonds =
        AddTitleChip(engine, *screen, "DiamondChip", ShopChipIcon::Diamond, kDiamondChipInset, kDiamondChipWidth);
    const Wheel wheel = AddWheel(engine, *screen);
    const PrizeCard card = AddPrizeCard(engine, *screen);
    const SpinButtons buttons = AddSpinButtons(engine, *screen);

    // Added while the screen is inactive, so OnEnable does not run yet and the fields below can be
    // filled first.
    auto* view = screen->AddComponent<CasinoView>();
    // Needed before the first enabling: if the shared slot table is still empty, OnEnable builds
    // it from these weights, and it is then kept for other instances.
    view->ArrSpin = kArrSpin;
    view->txt_bar = title;
    view->zenie = zeni;
    // The counter sits on the zeni text's own object and writes to that text. The view reaches it
    // through zeniCounter, so both links have to be set for the balance to show.
    auto* counter = zeni->gameObject().AddComponent<CasinoBalanceCounter>();
    counter->label = zeni;
    view->zeniCounter = counter;
    view->diamondText = diamonds;
    view->RotateObject = wheel.turning;
    // Index i is the same slot in the wheel, the view's arrays and the prize table. Mixing the
    // order would put labels on the wrong wedges.
    for (std::size_t i = 0; i < wheel.slots.size(); ++i) {
        view->RewardImageSprites[i] = wheel.slots[i].art;
        view->RewardTexts[i] = wheel.slots[i].label;
    }
    view->wheelFighter = wheel.fighter.portrait;
    view->wheelDiamonds = wheel.fighter.diamonds;
    // Keeps the order of kPrizeFighters, because ShowPrizeFighter uses the fighter's position in
    // that sequence as the index of the portrait to show.
    for (std::size_t i = 0; i < card.portraits.size(); ++i) view->Avatar[i] = card.portraits[i];
    view->allWonArt = card.allWon;
    view->prizeTitle = card.title;
    view->prizeName = card.name;
    view->FreeButton = buttons.free;
    view->FreeText = buttons.freeText;
    view->ZeniText = buttons.zeniText;
    view->FreeCooldownText = buttons.cooldown;
    view->DiamondButton = buttons.diamonds;
    view->AdsButton = buttons.advert;
    view->AdsText = buttons.advertText;

    // The buttons are bound while the screen is still off, so no press can arrive before its
    // handler is in place.
    BindClick(*back, *view, &CasinoView::OnBack);
    BindClick(*buttons.free, *view, &CasinoView::FreeSpin);
    BindClick(*buttons.diamonds, *view, &CasinoView::BuySpin);
    BindClick(*buttons.advert, *view, &CasinoView::AdsSpin);
    // Runs the view's OnEnable with everything wired: it subscribes to adverts, builds the slot
    // table if possible, and shows the prize fighter and either the free label or the countdown.
    // The title and slot labels are written by Setup.
    screen->SetActive(true);
    return screen;
}

}  // namespace aura
