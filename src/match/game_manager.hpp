#pragma once
// Owner of the match flow. Stand-in until the modes land: it survives scene loads, remembers its
// default view and, when the main scene has loaded, hides the loading panel.
#include <string>

#include "core/engine_names.hpp"
#include "core/singleton_mono.hpp"

namespace aura {

class GameManager : public SingletonMono<GameManager> {
public:
    /// Sets the default view to the main menu, then calls back once.
    void Init(Callback callback);
    const std::string& DefaultView() const { return defaultView_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(int buildIndex);

    std::string defaultView_;
    int sceneLoadedToken_ = 0;
};

}  // namespace aura
