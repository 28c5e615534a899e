#include "engine/render/renderer.h"

#include <algorithm>
#include <tuple>

#include "engine/core/object.h"

namespace Engine {
namespace {

// The enabled renderers, in no particular order (drawing sorts them): a removal moves the last one into
// the freed place, so that taking a renderer out costs the same however many there are.
std::vector<Renderer*>& Listed() {
    static std::vector<Renderer*> listed;
    return listed;
}
std::uint64_t nextSequence = 1;

}  // namespace

Renderer::Renderer(const Renderer& other)
    : Component(other),
      sortingLayer_(other.sortingLayer_),
      sortingOrder_(other.sortingOrder_),
      screenSpace_(other.screenSpace_) {}

Renderer::~Renderer() { Unlist(); }

void Renderer::OnEnable() {
    if (!listed_) {
        listIndex_ = Listed().size();
        Listed().push_back(this);
        listed_ = true;
        enableSequence_ = nextSequence++;
    }
    OnRendererEnable();
}

void Renderer::OnDisable() {
    Unlist();
    OnRendererDisable();
}

void Renderer::Unlist() {
    if (!listed_) return;
    auto& l = Listed();
    Renderer* last = l.back();
    l[listIndex_] = last;
    last->listIndex_ = listIndex_;
    l.pop_back();
    listed_ = false;
}

std::vector<Renderer*> Renderer::InDrawingOrder(bool screenSpace) {
    struct Keyed {
        Renderer* r;
        int layer, order;
        float z;
        std::uint64_t seq;
    };
    std::vector<Keyed> keyed;
    for (Renderer* r : Listed()) {
        if (r->screenSpace_ != screenSpace || r->IsDestroyed() || !r->IsActiveAndEnabled()) continue;
        keyed.push_back({r, r->sortingLayer_, r->sortingOrder_, r->GetTransform().Position().z, r->enableSequence_});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return std::tuple(a.layer, a.order, -a.z, a.seq) < std::tuple(b.layer, b.order, -b.z, b.seq);
    });
    std::vector<Renderer*> out;
    out.reserve(keyed.size());
    for (const Keyed& k : keyed) out.push_back(k.r);
    return out;
}

}  // namespace Engine
