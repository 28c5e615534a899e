/*
 * Draws a prize by weight, turns the wheel until the drawn segment lies under the pointer, and
 * pays out through the store service. Update starts the spin once the dialog is active, and Spin
 * fixes segment, prize and angle before anything moves, so the animation has no influence on the
 * result. Credit is the single place that pays; the end of the turn, a missing panel and OnDestroy
 * all lead to it, and credited_ lets it pay once.
 */
#include "game/ui/rewards/lucky_wheel_dialog.h"

#include <cmath>
#include <random>
#include <string>

#include "engine/core/bind_weak.h"
#include "engine/core/prefabs.h"
#include "engine/ui/ui_builder.h"
#include "framework/sdk/log_manager.h"
#include "game/services/store_item_id.h"
#include "game/services/store_manager.h"
#include "game/ui/service_lookup.h"
#include "game/ui/style/ui_style.h"

namespace Ruskel {
namespace {

constexpr Engine::Vec2 kLayerSize{1000, 1400};
constexpr float kWheelSize = 900;
constexpr float kLabelRadius = 290;
// The wheel picture has segment 0 centred at the top; turned by half a segment, a boundary is at the top.
constexpr float kFaceOffsetDegrees = 22.5f;
// The upper bound is excluded, so the draw is 10 to 34. Within a 45 degree segment this keeps the
// pointer at least 10 degrees away from both boundaries.
constexpr int kAngleLow = 10, kAngleHigh = 35;

// Takes hi as excluded, hence hi - 1; lo must be below hi. The engine is static, so it is seeded
// once and shared by the dialogs that use this default.
int DefaultRandom(int lo, int hi) {
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_int_distribution<int>(lo, hi - 1)(engine);
}

}  // namespace

void LuckyWheelDialog::RegisterTemplate() { Engine::Ui::RegisterTemplate(kTemplatePath, &LuckyWheelDialog::Build); }

void LuckyWheelDialog::Build(Engine::Object& root) {
    auto& dialog = root.AddComponent<LuckyWheelDialog>();
    DialogFadeBackground& fade = DialogFadeBackground::Build(root);
    Engine::Object& layer = Engine::Ui::AddNode(root, "Layer", {0.5f, 0.5f}, kLayerSize);
    Engine::Ui::AddText(Engine::Ui::AddNode(layer, "Title", {0.5f, 0.0f}, {900, 120}), "LUCKY WHEEL",
                        UiStyle::kTitleSize, UiStyle::kLight);
    // The labels and the face are children of the panel and turn with it, while the pointer is a
    // child of the layer and stays still.
    Engine::Object& panel = Engine::Ui::AddNode(layer, "Panel", {0.5f, 0.48f}, {kWheelSize, kWheelSize});
    Engine::Object& face = Engine::Ui::AddNode(panel, "Face");
    Engine::Ui::AddImage(face, UiStyle::UiSprite("lucky_wheel"));
    face.GetTransform().SetLocalRotationZ(kFaceOffsetDegrees);
    for (int i = 0; i < kSegments; ++i) {
        // Segment i: the sector from i x 45 to (i + 1) x 45 degrees from the pointer (the top),
        // counter-clockwise; its label sits on the sector's middle line, turned with it.
        const float degrees = (static_cast<float>(i) + 0.5f) * kSegmentDegrees;
        const float radians = degrees * 3.14159265f / 180;
        // The y axis runs down, so -cos points up and -sin points left, which makes growing angles
        // run counter-clockwise from the top. Segment 0 has its middle at 22.5 degrees and its
        // label at about (-111, -268).
        const Engine::Vec2 offset{-std::sin(radians) * kLabelRadius, -std::cos(radians) * kLabelRadius};
        Engine::Object& node =
            Engine::Ui::AddNode(panel, "Item" + std::to_string(i), {0.5f, 0.5f}, {200, 90}, offset);
        node.GetTransform().SetLocalRotationZ(degrees);
        dialog.items_.emplace_back(&LuckyWheelItem::Build(node));
    }
    // Anchored at the panel's centre and raised by half the wheel's size, 450, which puts it at
    // the top rim.
    Engine::Object& pointer = Engine::Ui::AddNode(layer, "Pointer", {0.5f, 0.48f}, {100, 150}, {0, -kWheelSize / 2});
    Engine::Ui::AddImage(pointer, UiStyle::UiSprite("lucky_wheel_pointer"));

    Engine::Object& finish = Engine::Ui::AddNode(layer, "FinishLayer", {0.5f, 0.93f}, {900, 200});
    Engine::Object& ok = Engine::Ui::AddNode(finish, "Ok", {0.5f, 0.5f}, {400, 160});
    UiStyle::AddLabelButton(ok, UiStyle::ButtonColour::Green, "OK")
        .AddListener(Engine::BindWeak(&dialog, &LuckyWheelDialog::OnOkButtonPressed));

    dialog.fadeBackground_ = &fade;
    dialog.dialogLayer_ = layer.GetComponent<Engine::RectTransform>();
    dialog.panel_ = panel.GetComponent<Engine::RectTransform>();
    dialog.finishLayer_ = &finish;
}

LuckyWheelDialog* LuckyWheelDialog::Show(Engine::Canvas& canvas) {
    if (!Engine::Prefabs::Has(kTemplatePath)) RegisterTemplate();
    return ShowTemplate<LuckyWheelDialog>(canvas, kTemplatePath);
}

// The walk does not stop at a weight that is too large, so a later, smaller one can still be
// taken. With r = 13 the first two weights leave 2, the weights 10, 3 and 10 are passed over, the
// next 1 leaves 1, and the answer is 3. This uses kWeights, whereas Spin does the same walk over
// the dialog's own weights_.
int LuckyWheelDialog::SelectIndex(int r) {
    int index = 0;
    for (int w : kWeights) {
        if (r >= w) {
            r -= w;
            ++index;
        }
    }
    return index;
}

void LuckyWheelDialog::InitializeServices() {
    logManager_ = Ovra::ServiceOrNull<Ovra::ILogManager>();
    storeManager_ = Ovra::ServiceOrNull<IStoreManager>();
}

// The labels are written here from rewards_, while Spin reads rewards_ later; a change in between
// would pay something other than the label shows. The finish layer stays hidden until Credit shows
// it.
void LuckyWheelDialog::OnCreated() {
    for (std::size_t i = 0; i < items_.size() && i < rewards_.size(); ++i)
        if (LuckyWheelItem* item = items_[i].Get()) item->SetAmount(rewards_[i]);
    if (Engine::Object* finish = finishLayer_.Get()) finish->SetActive(false);
}

void LuckyWheelDialog::Update(float) {
    if (!spun_ && IsActive()) Spin();
}

void LuckyWheelDialog::Spin() {
    // Set first, so that Update cannot start a second spin.
    spun_ = true;
    const RandomRange random = Random ? Random : RandomRange(&DefaultRandom);
    int sum = 0;
    for (int w : weights_) sum += w;
    // The first of two draws; the second, further down, gives the angle. A replaced Random is
    // called in this order.
    const int r = random(0, sum);
    int index = 0;
    {
        int left = r;
        for (int w : weights_) {
            if (left >= w) {
                left -= w;
                ++index;
            }
        }
    }
    // A draw below the sum cannot take all eight weights, so the index is at most 7. The clamp
    // matters for a custom Random that returns the sum or more, which would otherwise index past
    // rewards_.
    index = std::min(index, kSegments - 1);
    index_ = index;
    reward_ = rewards_[static_cast<std::size_t>(index)];
    // Index 3 with a draw of 15 gives 150. The wheel then turns by 1800 - 150 = 1650 degrees, four
    // full turns and 210, which carries the point at 150 degrees to the pointer at 360.
    angle_ = index * static_cast<int>(kSegmentDegrees) + random(kAngleLow, kAngleHigh);
    logManager_->Log("index = " + std::to_string(index) + " reward = " + std::to_string(reward_) +
                         " angle = " + std::to_string(angle_),
                     __func__, __FILE__, __LINE__);
    Engine::RectTransform* panel = panel_.Get();
    // Without a panel there is no turn whose end could pay the prize, so it is paid at once.
    if (panel == nullptr) {
        Credit();
        return;
    }
    turn_ = Engine::Tween::AddRotationZ(panel->GetTransform(), kFullTurns - static_cast<float>(angle_), kSpinSeconds)
                .OnComplete(Engine::BindWeak(this, &LuckyWheelDialog::Credit))
                .SetTarget(*this);
}

// An empty index_ means that nothing has been drawn yet, so closing before the spin pays nothing.
// The flag is set before the store is called, so a nested call cannot pay again.
void LuckyWheelDialog::Credit() {
    if (credited_ || !index_) return;
    credited_ = true;
    storeManager_->AddBalance(StoreItemId::Coin, reward_);
    if (Engine::Object* finish = finishLayer_.Get()) finish->SetActive(true);
}

float LuckyWheelDialog::PanelRotation() const {
    Engine::RectTransform* panel = panel_.Get();
    return panel != nullptr ? panel->GetTransform().LocalRotationZ() : 0;
}

void LuckyWheelDialog::OnOkButtonPressed() {
    if (!IsActive()) return;
    PlayTap();
    LogClick("ok");
    Close({});
}

void LuckyWheelDialog::OnDestroy() {
    // Closed (or its scene left) before the turn ended: the prize drawn is still the player's.
    Credit();
    turn_.Kill(false);
    SelfAnimatingDialog::OnDestroy();
}

}  // namespace Ruskel
