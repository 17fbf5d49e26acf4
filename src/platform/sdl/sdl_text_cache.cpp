/*
 * Turns a block of text into white textures, a fill and optionally an outline ring, and keeps them
 * by key for reuse. Get returns a stored entry, or measures the lines, lays them out and has
 * RenderBlock draw them. It stamps the entry with the frame it was used in, which Evict compares
 * with the current one to drop unused text. Clear releases all entries and closes the fonts too.
 */
#include "platform/sdl/sdl_text_cache.hpp"

#include <algorithm>
#include <functional>

#include "platform/system/log.hpp"

namespace platform {
namespace {

// Colour modulation multiplies, so white glyphs take on whatever colour is set at draw time.
constexpr SDL_Color kGlyphWhite{255, 255, 255, 255};
// Rough DejaVu proportions, used only for the boxes of text that cannot be drawn.
constexpr float kEstimatedAdvance = 0.6f;
constexpr float kEstimatedLineHeight = 1.17f;

// The result has at least one line: empty text gives one empty string, and a trailing line break
// adds an empty last line. Get can therefore take the widest line without checking for an empty
// list.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        lines.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return lines;
        start = end + 1;
    }
}

int LineWidth(TTF_Font* font, const std::string& line) {
    int w = 0;
    int h = 0;
    if (line.empty() || TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0;
    return w;
}

int CodepointCount(std::string_view line) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted: 0xC3 0xA9 is two bytes
    // but one codepoint.
    return static_cast<int>(std::count_if(line.begin(), line.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

int AlignedX(int lineWidth, int blockWidth, TextAlign align) {
    // In a block 100 wide, a line of 40 starts at 30 for Center and at 60 for Right.
    switch (align) {
        case TextAlign::Left: return 0;
        case TextAlign::Center: return (blockWidth - lineWidth) / 2;
        case TextAlign::Right: return blockWidth - lineWidth;
    }
    return 0;
}

}  // namespace

std::size_t SdlTextCache::KeyHash::operator()(const SdlTextKey& key) const {
    std::size_t h = std::hash<std::string>{}(key.text);
    // The fields are shifted apart so that ordinary sizes do not overlap: size 32, outline 2 and
    // bold contribute 32, 8192 and 16777216.
    const std::size_t style = static_cast<std::size_t>(key.pixelSize) ^ (static_cast<std::size_t>(key.outline) << 12) ^
                              (static_cast<std::size_t>(key.bold) << 24) ^ (static_cast<std::size_t>(key.align) << 25);
    return h ^ (style + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
}

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, std::vector<std::string> fontFolders, std::uint64_t keepFrames)
    : renderer_(renderer), keepFrames_(keepFrames), fonts_(std::move(fontFolders)) {}

SdlTextCache::~SdlTextCache() { Clear(); }

const SdlTextEntry* SdlTextCache::Get(const SdlTextKey& key, std::uint64_t frame) {
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsedFrame = frame;
        return &it->second;
    }
    TTF_Font* font = fonts_.Get(key.pixelSize, key.bold, 0);
    if (font == nullptr) return nullptr;

    const std::vector<std::string> lines = SplitLines(key.text);
    std::vector<int> widths;
    widths.reserve(lines.size());
    for (const std::string& line : lines) widths.push_back(LineWidth(font, line));
    const int lineSkip = TTF_FontLineSkip(font);
    // Only the gaps between lines count as line skips, and the last line adds the font's height: 3
    // lines with skip 28 and height 30 give 2 * 28 + 30 = 86.
    const BlockLayout layout{lines, widths, lineSkip, *std::max_element(widths.begin(), widths.end()),
                             static_cast<int>(lines.size() - 1) * lineSkip + TTF_FontHeight(font), key.align};
    // There is nothing to draw, as with text made only of line breaks.
    if (layout.width <= 0) return nullptr;

    SdlTextEntry entry;
    entry.lastUsedFrame = frame;
    if (SDL_Surface* fill = RenderBlock(font, layout, 0)) {
        entry.width = fill->w;
        entry.height = fill->h;
        entry.fill = SDL_CreateTextureFromSurface(renderer_, fill);
        SDL_FreeSurface(fill);
    }
    if (entry.fill == nullptr) {
        Log::Error("Text texture failed for \"" + key.text + "\": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(entry.fill, SDL_BLENDMODE_BLEND);

    if (key.outline > 0) {
        if (TTF_Font* outlined = fonts_.Get(key.pixelSize, key.bold, key.outline)) {
            // The ring reuses the fill's layout, so both place their lines alike and line up.
            if (SDL_Surface* ring = RenderBlock(outlined, layout, key.outline)) {
                entry.outline = SDL_CreateTextureFromSurface(renderer_, ring);
                SDL_FreeSurface(ring);
            }
        }
        // Missing outline is cosmetic: the fill alone still reads.
        if (entry.outline != nullptr) {
            SDL_SetTextureBlendMode(entry.outline, SDL_BLENDMODE_BLEND);
            entry.outlinePixels = key.outline;
        }
    }
    // Only entries with a fill are stored, so a failed text is tried again on the next draw. The
    // pointer refers into entries_ and must not be used after Evict or Clear removes the entry.
    return &entries_.emplace(key, entry).first->second;
}

SDL_Surface* SdlTextCache::RenderBlock(TTF_Font* font, const BlockLayout& layout, int inset) {
    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, layout.width + 2 * inset, layout.height + 2 * inset, 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (block == nullptr) return nullptr;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        // An empty line draws nothing but still takes up its height, because the position comes
        // from i.
        if (layout.lines[i].empty()) continue;
        SDL_Surface* line = TTF_RenderUTF8_Blended(font, layout.lines[i].c_str(), kGlyphWhite);
        if (line == nullptr) continue;
        // A straight copy keeps the glyphs' own alpha; blending onto the transparent block would darken edges.
        SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
        // An outlined line is `inset` larger on each side, which the block's own inset absorbs.
        SDL_Rect at{AlignedX(layout.lineWidths[i], layout.width, layout.align), static_cast<int>(i) * layout.lineSkip,
                    line->w, line->h};
        SDL_BlitSurface(line, nullptr, block, &at);
        SDL_FreeSurface(line);
    }
    return block;
}

Vec2 SdlTextCache::Measure(std::string_view text, int pixelSize, bool bold) {
    const std::vector<std::string> lines = SplitLines(text);
    TTF_Font* font = fonts_.Get(pixelSize, bold, 0);
    float width = 0.0f;
    // Without a font the box is estimated, so callers still get a size: 10 characters at size 20
    // give 120 by 23.4.
    if (font == nullptr) {
        for (const std::string& line : lines) {
            width = std::max(width, static_cast<float>(CodepointCount(line)) * kEstimatedAdvance * pixelSize);
        }
        return {width, static_cast<float>(lines.size()) * kEstimatedLineHeight * pixelSize};
    }
    for (const std::string& line : lines) width = std::max(width, static_cast<float>(LineWidth(font, line)));
    const int height = static_cast<int>(lines.size() - 1) * TTF_FontLineSkip(font) + TTF_FontHeight(font);
    return {width, static_cast<float>(height)};
}

void SdlTextCache::Evict(std::uint64_t frame) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Written as a sum because the frames are unsigned: subtracting keepFrames_ from an early
        // frame would wrap.
        if (it->second.lastUsedFrame + keepFrames_ >= frame) {
            ++it;
            continue;
        }
        Release(it->second);
        it = entries_.erase(it);
    }
}

void SdlTextCache::Clear() {
    for (auto& [key, entry] : entries_) Release(entry);
    entries_.clear();
    fonts_.Clear();
}

void SdlTextCache::Release(SdlTextEntry& entry) {
    if (entry.fill != nullptr) SDL_DestroyTexture(entry.fill);
    if (entry.outline != nullptr) SDL_DestroyTexture(entry.outline);
    // Resetting the pointers keeps a second Release from destroying a texture twice.
    entry = {};
}

}  // namespace platform
