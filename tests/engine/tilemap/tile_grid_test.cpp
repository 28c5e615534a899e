/*
 * Checks how a cell word is packed and how the grid stores such words over a rectangular span that
 * grows as non-empty cells are written. The grid tests write cells, then read them back through
 * Get, Count, the span limits and ForEach. Words that count as empty are brought to one stored
 * form, and clearing cells leaves the span alone.
 */
#include "engine/tilemap/tile_grid.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <tuple>
#include <vector>

namespace Engine {
namespace {

using Cells = std::vector<std::tuple<int, int, std::uint32_t>>;

// Keeps the order in which ForEach visits the cells, so comparing with a Cells list checks the
// order as well as the contents.
Cells Collect(const TileGrid& grid) {
    Cells out;
    grid.ForEach([&](int x, int y, std::uint32_t w) { out.emplace_back(x, y, w); });
    return out;
}

// Two forms are empty: all ones, and tile id 0xFFFF with brush id 0 whatever the top four bits
// hold. 0x0001FFFF has brush 1 and is therefore a cell.
TEST(TileCellTest, EmptyWords) {
    struct Case {
        std::uint32_t word;
        bool empty;
    };
    const Case cases[] = {
        {0xFFFFFFFFu, true},   // the written form
        {0x0000FFFFu, true},   // no tile, brush 0, no flags
        {0xE000FFFFu, true},   // flags do not matter
        {0x1000FFFFu, true},   // nor does the unused bit
        {0x0001FFFFu, false},  // a brush id makes it a cell
        {0x00000000u, false},  // tile 0 is a real tile
        {0x0000FFFEu, false},
        {0xE0000000u, false},
    };
    for (const auto& c : cases) EXPECT_EQ(TileCell::IsEmpty(c.word), c.empty) << std::hex << c.word;
}

TEST(TileCellTest, MakeAndTakeApart) {
    // Oversized parts are cut to their fields instead of spilling into the next: 0x12345 keeps
    // 0x2345, 0xABCD keeps 0xBCD and moves up 16 bits, and the low 28 bits passed with the flag
    // are dropped.
    const std::uint32_t w = TileCell::Make(0x12345, 0xABCD, TileCell::kFlagRotate90 | 0x0FFFFFFFu);
    EXPECT_EQ(w, TileCell::kFlagRotate90 | 0x0BCD0000u | 0x2345u);
    EXPECT_EQ(TileCell::TileId(w), 0x2345u);
    EXPECT_EQ(TileCell::BrushId(w), 0xBCDu);
    EXPECT_EQ(TileCell::Flags(w), TileCell::kFlagRotate90);
    EXPECT_EQ(TileCell::Flags(TileCell::Make(3, 0, TileCell::kFlagFlipVertical | TileCell::kFlagFlipHorizontal)),
              0xC0000000u);
}

TEST(TileGridTest, NewGridSpansNothing) {
    TileGrid grid;
    EXPECT_FALSE(grid.HasSpan());
    // With no span the minimum lies above the maximum, so a loop from MinX to MaxX runs zero
    // times.
    EXPECT_GT(grid.MinX(), grid.MaxX());
    EXPECT_EQ(grid.Get(0, 0), TileCell::kEmpty);
    EXPECT_EQ(grid.Count(), 0u);
    EXPECT_TRUE(Collect(grid).empty());
}

TEST(TileGridTest, WritesGrowTheSpanIntoNegativeCells) {
    TileGrid grid;
    grid.Set(3, 2, 7);
    EXPECT_EQ(grid.MinX(), 3);
    EXPECT_EQ(grid.MaxX(), 3);
    // Word 0 is tile 0 and not an empty cell, so this write extends the span as well.
    grid.Set(-4, -1, 0);
    grid.Set(10, 5, TileCell::Make(2, 0, TileCell::kFlagFlipVertical));
    EXPECT_EQ(grid.MinX(), -4);
    EXPECT_EQ(grid.MaxX(), 10);
    EXPECT_EQ(grid.MinY(), -1);
    EXPECT_EQ(grid.MaxY(), 5);
    EXPECT_EQ(grid.Get(3, 2), 7u);
    EXPECT_EQ(grid.Get(-4, -1), 0u);
    EXPECT_EQ(grid.Get(10, 5), TileCell::Make(2, 0, TileCell::kFlagFlipVertical));
    EXPECT_EQ(grid.Get(0, 0), TileCell::kEmpty);
    EXPECT_EQ(grid.Get(-5, 0), TileCell::kEmpty);  // outside the span
    EXPECT_EQ(grid.Count(), 3u);
}

TEST(TileGridTest, ManyWritesInEveryDirectionKeepEveryCell) {
    // Spiral outwards so the storage grows on every side, several times.
    TileGrid grid;
    std::vector<std::tuple<int, int, std::uint32_t>> written;
    std::uint32_t id = 0;
    for (int r = 0; r < 40; ++r) {
        // For r = 0 all six pairs are (0, 0), so ids 0 to 5 land on one cell and 5 must remain.
        // From r = 1 on no cell repeats. The 240 ids stay far below 0xFFFF, so none of them reads
        // as empty.
        for (auto [x, y] : {std::pair{r, 0}, std::pair{-r, 0}, std::pair{0, r}, std::pair{0, -r},
                            std::pair{r, r}, std::pair{-r, -r}}) {
            grid.Set(x, y, id);
            written.emplace_back(x, y, id++);
        }
    }
    for (auto [x, y, w] : written) {
        // Later writes to the same cell win; find the last one.
        std::uint32_t expected = w;
        for (auto [x2, y2, w2] : written)
            if (x2 == x && y2 == y) expected = w2;
        EXPECT_EQ(grid.Get(x, y), expected) << x << "," << y;
    }
    EXPECT_EQ(grid.MinX(), -39);
    EXPECT_EQ(grid.MaxY(), 39);
}

TEST(TileGridTest, EmptyWordsAreStoredAsAllOnesAndDoNotGrow) {
    TileGrid grid;
    grid.Set(0, 0, 5);
    grid.Set(20, 20, 0x0000FFFFu);  // empty, outside: nothing happens
    EXPECT_EQ(grid.MaxX(), 0);
    grid.Set(0, 0, 0xE000FFFFu);  // empty with flags: written as the empty word
    EXPECT_EQ(grid.Get(0, 0), TileCell::kEmpty);
    EXPECT_EQ(grid.Count(), 0u);
}

TEST(TileGridTest, ClearCellAndClearKeepTheSpan) {
    TileGrid grid;
    grid.Set(-2, 0, 1);
    grid.Set(2, 3, 2);
    grid.Set(0, 1, 3);
    grid.ClearCell(0, 1);
    EXPECT_EQ(grid.Get(0, 1), TileCell::kEmpty);
    EXPECT_EQ(grid.Count(), 2u);
    grid.Clear();
    EXPECT_EQ(grid.Count(), 0u);
    EXPECT_EQ(grid.Get(-2, 0), TileCell::kEmpty);
    EXPECT_EQ(grid.MinX(), -2);
    EXPECT_EQ(grid.MaxX(), 2);
    EXPECT_EQ(grid.MaxY(), 3);
    EXPECT_TRUE(Collect(grid).empty());
}

TEST(TileGridTest, ForEachGoesRowByRowFromTheBottomLeft) {
    TileGrid grid;
    grid.Set(1, 1, 11);
    grid.Set(-1, 1, 10);
    grid.Set(0, -2, 1);
    grid.Set(5, -2, 2);
    grid.Set(-3, 0, 5);
    // The writes were made out of order; the visit goes by rising y and, within a row, by rising
    // x.
    EXPECT_EQ(Collect(grid), (Cells{{0, -2, 1}, {5, -2, 2}, {-3, 0, 5}, {-1, 1, 10}, {1, 1, 11}}));
}

TEST(TileGridTest, SetSpanDropsCellsOutside) {
    TileGrid grid;
    grid.Set(-3, 0, 1);
    grid.Set(0, 0, 2);
    grid.Set(4, 4, 3);
    // The arguments are min x, min y, max x, max y. (-3, 0) falls out on the left and (4, 4) at
    // the top, leaving (0, 0).
    grid.SetSpan(-1, -1, 5, 2);
    EXPECT_EQ(grid.MinX(), -1);
    EXPECT_EQ(grid.MaxX(), 5);
    EXPECT_EQ(grid.MinY(), -1);
    EXPECT_EQ(grid.MaxY(), 2);
    EXPECT_EQ(Collect(grid), (Cells{{0, 0, 2}}));
    EXPECT_EQ(grid.Count(), 1u);
    // A maximum below the minimum takes the span away altogether.
    grid.SetSpan(0, 0, -1, -1);
    EXPECT_FALSE(grid.HasSpan());
    EXPECT_EQ(grid.Count(), 0u);
}

TEST(TileGridTest, RefusesAGridTooLargeToHold) {
    TileGrid grid;
    grid.Set(0, 0, 1);
    // With cell 0 in use, x = kMaxExtent would need kMaxExtent + 1 columns. kMaxExtent - 1,
    // further down, needs exactly kMaxExtent and is allowed.
    EXPECT_THROW(grid.Set(TileGrid::kMaxExtent, 0, 1), std::out_of_range);
    EXPECT_THROW(grid.Set(0, -TileGrid::kMaxExtent, 1), std::out_of_range);
    // The width here would be INT32_MAX + 1, more than an int can hold, and it must still be
    // refused.
    EXPECT_THROW(grid.Set(INT32_MAX, INT32_MIN, 1), std::out_of_range);
    EXPECT_NO_THROW(grid.Set(TileGrid::kMaxExtent - 1, 0, 2));
    // The refused writes left nothing behind: the first cell is intact and the count is 2.
    EXPECT_EQ(grid.Get(0, 0), 1u);
    EXPECT_EQ(grid.Get(TileGrid::kMaxExtent - 1, 0), 2u);
    EXPECT_EQ(grid.Count(), 2u);
}

// The limit is on the size of the span, not on the coordinates: these two cells need 4 columns and
// 3 rows. Walking them ends at x = INT32_MAX, where one more int increment would overflow.
TEST(TileGridTest, CellsNearTheEndsOfTheIntRange) {
    TileGrid grid;
    grid.Set(INT32_MAX, INT32_MIN, 4);
    grid.Set(INT32_MAX - 3, INT32_MIN + 2, 5);
    EXPECT_EQ(grid.Get(INT32_MAX, INT32_MIN), 4u);
    EXPECT_EQ(grid.Get(INT32_MAX - 3, INT32_MIN + 2), 5u);
    EXPECT_EQ(Collect(grid), (Cells{{INT32_MAX, INT32_MIN, 4}, {INT32_MAX - 3, INT32_MIN + 2, 5}}));
}

}  // namespace
}  // namespace Engine
