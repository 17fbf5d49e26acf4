// Draws a rig in a row of poses into a PNG through the headless backend, at the scale a fight
// shows it (3 pixels per world unit, a standard fighter about 180 pixels tall), so a changed pose
// table can be looked at before it ships.
//
//   rig_preview OUT.png RIG.json [zoom:FACTOR] [skin:NAME] [ANIMATION@SECONDS ...]
//
// Items are drawn left to right, top to bottom; `skin:NAME` switches the skin for the items after
// it, `zoom:2` draws everything twice as large (for looking at faces and hands). With no poses it
// draws the moments of every animation that matter most.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/animation_state.hpp"
#include "platform/anim/rig_data.hpp"
#include "platform/anim/skeleton.hpp"
#include "platform/anim/skeleton_renderer.hpp"
#include "platform/headless/headless_backend.hpp"

namespace {

// At this scale a standard fighter is 60 world units tall. Its 180 pixels fit in the 216 pixels a
// cell has above its ground strip at zoom 1, which leaves 36 for the label.
constexpr float kPixelsPerUnit = 3.0f;
constexpr float kCellWidth = 160.0f;
constexpr float kCellHeight = 240.0f;
// This is the column count at zoom 1, making a sheet 8 * 160 = 1280 pixels wide. Main divides it
// by the zoom, so zoom 2 gives 4 columns of 320 pixels and the same width.
constexpr int kColumns = 8;

// Running state while the items are parsed. The skin is copied into each cell as it is added, but
// the zoom is read after parsing ends, so the last zoom given applies to the whole sheet.
struct Sheet {
    float zoom = 1.0f;
    std::string skin;
};

struct Cell {
    std::string animation;
    float seconds = 0.0f;
    std::string skin;
};

const char* const kDefaultSheet[] = {
    "idle_3_1@0",           "idle_3_1@0.6",         "Atk_Combo_0@0.1",      "Atk_Combo_7@0.11",
    "Atk_Combo_2@0.12",     "Atk_Combo_3@0.09",     "Atk_Combo_3@0.14",     "Atk_Strong_Dash@1",
    "Atk_Strong_1@0.14",    "Atk_Strong_1@0.22",    "Normal_Skill_1@0.11",  "Skill_Ultimate_1@0.6",
    "Skill_Ultimate_1@1.1", "buff_power_2_1_2@0.5", "Tranform_1_1@0.9",     "Block@1",
    "Counter_prepare@1",    "Push@0.2",             "Hit_Normal_1@0.06",    "Hit_Normal_0@0.3",
    "Hit_die@1",            "Tranform_2_2@1",       "Move_Forward@1",       "Atk_Combo_4@0.13",
};

void Fill(platform::Renderer& renderer, platform::Rect area, platform::Color color) {
    const platform::Vertex quad[4] = {{{area.x, area.y}, color, {}},
                                      {{area.x + area.w, area.y}, color, {}},
                                      {{area.x + area.w, area.y + area.h}, color, {}},
                                      {{area.x, area.y + area.h}, color, {}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    renderer.DrawTriangles(quad, 4, indices, 6, platform::kNoTexture, platform::BlendMode::Alpha);
}

bool IsSetting(const std::string& item) { return item.rfind("skin:", 0) == 0 || item.rfind("zoom:", 0) == 0; }

// Handles one command-line item: a setting changes `sheet`, a pose appends a cell with the skin in
// force at that moment. False means the item has no '@' or its number is unusable; std::stof
// throws for those numbers and the catch turns that into false.
bool ParseItem(const std::string& item, Sheet& sheet, std::vector<Cell>& cells) {
    try {
        if (item.rfind("skin:", 0) == 0) {
            sheet.skin = item.substr(5);
        } else if (item.rfind("zoom:", 0) == 0) {
            sheet.zoom = std::stof(item.substr(5));
            // Written as a negated comparison so that NaN is refused along with zero and negative
            // factors; the layout divides by this value.
            if (!(sheet.zoom > 0.0f)) return false;
        } else {
            const auto at = item.find('@');
            if (at == std::string::npos) return false;
            cells.push_back({item.substr(0, at), std::stof(item.substr(at + 1)), sheet.skin});
        }
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT.png RIG.json [skin:NAME] [ANIMATION@SECONDS ...]\n", argv[0]);
        return 2;
    }
    const auto rig = platform::RigData::Load(argv[2]);
    if (!rig) return 1;

    Sheet sheet;
    sheet.skin = rig->Skins().front().name;
    std::vector<Cell> cells;
    std::vector<std::string> items(argv + 3, argv + argc);
    // A trailing setting has no pose after it to act on, so the default sheet is appended for it.
    // `skin:NAME` alone therefore draws the whole default sheet in that skin.
    if (items.empty() || IsSetting(items.back())) {
        items.insert(items.end(), std::begin(kDefaultSheet), std::end(kDefaultSheet));
    }
    for (const auto& item : items) {
        if (!ParseItem(item, sheet, cells)) {
            std::fprintf(stderr, "not a pose or a skin: %s\n", item.c_str());
            return 2;
        }
    }

    platform::HeadlessBackend backend;
    platform::Renderer& renderer = backend.GetRenderer();
    renderer.BeginFrame(platform::Color::Hex(0x5a6f8c));
    platform::SkeletonRenderer drawer;
    platform::TextStyle label;
    label.pixelSize = 12;
    label.outlineWidth = 1.0f;

    const float cellWidth = kCellWidth * sheet.zoom;
    const float cellHeight = kCellHeight * sheet.zoom;
    // At least one column is kept because the index is divided by this count below: zoom 10 would
    // otherwise truncate 0.8 to 0.
    const int columns = std::max(1, static_cast<int>(static_cast<float>(kColumns) / sheet.zoom));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Cell& cell = cells[i];
        const float left = static_cast<float>(i % static_cast<std::size_t>(columns)) * cellWidth;
        const float top = static_cast<float>(i / static_cast<std::size_t>(columns)) * cellHeight;
        const float ground = top + cellHeight - 24.0f * sheet.zoom;
        Fill(renderer, {left, ground, cellWidth, cellHeight - (ground - top)}, platform::Color::Hex(0x3b4634));

        // A new skeleton and animation state for each cell keep one pose from carrying over into
        // the next. An unknown skin or animation ends the run before the PNG is written.
        platform::Skeleton skeleton(rig);
        if (!skeleton.SetSkin(cell.skin)) return 1;
        platform::AnimationState state(rig);
        state.SetMixDuration(0.0f);
        if (!state.SetAnimation(0, cell.animation, false)) return 1;
        state.Update(cell.seconds);
        state.Apply(skeleton);
        skeleton.UpdateWorldTransforms();
        const float scale = kPixelsPerUnit * sheet.zoom;
        // The negative vertical scale turns the rig's upward y into the canvas's downward y. At
        // zoom 1 a point 60 units up lands 180 pixels above the ground line, and the rig's origin
        // sits 72 pixels from the cell's left edge.
        const platform::Affine2D toCanvas{scale, 0, 0, -scale, left + cellWidth * 0.45f, ground};
        drawer.Draw(renderer, skeleton, toCanvas);

        // std::to_string writes six decimals, so 0.6 becomes "0.600000" and the first four
        // characters give "0.60".
        const std::string text = cell.animation + " @" + std::to_string(cell.seconds).substr(0, 4) + "\n" + cell.skin;
        renderer.DrawText(text, label, {left + 4.0f, top + 4.0f}, 0.0f, platform::TextAlign::Left);
    }
    return renderer.SavePng(argv[1]) ? 0 : 1;
}
