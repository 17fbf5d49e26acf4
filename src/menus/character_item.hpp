#pragma once
// One fighter's tile in every fighter list (both selection screens, the story's list, the fighter
// shop): the fighter's picture on a background that marks the highlighted tile, the tile's button, and
// the badges a locked fighter wears (lock, price, trial).
//
// Lives on the tile object BuildCharacterItem makes; the screen that owns the list calls every
// operation below on the game thread and binds the button. The tile never decides on its own whether
// its fighter is locked: the screen tells it through ShowData and the unlock calls.
#include <string>

#include "core/engine_names.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace aura {

/// How the tile's background looks in one state; both looks are set by the prefab.
struct CharacterItemLook {
    Color top = Color::White();
    Color bottom = Color::White();
    Color border = Color::White();
    float borderWidth = 0.0f;
};

class CharacterItem : public Component {
public:
    /// Identifiers below this can be tried for one fight, and only they wear the trial badge.
    static constexpr int kTrialLimit = 20;
    /// The folder of the fighters' pictures; a picture is this + the fighter table's `image`.
    static constexpr const char* kAvatarFolder = "UI/MenuAvatar/";

    /// Background of the highlighted tile and of every other one.
    CharacterItemLook SPR_ACTIVE;
    CharacterItemLook SPR_NORMAL;
    /// The tile's button; the owning screen binds its listeners.
    Ref<platform::Button> BTN_CHOOSE;
    Ref<platform::Image> IMG_BG;
    Ref<platform::Image> IMG_AVATAR;
    /// Price badges: diamonds, zeni, any other price, adverts; and the trial and lock badges.
    Ref<GameObject> Ruby;
    Ref<GameObject> Coin;
    Ref<GameObject> Price;
    Ref<GameObject> Ads;
    Ref<GameObject> Trial;
    Ref<GameObject> Lock_item;
    /// The amounts the four price badges show, filled by ShowData from the fighter's record.
    Ref<platform::Text> rubyValue;
    Ref<platform::Text> coinValue;
    Ref<platform::Text> priceValue;
    Ref<platform::Text> adsValue;

    /// Shows the picture kAvatarFolder + `image` (aspect kept, default materials). Unlocked: every
    /// badge hidden (unlockitem). Locked: the lock badge and fighter `num`'s price badge — Coin for the
    /// identifiers of the zeni price list (4 to 17, 19, 22, 24, 33, 34), Price for every other one.
    /// The price texts come from fighter `num`'s record when the roster has one.
    void ShowData(const std::string& image, bool isUnlocked, int num);
    /// Background SPR_ACTIVE when true, SPR_NORMAL when false.
    void SetChoosed(bool isChoosed);
    /// Hides the trial, price and lock badges.
    void unlockitem();
    /// Shows the trial badge when `num` is below kTrialLimit.
    void trial_show(int num);
    void trial_hide();
    /// After an unlock: each hides its price badge and the lock badge.
    void unlockzenie();
    void unlockdemond();
    void unlockads();
    void unlockprice();

    /// Whether a locked fighter `num` wears the Coin badge (otherwise the Price badge).
    static bool UsesCoinBadge(int num);

private:
    void Paint(const CharacterItemLook& look);
    void FillPrices(int num);
};

}  // namespace aura
