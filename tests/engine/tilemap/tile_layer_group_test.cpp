/*
 * Tests the component that lists the tile layers below its object, then a layer's own cells,
 * bounds and placement. Template builds a small hierarchy in which each layer has a different tile
 * set name, so a list of names is enough to tell which layers were found and in what order. The
 * list follows the hierarchy as it stands when Layers() is called.
 */
#include "engine/tilemap/tile_layer_group.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/tilemap/tile_layer.h"

namespace Engine {
namespace {

std::vector<std::string> TileSetsOf(const TileLayerGroup& group) {
    std::vector<std::string> names;
    for (auto* layer : group.Layers()) names.push_back(layer->TileSetName());
    return names;
}

class TileLayerGroupTest : public ::testing::Test {
protected:
    void SetUp() override { runtime_ = std::make_unique<Runtime>(); }
    void TearDown() override { runtime_.reset(); }

    // A level template: a group over three layer children, the second inactive, the third with a
    // nested layer of its own, and a child without a layer.
    Object* Template() {
        Object* root = Object::Create("Level001");
        root->AddComponent<TileLayerGroup>();
        Object::Create("Main", root)->AddComponent<TileLayer>("tileset");
        Object* teleport = Object::Create("Teleport", root);
        teleport->AddComponent<TileLayer>("teleport_tileset");
        // An inactive object's layer is still expected in the list.
        teleport->SetActive(false);
        Object::Create("Props", root);
        Object* score = Object::Create("Score", root);
        score->AddComponent<TileLayer>("score_tileset");
        // Nested one level deeper, to show that the search goes beyond direct children.
        Object::Create("Overlay", score)->AddComponent<TileLayer>("overlay");
        return root;
    }

    std::unique_ptr<Runtime> runtime_;
};

// The walk is depth first: a layer comes before those nested in it, so "overlay" follows
// "score_tileset".
TEST_F(TileLayerGroupTest, ListsTheLayersInHierarchyOrder) {
    Object* root = Template();
    auto* group = root->GetComponent<TileLayerGroup>();
    EXPECT_EQ(TileSetsOf(*group),
              (std::vector<std::string>{"tileset", "teleport_tileset", "score_tileset", "overlay"}));
    EXPECT_EQ(&group->Layers()[0]->GetObject(), root->FindChild("Main"));
}

TEST_F(TileLayerGroupTest, ReorderingTheChildrenReordersTheLayers) {
    Object* root = Template();
    // Moving one child takes its nested layer along, and the group needs no call to notice the new
    // order.
    root->FindChild("Score")->SetAsFirstSibling();
    EXPECT_EQ(TileSetsOf(*root->GetComponent<TileLayerGroup>()),
              (std::vector<std::string>{"score_tileset", "overlay", "tileset", "teleport_tileset"}));
}

TEST_F(TileLayerGroupTest, ACopyListsItsOwnLayers) {
    Object* root = Template();
    root->FindChild("Main")->GetComponent<TileLayer>()->SetCell(-4, 2, 27);
    // The group in the copy must find the copied layers and not point back at those of the
    // original; the cell written above has to come along too.
    Object* copy = Object::Instantiate(*root);
    auto layers = copy->GetComponent<TileLayerGroup>()->Layers();
    ASSERT_EQ(layers.size(), 4u);
    EXPECT_EQ(&layers[0]->GetObject(), copy->FindChild("Main"));
    EXPECT_EQ(layers[0]->GetCell(-4, 2), 27u);
    EXPECT_EQ(layers[0]->MinGridX(), -4);
}

TEST_F(TileLayerGroupTest, ALayerKeepsItsCellsThroughTheComponent) {
    auto& layer = Object::Create("Layer")->AddComponent<TileLayer>("tileset");
    EXPECT_GT(layer.MinGridX(), layer.MaxGridX());
    layer.SetCell(-4, 0, 0);
    layer.SetCell(10, 3, TileCell::Make(2, 0, TileCell::kFlagRotate90));
    EXPECT_EQ(layer.MinGridX(), -4);
    EXPECT_EQ(layer.MaxGridX(), 10);
    EXPECT_EQ(layer.MinGridY(), 0);
    EXPECT_EQ(layer.MaxGridY(), 3);
    EXPECT_EQ(layer.GetCell(-4, 0), 0u);
    EXPECT_EQ(layer.GetCell(-5, 0), TileCell::kEmpty);
    EXPECT_EQ(layer.CellCount(), 2u);
    // Wider bounds add room but no cells, so the count stays 2 and ForEachCell still visits two.
    layer.SetGridBounds(-6, -1, 12, 5);  // e.g. the rows of a level file
    EXPECT_EQ(layer.MinGridX(), -6);
    EXPECT_EQ(layer.CellCount(), 2u);
    std::vector<int> xs;
    layer.ForEachCell([&](int x, int, std::uint32_t) { xs.push_back(x); });
    EXPECT_EQ(xs, (std::vector<int>{-4, 10}));
    layer.Clear();
    EXPECT_EQ(layer.CellCount(), 0u);
    // Clear empties the cells and keeps the bounds that were set.
    EXPECT_EQ(layer.MaxGridX(), 12);
}

TEST(TileLayerPlacementTest, CellsAreCentredOnTheirPoints) {
    struct Case {
        Vec2 point;
        TileCoord cell;
    };
    // A cell reaches half a unit to each side of its point, with the lower edge included and the
    // upper one not, like floor(v + 0.5): 0.5 gives 1, -0.5 gives 0, -0.51 gives -1 and -3.6 gives
    // -4. Rounding halves away from zero would put -0.5 in cell -1.
    const Case cases[] = {
        {{0, 0}, {0, 0}},        {{0.49f, -0.49f}, {0, 0}}, {{0.5f, 0.5f}, {1, 1}},
        {{-0.5f, -0.5f}, {0, 0}}, {{-0.51f, 2.2f}, {-1, 2}}, {{-4.0f, -3.6f}, {-4, -4}},
    };
    for (const auto& c : cases) EXPECT_EQ(TileLayer::CellAt(c.point), c.cell) << c.point.x << "," << c.point.y;
    EXPECT_EQ(TileLayer::CellCenter(-4, 3), (Vec2{-4, 3}));
}

}  // namespace
}  // namespace Engine
