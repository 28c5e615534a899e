#pragma once
// A network banner's visibility and geometry, each change sent to the native side at once. Native
// convention: view pixels from the top-left corner, y downward; the anchor is a point of the banner as
// a fraction of its size, (0, 0) its top-left and (1, 1) its bottom-right corner. Only the banner's
// top-left corner is kept (and sent, each coordinate truncated toward zero); changing the anchor or
// the size keeps the anchor point where it is on the screen.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "framework/ads/banner_ad.h"
#include "framework/native/message_bridge.h"
#include "framework/native/message_helper.h"

namespace Ovra::Internal {

class BannerAdHelper {
public:
    // Sends nothing. `size` is the banner's width and height as the network reported them.
    BannerAdHelper(std::shared_ptr<IMessageBridge> bridge, MessageHelper helper, std::pair<int, int> size);

    // True exactly when the native side answers "true" to _isLoaded_.
    bool IsLoaded() const;
    // Sends _load_ (the reply is ignored).
    void Load();

    bool IsVisible() const { return visible_; }
    // Sends _setVisible_ "true" or "false" every time, then keeps the value.
    void SetVisible(bool visible);
    void SetAnchor(FloatPair anchor);
    void SetPosition(FloatPair position);
    FloatPair Size() const { return size_; }
    // Sends the moved top-left corner, then the size.
    void SetSize(FloatPair size);
    // Sends _setPosition_ {"x", "y"} and keeps the corner as given (not truncated).
    void SetPositionTopLeft(FloatPair position);

    FloatPair TopLeft() const { return position_; }
    FloatPair Anchor() const { return anchor_; }

    struct SetPositionTopLeftRequest {
        std::int32_t x = 0;
        std::int32_t y = 0;
    };
    struct SetSizeRequest {
        std::int32_t width = 0;
        std::int32_t height = 0;
    };
    static std::string Write(const SetPositionTopLeftRequest& request);
    static std::string Write(const SetSizeRequest& request);
    // Truncated toward zero; NaN is 0 and values beyond the 32-bit range stop at its ends.
    static std::int32_t ToPixels(float value);

private:
    std::shared_ptr<IMessageBridge> bridge_;
    MessageHelper helper_;
    bool visible_ = false;
    FloatPair anchor_{0.0f, 0.0f};
    FloatPair position_{0.0f, 0.0f};
    FloatPair size_;
};

}  // namespace Ovra::Internal
