#pragma once
// Asks the player to rate the game on its store page, with a thank-you of 3 diamonds for saying yes.
// The thank-you is paid once per save record: saying yes again opens the page but pays nothing more.
// No flow of the game shows it yet; it is registered under its dialog index.
//
// Lives on the pooled "RatingDialog" object (BuildRatingDialog); the dialog manager calls Setup, the
// prefab's buttons OnYes and OnNo. Each handler plays the click first.
#include "core/engine_names.hpp"
#include "platform/ui/text.hpp"
#include "ui/base_dialog.hpp"

namespace aura {

class RatingDialog : public BaseDialog {
public:
    /// The record's ratingCounter once the player has said yes.
    static constexpr int kRated = 12;
    static constexpr int kThanksDiamonds = 3;

    // Set by the prefab.
    Ref<platform::Text> msg;
    /// Run after the answer's own work when set; nothing in the game sets them yet.
    Callback OnYesButton;
    Callback OnNoButton;

    /// Nothing: the prefab holds the whole text.
    void Setup(DialogParamsPtr dialogParams) override;
    /// Hides the top dialog; marks the record rated (ratingCounter <- kRated), pays kThanksDiamonds the
    /// first time, saves; then asks the application to open the store page (a failure is logged by the
    /// application), then OnYesButton. Before the player data is loaded nothing is paid (logged).
    void OnYes();
    /// Hides the top dialog, then OnNoButton.
    void OnNo();
};

}  // namespace aura
