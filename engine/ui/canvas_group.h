#pragma once
// CanvasGroup: an alpha that multiplies every graphic of its node's subtree (fades), and switches for
// whether the subtree takes touches. A subtree at alpha 0 is not drawn at all.
#include "engine/core/component.h"

namespace Engine {

class CanvasGroup : public Cloneable<CanvasGroup> {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha); }
    // False: nothing in the subtree takes touches (they pass through to what lies under it).
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

private:
    float alpha_ = 1;
    bool blocksRaycasts_ = true;
};

}  // namespace Engine
