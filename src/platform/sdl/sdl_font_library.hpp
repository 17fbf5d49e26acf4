#pragma once
// The DejaVu faces the renderer draws text with, opened per size on demand. Internal to the SDL
// backend: only its own sources include this header.
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <vector>

namespace platform {

class SdlFontLibrary {
public:
    /// Folders tried in order for DejaVuSans.ttf and DejaVuSans-Bold.ttf: Debian's first, then
    /// where other distributions and a local install put them.
    static std::vector<std::string> DefaultFolders();

    /// Initialises SDL_ttf (reference counted, so several renderers may live at once). Nothing is
    /// opened until the first Get.
    explicit SdlFontLibrary(std::vector<std::string> folders);
    ~SdlFontLibrary();
    SdlFontLibrary(const SdlFontLibrary&) = delete;
    SdlFontLibrary& operator=(const SdlFontLibrary&) = delete;

    /// The face at `pixelSize` (pixels per em), bold or regular, with a glyph outline of
    /// `outline` pixels (0 for none). Owned by the library and valid until Clear or destruction.
    /// Null when no font file opens anywhere; that is logged once, not per call. A missing bold
    /// file falls back to the regular face drawn with synthetic bold.
    TTF_Font* Get(int pixelSize, bool bold, int outline);

    /// Closes every opened face; the next Get reopens what it needs.
    void Clear();

private:
    struct FaceKey {
        int pixelSize = 0;
        bool bold = false;
        int outline = 0;
        auto operator<=>(const FaceKey&) const = default;
    };

    /// Finds the file of one face, or "" when none of the folders has one that opens.
    std::string FindFile(const char* fileName) const;
    void ResolveFiles();

    std::vector<std::string> folders_;
    bool ttfReady_ = false;
    bool resolved_ = false;
    std::string regularFile_;
    std::string boldFile_;
    std::map<FaceKey, TTF_Font*> faces_;
};

}  // namespace platform
