/*
 * Looks up the node's RectTransform on each call, caching no pointer.
 */
#include "engine/ui/graphic.h"

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

RectTransform* Graphic::GetRect() const { return GetComponent<RectTransform>(); }

}  // namespace Engine
