#pragma once
// How a graphic is shaded beyond its colour. Materials are shared, read-only values owned by whoever
// made them (the game keeps its grey-scale material for the whole run); images only point at one.
namespace platform {

struct Material {
    /// Draws with a grey copy of the sprite's texture and a grey tint; solid shapes turn grey.
    bool grayscale = false;
};

}  // namespace platform
