#pragma once
// The pause screen over a running fight: the fight stands still behind it (time scale 0) until the
// player resumes, asks for the help (the fight stays frozen behind the help dialog, which resumes the
// time when it closes) or leaves the match.
#include "ui/view.hpp"

namespace aura {

/// Opened by the HUD's pause button. The fight controller is reached through InGameManager::instance;
/// outside a fight scene its calls are skipped.
class PauseView : public View {
public:
    /// The fight controller's OnPause, then the game's time scale = 0.
    bool PreWalkIn() override;
    /// Click sound; time scale 1; the fight controller's OnResume; back to the empty view.
    void OnResume();
    /// Click sound; back to the empty view; the Help dialog (the time scale stays 0 until it closes).
    /// A scene whose dialog pool holds no Help dialog resumes the fight instead (logged).
    void OnHelp();
    /// Back sound; time scale 1; an interstitial advert when one is ready; the boosters are spent
    /// (cleared). Outside story mode the match ends and, once the empty view is in, the main scene
    /// loads behind the loading panel (the mode select opens). In story mode the "LevelStory" scene
    /// loads and story mode is marked. Then the menus' music.
    void OnExit();
};

}  // namespace aura
