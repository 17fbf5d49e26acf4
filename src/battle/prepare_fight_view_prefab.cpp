#include "battle/prepare_fight_view_prefab.hpp"

#include "battle/battle_look.hpp"
#include "battle/prepare_fight_view.hpp"
#include "core/ui_node.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace aura {
namespace {

using platform::Alignment;

// Layout on the 1280x720 reference canvas; each side stretches with the screen, the fighters keep their
// distance from their own edge.
constexpr Color kP1Top = Color::Hex(0xff9a3c);
constexpr Color kP1Bottom = Color::Hex(0x5a0f12);
constexpr Color kP2Top = Color::Hex(0x4aa8ff);
constexpr Color kP2Bottom = Color::Hex(0x0c1650);
// Larger than the widest screen whichever way it is turned.
constexpr Vec2 kSideSize{2400, 2400};
constexpr Vec2 kSlashSize{26, 1100};
constexpr float kSlashAngle = -14.0f;
constexpr Color kSlash = Color::Hex(0xfff4d0);
constexpr Color kSlashGlow = Color::Hex(0xffe08a, 0.7f);
constexpr float kFloorHeight = 150.0f;
constexpr Color kFloorTop = Color::Hex(0x1b1230, 0.85f);
constexpr Color kFloorBottom = Color::Hex(0x06040c);

constexpr Vec2 kFigureSize{380, 460};
constexpr float kFigureY = -30.0f;  // from the screen's middle: the feet stand on the floor band
// Off screen by more than half a figure, so nothing shows before the walk.
constexpr float kStartDistance = 260.0f;
constexpr Vec2 kNameOffset{0, -64};  // under the feet
constexpr Vec2 kNameSize{420, 54};

constexpr Vec2 kModeOffset{0, -46};
constexpr Vec2 kModeSize{900, 64};
constexpr Vec2 kVersusOffset{0, 40};
constexpr Vec2 kVersusSize{320, 180};

/// The opponent's side: a huge panel whose left edge runs through the screen's middle along the slash.
void AddOpponentSide(Engine& engine, GameObject& root) {
    platform::RectTransform* side = UiNode(engine, "P2Side", &root);
    side->anchorMin = side->anchorMax = {0.5f, 0.5f};
    side->pivot = {0.0f, 0.5f};
    side->sizeDelta = kSideSize;
    side->SetAnchoredPosition({0.0f, 0.0f});
    side->transform().localRotation = kSlashAngle;
    auto* image = side->gameObject().AddComponent<platform::Image>();
    image->gradient = true;
    image->gradientTop = kP2Top;
    image->gradientBottom = kP2Bottom;
}

/// A figure whose anchored x is its centre's distance from the left (anchorX 0) or right (1) edge.
FightFigure* AddFigure(Engine& engine, GameObject& root, const char* name, float anchorX, float startX,
                       platform::Text*& plate) {
    platform::RectTransform* rect = UiNode(engine, name, &root);
    rect->anchorMin = rect->anchorMax = {anchorX, 0.5f};
    rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = kFigureSize;
    rect->SetAnchoredPosition({startX, kFigureY});
    auto* figure = rect->gameObject().AddComponent<FightFigure>();
    figure->faceLeft = anchorX > 0.5f;
    plate = AddText(UiNodeAt(engine, "Name", &rect->gameObject(), Alignment::Bottom, kNameOffset, kNameSize)
                        ->gameObject(),
                    "", {.fontSize = 38, .bold = true, .color = Color::White(), .outlineWidth = 3.0f,
                         .outlineColor = Color::Hex(0x120a24), .shadow = true});
    plate->bestFit = true;
    plate->minFontSize = 20;
    plate->maxFontSize = 38;
    return figure;
}

}  // namespace

GameObject* BuildPrepareFightView(Engine& engine) {
    GameObject* root = BuildBattleScreen(engine, "PrepareFightView", kP1Top, kP1Bottom);
    AddOpponentSide(engine, *root);

    platform::RectTransform* slash = UiNodeAt(engine, "Slash", root, Alignment::Center, {0, 0}, kSlashSize);
    slash->transform().localRotation = kSlashAngle;
    auto* slashImage = slash->gameObject().AddComponent<platform::Image>();
    slashImage->color = kSlash;
    slashImage->cornerRadius = kSlashSize.x * 0.5f;
    slashImage->shadow = true;
    slashImage->shadowColor = kSlashGlow;
    slashImage->shadowOffset = {0.0f, 0.0f};
    slashImage->shadowSoftness = 30.0f;

    platform::RectTransform* floor = UiNode(engine, "Floor", root);
    floor->DockToEdge(platform::Edge::Bottom, kFloorHeight);
    auto* floorImage = floor->gameObject().AddComponent<platform::Image>();
    floorImage->gradient = true;
    floorImage->gradientTop = kFloorTop;
    floorImage->gradientBottom = kFloorBottom;

    auto* view = root->AddComponent<PrepareFightView>();
    view->p1StartX = PrepareFightView::kP1MarkX - 2.0f * kStartDistance;
    view->p2StartX = PrepareFightView::kP2MarkX + 2.0f * kStartDistance;
    platform::Text* p1Plate = nullptr;
    platform::Text* p2Plate = nullptr;
    view->p1Image = AddFigure(engine, *root, "p1Image", 0.0f, view->p1StartX, p1Plate);
    view->p2Image = AddFigure(engine, *root, "p2Image", 1.0f, view->p2StartX, p2Plate);
    view->p1Name = p1Plate;
    view->p2Name = p2Plate;

    view->modeTx = AddHeading(engine, *root, "Mode", "", Alignment::Top, kModeOffset, kModeSize, 46,
                              Color::Hex(0xfff1c9), Color::Hex(0x2a1242));
    AddHeading(engine, *root, "Versus", "VS", Alignment::Center, kVersusOffset, kVersusSize, 150, Color::Hex(0xffd54a),
               Color::Hex(0x6e1d00));
    return root;
}

}  // namespace aura
