/*
 * Keeps a banner's corner, anchor and size in step with the native side. Every move, whether asked
 * for as a position or caused by a new anchor or size, is reduced to a top-left corner and goes
 * through SetPositionTopLeft. Fields are stored after their message is sent.
 */
#include "framework/ads/banner_ad_helper.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/json/json.h"
#include "framework/utils.h"

namespace Ovra::Internal {

BannerAdHelper::BannerAdHelper(std::shared_ptr<IMessageBridge> bridge, MessageHelper helper, std::pair<int, int> size)
    : bridge_(std::move(bridge)),
      helper_(std::move(helper)),
      size_{static_cast<float>(size.first), static_cast<float>(size.second)} {
    if (!bridge_) throw std::invalid_argument("BannerAdHelper needs a bridge");
}

bool BannerAdHelper::IsLoaded() const { return Utils::ToBool(bridge_->Call(helper_.IsLoaded(), "")); }

void BannerAdHelper::Load() { bridge_->Call(helper_.Load(), ""); }

void BannerAdHelper::SetVisible(bool visible) {
    bridge_->Call(helper_.SetVisible(), Utils::ToString(visible));
    visible_ = visible;
}

void BannerAdHelper::SetPositionTopLeft(FloatPair position) {
    bridge_->Call(helper_.SetPosition(), Write(SetPositionTopLeftRequest{ToPixels(position.first), ToPixels(position.second)}));
    // Keeping the fractions stops truncation errors from adding up over repeated anchor and size
    // changes.
    position_ = position;
}

void BannerAdHelper::SetPosition(FloatPair position) {
    // Size 320x50, anchor (0.5, 1) and position (400, 600) put the corner at (240, 550).
    SetPositionTopLeft({position.first - anchor_.first * size_.first, position.second - anchor_.second * size_.second});
}

void BannerAdHelper::SetAnchor(FloatPair anchor) {
    // Uses the old anchor, so anchor_ must change afterwards. With size 320x50 and corner (240,
    // 550), going from anchor (0, 0) to (0.5, 1) moves the corner to (80, 500).
    SetPositionTopLeft({position_.first - (anchor.first - anchor_.first) * size_.first,
                        position_.second - (anchor.second - anchor_.second) * size_.second});
    anchor_ = anchor;
}

void BannerAdHelper::SetSize(FloatPair size) {
    // Needs the old size, so size_ is replaced last. From 320x50 to 300x250 with anchor (0.5, 1),
    // corner (240, 550) becomes (250, 350) and the anchor point stays at (400, 600).
    SetPositionTopLeft({position_.first - (size.first - size_.first) * anchor_.first,
                        position_.second - (size.second - size_.second) * anchor_.second});
    bridge_->Call(helper_.SetSize(), Write(SetSizeRequest{ToPixels(size.first), ToPixels(size.second)}));
    size_ = size;
}

std::string BannerAdHelper::Write(const SetPositionTopLeftRequest& request) {
    Engine::Json json = Engine::Json::object();
    json["x"] = request.x;
    json["y"] = request.y;
    return Engine::DumpJson(json);
}

std::string BannerAdHelper::Write(const SetSizeRequest& request) {
    Engine::Json json = Engine::Json::object();
    json["width"] = request.width;
    json["height"] = request.height;
    return Engine::DumpJson(json);
}

std::int32_t BannerAdHelper::ToPixels(float value) {
    if (std::isnan(value)) return 0;
    // A double holds both 32-bit limits exactly, so the range tests below are precise and the
    // final cast is defined.
    const double truncated = std::trunc(static_cast<double>(value));
    if (truncated <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (truncated >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(truncated);
}

}  // namespace Ovra::Internal
