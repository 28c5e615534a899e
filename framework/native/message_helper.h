#pragma once
// The bridge tags of one ad object: its prefix (network and format, "AdMobInterstitialAd"), a fixed
// suffix and the ad id, joined without separators ("AdMobInterstitialAd_load_<adId>").
#include <string>

namespace Ovra::Internal {

class MessageHelper {
public:
    MessageHelper(std::string prefix, std::string adId);

    std::string IsLoaded() const { return Tag("_isLoaded_"); }
    std::string Load() const { return Tag("_load_"); }
    std::string OnLoaded() const { return Tag("_onLoaded_"); }
    std::string OnFailedToLoad() const { return Tag("_onFailedToLoad_"); }
    std::string Show() const { return Tag("_show_"); }
    std::string OnFailedToShow() const { return Tag("_onFailedToShow_"); }
    std::string OnClicked() const { return Tag("_onClicked_"); }
    std::string OnClosed() const { return Tag("_onClosed_"); }
    std::string SetPosition() const { return Tag("_setPosition_"); }
    std::string SetSize() const { return Tag("_setSize_"); }
    std::string SetVisible() const { return Tag("_setVisible_"); }

    const std::string& Prefix() const { return prefix_; }
    const std::string& AdId() const { return adId_; }

private:
    std::string Tag(const char* suffix) const { return prefix_ + suffix + adId_; }

    std::string prefix_;
    std::string adId_;
};

}  // namespace Ovra::Internal
