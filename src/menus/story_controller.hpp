#pragma once
// The owner of the story screens. Story mode shows no view of its own: its panels (the level map, the
// story fighter list, and the opponent panel inside the map) sit on a canvas beneath the views and are
// seen while the empty view is current. Any other view covers them, and its backdrop takes the taps.
//
// One per scene that offers story mode (the main scene and the "LevelStory" scene), built by
// BuildStoryController with the rest of its scene and destroyed with it. The mode select and the
// exchange shop reach it through Instance.
#include <string_view>

#include "core/engine_names.hpp"
#include "platform/core/engine_statics.hpp"

namespace platform {
class CanvasGroup;
}

namespace aura {

class StoryController : public Component {
public:
    /// The story canvas draws and hit-tests below the views' canvas (order 0).
    static constexpr int kSortingOrder = -100;
    /// How long the loading cover stays up each time the map is (re)entered, in seconds of game time.
    static constexpr float kLoadingSeconds = 1.0f;
    /// Length of the map's entrance.
    static constexpr float kEntranceSeconds = 0.35f;
    /// 1 while the player is in story mode, else 0 (integer key of the key/value store).
    static constexpr std::string_view kLevelStoryKey = "LEVELSTORY";

    /// The first controller created while it lives; every new engine starts it empty.
    static inline platform::EngineStatic<Ref<StoryController>> Instance{Ref<StoryController>()};

    /// The level map panel (it carries the StoryList).
    Ref<GameObject> StoryList;
    /// The story fighter-list panel (it carries the LevelStoryController).
    Ref<GameObject> SelectCharacter;
    /// Faded and settled in by refect(): the group over both panels. May be none.
    Ref<platform::CanvasGroup> anim;
    /// The loading cover refect() shows for kLoadingSeconds. May be none.
    Ref<GameObject> loading;
    /// True on the controller of the "LevelStory" scene, which has no other opener: its start step puts
    /// the map up over the empty view and lifts the boot's loading panel if one is shown. In the main
    /// scene (false) the match flow opens the first view, and the start step only takes over a story
    /// replay.
    bool opensScene = false;

    /// Plays the map's entrance and shows the loading cover for kLoadingSeconds.
    void refect();
    /// Click sound; the map panel shown, the fighter list hidden.
    void ShowStory();
    /// Click sound; refect(); the map hidden, the fighter list shown.
    void ShowListCharacter();
    /// The map's back button: back sound, leaves story mode ("LEVELSTORY" = 0), hides both panels and,
    /// under the view-loading overlay, switches to the mode select.
    void OnBack();

protected:
    /// Claims Instance when it is empty (or its controller has gone).
    void Awake() override;
    /// In story mode only (the match flow's mode is ARCADE). A replay mark ("REPLAYARRCADE" 1) is
    /// consumed with the map put up beneath the pre-fight view the match flow opens. Otherwise the
    /// scene's opener puts the map up and switches to the empty view so it is seen; the main scene's
    /// controller does nothing, since the match flow's mode also reads ARCADE before any choice.
    void Start() override;

private:
    Routine HideLoadingLater();

    RoutineHandle loadingRoutine_;
};

}  // namespace aura
