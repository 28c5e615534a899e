#pragma once
// TileLayerGroup: marks an object whose tile layers form one map (a level template) and lists them.
//
// The layers are the TileLayer components of the group's object and its subtree, inactive ones
// included, in hierarchy order: the object itself, then each child depth-first in sibling order. Build a
// template by adding one child object per layer in drawing order; reordering the children reorders the
// list. Each layer names its own tile set (TileLayer::TileSetName).
#include <vector>

#include "engine/core/component.h"

namespace Engine {

class TileLayer;

class TileLayerGroup : public Cloneable<TileLayerGroup> {
public:
    std::vector<TileLayer*> Layers() const;
};

}  // namespace Engine
