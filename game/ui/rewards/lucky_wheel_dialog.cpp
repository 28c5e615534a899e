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
#include "game/ui/framework/service_lookup.h"
#include "game/ui/style/ui_style.h"

namespace Ruskel {
namespace {

constexpr Engine::Vec2 kLayerSize{1000, 1400};
constexpr float kWheelSize = 900;
constexpr float kLabelRadius = 290;
// The wheel picture has segment 0 centred at the top; turned by half a segment, a boundary is at the top.
constexpr float kFaceOffsetDegrees = 22.5f;
constexpr int kAngleLow = 10, kAngleHigh = 35;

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
    Engine::Object& panel = Engine::Ui::AddNode(layer, "Panel", {0.5f, 0.48f}, {kWheelSize, kWheelSize});
    Engine::Object& face = Engine::Ui::AddNode(panel, "Face");
    Engine::Ui::AddImage(face, UiStyle::UiSprite("lucky_wheel"));
    face.GetTransform().SetLocalRotationZ(kFaceOffsetDegrees);
    for (int i = 0; i < kSegments; ++i) {
        // Segment i: the sector from i x 45 to (i + 1) x 45 degrees from the pointer (the top),
        // counter-clockwise; its label sits on the sector's middle line, turned with it.
        const float degrees = (static_cast<float>(i) + 0.5f) * kSegmentDegrees;
        const float radians = degrees * 3.14159265f / 180;
        const Engine::Vec2 offset{-std::sin(radians) * kLabelRadius, -std::cos(radians) * kLabelRadius};
        Engine::Object& node =
            Engine::Ui::AddNode(panel, "Item" + std::to_string(i), {0.5f, 0.5f}, {200, 90}, offset);
        node.GetTransform().SetLocalRotationZ(degrees);
        dialog._items.emplace_back(&LuckyWheelItem::Build(node));
    }
    Engine::Object& pointer = Engine::Ui::AddNode(layer, "Pointer", {0.5f, 0.48f}, {100, 150}, {0, -kWheelSize / 2});
    Engine::Ui::AddImage(pointer, UiStyle::UiSprite("lucky_wheel_pointer"));

    Engine::Object& finish = Engine::Ui::AddNode(layer, "FinishLayer", {0.5f, 0.93f}, {900, 200});
    Engine::Object& ok = Engine::Ui::AddNode(finish, "Ok", {0.5f, 0.5f}, {400, 160});
    UiStyle::AddLabelButton(ok, UiStyle::ButtonColour::Green, "OK")
        .AddListener(Engine::BindWeak(&dialog, &LuckyWheelDialog::OnOkButtonPressed));

    dialog._fadeBackground = &fade;
    dialog._dialogLayer = layer.GetComponent<Engine::RectTransform>();
    dialog._panel = panel.GetComponent<Engine::RectTransform>();
    dialog._finishLayer = &finish;
}

LuckyWheelDialog* LuckyWheelDialog::Show(Engine::Canvas& canvas) {
    if (!Engine::Prefabs::Has(kTemplatePath)) RegisterTemplate();
    return ShowTemplate<LuckyWheelDialog>(canvas, kTemplatePath);
}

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
    _logManager = Ovra::ServiceOrNull<Ovra::ILogManager>();
    _storeManager = Ovra::ServiceOrNull<IStoreManager>();
}

void LuckyWheelDialog::OnCreated() {
    for (std::size_t i = 0; i < _items.size() && i < _rewards.size(); ++i)
        if (LuckyWheelItem* item = _items[i].Get()) item->SetAmount(_rewards[i]);
    if (Engine::Object* finish = _finishLayer.Get()) finish->SetActive(false);
}

void LuckyWheelDialog::Update(float) {
    if (!_spun && IsActive()) Spin();
}

void LuckyWheelDialog::Spin() {
    _spun = true;
    const RandomRange random = Random ? Random : RandomRange(&DefaultRandom);
    int sum = 0;
    for (int w : _weights) sum += w;
    const int r = random(0, sum);
    int index = 0;
    {
        int left = r;
        for (int w : _weights) {
            if (left >= w) {
                left -= w;
                ++index;
            }
        }
    }
    index = std::min(index, kSegments - 1);
    _index = index;
    _reward = _rewards[static_cast<std::size_t>(index)];
    _angle = index * static_cast<int>(kSegmentDegrees) + random(kAngleLow, kAngleHigh);
    _logManager->Log("index = " + std::to_string(index) + " reward = " + std::to_string(_reward) +
                         " angle = " + std::to_string(_angle),
                     __func__, __FILE__, __LINE__);
    Engine::RectTransform* panel = _panel.Get();
    if (panel == nullptr) {
        Credit();
        return;
    }
    _turn = Engine::Tween::AddRotationZ(panel->GetTransform(), kFullTurns - static_cast<float>(_angle), kSpinSeconds)
                .OnComplete(Engine::BindWeak(this, &LuckyWheelDialog::Credit))
                .SetTarget(*this);
}

void LuckyWheelDialog::Credit() {
    if (_credited || !_index) return;
    _credited = true;
    _storeManager->AddBalance(StoreItemId::Coin, _reward);
    if (Engine::Object* finish = _finishLayer.Get()) finish->SetActive(true);
}

float LuckyWheelDialog::PanelRotation() const {
    Engine::RectTransform* panel = _panel.Get();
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
    _turn.Kill(false);
    SelfAnimatingDialog::OnDestroy();
}

}  // namespace Ruskel
