#pragma once
// The lucky spin's free-spin clock: the record's lastFreeCasino against DateTimeHelper's "now", with
// GameConfig::CASINO_TIME_COOLDOWN seconds between free spins (the main menu's marker reads the same
// stamp). Stateless; main thread, with an engine alive.
namespace aura {

class CasinoCooldown {
public:
    /// Whole seconds left before the next free spin, rounded up; 0 once it is free. Without a save
    /// record, the whole cooldown. A stamp after now (the device clock turned back) is moved to now
    /// and saved, so the wait never exceeds the cooldown.
    static int Remaining();
    static bool IsCoolingDown() { return Remaining() > 0; }
};

}  // namespace aura
