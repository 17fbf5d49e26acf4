#pragma once
// The fighters' pictures under "UI/MenuAvatar/": a head-and-shoulders portrait of each fighter, painted
// from the rig the fighter wears in a fight, in the skin the fighter table names for menus. Nothing is
// drawn by hand: the sprite library paints a portrait the first time something shows it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/engine_names.hpp"
#include "data/config_fighter.hpp"

namespace platform {
class RigData;
}

namespace aura {

class FighterAvatar {
public:
    /// Pixel size of every portrait; square, twice the size a tile shows it at, so it stays sharp on
    /// high-density screens.
    static constexpr int kPixels = 192;

    /// Registers kAvatarFolder + `image` for every fighter of the loaded roster whose picture is not
    /// registered yet (a picture someone registered first is kept). Each rig is read once per call, and
    /// only when a picture is missing, so calling this before every redraw of a list costs lookups only.
    /// Without a roster it does nothing.
    static void RegisterRoster(Engine& engine);

    /// The rig a roster fighter wears: the "body" its first power level's combat data names, or the
    /// default body when that data is missing or names none (a bad name is logged).
    static std::string BodyOf(Engine& engine, const ConfigFighterRecord& record);

    /// `width` x `height` RGBA pixels (row 0 at the top, transparent around the figure) of `rig`'s set-up
    /// pose in `skin`, framed on the head and shoulders. An unknown skin paints the rig's first skin.
    static std::vector<std::uint8_t> Paint(const std::shared_ptr<const platform::RigData>& rig, const std::string& skin,
                                           int width, int height);
};

}  // namespace aura
