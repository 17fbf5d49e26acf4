#pragma once
// The boot scene's one component: runs the start-up chain once per launch. Each step starts in the
// completion callback of the one before it, so a step that never calls back leaves the game on the
// boot scene (there is no time-out).
//
// The three loaders sit in higher layers (data tables, the save record, the match flow); the program
// hands them in as BootSteps, so this chain keeps its order without knowing their types.
#include <functional>

#include "core/engine_names.hpp"

namespace aura {

struct BootSteps {
    /// ConfigDataManager.I's table-loading routine.
    std::function<void(Callback)> initConfig;
    /// DataManager.I.Init.
    std::function<void(Callback)> initData;
    /// GameManager.I.Init.
    std::function<void(Callback)> initGame;
};

class BootGameManager : public Component {
public:
    explicit BootGameManager(BootSteps steps) : steps_(std::move(steps)) {}

    /// Seconds of game time between the last loader and the loading panel.
    static constexpr double kPauseBeforeMenu = 0.5;
    static constexpr int kTargetFrameRate = 30;

    void EndInitConfig();
    void OnInitDataDone();
    void OnGameDataDone();
    Routine InitGame();

protected:
    void Start() override;

private:
    BootSteps steps_;
};

}  // namespace aura
