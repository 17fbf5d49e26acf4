#include "fighter/hub.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/game_config.hpp"
#include "data/config_data_manager.hpp"
#include "fighter/in_game_gui.hpp"
#include "fighter/in_game_manager.hpp"
#include "match/game_manager.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/system/log.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/sprite_library.hpp"
#include "platform/ui/text.hpp"

namespace aura {
namespace {

/// Top and bottom of a monogram disc; a fighter keeps its pair from fight to fight (picked by its name).
struct MonogramColors {
    Color top;
    Color bottom;
};
constexpr std::array<MonogramColors, 8> kMonogramColors{{
    {Color::Hex(0xff9a3c), Color::Hex(0xb8420e)},
    {Color::Hex(0x5ab8ff), Color::Hex(0x1c4fb0)},
    {Color::Hex(0x7be36a), Color::Hex(0x23803a)},
    {Color::Hex(0xd58bff), Color::Hex(0x6a2cb0)},
    {Color::Hex(0xff6b7d), Color::Hex(0xa81c3a)},
    {Color::Hex(0xffd84a), Color::Hex(0xb0780c)},
    {Color::Hex(0x52e0d0), Color::Hex(0x11807a)},
    {Color::Hex(0xb4b8cc), Color::Hex(0x4a4f68)},
}};

const MonogramColors& MonogramColorsOf(std::string_view name) {
    // FNV-1a: the same name always lands on the same pair, on every platform.
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return kMonogramColors[hash % kMonogramColors.size()];
}

/// A shown number: truncated toward zero, 0 for a value that is not finite, clamped to the int range.
int Truncated(double value) {
    if (!std::isfinite(value)) return 0;
    constexpr double kLow = std::numeric_limits<int>::min();
    constexpr double kHigh = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(value, kLow, kHigh));
}

/// Nearest integer, a half going to the even neighbour (22.5 -> 22, 23.5 -> 24).
int RoundHalfEven(double value) {
    if (!std::isfinite(value)) return 0;
    const double below = std::floor(value);
    const double rest = value - below;
    double rounded = below + 1.0;
    if (rest < 0.5 || (rest == 0.5 && std::fmod(below, 2.0) == 0.0)) rounded = below;
    return Truncated(rounded);
}

}  // namespace

void Hub::SetAvatar(std::string_view image, int num) {
    const ConfigFighter* roster = ConfigDataManager::configFighter.get();
    if (roster && num >= 0 && num < static_cast<int>(roster->records.size())) {
        name_ = roster->records[static_cast<std::size_t>(num)].name;
    } else {
        platform::Log::Error("[Hub] No fighter record " + std::to_string(num) + "; the panel keeps its name");
    }
    platform::SpriteLibrary& pictures = engine().Sprites();
    const std::string path = FormatPath(GameConfig::INGAME_AVATAR_PATH, image);
    // No picture is no fault: the painted portraits are registered by the menus when they are built.
    if (pictures.Has(path)) {
        SetAvatar(pictures.Get(path));
        return;
    }
    if (platform::Image* portrait = IMG_AVATAR.Get()) {
        const MonogramColors& colors = MonogramColorsOf(name_);
        portrait->gradient = true;
        portrait->gradientTop = colors.top;
        portrait->gradientBottom = colors.bottom;
    }
    if (platform::Text* letter = avatarMonogram.Get()) {
        letter->text = name_.empty() ? "?" : name_.substr(0, 1);
    }
    SetAvatar(platform::Sprite());
}

void Hub::SetAvatar(const platform::Sprite& spr) {
    if (platform::Image* portrait = IMG_AVATAR.Get()) {
        portrait->sprite = spr;
        // A picture is drawn as it is; only the monogram's disc is coloured.
        if (!spr.IsEmpty()) portrait->gradient = false;
    }
    if (platform::Text* letter = avatarMonogram.Get()) letter->gameObject().SetActive(spr.IsEmpty());
    Refresh();
}

void Hub::SetMaxHp(int /*maxHp*/) {}

void Hub::SetHp(float fraction, int maxhp, int hp) {
    if (hpFill_ > delayFill_ || mLastTime < 0.0f) delayFill_ = hpFill_;
    mLastTime = DelayTime;
    hpFill_ = fraction;
    hptemp = RoundHalfEven(fraction * 100.0f);
    hpText_ = std::to_string(std::max(hp, 0)) + "/" + std::to_string(maxhp);
    Refresh();
}

void Hub::SetMana(float fraction, float maxki) {
    kiFill_ = fraction;
    kiText_ = std::to_string(RoundHalfEven(fraction * maxki)) + "/" + std::to_string(Truncated(maxki));
    Refresh();
}

void Hub::OnEnable() { InGameManager::star80hp = false; }

void Hub::OnDisable() { InGameGUI::PauseTime = false; }

void Hub::Update() {
    mLastTime -= engine().Time().deltaTime;
    if (mLastTime < 0.0f) {
        const float next = std::max(hpFill_, delayFill_ - kDelayShrinkPerFrame);
        if (next != delayFill_) {
            delayFill_ = next;
            if (platform::Image* trailing = IMG_DELAYHP.Get()) trailing->fillAmount = next;
        }
    }
    CheckHpGoal();
}

void Hub::CheckHpGoal() {
    // The cheap tests first: the match flow is only asked once a fight is decided.
    if (!*InGameGUI::PauseTime || hptemp < kHpGoalPercent || gameObject().name() != kPlayerPanel) return;
    const GameManager* match = GameManager::I();
    if (match->gameMode != GameMode::ARCADE || !match->isWin) return;
    InGameManager::star80hp = true;
    platform::KeyValueStore& storage = engine().Storage();
    const std::string key =
        std::string(kHpGoalKeyPrefix) + std::to_string(storage.GetInt(GameManager::kStoryNowKey, 0));
    if (!storage.HasKey(key)) storage.SetInt(key, 0);
}

void Hub::Refresh() const {
    if (platform::Image* bar = IMG_HP.Get()) bar->fillAmount = hpFill_;
    if (platform::Image* trailing = IMG_DELAYHP.Get()) trailing->fillAmount = delayFill_;
    if (platform::Image* bar = IMG_KI.Get()) bar->fillAmount = kiFill_;
    if (platform::Text* text = HpTxt.Get()) text->text = hpText_;
    if (platform::Text* text = KiTxt.Get()) text->text = kiText_;
    if (platform::Text* text = Name_Chrt.Get()) text->text = name_;
}

}  // namespace aura
