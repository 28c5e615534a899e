/*
 * Lays out, draws and hit-tests the tree of nodes under one root. UpdateLayout computes rects
 * top-down, entering only subtrees that are marked or whose parent changed; Render and Raycast run
 * it first, so both read current rects. Drawing goes from parent to children, first child to last,
 * and hit-testing goes the other way, so what is drawn last is hit first. These walks stop at a
 * node without a RectTransform and at a nested canvas. Enabled canvases sit in a list kept by the
 * Runtime, which InDrawingOrder copies and sorts.
 */
#include "engine/ui/canvas.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/render_context.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

struct Listed {
    Canvas* canvas;
    std::uint64_t sequence;
};

// The runtime's enabled canvases, in enabling order.
struct CanvasList : RuntimeExtension {
    std::vector<Listed> list;
    // Grows with each enabling, so a canvas disabled and enabled again goes last among equal sort
    // orders.
    std::uint64_t nextSequence = 1;
};

CanvasList& Canvases() { return Runtime::Current().Extension<CanvasList>(); }

void RemoveFromList(const Canvas* canvas) {
    // A canvas may be destroyed when no Runtime is current; there is then no list to reach.
    if (!Runtime::HasCurrent()) return;
    std::erase_if(Canvases().list, [canvas](const Listed& l) { return l.canvas == canvas; });
}

// Rounds outward so that partly covered pixels stay inside the clip: x 10.4 with width 5.2 ends at
// 15.6, giving x 10 and w 6.
SDL_Rect ToSdl(Rect r) {
    int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    int x1 = static_cast<int>(std::ceil(r.x + r.width)), y1 = static_cast<int>(std::ceil(r.y + r.height));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Rectangles that don't meet give a zero size, not a negative one: spans 0 to 10 and 20 to 30 give
// x0 20, x1 10 and w 0.
SDL_Rect Intersect(SDL_Rect a, SDL_Rect b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

// The clip rectangles in force while drawing (output pixels), innermost last.
struct Canvas::Clips {
    std::vector<SDL_Rect> stack;
};

Canvas::Canvas() {
    SetScreenSpace(true);
    SetSortingLayer(kSortingLayer);
}

Canvas::Canvas(const Canvas& other) : Cloneable<Canvas, Renderer>(other) {}

Canvas::~Canvas() {
    if (listed_) RemoveFromList(this);
}

Canvas::Stats& Canvas::Counters() {
    static Stats stats;
    return stats;
}

void Canvas::OnRendererEnable() {
    if (listed_) return;
    CanvasList& canvases = Canvases();
    enableSequence_ = canvases.nextSequence++;
    canvases.list.push_back({this, enableSequence_});
    listed_ = true;
    // Forgets the last output size, so the next UpdateLayout sees a different one and recomputes
    // from the root down.
    laidOutFor_ = {};
}

void Canvas::OnRendererDisable() {
    RemoveFromList(this);
    listed_ = false;
}

std::vector<Canvas*> Canvas::InDrawingOrder() {
    if (!Runtime::HasCurrent()) return {};
    // Sorting a copy leaves the shared list in enabling order. Sort orders 10, 0, 10 with
    // sequences 1, 2, 3 come out as sequences 2, 1, 3.
    std::vector<Listed> list = Canvases().list;
    std::stable_sort(list.begin(), list.end(), [](const Listed& a, const Listed& b) {
        if (a.canvas->SortOrder() != b.canvas->SortOrder()) return a.canvas->SortOrder() < b.canvas->SortOrder();
        return a.sequence < b.sequence;
    });
    std::vector<Canvas*> out;
    out.reserve(list.size());
    for (const Listed& l : list)
        if (!l.canvas->IsDestroyed() && l.canvas->IsActiveAndEnabled()) out.push_back(l.canvas);
    return out;
}

PixelSize Canvas::CurrentOutput() {
    if (Display* d = Display::Current()) return d->OutputSize();
    return Camera::kDefaultOutput;
}

void Canvas::UpdateLayout() { UpdateLayout(CurrentOutput()); }

void Canvas::UpdateLayout(PixelSize output) {
    bool rootChanged = false;
    if (!(output == laidOutFor_)) {
        laidOutFor_ = output;
        scaler_ = CanvasScaler::Fit(output);
        rootChanged = true;
    }
    Object& root = GetObject();
    // A transform set on the root counts as a root change. The flag is cleared here so that one
    // change causes one recomputation.
    if (root.GetTransform().HasChanged()) {
        root.GetTransform().SetHasChanged(false);
        rootChanged = true;
    }
    UiAffine rootToScreen = UiAffine::Translate(scaler_.offset) * UiAffine::Scale({scaler_.scale, scaler_.scale});
    Vec2 size = CanvasScaler::kReferenceResolution;
    bool any = false;
    auto* rootRect = root.GetComponent<RectTransform>();
    auto* rootGroup = root.GetComponent<LayoutGroup>();
    // Nothing marked below the root and the output the same: nothing to lay out.
    if (!rootChanged && rootRect != nullptr && !rootRect->dirty_ && !rootRect->subtreeDirty_ &&
        (rootGroup == nullptr || !rootGroup->needsArrange_))
        return;
    // Cleared before the group and the children run, so a mark they put on the root is kept for
    // the next pass.
    if (rootRect != nullptr) rootRect->subtreeDirty_ = false;
    if (auto* rt = rootRect) {
        if (rootChanged || rt->dirty_) {
            // The root takes the whole reference rectangle whatever its own settings say; setting
            // rootChanged then forces its children to be recomputed too.
            rt->localRect_ = {0, 0, size.x, size.y};
            rt->toScreen_ = rootToScreen;
            rt->dirty_ = false;
            rootChanged = true;
            any = true;
            ++Counters().nodesComputed;
        }
    }
    if (auto* group = rootGroup; group && group->IsEnabled() && rootRect != nullptr) {
        if (group->Arrange(*rootRect, size)) {
            ++Counters().groupsArranged;
            any = true;
        }
    }
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        Object* child = root.GetChild(i);
        Layout(*child, size, rootToScreen, rootChanged, any);
    }
    if (any) ++Counters().layoutPasses;
}

// A node's rect depends on its parent's size and matrix, so a recomputed node passes changed down
// and its active children are recomputed. With only subtreeDirty_ set, the node keeps its rect and
// the walk just passes through to the marked descendants.
void Canvas::Layout(Object& node, Vec2 parentSize, const UiAffine& parentToScreen, bool parentChanged, bool& any) {
    if (node.IsDestroyed()) return;
    auto* rt = node.GetComponent<RectTransform>();
    if (rt == nullptr) return;  // not a user-interface node: nothing under it is laid out
    if (!node.ActiveSelf()) {
        // Remembers the parent's change, so the node is recomputed once it is active and visited
        // again.
        if (parentChanged) rt->dirty_ = true;
        return;
    }
    if (node.GetComponent<Canvas>() != nullptr) return;  // a canvas of its own
    bool changed = parentChanged || rt->dirty_;
    if (!changed && !rt->subtreeDirty_) return;  // nothing in this subtree was marked
    rt->subtreeDirty_ = false;
    if (changed) {
        rt->Compute(parentSize, parentToScreen);
        node.GetTransform().SetHasChanged(false);
        ++Counters().nodesComputed;
        any = true;
    }
    if (auto* group = node.GetComponent<LayoutGroup>(); group && group->IsEnabled()) {
        if (group->Arrange(*rt, rt->Size())) {
            ++Counters().groupsArranged;
            any = true;
            // The first Arrange used the old size. If it fits a node from height 100 to 240, the
            // rect is computed again and the children are arranged against 240.
            if (rt->dirty_) {  // the group fitted the node to its children
                rt->Compute(parentSize, parentToScreen);
                changed = true;
                group->Arrange(*rt, rt->Size());
            }
        }
    }
    Vec2 size = rt->Size();
    for (std::size_t i = 0; i < node.ChildCount(); ++i) Layout(*node.GetChild(i), size, rt->toScreen_, changed, any);
}

void Canvas::Render(const RenderContext& context) {
    // Uses the size of the output being drawn to, which need not equal CurrentOutput(); a
    // different size triggers a full layout.
    UpdateLayout(context.OutputSize());
    Clips clips;
    Object& root = GetObject();
    float alpha = 1;
    if (auto* group = root.GetComponent<CanvasGroup>()) alpha = group->Alpha();
    if (alpha <= 0) return;
    if (auto* g = root.GetComponent<Graphic>(); g && g->IsEnabled() && root.GetComponent<RectTransform>()) {
        auto* rt = root.GetComponent<RectTransform>();
        g->Draw(UiDrawContext{context, rt->ToScreen(), rt->Size(), alpha, scaler_.scale});
        ++Counters().graphicsDrawn;
    }
    for (std::size_t i = 0; i < root.ChildCount(); ++i) DrawNode(*root.GetChild(i), context, alpha, clips);
    if (!clips.stack.empty()) context.SetClip(nullptr);
}

void Canvas::DrawNode(Object& node, const RenderContext& context, float alpha, Clips& clips) {
    if (!node.ActiveSelf() || node.IsDestroyed()) return;
    auto* rt = node.GetComponent<RectTransform>();
    if (rt == nullptr || node.GetComponent<Canvas>() != nullptr) return;
    if (auto* group = node.GetComponent<CanvasGroup>(); group && group->IsEnabled()) {
        // Group alphas multiply down the tree: 0.5 inside 0.5 draws at 0.25. alpha is passed by
        // value, so siblings are unaffected, and at zero the whole subtree is skipped.
        alpha *= group->Alpha();
        if (alpha <= 0) return;
    }
    if (auto* g = node.GetComponent<Graphic>(); g && g->IsEnabled()) {
        g->Draw(UiDrawContext{context, rt->ToScreen(), rt->Size(), alpha, scaler_.scale});
        ++Counters().graphicsDrawn;
    }
    if (node.ChildCount() == 0) return;
    auto* mask = node.GetComponent<RectMask>();
    bool clipping = mask != nullptr && mask->IsEnabled();
    // The mask is applied after the node's own graphic is drawn, so it clips only the children.
    // Intersecting with the enclosing clip keeps a nested mask from drawing outside the outer one.
    if (clipping) {
        SDL_Rect r = ToSdl(rt->ScreenRect());
        if (!clips.stack.empty()) r = Intersect(r, clips.stack.back());
        clips.stack.push_back(r);
        context.SetClip(&r);
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) DrawNode(*node.GetChild(i), context, alpha, clips);
    if (clipping) {
        // Brings back the enclosing mask's clip before the next sibling draws, or removes clipping
        // when no mask is left.
        clips.stack.pop_back();
        context.SetClip(clips.stack.empty() ? nullptr : &clips.stack.back());
    }
}

Object* Canvas::Raycast(Vec2 screen) {
    UpdateLayout();
    bool blocked = false;
    return RaycastNode(GetObject(), screen, blocked);
}

Object* Canvas::RaycastNode(Object& node, Vec2 screen, bool& blocked) {
    if (!node.ActiveSelf() || node.IsDestroyed()) return nullptr;
    auto* rt = node.GetComponent<RectTransform>();
    if (rt == nullptr) return nullptr;
    // The root carries this canvas itself, so only nodes below it are tested for a nested one.
    if (&node != &GetObject() && node.GetComponent<Canvas>() != nullptr) return nullptr;
    // Takes out the node and everything under it, whatever groups further down say.
    if (auto* group = node.GetComponent<CanvasGroup>(); group && group->IsEnabled() && !group->BlocksRaycasts())
        return nullptr;
    auto* mask = node.GetComponent<RectMask>();
    // A point outside the mask rules out the children, which are clipped there, but the node's own
    // graphic is still tested below.
    bool insideMask = mask == nullptr || !mask->IsEnabled() || rt->ScreenRect().Contains(screen);
    if (insideMask) {
        // Children draw over their parent: the last child first.
        for (std::size_t i = node.ChildCount(); i-- > 0;)
            if (Object* hit = RaycastNode(*node.GetChild(i), screen, blocked)) return hit;
    }
    if (auto* g = node.GetComponent<Graphic>(); g && g->IsEnabled() && g->RaycastTarget()) {
        if (rt->ContainsScreenPoint(screen)) return &node;
    }
    return nullptr;
}

}  // namespace Engine
