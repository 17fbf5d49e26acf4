/*
 * Finds the DejaVu files once, then opens faces from them on demand and keeps them in a map. The
 * constructor only starts SDL_ttf; the first Get runs ResolveFiles, which probes the folders
 * through FindFile. After that Get answers from faces_ or opens a face from the stored path. Clear
 * drops the faces but keeps the paths, so reopening needs no new search.
 */
#include "platform/sdl/sdl_font_library.hpp"

#include <string_view>

#include "platform/system/log.hpp"

namespace platform {
namespace {

constexpr const char* kRegularFile = "DejaVuSans.ttf";
constexpr const char* kBoldFile = "DejaVuSans-Bold.ttf";
// Size used only to prove a candidate file is a font TTF can read.
constexpr int kProbeSize = 12;

// An empty folder gives the bare file name, which is then looked up relative to the working
// directory.
std::string JoinPath(const std::string& folder, std::string_view file) {
    if (folder.empty() || folder.back() == '/') return folder + std::string(file);
    return folder + "/" + std::string(file);
}

}  // namespace

std::vector<std::string> SdlFontLibrary::DefaultFolders() {
    return {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF", "/usr/share/fonts/dejavu",
            "/usr/share/fonts/dejavu-sans-fonts", "/usr/local/share/fonts", "/usr/share/fonts/truetype"};
}

SdlFontLibrary::SdlFontLibrary(std::vector<std::string> folders) : folders_(std::move(folders)) {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) Log::Error(std::string("Text disabled: SDL_ttf failed to start: ") + TTF_GetError());
}

// Faces must be closed while SDL_ttf is still running, so Clear comes first. TTF_Quit is paired
// only with a successful TTF_Init, which keeps the library's reference count right.
SdlFontLibrary::~SdlFontLibrary() {
    Clear();
    if (ttfReady_) TTF_Quit();
}

TTF_Font* SdlFontLibrary::Get(int pixelSize, bool bold, int outline) {
    if (!ttfReady_) return nullptr;
    ResolveFiles();
    if (regularFile_.empty()) return nullptr;

    // Style and outline are set on the TTF_Font itself, so each combination needs its own handle;
    // sharing one would change text already using it.
    const FaceKey key{pixelSize, bold, outline};
    if (auto it = faces_.find(key); it != faces_.end()) return it->second;

    const bool syntheticBold = bold && boldFile_.empty();
    const std::string& file = bold && !syntheticBold ? boldFile_ : regularFile_;
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (font == nullptr) {
        // The file opened at probe time, so this is a size TTF refuses; remember it to stay quiet.
        Log::Error("Font " + file + " failed at size " + std::to_string(pixelSize) + ": " + TTF_GetError());
    } else {
        if (syntheticBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        if (outline > 0) TTF_SetFontOutline(font, outline);
        // Light hinting keeps glyph shapes closer to the design at the large HUD sizes.
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    // The null entry of a failed size lasts until Clear, after which that size is tried once more.
    faces_.emplace(key, font);
    return font;
}

void SdlFontLibrary::Clear() {
    for (auto& [key, font] : faces_) {
        if (font != nullptr) TTF_CloseFont(font);
    }
    faces_.clear();
}

std::string SdlFontLibrary::FindFile(const char* fileName) const {
    for (const std::string& folder : folders_) {
        std::string path = JoinPath(folder, fileName);
        if (TTF_Font* probe = TTF_OpenFont(path.c_str(), kProbeSize)) {
            TTF_CloseFont(probe);
            return path;
        }
    }
    return {};
}

void SdlFontLibrary::ResolveFiles() {
    if (resolved_) return;
    // Set before the search so that a failed one is not repeated on later calls; Clear leaves it
    // set.
    resolved_ = true;
    regularFile_ = FindFile(kRegularFile);
    if (regularFile_.empty()) {
        std::string tried;
        for (const std::string& folder : folders_) tried += (tried.empty() ? "" : ", ") + folder;
        Log::Error(std::string("Text disabled: no readable ") + kRegularFile + " in " +
                   (tried.empty() ? "(no folders)" : tried));
        return;
    }
    boldFile_ = FindFile(kBoldFile);
    if (boldFile_.empty()) Log::Warning(std::string("No ") + kBoldFile + " found; bold text uses synthetic bold");
}

}  // namespace platform
