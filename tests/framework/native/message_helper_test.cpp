/*
 * Checks the message tags that MessageHelper builds for one ad: the prefix, a fixed word for the
 * operation or event, and the ad id, joined by underscores.
 */
#include "framework/native/message_helper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Ovra::Internal::MessageHelper;

TEST(MessageHelper, JoinsPrefixSuffixAndAdId) {
    // The id holds hyphens and a slash on purpose: it must appear in the tag unchanged, since the
    // tag has to match exactly on both sides of the bridge.
    const MessageHelper helper("AdMobInterstitialAd", "ca-app-pub-1/2");
    const std::vector<std::pair<std::string, std::string>> cases{
        {helper.IsLoaded(), "AdMobInterstitialAd_isLoaded_ca-app-pub-1/2"},
        {helper.Load(), "AdMobInterstitialAd_load_ca-app-pub-1/2"},
        {helper.OnLoaded(), "AdMobInterstitialAd_onLoaded_ca-app-pub-1/2"},
        {helper.OnFailedToLoad(), "AdMobInterstitialAd_onFailedToLoad_ca-app-pub-1/2"},
        {helper.Show(), "AdMobInterstitialAd_show_ca-app-pub-1/2"},
        {helper.OnFailedToShow(), "AdMobInterstitialAd_onFailedToShow_ca-app-pub-1/2"},
        {helper.OnClicked(), "AdMobInterstitialAd_onClicked_ca-app-pub-1/2"},
        {helper.OnClosed(), "AdMobInterstitialAd_onClosed_ca-app-pub-1/2"},
        {helper.SetPosition(), "AdMobInterstitialAd_setPosition_ca-app-pub-1/2"},
        {helper.SetSize(), "AdMobInterstitialAd_setSize_ca-app-pub-1/2"},
        {helper.SetVisible(), "AdMobInterstitialAd_setVisible_ca-app-pub-1/2"},
    };
    // EXPECT rather than ASSERT, so one wrong tag does not hide the others.
    for (const auto& [tag, expected] : cases) EXPECT_EQ(tag, expected);
}

}  // namespace
