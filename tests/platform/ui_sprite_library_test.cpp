// Sprites painted on demand: lazy textures, releasing them, grey copies and missing paths.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/ui/sprite_library.hpp"
#include "platform/ui_test_support.hpp"
#include "support/log_capture.hpp"
#include "support/recording_renderer.hpp"

namespace platform {
namespace {

using testing_support::RecordingRenderer;

// Tests compare two counts: paints says how often a painter ran, and the renderer says how many
// textures are alive. The painters write to this fixture through a captured pointer.
class UiSpriteLibraryTest : public ::testing::Test {
protected:
    /// A 2x2 sprite of one colour that counts how often it is painted.
    SpriteDefinition Solid(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        SpriteDefinition def;
        def.width = 2;
        def.height = 2;
        def.border = {1, 0, 1, 0};
        def.paint = [this, r, g, b](int w, int h) {
            ++paints;
            std::vector<std::uint8_t> px;
            // Four bytes a pixel in RGBA order with full alpha, so a 2x2 sprite yields 16 bytes.
            for (int i = 0; i < w * h; ++i) px.insert(px.end(), {r, g, b, 255});
            return px;
        };
        return def;
    }

    RecordingRenderer renderer{{1280, 720}};
    // Declared after the renderer so that it is destroyed first, since it frees its textures
    // there. Held by pointer so that a test can destroy it early while sprites are still around.
    std::unique_ptr<SpriteLibrary> library = std::make_unique<SpriteLibrary>(renderer);
    int paints = 0;
};

TEST_F(UiSpriteLibraryTest, TexturesAreMadeOnFirstUseOnly) {
    library->Register("Panels/Gold", Solid(255, 200, 0));
    // Get answers name, size and border from the definition alone; neither the painter nor the
    // renderer is involved until Texture is called.
    const Sprite sprite = library->Get("Panels/Gold");
    EXPECT_FALSE(sprite.IsEmpty());
    EXPECT_EQ(sprite.name(), "Panels/Gold");
    EXPECT_EQ(sprite.pixelSize(), (Vec2{2, 2}));
    EXPECT_FLOAT_EQ(sprite.border().left, 1);
    EXPECT_EQ(paints, 0);
    EXPECT_EQ(renderer.LiveTextureCount(), 0);

    const TextureId texture = sprite.Texture();
    EXPECT_NE(texture, kNoTexture);
    EXPECT_EQ(sprite.Texture(), texture);
    EXPECT_EQ(library->Get("Panels/Gold").Texture(), texture);  // one texture per path, shared
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(library->LiveTextureCount(), 1);
    // The first byte is the red channel of the gold colour, which shows that the painted pixels
    // reached the renderer.
    EXPECT_EQ(renderer.live.at(texture)[0], 255);
}

TEST_F(UiSpriteLibraryTest, ReleasingFreesTexturesAndTheNextUsePaintsAgain) {
    library->Register("A", Solid(10, 20, 30));
    library->Register("B", Solid(40, 50, 60));
    const Sprite a = library->Get("A");
    const Sprite b = library->Get("B");
    a.Texture();
    a.GrayTexture();
    b.Texture();
    // The three are A in colour, A in grey and B in colour.
    EXPECT_EQ(renderer.LiveTextureCount(), 3);

    // Releasing a path drops its colour and grey textures together, leaving only B's.
    library->Release("A");
    EXPECT_EQ(renderer.LiveTextureCount(), 1);
    library->Release("Nothing/Here");  // ignored
    EXPECT_NE(a.Texture(), kNoTexture);  // still shown somewhere: painted again
    // The four paints are A's colour, A's grey copy, B, and A again after the release. The grey
    // copy cost a paint of its own because the colour texture already existed without its pixels
    // being reused.
    EXPECT_EQ(paints, 4);

    library->ReleaseAll();
    EXPECT_EQ(renderer.LiveTextureCount(), 0);
    EXPECT_EQ(library->LiveTextureCount(), 0);
}

TEST_F(UiSpriteLibraryTest, TheGreyCopyIsMadeOncePerTexture) {
    library->Register("Icons/Fighter", Solid(255, 0, 0));
    const Sprite sprite = library->Get("Icons/Fighter");
    // Asking for grey first needs a single paint; the colour texture need not be requested
    // beforehand.
    const TextureId grey = sprite.GrayTexture();
    EXPECT_EQ(sprite.GrayTexture(), grey);
    EXPECT_EQ(paints, 1);
    const std::vector<std::uint8_t>& px = renderer.live.at(grey);
    // Pure red at the usual luma weight of 0.299 gives 255 * 0.299 = 76.2, stored as 76 in each
    // colour channel. A plain average would give 85. Alpha is left alone.
    EXPECT_EQ(px[0], 76);
    EXPECT_EQ(px[1], 76);
    EXPECT_EQ(px[2], 76);
    EXPECT_EQ(px[3], 255);
}

TEST_F(UiSpriteLibraryTest, AMissingPathAnswersNoneAndLogsOnce) {
    testing_support::LogCapture log;
    const Sprite missing = library->Get("Icons/Nowhere");
    // The second request for the same unknown path must not add another error, or a screen asking
    // every frame would flood the log.
    library->Get("Icons/Nowhere");
    EXPECT_TRUE(missing.IsEmpty());
    EXPECT_EQ(missing.Texture(), kNoTexture);
    EXPECT_EQ(missing.GrayTexture(), kNoTexture);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Icons/Nowhere"));
}

TEST_F(UiSpriteLibraryTest, APainterThatBreaksItsContractDrawsNothingAndLogsOnce) {
    testing_support::LogCapture log;
    SpriteDefinition broken = Solid(1, 2, 3);
    // Keeps the 2x2 size from Solid but returns 5 bytes where 2 * 2 * 4 = 16 are due.
    broken.paint = [this](int, int) {
        ++paints;
        return std::vector<std::uint8_t>(5, 0);
    };
    library->Register("Broken", broken);
    const Sprite sprite = library->Get("Broken");
    EXPECT_EQ(sprite.Texture(), kNoTexture);
    // The failure is remembered: the second call answers none without running the painter or
    // logging again.
    EXPECT_EQ(sprite.Texture(), kNoTexture);
    EXPECT_EQ(paints, 1);  // not repainted every frame
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Broken"));
}

TEST_F(UiSpriteLibraryTest, SpritesOfAReplacedOrVanishedLibraryDrawAsNone) {
    library->Register("Panels/Blue", Solid(0, 0, 255));
    const Sprite old = library->Get("Panels/Blue");
    old.Texture();
    // Registering a path again frees the old texture at once and cuts off sprites handed out
    // earlier. They do not switch to the new picture; callers have to call Get again.
    library->Register("Panels/Blue", Solid(0, 0, 128));
    EXPECT_EQ(renderer.LiveTextureCount(), 0);
    EXPECT_EQ(old.Texture(), kNoTexture);
    const Sprite fresh = library->Get("Panels/Blue");
    EXPECT_NE(fresh.Texture(), kNoTexture);

    // A sprite may outlive its library: destroying the library frees the textures, and the sprite
    // then answers none instead of reaching into it.
    library.reset();
    EXPECT_EQ(renderer.LiveTextureCount(), 0);
    EXPECT_EQ(fresh.Texture(), kNoTexture);
}

TEST_F(UiSpriteLibraryTest, AnImageMakesItsTextureWhenFirstDrawn) {
    ui_testing::UiWorld world;
    // Uses the world's renderer rather than the fixture's, since that is the one the frame draws
    // with. The painter still counts into the fixture.
    SpriteLibrary sprites(*world.renderer);
    sprites.Register("Panels/Gold", Solid(255, 200, 0));
    GameObject* canvas = world.MakeCanvas("Canvas");
    Image* image = world.Panel(canvas, "Coin", Alignment::Center, {0, 0}, {64, 64});
    image->sprite = sprites.Get("Panels/Gold");
    EXPECT_EQ(world.renderer->LiveTextureCount(), 0);
    world.Frame();
    EXPECT_EQ(world.renderer->LiveTextureCount(), 1);
    EXPECT_NE(world.renderer->draws.at(0).texture, kNoTexture);
    // The image keeps its sprite across the release, so drawing the next frame makes the texture
    // again.
    sprites.Release("Panels/Gold");
    world.Frame();
    EXPECT_EQ(world.renderer->LiveTextureCount(), 1);
    // The local library is destroyed before the world, so the image gives up its sprite while both
    // still exist.
    image->sprite = {};
}

}  // namespace
}  // namespace platform
