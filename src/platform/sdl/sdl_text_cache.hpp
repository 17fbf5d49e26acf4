#pragma once
// Rendered text kept as textures so that a label drawn every frame is rasterised once. Internal
// to the SDL backend: only its own sources include this header.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/renderer.hpp"
#include "platform/sdl/sdl_font_library.hpp"

namespace platform {

/// How one text is rasterised, in output pixels (the renderer has already applied its scale).
struct SdlTextKey {
    std::string text;
    int pixelSize = 0;
    bool bold = false;
    int outline = 0;                       ///< output pixels; 0 makes no outline texture
    TextAlign align = TextAlign::Left;     ///< lines within the block; irrelevant for one line
    bool operator==(const SdlTextKey&) const = default;
};

/// One text's textures. Glyphs are white so the colour is applied when drawing: a label that only
/// changes colour (a blinking prompt) keeps its entry.
struct SdlTextEntry {
    SDL_Texture* fill = nullptr;
    SDL_Texture* outline = nullptr;        ///< null without an outline; `outlinePixels` larger on each side
    int width = 0;                         ///< fill block, output pixels
    int height = 0;
    int outlinePixels = 0;
    std::uint64_t lastUsedFrame = 0;
};

class SdlTextCache {
public:
    /// `renderer` must outlive the cache; textures are made on it. Entries unused for `keepFrames`
    /// frames are released by Evict.
    SdlTextCache(SDL_Renderer* renderer, std::vector<std::string> fontFolders, std::uint64_t keepFrames);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    /// The textures for `key`, made on first use and stamped with `frame`. Null when no font is
    /// available or the text has nothing to draw. Valid until the next Evict or Clear.
    const SdlTextEntry* Get(const SdlTextKey& key, std::uint64_t frame);

    /// Size of the fill block in output pixels, without rasterising. With no font, an estimate
    /// (so layouts still get sensible boxes while nothing is drawn).
    Vec2 Measure(std::string_view text, int pixelSize, bool bold);

    /// Releases entries not used since `frame - keepFrames`.
    void Evict(std::uint64_t frame);
    /// Releases every entry and closes the fonts; after the output scale changes none fit any more.
    void Clear();
    int Count() const { return static_cast<int>(entries_.size()); }

private:
    struct KeyHash {
        std::size_t operator()(const SdlTextKey& key) const;
    };

    /// Where each line of one text goes, measured with the fill face so that fill and outline agree.
    struct BlockLayout {
        const std::vector<std::string>& lines;
        const std::vector<int>& lineWidths;
        int lineSkip = 0;
        int width = 0;
        int height = 0;
        TextAlign align = TextAlign::Left;
    };

    /// Stacks the lines into one surface `inset` pixels larger on each side than the layout's
    /// block, each line aligned within the widest. Null when the surface cannot be made.
    static SDL_Surface* RenderBlock(TTF_Font* font, const BlockLayout& layout, int inset);
    static void Release(SdlTextEntry& entry);

    SDL_Renderer* renderer_;
    std::uint64_t keepFrames_;
    SdlFontLibrary fonts_;
    std::unordered_map<SdlTextKey, SdlTextEntry, KeyHash> entries_;
};

}  // namespace platform
