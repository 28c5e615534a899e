#pragma once
// RectMask: clips its node's children to the node's rectangle (the axis-aligned box on the screen):
// they draw only inside it and take touches only inside it. The scroll view's viewport has one.
#include "engine/core/component.h"

namespace Engine {

class RectMask : public Cloneable<RectMask> {};

}  // namespace Engine
