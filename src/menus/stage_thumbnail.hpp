#pragma once
// A stage's picture inside an interface rect, painted from the very layers the fight draws: the stage
// asset's layers are built as they are for the fight and drawn as the fight camera would frame them
// at the middle of the stage. So the stage picker always shows the stages as they are.
#include <string_view>
#include <vector>

#include "fighter/stage_layer.hpp"
#include "platform/ui/graphic.hpp"

namespace aura {

class StageThumbnail : public platform::Graphic {
public:
    /// The world point in the middle of the picture and the world height it shows: the fight camera's
    /// close framing above the ground line.
    static constexpr Vec2 kViewCentre{0.0f, -20.0f};
    static constexpr float kViewHeight = 260.0f;

    StageThumbnail() { raycastTarget = false; }

    /// Builds the layers of the stage asset at `path` ("Map/Outerspace"). A missing or malformed asset or
    /// layer is logged and left out; with no layer at all the picture is the fallback dusk.
    void Show(std::string_view path);
    /// The layers drawn, back to front.
    const std::vector<StageLayerArt>& Layers() const { return layers_; }

protected:
    void Draw(const platform::UiDrawContext& context) override;

private:
    std::vector<StageLayerArt> layers_;
    std::vector<platform::Vertex> vertices_;
};

}  // namespace aura
