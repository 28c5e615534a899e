#pragma once
// GridInfo: the cell handed to a tile handler: its grid coordinates and the world units per cell (a
// platform is placed with half a cell).
namespace Ruskel {

struct GridInfo {
    int X = 0;
    int Y = 0;
    float Size = 1.0f;
};

}  // namespace Ruskel
