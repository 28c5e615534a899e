/*
 * Builds a fixed scene and lists the colours expected at chosen world points. Objects are created
 * in the live runtime, so one must exist before the call, and they stay there after the returned
 * RenderDemo is gone. Sorting orders run from the floor at 0 up to the burst at 6, which decides
 * what covers what at the probes. The trail and the burst are advanced by hand while building, so
 * a single frame of zero length shows them in a known state.
 */
#include "tests/engine/render/render_demo.h"

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/render/tile_layer_renderer.h"
#include "engine/render/trail_renderer.h"

namespace Engine::Testing {
namespace {

constexpr Color32 kFloor{30, 60, 70, 255};
constexpr Color32 kWall{200, 200, 200, 255};
constexpr Color32 kWallEdge{120, 120, 120, 255};

// Tiles of 16 px: 0 floor, 1 wall (with a darker rim), 2 white (tinted per layer).
std::shared_ptr<Image> DemoTileSet() {
    auto image = Image::Create(48, 16, kFloor, "demo_tiles");
    for (int y = 0; y < 16; ++y) {
        for (int x = 16; x < 32; ++x) {
            // The rim is the outermost pixel of the tile on each side; probes at cell centres miss
            // it and meet the plain wall colour.
            bool rim = x == 16 || x == 31 || y == 0 || y == 15;
            image->SetPixel(x, y, rim ? kWallEdge : kWall);
        }
        for (int x = 32; x < 48; ++x) image->SetPixel(x, y, {255, 255, 255, 255});
    }
    return image;
}

}  // namespace

RenderDemo BuildRenderDemo() {
    RenderDemo demo;
    const int columns = 9, rows = 16;

    Object* cameraObject = Object::Create("Camera");
    // Cells are centred on whole coordinates, so the grid spans -0.5 to 8.5 by -0.5 to 15.5 and
    // its middle is (4, 7.5). Orthographic size 8 is half the visible height, which fits the 16
    // rows exactly; an output of 9:16 also fits the 9 columns.
    cameraObject->GetTransform().SetPosition({(columns - 1) / 2.0f, (rows - 1) / 2.0f, -10});
    Camera& camera = cameraObject->AddComponent<Camera>();
    camera.SetOrthographicSize(8);
    camera.SetBackgroundColor({0.08f, 0.09f, 0.14f, 1});

    Sprite tiles = Sprite::FromImage(DemoTileSet());
    Object* floorObject = Object::Create("Floor");
    auto& floor = floorObject->AddComponent<TileLayerRenderer>();
    floor.SetTileSet(tiles, 16, 16);
    // Tile 1 on the border and tile 0 inside make a floor framed by a wall one cell thick.
    for (int x = 0; x < columns; ++x)
        for (int y = 0; y < rows; ++y)
            floor.SetCell(x, y, {(x == 0 || y == 0 || x == columns - 1 || y == rows - 1) ? 1 : 0});
    floor.SetSortingOrder(0);

    // A second layer of white tiles tinted like a hazard.
    Object* spikesObject = Object::Create("Spikes");
    auto& spikes = spikesObject->AddComponent<TileLayerRenderer>();
    spikes.SetTileSet(tiles, 16, 16);
    spikes.SetCell(2, 2, {2});
    spikes.SetCell(3, 2, {2});
    // The same colour is repeated in the hazard probe below, so the two must change together.
    spikes.SetTint({1, 0.25f, 0.09f, 1});
    spikes.SetSortingOrder(1);

    auto addSolid = [](const char* name, SolidShape shape, Vec3 at, Vec2 size, Color color, int order,
                       float rotation = 0) -> SpriteRenderer& {
        Object* o = Object::Create(name);
        o->GetTransform().SetPosition(at);
        o->GetTransform().SetRotationZ(rotation);
        auto& r = o->AddComponent<SpriteRenderer>(Sprite::Solid(shape));
        r.SetSize(size);
        r.SetColor(color);
        r.SetSortingOrder(order);
        return r;
    };
    // Trail behind the character, drawn under it.
    Object* hero = Object::Create("Hero");
    hero->GetTransform().SetPosition({1, 6, 0});
    auto& trail = hero->AddComponent<TrailRenderer>();
    trail.SetTime(1);
    trail.SetWidth(0.5f);
    trail.SetColors({0.3f, 0.6f, 1, 1}, {0.3f, 0.6f, 1, 0.2f});
    trail.SetSortingOrder(2);
    // Records the first point before the hero moves; the second Advance then adds a point at (4,
    // 6). At 0.1 s of age nothing has reached the trail's time of 1 s, so the whole stretch from x
    // 1 to 4 is kept.
    trail.Advance(0);
    hero->GetTransform().SetPosition({4, 6, 0});
    trail.Advance(0.1f);
    auto& body = hero->AddComponent<SpriteRenderer>(Sprite::Solid(SolidShape::Circle));
    body.SetColor({1, 0.2f, 0.2f, 1});
    body.SetSortingOrder(3);

    addSolid("Coin", SolidShape::Circle, {6, 10, 0}, {0.6f, 0.6f}, {1, 0.85f, 0, 1}, 3);
    addSolid("Block", SolidShape::Rect, {2, 12, 0}, {1.2f, 1.2f}, {0.8f, 0.2f, 0.9f, 1}, 3, 45);
    // A half-transparent veil over part of the floor.
    addSolid("Veil", SolidShape::Rect, {6, 6, 0}, {2, 2}, {1, 1, 1, 0.5f}, 4);

    Object* title = Object::Create("Title");
    title->GetTransform().SetPosition({4, 13.5f, 0});
    auto& titleText = title->AddComponent<TextRenderer>("Ruskel");
    titleText.SetFontSize(1.2f);
    titleText.SetBold(true);
    titleText.SetSortingOrder(5);

    Object* label = Object::Create("Label");
    label->GetTransform().SetPosition({12, 12, 0});
    auto& labelText = label->AddComponent<TextRenderer>("Level 1");
    labelText.SetScreenSpace(true);
    labelText.SetFontSize(28);
    // Pivot (0, 1) is the top-left corner, so the text runs right and down from output pixel (12,
    // 12). The font size is in pixels here, while the title's 1.2 is in world units.
    labelText.SetPivot({0, 1});
    labelText.SetColor({1, 1, 0.4f, 1});

    Object* burstObject = Object::Create("Burst");
    burstObject->GetTransform().SetPosition({6, 3, 0});
    ParticleSettings s;
    s.burstCount = 40;
    s.lifetimeMin = s.lifetimeMax = 2;
    s.speedMin = 1;
    s.speedMax = 2;
    s.sizeStart = s.sizeEnd = 0.25f;
    s.colorStart = s.colorEnd = {0.4f, 1, 0.4f, 1};
    auto& burst = burstObject->AddComponent<ParticleSystem>(s);
    burst.SetSortingOrder(6);
    // A fixed seed gives the same burst on each run.
    burst.SetSeed(2024);
    burst.Play();
    // Speeds of 1 to 2 carry the particles 0.5 to 1 unit out, well short of the veil, whose lower
    // edge is at y 5. The lifetime of 2 s keeps all 40 alive.
    burst.Simulate(0.5f);

    auto tinted = [](Color32 c, Color t) {
        // Adding 0.5 before the cast rounds to the nearest value instead of down: 255 x 0.25 is
        // 63.75 and becomes 64.
        return Color32{static_cast<std::uint8_t>(c.r * t.r + 0.5f), static_cast<std::uint8_t>(c.g * t.g + 0.5f),
                       static_cast<std::uint8_t>(c.b * t.b + 0.5f), 255};
    };
    // The block's half diagonal is about 0.85, so its corner reaches y 12.85 and covers 12.7,
    // which an unturned block ending at 12.6 would miss. The veil mixes white and floor half and
    // half: (30 + 255) / 2 is 142.5, expected as 143. The trail gets a tolerance of 40 because it
    // fades toward its old end and lets the floor show through.
    demo.probes = {
        {"floor", {4, 9}, kFloor, 0},
        {"wall", {0, 8}, kWall, 0},
        {"wall corner", {8, 15}, kWall, 0},
        {"tinted hazard tile", {2, 2}, tinted({255, 255, 255, 255}, {1, 0.25f, 0.09f, 1}), 1},
        {"character", {4, 6}, {255, 51, 51, 255}, 1},
        {"trail", {2, 6}, {77, 153, 255, 255}, 40},
        {"coin", {6, 10}, {255, 217, 0, 255}, 1},
        {"turned block (a corner reaches up)", {2, 12.7f}, {204, 51, 230, 255}, 1},
        {"veil over the floor", {6, 6}, {143, 158, 163, 255}, 3},
    };
    demo.textCentre = {4, 13.5f};
    demo.burstCentre = {6, 3};
    demo.labelTopLeft = {12, 12};
    return demo;
}

}  // namespace Engine::Testing
