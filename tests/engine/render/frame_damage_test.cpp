/*
 * Checks which parts of the output must be drawn again when one recorded frame follows another.
 * Build records a Scene as a draw list, a case alters a fresh Scene, and FrameDamage::Between
 * compares the two lists, giving either the whole frame or a set of rectangles. The expected
 * rectangles reach one pixel past the drawn area on each side, after rounding outward to whole
 * pixels, and are cut to the clip in force. The texture pointers are null throughout, so textures
 * differ just by the number passed with them.
 */
#include "engine/render/frame_damage.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/render/draw_list.h"

namespace Engine::Testing {
namespace {

constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr SDL_Color kHalf{255, 255, 255, 128};

// A frame of 200 x 100: a background picture, a sprite, a clipped panel with a label, a glow on top.
struct Scene {
    SDL_Color background{0, 0, 0, 255};
    int width = 200;
    SDL_FRect sprite{20, 20, 10, 10};
    SDL_Color spriteTint = kWhite;
    bool extraSprite = false;
    SDL_Rect clip{100, 10, 50, 50};
    SDL_FRect label{110, 20, 20, 8};
    float glowX = 60;
    std::uint64_t glowTexture = 3;
};

DrawList Build(const Scene& s) {
    DrawList list;
    list.Begin(s.width, 100, s.background);
    list.Copy(nullptr, 1, true, {0, 0, 8, 8}, {0, 0, 200, 100}, kWhite);
    list.Copy(nullptr, 2, false, {0, 0, 8, 8}, s.sprite, s.spriteTint);
    // Recorded before the clip is set, so switching it on moves the clip and the commands after it
    // one place down the list.
    if (s.extraSprite) list.CopyEx(nullptr, 2, {0, 0, 8, 8}, {70, 70, 10, 10}, kWhite, 45, {5, 5}, SDL_FLIP_NONE);
    list.SetClip(&s.clip);
    list.Copy(nullptr, 4, false, {0, 0, 8, 8}, s.label, kWhite);
    // Lifting the clip here keeps it to the label alone; the glow is recorded unclipped.
    list.SetClip(nullptr);
    const SDL_Vertex v[3] = {{{s.glowX, 50}, kHalf, {0, 0}}, {{s.glowX + 10, 50}, kHalf, {1, 0}},
                             {{s.glowX, 60}, kHalf, {0, 1}}};
    const int indices[3] = {0, 1, 2};
    list.Geometry(nullptr, s.glowTexture, v, indices);
    return list;
}

struct DamageCase {
    const char* name;
    std::function<void(Scene&)> change;
    // When true, the regions are expected to be empty.
    bool whole;
    std::vector<SDL_Rect> regions;  // in any order
};

// Takes both lists by value because it sorts them. The four-iterator std::equal also rejects lists
// of different length, so a missing or surplus region fails.
bool SameRegions(std::vector<SDL_Rect> a, std::vector<SDL_Rect> b) {
    auto order = [](const SDL_Rect& l, const SDL_Rect& r) { return l.x != r.x ? l.x < r.x : l.y < r.y; };
    std::sort(a.begin(), a.end(), order);
    std::sort(b.begin(), b.end(), order);
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const SDL_Rect& l, const SDL_Rect& r) {
        return l.x == r.x && l.y == r.y && l.w == r.w && l.h == r.h;
    });
}

TEST(FrameDamage, OnlyWhatTheChangedCommandsMayTouchIsDamaged) {
    // The sprite spans 20 to 30, which grows to 19 to 31, 12 wide. Moved to 25 it ends at 36, and
    // as old and new overlap they form one region 17 wide. At 170.5 the span to 180.5 rounds out
    // to 170 to 181 and grows to 169 to 182, 13 wide. The turned sprite has its centre at 75 and
    // its corners about 7.07 away, so 67.9 to 82.1 becomes 66 to 84. The label moved to 140 would
    // end at 161, but the clip stops it at 150, leaving 11.
    const std::vector<DamageCase> cases = {
        {"nothing changed", [](Scene&) {}, false, {}},
        {"a sprite moved a little: its old and new places in one region",
         [](Scene& s) { s.sprite.x = 25; }, false, {{19, 19, 17, 12}}},
        {"a sprite moved far: two regions", [](Scene& s) { s.sprite.x = 170.5f; }, false,
         {{19, 19, 12, 12}, {169, 19, 13, 12}}},
        {"a sprite's tint", [](Scene& s) { s.spriteTint.a = 200; }, false, {{19, 19, 12, 12}}},
        {"a turned sprite appeared: the circle through its corners",
         [](Scene& s) { s.extraSprite = true; }, false, {{66, 66, 18, 18}}},
        {"a label moved under the clip: cut to it", [](Scene& s) { s.label.x = 140; }, false,
         {{109, 19, 22, 10}, {139, 19, 11, 10}}},
        {"a label moved out of the clip", [](Scene& s) { s.label = {110, 80, 20, 8}; }, false,
         {{109, 19, 22, 10}}},
        {"triangles moved", [](Scene& s) { s.glowX = 61; }, false, {{59, 49, 13, 12}}},
        {"triangles with another texture", [](Scene& s) { s.glowTexture = 5; }, false, {{59, 49, 12, 12}}},
        {"changes on both sides of a clip, pair by pair",
         [](Scene& s) {
             // Both lists have the same length here, so each command still meets its counterpart
             // and the unchanged clip in between does no harm.
             s.sprite.x = 25;
             s.glowX = 61;
         },
         false, {{19, 19, 17, 12}, {59, 49, 13, 12}}},
        {"a command came and a clip lies between the changes",
         [](Scene& s) {
             // The extra sprite makes the second list longer, so commands no longer pair up by
             // position across the clip, and the whole frame is expected.
             s.extraSprite = true;
             s.glowX = 61;
         },
         true, {}},
        {"a changed clip", [](Scene& s) { s.clip.w = 60; }, true, {}},
        {"another background", [](Scene& s) { s.background.r = 9; }, true, {}},
        {"another output size", [](Scene& s) { s.width = 201; }, true, {}},
    };
    const DrawList before = Build(Scene{});
    for (const DamageCase& c : cases) {
        // Starts from the defaults for each case, so that changes do not pile up.
        Scene scene;
        c.change(scene);
        const FrameDamage damage = FrameDamage::Between(before, Build(scene));
        EXPECT_EQ(damage.whole, c.whole) << c.name;
        EXPECT_TRUE(SameRegions(damage.regions, c.regions)) << c.name << ": " << damage.regions.size() << " regions";
    }
}

TEST(FrameDamage, AnEmptyClipCutsNothingAsSdlDrawsUnderItUnclipped) {
    Scene scene;
    scene.clip.w = 0;
    Scene moved = scene;
    moved.label = {110, 80, 20, 8};
    const FrameDamage damage = FrameDamage::Between(Build(scene), Build(moved));
    EXPECT_FALSE(damage.whole);
    // The new place counts although it lies below the clip's 10 to 60 rows: 80 to 88 grows to 79
    // to 89, giving the second region.
    EXPECT_TRUE(SameRegions(damage.regions, {{109, 19, 22, 10}, {109, 79, 22, 10}}));
}

TEST(FrameDamage, TrianglesAreComparedByTheirCornersWhereverTheListKeepsThem) {
    // An earlier geometry with more corners moves where the later one's corners are kept.
    auto build = [](int extraCorners) {
        DrawList list;
        list.Begin(100, 100, {0, 0, 0, 255});
        // All corners share the point (5, 5), so the area is empty and the added pixel on each
        // side makes the expected 2 x 2 region at (4, 4). The number of corners differs between
        // the lists, three against five, while the indices use the first three.
        std::vector<SDL_Vertex> first(3 + extraCorners, SDL_Vertex{{5, 5}, kWhite, {0, 0}});
        std::vector<int> firstIndices{0, 1, 2};
        list.Geometry(nullptr, 0, first, firstIndices);
        const SDL_Vertex v[3] = {{{50, 50}, kWhite, {0, 0}}, {{60, 50}, kWhite, {1, 0}}, {{50, 60}, kWhite, {0, 1}}};
        const int indices[3] = {0, 1, 2};
        list.Geometry(nullptr, 0, v, indices);
        return list;
    };
    const FrameDamage damage = FrameDamage::Between(build(0), build(2));
    EXPECT_FALSE(damage.whole);
    EXPECT_TRUE(SameRegions(damage.regions, {{4, 4, 2, 2}})) << "the later triangle draws the same";
}

TEST(FrameDamage, ManyScatteredChangesAreMergedIntoAFewRegionsThatStillCoverThem) {
    auto build = [](float shift) {
        DrawList list;
        list.Begin(400, 400, {0, 0, 0, 255});
        // Eight columns 50 apart and five rows 80 apart, the row coming from integer division. A
        // shift of 1 changes all 40 fills at once.
        for (int i = 0; i < 40; ++i)
            list.Fill({static_cast<float>(i % 8) * 50 + shift, static_cast<float>(i / 8) * 80, 4, 4}, kWhite);
        return list;
    };
    const DrawList before = build(0), after = build(1);
    const FrameDamage damage = FrameDamage::Between(before, after);
    ASSERT_FALSE(damage.whole);
    EXPECT_LE(damage.regions.size(), FrameDamage::kMaxRegions);
    // The area sum below relies on this: a pixel in two regions would be counted twice and could
    // hide one left out.
    for (std::size_t i = 0; i < damage.regions.size(); ++i)
        for (std::size_t j = i + 1; j < damage.regions.size(); ++j)
            EXPECT_FALSE(SDL_HasIntersection(&damage.regions[i], &damage.regions[j])) << "regions overlap";
    // Both lists count, since the old places must be repainted as well as the new ones.
    for (const DrawList* list : {&before, &after})
        for (std::size_t i = 0; i < list->Commands().size(); ++i) {
            const SDL_Rect bounds = list->Bounds(i);
            SDL_Rect seen{};
            SDL_Rect output{0, 0, 400, 400};
            // Fills in the first row and column start at 0, so their bounds may reach past the
            // edge; just the part within the output needs covering.
            SDL_IntersectRect(&bounds, &output, &seen);
            long long covered = 0;
            for (const SDL_Rect& r : damage.regions) {
                SDL_Rect part{};
                if (SDL_IntersectRect(&seen, &r, &part)) covered += static_cast<long long>(part.w) * part.h;
            }
            EXPECT_EQ(covered, static_cast<long long>(seen.w) * seen.h) << "command " << i << " left out";
        }
}

}  // namespace
}  // namespace Engine::Testing
