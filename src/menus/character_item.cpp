/*
 * Drives one fighter tile's appearance through references to its parts and stores no lock state of
 * its own. ShowData paints the picture, then either hides the badges or fills the price texts and
 * shows the lock with one price badge; the unlock and trial calls later switch single badges. The
 * highlight runs from SetChoosed to Paint and touches the background alone, so it can change
 * independently of the badges.
 */
#include "menus/character_item.hpp"

#include "data/config_data_manager.hpp"
#include "menus/fighter_avatar.hpp"
#include "platform/ui/sprite_library.hpp"

namespace aura {
namespace {

// The zeni price list: every other locked fighter shows its price on the general badge.
constexpr int kCoinBadgeSingles[] = {19, 22, 24, 33, 34};
constexpr int kCoinBadgeFirst = 4;
constexpr int kCoinBadgeLast = 17;

// A reference that yields nothing is skipped, so a tile that lacks some badge still works.
void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* live = object.Get()) live->SetActive(shown);
}

void SetText(const Ref<platform::Text>& label, const std::string& text) {
    if (platform::Text* live = label.Get()) live->text = text;
}

/// What the general price badge says for a fighter of this kind.
std::string PriceText(const ConfigFighterRecord& record) {
    const std::string amount = std::to_string(record.unlock_price);
    switch (record.price_type) {
        case CurrencyType::ZENIE: return record.unlock_price > 0 ? amount : "FREE";
        case CurrencyType::DIAMOND: return "\u25C6 " + amount;
        case CurrencyType::ADS:
        case CurrencyType::DIRECT_ADS: return "\u25B6 " + amount;
        case CurrencyType::COMMING_SOON: return "SOON";
        case CurrencyType::NOEL_GIFT: return "GIFT";
    }
    // Reached by a price type without a case above, which shows the bare number.
    return amount;
}

}  // namespace

// Both ends of the range count: 4 and 17 wear Coin, 18 lies between the range and the singles and
// wears Price, 19 is found among the singles.
bool CharacterItem::UsesCoinBadge(int num) {
    if (num >= kCoinBadgeFirst && num <= kCoinBadgeLast) return true;
    for (int single : kCoinBadgeSingles) {
        if (num == single) return true;
    }
    return false;
}

void CharacterItem::ShowData(const std::string& image, bool isUnlocked, int num) {
    FighterAvatar::RegisterRoster(engine());
    if (platform::Image* avatar = IMG_AVATAR.Get()) {
        avatar->sprite = engine().Sprites().Get(kAvatarFolder + image);
        avatar->preserveAspect = true;
        avatar->material = nullptr;
        avatar->SetEnabled(true);
    }
    if (platform::Image* background = IMG_BG.Get()) background->material = nullptr;
    if (isUnlocked) {
        // The price texts keep their old values on this path, which does not show while the badges
        // are hidden.
        unlockitem();
        return;
    }
    FillPrices(num);
    Show(Lock_item, true);
    Show(UsesCoinBadge(num) ? Coin : Price, true);
}

void CharacterItem::SetChoosed(bool isChoosed) { Paint(isChoosed ? SPR_ACTIVE : SPR_NORMAL); }

void CharacterItem::unlockitem() {
    Show(Trial, false);
    Show(Price, false);
    Show(Ads, false);
    Show(Ruby, false);
    Show(Coin, false);
    Show(Lock_item, false);
}

void CharacterItem::trial_show(int num) {
    // 19 shows the badge; 20 and above change nothing, so a badge already visible stays until
    // trial_hide or unlockitem.
    if (num < kTrialLimit) Show(Trial, true);
}

void CharacterItem::trial_hide() { Show(Trial, false); }

void CharacterItem::unlockzenie() {
    Show(Coin, false);
    Show(Lock_item, false);
}

void CharacterItem::unlockdemond() {
    Show(Ruby, false);
    Show(Lock_item, false);
}

void CharacterItem::unlockads() {
    Show(Ads, false);
    Show(Lock_item, false);
}

void CharacterItem::unlockprice() {
    Show(Price, false);
    Show(Lock_item, false);
}

void CharacterItem::Paint(const CharacterItemLook& look) {
    platform::Image* background = IMG_BG.Get();
    if (!background) return;
    background->gradient = true;
    background->gradientTop = look.top;
    background->gradientBottom = look.bottom;
    background->borderColor = look.border;
    background->borderWidth = look.borderWidth;
}

void CharacterItem::FillPrices(int num) {
    if (!ConfigDataManager::configFighter) return;
    const auto& records = ConfigDataManager::configFighter->records;
    // Without a record the texts stay as they were; ShowData still shows the lock and a price
    // badge.
    if (num < 0 || num >= static_cast<int>(records.size())) return;
    const ConfigFighterRecord& record = records[static_cast<std::size_t>(num)];
    const std::string amount = std::to_string(record.unlock_price);
    SetText(coinValue, amount);
    SetText(rubyValue, amount);
    SetText(adsValue, amount);
    // This badge spells out its currency in the text, while the other three get the bare amount.
    SetText(priceValue, PriceText(record));
}

}  // namespace aura
