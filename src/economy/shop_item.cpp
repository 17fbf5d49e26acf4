/*
 * Switches the parts of a shop card to match its owned state and its price. The two setters are
 * independent: SetUnlocked decides whether the unlock button shows, SetPrice what it says and how
 * it is coloured. Parts the layout left unset are skipped.
 */
#include "economy/shop_item.hpp"

#include <string>

namespace aura {
namespace {

void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* live = object.Get()) live->SetActive(shown);
}

void ShowText(const Ref<platform::Text>& label, bool shown, const std::string& text) {
    platform::Text* live = label.Get();
    if (!live) return;
    live->gameObject().SetActive(shown);
    // A hidden label keeps its old text, which is rewritten when it is next shown.
    if (shown) live->text = text;
}

}  // namespace

void ShopItem::SetUnlocked(bool isUnlocked) {
    Show(OBJ_UNLOCKED, isUnlocked);
    if (platform::Button* button = BTN_UNLOCK.Get()) button->gameObject().SetActive(!isUnlocked);
    Show(OBJ_GOTOSTORE, !isUnlocked);
}

void ShopItem::SetPrice(CurrencyType type, int amount, int currentAmong) {
    // Both advert kinds share the look and hide LBL_PRICE; only their wording differs.
    const bool adverts = type == CurrencyType::ADS || type == CurrencyType::DIRECT_ADS;
    Show(IMG_ZENIE, type == CurrencyType::ZENIE);
    Show(IMG_DIAMOND, type == CurrencyType::DIAMOND);
    ShowText(LBL_PRICE, !adverts, "x" + std::to_string(amount));
    if (type == CurrencyType::ADS) {
        ShowText(VIEWADS, true, "View total " + std::to_string(amount) + " Ads\nto unlock");
    } else if (type == CurrencyType::DIRECT_ADS) {
        // With 3 watched of 10 this reads "View 3/10 Ads"; the ADS branch ignores currentAmong.
        ShowText(VIEWADS, true,
                 "View " + std::to_string(currentAmong) + "/" + std::to_string(amount) + " Ads\nto unlock");
    } else {
        ShowText(VIEWADS, false, "");
    }
    Paint(adverts ? AdsSprite : NormalSprite);
}

void ShopItem::Paint(const ShopItemFace& face) {
    platform::Button* button = BTN_UNLOCK.Get();
    // The look goes on the Image beside the button component; a button without one keeps its
    // appearance.
    auto* image = button ? button->gameObject().GetComponent<platform::Image>() : nullptr;
    if (!image) return;
    image->gradient = true;
    image->gradientTop = face.top;
    image->gradientBottom = face.bottom;
    image->borderColor = face.border;
}

}  // namespace aura
