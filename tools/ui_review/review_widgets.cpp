// The status widgets.
#include "engine/ui/ui_builder.h"
#include "game/ui/style/ui_style.h"
#include "game/ui/widgets/dot_progress_bar.h"
#include "game/ui/widgets/energy_bar.h"
#include "game/ui/widgets/gold_bar.h"
#include "game/ui/widgets/star_layer.h"
#include "tools/ui_review/review_registry.h"

namespace Ruskel::Review {
namespace {

// Collapses both anchors to one point, centres the pivot and clears the offset, so the widget's
// centre lands on that fraction of the canvas whatever position its template had. Returns the
// widget so that the caller can set its state in the same statement.
template <class T>
T* Place(ReviewContext& c, const char* path, Engine::Vec2 anchor) {
    T* widget = Engine::Ui::Instantiate<T>(path, &c.canvas.GetObject());
    auto* rt = widget->GetObject().template GetComponent<Engine::RectTransform>();
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchoredPosition({});
    return widget;
}

}  // namespace

RUSKEL_REVIEW_SCREEN("status_widgets", [](ReviewContext& c) {
    c.services.store->balances["coin"] = 12500;
    c.services.energy->energy = 0;
    c.services.energy->remaining = 65;
    Place<GoldBar>(c, GoldBar::kTemplatePath, {0.5f, 0.15f});
    Place<EnergyBar>(c, EnergyBar::kTemplatePath, {0.5f, 0.3f});
    Place<StarLayer>(c, StarLayer::kTemplatePath, {0.5f, 0.5f})->SetStars(2);
    Place<DotProgressBar>(c, DotProgressBar::kTemplatePath, {0.5f, 0.7f})->SetProgress(2, 5);
    // Both energy bars share one fake service, so these writes must stay between the two Place
    // calls: the first bar is created at energy 0 with 65 remaining, the second at 1 with 0.
    c.services.energy->energy = 1;
    c.services.energy->remaining = 0;
    Place<EnergyBar>(c, EnergyBar::kTemplatePath, {0.5f, 0.85f});
});

}  // namespace Ruskel::Review
