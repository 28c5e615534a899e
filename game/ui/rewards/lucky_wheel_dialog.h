#pragma once
// LuckyWheelDialog: an eight-segment wheel of coin prizes ("Prefabs/UI/LuckyWheelDialog") that spins once
// by itself when its opening ends and credits the prize to "coin".
//
//   LuckyWheelDialog::Show(canvas);
//
// The draw: r from 0 to 47 (the weights' sum, excluded), then over all eight weights in order, each
// weight w not above what is left of r is taken from it and counts one; the count is the segment
// (SelectIndex). The prize is that segment's coins; the wheel turns by 1800 - angle degrees over 3 s,
// angle = index x 45 + a draw from 10 to 34, which brings the segment (the sector from index x 45 to
// (index + 1) x 45 degrees from the pointer, counter-clockwise) under the pointer.
// The prize is credited exactly once: when the turn ends, or when the dialog goes away before that
// (closed, or its scene left, mid-spin). OK (active) plays Tap, logs the click "ok" and closes; a tap
// beside the wheel does nothing. Analytics screen "lucky_wheel_dialog".
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/dialogs/self_animating_dialog.h"
#include "game/ui/rewards/lucky_wheel_item.h"

namespace Ovra {
struct ILogManager;
}

namespace Ruskel {

struct IStoreManager;

class LuckyWheelDialog : public SelfAnimatingDialog {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/LuckyWheelDialog";
    static constexpr int kSegments = 8;
    static constexpr float kSegmentDegrees = 45;
    static constexpr float kSpinSeconds = 3;
    static constexpr float kFullTurns = 1800;
    static constexpr std::array<int, kSegments> kRewards{10, 100, 10, 25, 10, 100, 10, 25};
    static constexpr std::array<int, kSegments> kWeights{10, 1, 10, 3, 10, 1, 10, 3};

    // A uniform integer from lo to hi - 1.
    using RandomRange = std::function<int(int lo, int hi)>;
    // The draws of this dialog; set before the opening ends (default: a std::mt19937 of the process).
    RandomRange Random;

    static LuckyWheelDialog* Show(Engine::Canvas& canvas);

    // The segment a draw r (0..47) chooses.
    static int SelectIndex(int r);

    // The drawn segment and prize (nullopt before the spin), and whether the prize was credited.
    std::optional<int> Index() const { return index_; }
    int Reward() const { return reward_; }
    int Angle() const { return angle_; }
    bool IsCredited() const { return credited_; }
    float PanelRotation() const;

    void OnOkButtonPressed();

    static void RegisterTemplate();
    static void Build(Engine::Object& root);

    std::array<int, kSegments> rewards_ = kRewards;
    std::array<int, kSegments> weights_ = kWeights;

protected:
    std::string ScreenName() const override { return "lucky_wheel_dialog"; }
    void InitializeServices() override;
    void OnCreated() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void Spin();
    void Credit();

    Engine::Ref<Engine::RectTransform> panel_;
    std::vector<Engine::Ref<LuckyWheelItem>> items_;
    Engine::Ref<Engine::Object> finishLayer_;
    std::shared_ptr<Ovra::ILogManager> logManager_;
    std::shared_ptr<IStoreManager> storeManager_;
    Engine::Tween turn_;
    bool spun_ = false;
    bool credited_ = false;
    std::optional<int> index_;
    int reward_ = 0;
    int angle_ = 0;
};

}  // namespace Ruskel
