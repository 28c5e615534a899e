/*
 * Checks recorded drawing commands in three respects: which of them an opaque cover makes
 * needless, when two lists count as equal, and which pixels a list gives when played. A list is
 * started with Begin, which sets the output size and background, then filled with commands and
 * played whole or only over given regions. The pixel cases play onto an SDL software renderer that
 * draws into a surface in memory, so they need no display. The last test covers the image opacity
 * query, which answers what the opaque flag of Copy states.
 */
#include "engine/render/draw_list.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/frame_damage.h"
#include "tests/engine/render/render_test_util.h"

namespace Engine::Testing {
namespace {

constexpr SDL_Color kOpaqueRed{255, 0, 0, 255};
constexpr SDL_Color kHalfGreen{0, 255, 0, 128};
constexpr SDL_FRect kWhole{0, 0, 100, 100};
constexpr SDL_Rect kClip{10, 10, 50, 50};

// How each case builds its list on a 100 x 100 output.
enum class Step { Fill, FillTranslucent, FillShort, Clip, Unclip, CopyOpaque, CopyTransparent, CopyOpaqueFaded };

// The expected value is the index of the first command that still has to be played. Clip changes
// count as commands too, and 0 means that nothing can be left out.
struct CoverCase {
    const char* name;
    std::vector<Step> steps;
    std::size_t firstVisible;
};

void Apply(DrawList& list, Step step) {
    switch (step) {
        case Step::Fill: list.Fill(kWhole, kOpaqueRed); break;
        case Step::FillTranslucent: list.Fill(kWhole, kHalfGreen); break;
        // Starts at x = 0.5, so half of the leftmost pixel column stays uncovered even though the
        // right edge reaches beyond the output.
        case Step::FillShort: list.Fill({0.5f, 0, 100, 100}, kOpaqueRed); break;
        case Step::Clip: list.SetClip(&kClip); break;
        case Step::Unclip: list.SetClip(nullptr); break;
        // Spans -2 to 102 on both axes: a cover may stick out of the output and need not match it
        // exactly.
        case Step::CopyOpaque: list.Copy(nullptr, 1, true, {0, 0, 4, 4}, {-2, -2, 104, 104}, {255, 255, 255, 255}); break;
        case Step::CopyTransparent: list.Copy(nullptr, 1, false, {0, 0, 4, 4}, kWhole, {255, 255, 255, 255}); break;
        // The picture is opaque, but a tint alpha of 254 instead of 255 already lets what lies
        // below shine through.
        case Step::CopyOpaqueFaded: list.Copy(nullptr, 1, true, {0, 0, 4, 4}, kWhole, {255, 255, 255, 254}); break;
    }
}

TEST(DrawList, AnOpaquePictureCoveringTheWholeOutputHidesWhatCameBefore) {
    // In the second case the opaque fill has index 2, so commands 0 and 1 are hidden and the
    // translucent fill after it still plays. In the third, both index 0 and index 2 cover, and the
    // later one wins. Where an opaque fill comes first and the answer is 0, the cover is that fill
    // itself, and a wrongly accepted copy after it would give 1 or 2.
    const std::vector<CoverCase> cases = {
        {"nothing covers", {Step::FillTranslucent, Step::CopyTransparent}, 0},
        {"an opaque fill covers", {Step::FillTranslucent, Step::CopyTransparent, Step::Fill, Step::FillTranslucent}, 2},
        {"the last of two covers", {Step::Fill, Step::FillTranslucent, Step::CopyOpaque, Step::FillTranslucent}, 2},
        {"a translucent fill does not", {Step::CopyTransparent, Step::FillTranslucent}, 0},
        {"half a pixel short does not", {Step::CopyTransparent, Step::FillShort}, 0},
        {"clipped does not", {Step::CopyTransparent, Step::Clip, Step::Fill, Step::Unclip}, 0},
        {"after the clip ends it does", {Step::Clip, Step::Unclip, Step::Fill}, 2},
        {"a picture with a transparent pixel does not", {Step::Fill, Step::CopyTransparent, Step::CopyTransparent}, 0},
        {"a picture faded by its tint does not", {Step::Fill, Step::CopyOpaqueFaded}, 0},
    };
    for (const CoverCase& c : cases) {
        DrawList list;
        list.Begin(100, 100, {0, 0, 0, 255});
        for (Step step : c.steps) Apply(list, step);
        EXPECT_EQ(list.FirstVisible(), c.firstVisible) << c.name;
    }
}

TEST(DrawList, ListsAreEqualWhenTheyDrawTheSameTexturesTheSameWay) {
    // Builds lists that differ only in the arguments, so each comparison below varies a single
    // thing: pointer, id, one corner or the output width.
    auto build = [](SDL_Texture* pointer, std::uint64_t id, float vertexX, int width) {
        DrawList list;
        list.Begin(width, 100, {0, 0, 0, 255});
        list.Copy(pointer, id, false, {0, 0, 4, 4}, {1, 2, 3, 4}, {255, 255, 255, 255});
        const SDL_Vertex v[3] = {{{vertexX, 0}, {255, 255, 255, 255}, {0, 0}},
                                 {{10, 0}, {255, 255, 255, 255}, {1, 0}},
                                 {{0, 10}, {255, 255, 255, 255}, {0, 1}}};
        const int indices[3] = {0, 1, 2};
        list.Geometry(nullptr, 0, v, indices);
        return list;
    };
    // Made-up addresses, never followed: these lists are compared but not played.
    auto* somePointer = reinterpret_cast<SDL_Texture*>(0x10);
    auto* otherPointer = reinterpret_cast<SDL_Texture*>(0x20);
    EXPECT_TRUE(build(somePointer, 7, 0, 100) == build(otherPointer, 7, 0, 100)) << "the id names the texture";
    EXPECT_FALSE(build(somePointer, 7, 0, 100) == build(somePointer, 8, 0, 100)) << "a texture made again";
    EXPECT_FALSE(build(somePointer, 7, 0, 100) == build(somePointer, 7, 0.5f, 100)) << "a moved corner";
    EXPECT_FALSE(build(somePointer, 7, 0, 100) == build(somePointer, 7, 0, 101)) << "another output size";
}

// Plays lists onto a software renderer of a 100 x 100 picture.
class DrawListPicture : public ::testing::Test {
protected:
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888);
        // The renderer writes into the surface's own memory, which is why Pixel can read results
        // straight from it.
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override {
        // The renderer draws into the surface, so it has to go before the surface is freed.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    Color32 Pixel(int x, int y) const {
        // The pitch is in bytes and a pixel takes 4, so a pitch of 400 makes 100 steps per row;
        // pixel (3, 2) is then at index 203.
        Uint32 v = static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
        Color32 c;
        SDL_GetRGBA(v, surface->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

TEST_F(DrawListPicture, CullingAndUnblendedOpaquePicturesGiveTheSamePixelsAsDrawingEverythingBlended) {
    auto opaque = TwoColourImage(4, 4, kRed, kBlue);
    auto faded = Image::Create(4, 4, {255, 255, 255, 100});
    SDL_Texture* opaqueTexture = opaque->TextureFor(renderer, 1);
    SDL_Texture* fadedTexture = faded->TextureFor(renderer, 1);
    // The flags handed to Copy below must be true statements about the pictures, so they are
    // checked first.
    ASSERT_TRUE(opaque->IsOpaque(0, 0, 4, 4));
    ASSERT_FALSE(faded->IsOpaque(0, 0, 4, 4));

    DrawList list;
    list.Begin(100, 100, {0, 0, 0, 255});
    // Command 0, hidden by the opaque picture that follows; playing is expected to start at 1 and
    // still give the same pixels.
    list.Fill({0, 0, 50, 50}, {0, 255, 0, 255});
    list.Copy(opaqueTexture, opaque->TextureId(), true, {0, 0, 4, 4}, kWhole, {255, 255, 255, 255});
    list.Copy(fadedTexture, faded->TextureId(), false, {0, 0, 4, 4}, {0, 0, 50, 100}, {255, 255, 255, 255});
    list.SetClip(&kClip);
    list.Fill({0, 0, 100, 100}, {0, 0, 0, 128});
    ASSERT_EQ(list.FirstVisible(), 1u);
    list.Play(renderer);
    // Sampled now, because the second drawing goes onto the same surface. Points from 5 to 95 in
    // steps of 10 stay clear of the edges at 10, 50 and 60.
    std::vector<Color32> played;
    for (int y = 5; y < 100; y += 10)
        for (int x = 5; x < 100; x += 10) played.push_back(Pixel(x, y));

    // The same drawing, every command blended, straight through SDL.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 255, 0, 255);
    SDL_Rect quarter{0, 0, 50, 50};
    SDL_RenderFillRect(renderer, &quarter);
    // Set explicitly, so the comparison doesn't depend on the blend mode Play left on the texture.
    SDL_SetTextureBlendMode(opaqueTexture, SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer, opaqueTexture, nullptr, nullptr);
    SDL_SetTextureBlendMode(fadedTexture, SDL_BLENDMODE_BLEND);
    SDL_Rect left{0, 0, 50, 100};
    SDL_RenderCopy(renderer, fadedTexture, nullptr, &left);
    SDL_RenderSetClipRect(renderer, &kClip);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 128);
    SDL_RenderFillRect(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    std::size_t i = 0;
    // Visits the points in the order in which they were stored, so i pairs each with its own
    // sample. A difference of 1 per channel allows for rounding.
    for (int y = 5; y < 100; y += 10)
        for (int x = 5; x < 100; x += 10) EXPECT_TRUE(Near(played[i++], Pixel(x, y), 1)) << "at " << x << ", " << y;
}

TEST_F(DrawListPicture, AnOpaqueFillOfTheWholeOutputDrawsAsAClearInItsColour) {
    DrawList list;
    list.Begin(100, 100, {0, 0, 255, 255});
    list.Fill({10, 10, 20, 20}, {0, 255, 0, 255});
    // Reaches one pixel beyond the output on every side and still counts as a full cover; neither
    // the blue background nor the green square may show.
    list.Fill({-1, -1, 102, 102}, kOpaqueRed);
    list.Fill({0, 50, 100, 50}, {0, 0, 0, 128});
    ASSERT_EQ(list.FirstVisible(), 1u);
    list.Play(renderer);
    EXPECT_TRUE(Near(Pixel(15, 15), kRed, 0)) << "hidden by the cover";
    EXPECT_TRUE(Near(Pixel(80, 20), kRed, 0));
    // Half-transparent black over red leaves 255 * (255 - 128) / 255 = 127.
    EXPECT_TRUE(Near(Pixel(80, 80), {127, 0, 0, 255}, 1)) << "drawn over the cover, blended";
    EXPECT_EQ(Pixel(80, 20).a, 255);
}

// A frame played whole, and the frame before it played whole and then the new one played only where
// they differ: the same picture. What lies under everything is the background, an opaque fill over the
// whole output, or an opaque picture over it.
TEST_F(DrawListPicture, PlayingOnlyTheDamagedRegionsOverTheFrameBeforeGivesTheWholeFramesPixels) {
    // As large as the output, so each of its pixels lands on one output pixel.
    auto opaque = TwoColourImage(100, 100, kRed, kBlue);
    auto faded = Image::Create(4, 4, {255, 255, 255, 100});
    SDL_Texture* opaqueTexture = opaque->TextureFor(renderer, 1);
    SDL_Texture* fadedTexture = faded->TextureFor(renderer, 1);
    enum class Under { Background, Fill, Picture };
    // The shift moves the first fill and the clipped one sideways and the faded picture down; the
    // last fill stays where it is, and so does the clip.
    auto build = [&](Under under, float moved) {
        DrawList list;
        list.Begin(100, 100, {0, 0, 90, 255});
        if (under == Under::Fill) list.Fill({0, 0, 100, 100}, {0, 90, 0, 255});
        if (under == Under::Picture)
            list.Copy(opaqueTexture, opaque->TextureId(), true, {0, 0, 100, 100}, kWhole, {255, 255, 255, 255});
        list.Fill({10 + moved, 10, 20, 20}, {200, 200, 0, 255});
        list.Copy(fadedTexture, faded->TextureId(), false, {0, 0, 4, 4}, {40, 60 + moved, 4, 4}, {255, 255, 255, 255});
        list.SetClip(&kClip);
        list.Fill({50 + moved, 20, 30, 30}, {0, 0, 0, 128});
        list.SetClip(nullptr);
        list.Fill({70, 70, 10, 10}, {255, 0, 255, 255});
        return list;
    };
    for (Under under : {Under::Background, Under::Fill, Under::Picture}) {
        // With a shift of 12 the first fill goes from x 10..30 to 22..42 and overlaps its old
        // place, while the faded picture goes from y 60..64 to 72..76 and leaves its old place
        // entirely. The clipped fill goes from x 50..80 to 62..92, past the clip's edge at 60, so
        // it vanishes and what it darkened must be restored.
        const DrawList before = build(under, 0), after = build(under, 12);
        after.Play(renderer);
        std::vector<Color32> whole;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) whole.push_back(Pixel(x, y));

        // Puts the earlier frame back on the surface, because PlayRegions repaints only the
        // damaged parts and relies on the rest being there.
        before.Play(renderer);
        const FrameDamage damage = FrameDamage::Between(before, after);
        // With the whole output damaged, or no region at all, the comparison would say nothing
        // about partial playing.
        ASSERT_FALSE(damage.whole);
        ASSERT_FALSE(damage.regions.empty());
        after.PlayRegions(renderer, damage.regions);
        // Counts the wrong pixels and reports them once, instead of up to 10,000 separate
        // failures.
        int wrong = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) wrong += Near(Pixel(x, y), whole[y * 100 + x], 0) ? 0 : 1;
        EXPECT_EQ(wrong, 0) << "pixels differing from the whole frame, under kind " << static_cast<int>(under);
    }
}

TEST(ImageOpacity, APartIsOpaqueOnlyWhenEveryPixelOfItIs) {
    auto image = Image::Create(8, 8, kRed);
    // One step below full alpha is enough to make a part count as not opaque. A 6 x 6 part from
    // the corner ends at pixel 5 and misses this one; a 7 x 7 part includes it.
    image->SetPixel(6, 6, {255, 0, 0, 254});
    EXPECT_TRUE(image->IsOpaque(0, 0, 6, 6));
    EXPECT_FALSE(image->IsOpaque(0, 0, 7, 7));
    EXPECT_TRUE(image->IsOpaque(-3, -3, 6, 6)) << "clamped to the picture";
    EXPECT_FALSE(image->IsOpaque(20, 20, 4, 4)) << "nothing of the picture";
    // Lies inside the 6 x 6 part that was found opaque above, so an answer remembered from then
    // would now be wrong.
    image->SetPixel(1, 1, {255, 0, 0, 0});
    EXPECT_FALSE(image->IsOpaque(0, 0, 6, 6)) << "a changed picture is looked at again";
}

}  // namespace
}  // namespace Engine::Testing
