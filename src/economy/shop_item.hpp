#pragma once
// One shop card: a fighter's picture, what unlocking it costs (zeni, diamonds or adverts) on its unlock
// button, and the marker it wears once owned. The fighter shop never makes cards itself; a layout that
// wants them builds them, lists them in ShopView::shopItemList, binds each BTN_UNLOCK to
// ShopView::UnlocFighter(fighterIndex), and the shop keeps their price and owned state current.
#include "core/engine_names.hpp"
#include "data/currency_type.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace aura {

/// How the unlock button looks for one kind of price; both looks are set by the layout.
struct ShopItemFace {
    Color top = Color::White();
    Color bottom = Color::White();
    Color border = Color::White();
};

class ShopItem : public Component {
public:
    /// The unlock button's look for a currency price and for an advert price.
    ShopItemFace NormalSprite;
    ShopItemFace AdsSprite;
    Ref<platform::Button> BTN_UNLOCK;
    Ref<platform::Image> IMG_FIGHTER;
    /// "x{0}": the price in zeni or diamonds.
    Ref<platform::Text> LBL_PRICE;
    Ref<GameObject> IMG_ZENIE;
    Ref<GameObject> IMG_DIAMOND;
    /// Shown once the fighter is owned.
    Ref<GameObject> OBJ_UNLOCKED;
    /// Shown with the unlock button while the fighter is not owned.
    Ref<GameObject> OBJ_GOTOSTORE;
    /// The advert price: "View total {0} Ads\nto unlock" or "View {0}/{1} Ads\nto unlock".
    Ref<platform::Text> VIEWADS;
    int fighterIndex = 0;

    /// Owned: OBJ_UNLOCKED only. Not owned: the unlock button and OBJ_GOTOSTORE only.
    void SetUnlocked(bool isUnlocked);
    /// The price `amount` in `type`: ZENIE and DIAMOND show their icon and "x{amount}" on the normal
    /// look; ADS shows the lifetime advert total, DIRECT_ADS `currentAmong` of `amount`, both on the
    /// advert look; any other kind shows "x{amount}" with no currency icon.
    void SetPrice(CurrencyType type, int amount, int currentAmong);

private:
    void Paint(const ShopItemFace& face);
};

}  // namespace aura
