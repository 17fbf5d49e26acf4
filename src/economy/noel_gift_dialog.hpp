#pragma once
// Offers the seasonal fighter: while the claim moment is still ahead it counts down to it
// ("Cooldown: 23:59:59") with only an OK button; from that moment on it offers the claim, which adds the
// fighter to the roster for free. Once the fighter is in the roster it says so and offers OK only.
// No flow of the game shows it yet; it is registered under its dialog index.
//
// Lives on the pooled "NoelGiftDialog" object (BuildNoelGiftDialog); the dialog manager calls Setup,
// the prefab's buttons OnOK and OnClaim. Each handler plays the click first.
#include <string>
#include <string_view>

#include "battle/fight_figure.hpp"
#include "platform/ui/text.hpp"
#include "ui/base_dialog.hpp"

namespace aura {

class NoelGiftDialog : public BaseDialog {
public:
    /// The offer's line in each state.
    static constexpr std::string_view kWaitingText =
        "A special fighter is on the way to your roster. Claim it for free when the countdown ends!";
    static constexpr std::string_view kOpenText = "Your seasonal fighter has arrived! Claim it now, free of charge.";
    static constexpr std::string_view kOwnedText = "The seasonal fighter already fights in your roster.";

    // Set by the prefab.
    Ref<GameObject> OKButton;
    Ref<GameObject> ClaimButton;
    Ref<platform::Text> CooldownText;
    /// The plate behind CooldownText, shown and hidden with it.
    Ref<GameObject> CooldownPlate;
    /// The plate in its place while the claim is open.
    Ref<GameObject> ReadyPlate;
    /// The offer's line.
    Ref<platform::Text> Message;
    /// The seasonal fighter, standing on the dialog's stage.
    Ref<FightFigure> Figure;

    /// Dresses the figure, then: fighter already owned: OK and kOwnedText. Claim moment ahead: OK and
    /// the countdown, ticking once a second until the moment comes, then the claim. Otherwise: the claim
    /// button alone. Parameters are not used.
    void Setup(DialogParamsPtr dialogParams) override;
    /// Hides the top dialog.
    void OnOK();
    /// While the claim is open and the fighter not yet owned: unlocks it (no charge; the player data
    /// saves), refreshes the current view and hides the top dialog. Otherwise only logged: the button is
    /// not on screen then.
    void OnClaim();

    /// "hh:mm:ss" of `time` seconds; hours may run past 23 (and past 99).
    static std::string TimeToString(int time);

private:
    /// While at least a whole second is left: the countdown, then a wait of 1 s; then the claim.
    Routine Cooldown();
    /// The waiting state (OK and the countdown) or the open one (the claim alone).
    void ShowWaiting(bool waiting);
    void SetMessage(std::string_view text);
    /// Whole seconds to the claim moment, held to the int range.
    static int RemainingSeconds();

    RoutineHandle cooldown_;
};

}  // namespace aura
