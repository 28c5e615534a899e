/*
 * Checks how sprites reach the screen: size, tint, sorting, mirroring, rotation, parenting, pivot,
 * loading and cloning. The pattern is to place a renderer, run a frame and read pixels at world
 * points, mostly just inside and just outside the expected edges. Changes to a renderer show after
 * the next frame, hence the repeated Frame calls. Pictures with two colours make mirroring and
 * turning visible, which a solid shape could not.
 */
#include <vector>

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "engine/core/resources.h"
#include "engine/log/log.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/render/render_test_util.h"

namespace Engine::Testing {
namespace {

class SpriteRendererTest : public RenderTest {
protected:
    SpriteRenderer& AddSolid(Vec3 at, Vec2 size, Color color, SolidShape shape = SolidShape::Rect) {
        Object* o = Object::Create("Sprite");
        o->GetTransform().SetPosition(at);
        auto& r = o->AddComponent<SpriteRenderer>(Sprite::Solid(shape));
        r.SetSize(size);
        r.SetColor(color);
        return r;
    }
    // A 2 x 1 unit sprite, red on its left half and blue on its right half (10 px per unit).
    SpriteRenderer& AddRedBlue(Vec3 at) {
        Object* o = Object::Create("Pair");
        o->GetTransform().SetPosition(at);
        return o->AddComponent<SpriteRenderer>(Sprite::FromImage(TwoColourImage(20, 10, kRed, kBlue), 10.0f));
    }
};

TEST_F(SpriteRendererTest, SolidRectCoversItsSizeInWorldUnits) {
    // Centred on (1, 1) and 2 units wide, the square spans 0 to 2 on both axes; the samples lie
    // 0.1 to 0.2 units to either side of its edges.
    AddSolid({1, 1, 0}, {2, 2}, {0, 1, 0, 1});
    Frame();
    EXPECT_TRUE(Near(PixelAt({1, 1}), kGreen, 0));
    EXPECT_TRUE(Near(PixelAt({0.1f, 0.1f}), kGreen, 0));
    EXPECT_TRUE(Near(PixelAt({1.9f, 1.9f}), kGreen, 0));
    EXPECT_TRUE(Near(PixelAt({-0.2f, 1}), kBlack, 0));
    EXPECT_TRUE(Near(PixelAt({1, 2.2f}), kBlack, 0));
}

TEST_F(SpriteRendererTest, TintAndAlphaColourTheSprite) {
    auto& r = AddSolid({0, 0, 0}, {4, 4}, {1, 0, 0, 1});
    Frame();
    EXPECT_TRUE(Near(PixelAt({0, 0}), kRed, 0));
    r.SetColor({1, 1, 0, 1});
    Frame();
    EXPECT_TRUE(Near(PixelAt({0, 0}), {255, 255, 0, 255}, 0));
    r.SetAlpha(0.5f);
    Frame();
    // Half of 255 is 127.5 for red and green; the tolerance of 2 allows for rounding in the blend.
    EXPECT_TRUE(Near(PixelAt({0, 0}), {128, 128, 0, 255}, 2)) << "half-transparent over black";
    r.SetAlpha(0);
    Frame();
    EXPECT_TRUE(Near(PixelAt({0, 0}), kBlack, 0));
}

TEST_F(SpriteRendererTest, SortingLayerThenOrderThenZDecideWhatIsOnTop) {
    struct Case {
        const char* name;
        int layerA, orderA;
        float zA;
        int layerB, orderB;
        float zB;
        bool aOnTop;
    };
    // Both squares lie at the same place, so the pixel at the origin shows the winner. The camera
    // stands at z -10, so a smaller z is nearer: -1 beats 1. The first two rows give the losing
    // layer the higher order, so that a comparison of order alone would fail.
    const Case cases[] = {
        {"higher layer wins over order", 1, -5, 0, 0, 5, 0, true},
        {"lower layer loses", 0, 5, 0, 1, -5, 0, false},
        {"same layer: higher order wins", 2, 3, 0, 2, 1, 0, true},
        {"same layer and order: nearer z wins", 0, 0, -1, 0, 0, 1, true},
        {"farther z loses", 0, 0, 2, 0, 0, 1, false},
        {"ties keep the enabling order (later on top)", 0, 0, 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& a = AddSolid({0, 0, c.zA}, {2, 2}, {1, 0, 0, 1});
        auto& b = AddSolid({0, 0, c.zB}, {2, 2}, {0, 0, 1, 1});
        a.SetSortingLayer(c.layerA);
        a.SetSortingOrder(c.orderA);
        b.SetSortingLayer(c.layerB);
        b.SetSortingOrder(c.orderB);
        Frame();
        EXPECT_TRUE(Near(PixelAt({0, 0}), c.aOnTop ? kRed : kBlue, 0));
        // Removed at once, or the squares of this case would still be drawn over those of the
        // next.
        Object::DestroyImmediate(&a.GetObject());
        Object::DestroyImmediate(&b.GetObject());
    }
}

TEST_F(SpriteRendererTest, FlipXMirrorsAndFlipYMirrorsVertically) {
    auto& r = AddRedBlue({0, 0, 0});
    Frame();
    EXPECT_TRUE(Near(PixelAt({-0.5f, 0}), kRed, 0));
    EXPECT_TRUE(Near(PixelAt({0.5f, 0}), kBlue, 0));
    r.SetFlipX(true);
    Frame();
    EXPECT_TRUE(Near(PixelAt({-0.5f, 0}), kBlue, 0));
    EXPECT_TRUE(Near(PixelAt({0.5f, 0}), kRed, 0));

    Object* o = Object::Create("TopBottom");
    // At y 3 the picture spans 2 to 4 and stays clear of the first sprite, which ends at 0.5.
    o->GetTransform().SetPosition({0, 3, 0});
    // Red on the top half of the picture, blue on the bottom half.
    auto& v = o->AddComponent<SpriteRenderer>(Sprite::FromImage(TwoColourImage(10, 20, kRed, kBlue, true), 10.0f));
    Frame();
    EXPECT_TRUE(Near(PixelAt({0, 3.5f}), kRed, 0));
    EXPECT_TRUE(Near(PixelAt({0, 2.5f}), kBlue, 0));
    v.SetFlipY(true);
    Frame();
    EXPECT_TRUE(Near(PixelAt({0, 3.5f}), kBlue, 0));
    EXPECT_TRUE(Near(PixelAt({0, 2.5f}), kRed, 0));
}

TEST_F(SpriteRendererTest, NegativeScaleMirrorsLikeAFlip) {
    auto& r = AddRedBlue({0, 0, 0});
    // No flip flag is set, so the mirroring comes from the sign of the scale alone.
    r.GetTransform().SetLocalScale({-1, 1, 1});
    Frame();
    EXPECT_TRUE(Near(PixelAt({-0.5f, 0}), kBlue, 0));
    EXPECT_TRUE(Near(PixelAt({0.5f, 0}), kRed, 0));
}

TEST_F(SpriteRendererTest, ZRotationTurnsCounterClockwise) {
    auto& r = AddRedBlue({0, 0, 0});
    // The 2 x 1 sprite becomes 1 wide and 2 high. The points 0.6 above and below the centre were
    // outside it before, and 0.8 to the right is now empty.
    r.GetTransform().SetRotationZ(90);
    Frame();
    // The right (blue) half turns to the top.
    EXPECT_TRUE(Near(PixelAt({0, 0.6f}), kBlue, 0));
    EXPECT_TRUE(Near(PixelAt({0, -0.6f}), kRed, 0));
    EXPECT_TRUE(Near(PixelAt({0.8f, 0}), kBlack, 0));
    r.GetTransform().SetRotationZ(-90);
    Frame();
    EXPECT_TRUE(Near(PixelAt({0, 0.6f}), kRed, 0));
    EXPECT_TRUE(Near(PixelAt({0, -0.6f}), kBlue, 0));
}

TEST_F(SpriteRendererTest, ScaleAndParentPlacementCarryOver) {
    Object* parent = Object::Create("Parent");
    parent->GetTransform().SetPosition({2, 0, 0});
    parent->GetTransform().SetLocalScale({2, 2, 1});
    Object* child = Object::Create("Child", parent);
    // The parent's scale doubles the offset of (1, 1) to (2, 2), which is added to its position
    // (2, 0). It doubles the unit square too, so the child spans x 3 to 5 and y 1 to 3.
    child->GetTransform().SetLocalPosition({1, 1, 0});
    auto& r = child->AddComponent<SpriteRenderer>(Sprite::Solid(SolidShape::Rect));
    r.SetColor({0, 1, 0, 1});
    Frame();
    // At world (4, 2), 2 x 2 units.
    EXPECT_TRUE(Near(PixelAt({4, 2}), kGreen, 0));
    EXPECT_TRUE(Near(PixelAt({3.2f, 1.2f}), kGreen, 0));
    EXPECT_TRUE(Near(PixelAt({2.8f, 2}), kBlack, 0));
}

TEST_F(SpriteRendererTest, SpriteSwapAtRunTimeAndEmptySpriteDrawsNothing) {
    auto& r = AddSolid({0, 0, 0}, {2, 2}, Color::White());
    Frame();
    EXPECT_TRUE(Near(PixelAt({0, 0}), kWhite, 0));
    // Drops the 2 x 2 size set before, so that the new sprite is shown at its own size: 20 x 10
    // pixels at 10 per unit is 2 x 1.
    r.ClearSize();
    r.SetSprite(Sprite::FromImage(TwoColourImage(20, 10, kRed, kBlue), 10.0f));
    Frame();
    EXPECT_TRUE(Near(PixelAt({-0.5f, 0}), kRed, 0));
    EXPECT_EQ(r.Size(), (Vec2{2, 1}));
    // A default-made sprite has no picture; the renderer stays enabled and is simply left with
    // nothing to draw.
    r.SetSprite({});
    Frame();
    EXPECT_TRUE(Near(PixelAt({0, 0}), kBlack, 0));
}

TEST_F(SpriteRendererTest, DisabledOrInactiveRenderersAreNotDrawn) {
    auto& r = AddSolid({0, 0, 0}, {2, 2}, Color::White());
    r.SetEnabled(false);
    Frame();
    EXPECT_TRUE(Near(PixelAt({0, 0}), kBlack, 0));
    r.SetEnabled(true);
    // The component is enabled again first, so just the inactive object keeps it from being drawn.
    r.GetObject().SetActive(false);
    Frame();
    EXPECT_TRUE(Near(PixelAt({0, 0}), kBlack, 0));
    r.GetObject().SetActive(true);
    Frame();
    EXPECT_TRUE(Near(PixelAt({0, 0}), kWhite, 0));
}

TEST_F(SpriteRendererTest, RenderersLeavingTheDrawingListInAnyOrderKeepTheOthersInEnablingOrder) {
    std::vector<SpriteRenderer*> all;
    // Same place, layer and order for all six, so the enabling order is the one thing left to sort
    // them by.
    for (int i = 0; i < 6; ++i) all.push_back(&AddSolid({0, 0, 0}, {1, 1}, Color::White()));
    auto drawn = [] {
        std::vector<Renderer*> out;
        // The name filter keeps the result to the objects made by AddSolid.
        for (Renderer* r : Renderer::InDrawingOrder(false))
            if (r->GetObject().Name() == "Sprite") out.push_back(r);
        return out;
    };
    // Taken out from the middle, then through the object, then from the front: 2, 3 and 5 must
    // keep their relative order whichever way entries are removed.
    all[1]->SetEnabled(false);
    all[4]->GetObject().SetActive(false);
    all[0]->SetEnabled(false);
    EXPECT_EQ(drawn(), (std::vector<Renderer*>{all[2], all[3], all[5]}));
    all[1]->SetEnabled(true);  // enabled last: drawn last
    Object::DestroyImmediate(&all[3]->GetObject());
    // From here on all[3] points to a destroyed renderer and must not be used. Renderer 1 comes
    // after 5 because enabling it again put it at the end.
    EXPECT_EQ(drawn(), (std::vector<Renderer*>{all[2], all[5], all[1]}));
}

TEST_F(SpriteRendererTest, SolidCircleIsRoundAndPivotPlacesTheSprite) {
    AddSolid({0, 0, 0}, {4, 4}, Color::White(), SolidShape::Circle);
    Frame();
    EXPECT_TRUE(Near(PixelAt({0, 0}), kWhite, 0));
    // The radius is 2, so this point lies close to the rim; the tolerance of 10 allows for a
    // softened edge. The corner point is about 2.55 from the centre, well outside.
    EXPECT_TRUE(Near(PixelAt({1.9f, 0}), kWhite, 10));
    EXPECT_TRUE(Near(PixelAt({1.8f, 1.8f}), kBlack, 0)) << "corners of the square are empty";

    Object* o = Object::Create("Pivoted");
    o->GetTransform().SetPosition({-4, -4, 0});
    // Ten pixels at 10 per unit make 1 unit, so with pivot (0, 0) the square spans -4 to -3 on
    // both axes.
    o->AddComponent<SpriteRenderer>(Sprite::FromImage(Image::Create(10, 10, kGreen), Rect(0, 0, 10, 10), 10.0f, {0, 0}));
    Frame();
    // Pivot at the bottom-left corner: the sprite extends up and right of its position.
    EXPECT_TRUE(Near(PixelAt({-3.5f, -3.5f}), kGreen, 0));
    EXPECT_TRUE(Near(PixelAt({-4.5f, -4.5f}), kBlack, 0));
}

TEST_F(SpriteRendererTest, PngUnderTheResourceRootLoadsOncePerPath) {
    TempFolder root;
    std::filesystem::create_directories(root.Path() / "Images" / "Test");
    auto image = TwoColourImage(20, 10, kRed, kBlue);
    ASSERT_EQ(IMG_SavePNG(image->Surface(), (root.Path() / "Images/Test/pair.png").string().c_str()), 0);
    // The root and the picture cache are shared by the whole program. Clearing the cache makes the
    // first Load read the file just written, and both are reset at the end because the folder goes
    // away with the test.
    Resources::SetRoot(root.Path());
    Image::ClearCache();

    // The path is relative to the root and has no extension; the file on disk ends in .png.
    Sprite a = Sprite::Load("Images/Test/pair", 10.0f);
    Sprite b = Sprite::Load("Images/Test/pair", 10.0f);
    ASSERT_TRUE(a.IsValid());
    EXPECT_EQ(a.GetImage(), b.GetImage()) << "one picture per path";
    EXPECT_EQ(a.Name(), "Images/Test/pair");
    EXPECT_EQ(Sprite(b).Name(), "Images/Test/pair");
    Image::ClearCache();  // the sprites keep their picture, and with it their name
    EXPECT_EQ(b.Name(), "Images/Test/pair");
    EXPECT_EQ(a.WorldSize(), (Vec2{2, 1}));
    Object* o = Object::Create("Loaded");
    o->AddComponent<SpriteRenderer>(a);
    Frame();
    EXPECT_TRUE(Near(PixelAt({-0.5f, 0}), kRed, 0));
    EXPECT_TRUE(Near(PixelAt({0.5f, 0}), kBlue, 0));

    LogCapture log;
    // A missing picture gives an invalid sprite and a log line rather than an exception.
    EXPECT_FALSE(Sprite::Load("Images/Test/missing").IsValid());
    EXPECT_TRUE(log.Contains("Picture not found: Images/Test/missing"));

    Image::ClearCache();
    Resources::SetRoot({});
}

TEST_F(SpriteRendererTest, SheetRegionsAreNamedRectangles) {
    // Four 10 x 10 cells: red, green / blue, white.
    auto sheetImage = Image::Create(20, 20, kRed);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            sheetImage->SetPixel(x, y, y < 10 ? (x < 10 ? kRed : kGreen) : (x < 10 ? kBlue : kWhite));
    SpriteSheet sheet(sheetImage, 10.0f);
    // Returns the number of cells, 2 x 2 here, and names them with the prefix and a number from 0,
    // row by row: cell_1 is the top right and cell_2 the bottom left.
    EXPECT_EQ(sheet.AddGrid("cell", 10, 10), 4);
    // Rows count from the top of the picture, so y 10 starts the lower half: blue on the left,
    // white on the right, 2 x 1 units when drawn.
    sheet.Add("bottom", Rect(0, 10, 20, 10));
    EXPECT_TRUE(sheet.Has("cell_3"));

    Object* o = Object::Create("FromSheet");
    auto& r = o->AddComponent<SpriteRenderer>(sheet.Get("cell_1"));
    EXPECT_EQ(r.GetSprite().Name(), "cell_1");
    EXPECT_EQ(Sprite().Name(), "");
    Frame();
    EXPECT_TRUE(Near(PixelAt({0, 0}), kGreen, 0));
    r.SetSprite(sheet.Get("cell_2"));
    Frame();
    EXPECT_TRUE(Near(PixelAt({0, 0}), kBlue, 0));
    r.SetSprite(sheet.Get("bottom"));
    Frame();
    EXPECT_TRUE(Near(PixelAt({-0.5f, 0}), kBlue, 0));
    EXPECT_TRUE(Near(PixelAt({0.5f, 0}), kWhite, 0));

    LogCapture log;
    // An unknown name behaves like a missing file: an invalid sprite and a log line.
    EXPECT_FALSE(sheet.Get("nope").IsValid());
    EXPECT_TRUE(log.Contains("has no region nope"));
}

TEST_F(SpriteRendererTest, ClonedRendererKeepsItsLook) {
    auto& r = AddSolid({0, 0, 0}, {2, 2}, {1, 0, 0, 1});
    r.SetSortingOrder(7);
    // Mirroring a plain red square changes no pixel, so the flag is checked through its getter
    // below.
    r.SetFlipX(true);
    SpriteRenderer* clone = Object::Instantiate(r);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(clone->SortingOrder(), 7);
    EXPECT_TRUE(clone->FlipX());
    EXPECT_EQ(clone->Size(), (Vec2{2, 2}));
    EXPECT_EQ(clone->GetSprite(), r.GetSprite());
    // With the original gone and the clone moved, red at -3 can come from the clone alone, and
    // black at the origin shows that nothing was left behind.
    Object::DestroyImmediate(&r.GetObject());
    clone->GetTransform().SetPosition({-3, 0, 0});
    Frame();
    EXPECT_TRUE(Near(PixelAt({-3, 0}), kRed, 0));
    EXPECT_TRUE(Near(PixelAt({0, 0}), kBlack, 0));
}

}  // namespace
}  // namespace Engine::Testing
