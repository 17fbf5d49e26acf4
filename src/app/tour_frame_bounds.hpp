#pragma once
// What a fight shot of the screenshot tour must show, measured from the objects that draw it: the two
// fighters' drawn bodies, the two HUD blocks and the effect the shot is about, each as a canvas
// rectangle, written next to the picture so a test can tell a clipped or missing one without reading
// pixels.
#include <filesystem>
#include <string>
#include <vector>

#include "core/engine_names.hpp"
#include "platform/math/rect.hpp"

namespace aura {

class InGameManager;

/// Used by the tour after it has stepped to a fight moment and before the shot's frame is drawn.
class TourFrameBounds {
public:
    /// The effect a fight shot is about; None for a shot of the fighters alone.
    enum class Subject { None, Impact, BeamClash, Transformation };

    struct Box {
        std::string kind;  ///< "fighter", "hud" or "effect"
        std::string name;  ///< P1 / P2 for fighters and HUD blocks, the effect's kind otherwise
        platform::Rect rect;
    };

    /// The boxes of the fight `fight` runs on `engine`'s main camera and canvas as they stand now. A
    /// fighter, HUD block or subject that cannot be found is left out (the test then names it missing).
    static std::vector<Box> Measure(Engine& engine, const InGameManager& fight, Subject subject);
    /// Writes "canvas W H" and one "<kind> <name> x y w h" line per box to `file`; false when it cannot.
    static bool Write(const std::vector<Box>& boxes, Vec2 canvas, const std::filesystem::path& file);
};

}  // namespace aura
