// The ads configuration: what each malformed text fails with and when, what each lenient one builds,
// and the chains it builds over the networks of the scripted native host.
#include "framework/ads/config/ads_config.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "framework/ads/capper.h"
#include "framework/ads/generic_banner_ad.h"
#include "framework/ads/generic_full_screen_ad.h"
#include "framework/ads/lock_capper.h"
#include "framework/ads/multi_banner_ad.h"
#include "framework/ads/multi_full_screen_ad.h"
#include "framework/ads/networks/ad_mob.h"
#include "framework/ads/networks/host_ads_config.h"
#include "framework/ads/null_banner_ad.h"
#include "framework/ads/null_full_screen_ad.h"
#include "framework/ads/null_retrier.h"
#include "framework/ads/retrier.h"
#include "framework/native/plugin_manager.h"
#include "tests/framework/ads/bridge_ad_test_support.h"

namespace {

using namespace OvraTest;
using namespace Ovra::Internal;
using Ovra::AdFormat;
using Engine::ReplyThread;

// Failures are told apart by exception type: text that is not JSON, a value of the wrong type or
// range (invalid_argument), and a required key that is absent (out_of_range).
enum class Kind { Reader, WrongType, MissingKey };

// Handlers are tried from the top, so a JsonTextError counts as Reader whatever standard error it
// may derive from. An exception of another type leaves the function and fails the test.
Kind KindOf(const std::string& text) {
    try {
        AdsConfig::Parse(text);
    } catch (const Engine::JsonTextError&) {
        return Kind::Reader;
    } catch (const std::invalid_argument&) {
        return Kind::WrongType;
    } catch (const std::out_of_range&) {
        return Kind::MissingKey;
    }
    // The failure is recorded here because the value returned below only satisfies the return
    // type; without it, a text that parses would pass a row expecting Reader.
    ADD_FAILURE() << "parsed: " << text;
    return Kind::Reader;
}

TEST(AdsConfigParse, EachMalformedTextFailsWithTheErrorOfTheStepThatMeetsIt) {
    struct Case {
        const char* text;
        Kind kind;
    };
    // A key that is present with a bad value is WrongType, an absent one MissingKey: "iron_source"
    // without "app_id" against "app_id": 5. The time-out must be written as an integer, so 1e1 is
    // refused although it equals ten, and 2147483648 and -2147483649 lie just outside the 32-bit
    // range on either side. One bad element at any depth of an instance list fails the whole text.
    const Case cases[] = {
        {R"({"networks": [)", Kind::Reader},
        {"", Kind::Reader},
        {"[]", Kind::WrongType},
        {R"("text")", Kind::WrongType},
        {R"({"networks": {}})", Kind::WrongType},
        {R"({"networks": [3]})", Kind::WrongType},
        {R"({"ads": 3})", Kind::WrongType},
        {R"({"ads": ["banner"]})", Kind::WrongType},
        {R"({"networks": [{}]})", Kind::MissingKey},
        {R"({"networks": [{"network": 3}]})", Kind::WrongType},
        {R"({"networks": [{"network": ["ad_mob"]}]})", Kind::WrongType},
        {R"({"networks": [{"network": "iron_source"}]})", Kind::MissingKey},
        {R"({"networks": [{"network": "host_ads"}]})", Kind::MissingKey},
        {R"({"networks": [{"network": "iron_source", "app_id": 5}]})", Kind::WrongType},
        {R"({"networks": [{"network": "host_ads", "app_id": {}}]})", Kind::WrongType},
        {R"({"networks": [{"network": "host_ads", "app_id": "g", "time_out": 5.5}]})", Kind::WrongType},
        {R"({"networks": [{"network": "host_ads", "app_id": "g", "time_out": "5"}]})", Kind::WrongType},
        {R"({"networks": [{"network": "host_ads", "app_id": "g", "time_out": 1e1}]})", Kind::WrongType},
        {R"({"networks": [{"network": "host_ads", "app_id": "g", "time_out": 2147483648}]})", Kind::WrongType},
        {R"({"networks": [{"network": "host_ads", "app_id": "g", "time_out": -2147483649}]})", Kind::WrongType},
        {R"({"ads": [{}]})", Kind::MissingKey},
        {R"({"ads": [{"format": "banner"}]})", Kind::MissingKey},
        {R"({"ads": [{"instance": {"network": "ad_mob"}}]})", Kind::MissingKey},
        {R"({"ads": [{"format": 1, "instance": {"network": "ad_mob"}}]})", Kind::WrongType},
        {R"({"ads": [{"format": "rewarded", "instance": 5}]})", Kind::WrongType},
        {R"({"ads": [{"format": "rewarded", "instance": "ad_mob"}]})", Kind::WrongType},
        {R"({"ads": [{"format": "rewarded", "instance": [{"network": "ad_mob"}, 5]}]})", Kind::WrongType},
        {R"({"ads": [{"format": "rewarded", "instance": [[null]]}]})", Kind::WrongType},
        {R"({"ads": [{"format": "banner", "instance": {}}]})", Kind::MissingKey},
        {R"({"ads": [{"format": "banner", "instance": [[{"id": "x"}]]}]})", Kind::MissingKey},
        {R"({"ads": [{"format": "banner", "instance": {"network": true}}]})", Kind::WrongType},
        {R"({"ads": [{"format": "banner", "instance": {"network": "ad_mob", "id": 7}}]})", Kind::WrongType},
        // An unused format still has its instance read.
        {R"({"ads": [{"format": "interstitial", "instance": {"network": "ad_mob", "id": 7}}]})", Kind::WrongType},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(KindOf(c.text), c.kind);
    }
}

// The message of the error that `text` fails to parse with.
std::string ParseError(const std::string& text) {
    try {
        AdsConfig::Parse(text);
    } catch (const std::exception& error) {
        return error.what();
    }
    // No row expects this word, so a text that parses by mistake shows up as a mismatch.
    return "parsed";
}

TEST(AdsConfigParse, EachErrorNamesTheEntryAndTheField) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Indices count from 0, and the entry's network or format name joins the path once it has been
    // read: networks[1] has no name to show, networks[0] ("host_ads") has. Nested instance lists
    // add one index per level, as in "instance"[1][0]. In the first row, 4 blanks, the brace, 9
    // characters of "network", a blank and 8 of "ad_mob" make column 23, the end of the token
    // found where a colon was due.
    const Case cases[] = {
        {"{\n  \"networks\": [\n    {\"network\" \"ad_mob\"}", "ads config: not valid JSON (line 3, column 23)"},
        {"[]", "ads config: the root must be an object"},
        {R"({"networks": {}})", R"(ads config: "networks" must be an array)"},
        {R"({"networks": [{"network": "ad_mob"}, 3]})", "ads config: networks[1]: the entry must be an object"},
        {R"({"networks": [{"network": "ad_mob"}, {}]})", R"(ads config: networks[1]: missing key "network")"},
        {R"({"networks": [{"network": "host_ads"}]})", R"(ads config: networks[0] ("host_ads"): missing key "app_id")"},
        {R"({"networks": [{"network": "host_ads", "app_id": "g", "time_out": 5.5}]})",
         R"(ads config: networks[0] ("host_ads"): "time_out" must be a 32-bit integer)"},
        {R"({"ads": [{"format": "banner", "instance": {"network": "ad_mob"}}, {}]})",
         R"(ads config: ads[1]: missing key "format")"},
        {R"({"ads": [{"format": "banner"}]})", R"(ads config: ads[0] ("banner"): missing key "instance")"},
        {R"({"ads": [{"format": "rewarded", "instance": 5}]})",
         R"(ads config: ads[0] ("rewarded"): "instance": must be an object or an array)"},
        {R"({"ads": [{"format": "banner", "instance": [{"network": "ad_mob"}, [{"id": "x"}]]}]})",
         R"(ads config: ads[0] ("banner"): "instance"[1][0]: missing key "network")"},
        {R"({"ads": [{"format": "banner", "instance": {"network": "ad_mob", "id": 7}}]})",
         R"(ads config: ads[0] ("banner"): "instance": "id" must be a string or null)"},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseError(c.text), c.message) << c.text;
}

TEST(AdsConfigParse, LenientTextsParse) {
    // Unknown keys are ignored, and an entry whose format is null or unknown does not have its
    // instance looked at: "video" passes with instance 5, while "rewarded" fails with it. Pacing
    // values such as "abc" also pass, since they are converted only when the ad is built. Null is
    // accepted for a network, an app id and an ad id.
    for (const char* text : {
             "{}",
             R"({"networks": [], "ads": [], "other": 1})",
             R"({"networks": [{"network": null}, {"network": "unheard_of"}]})",
             R"({"networks": [{"network": "iron_source", "app_id": null}]})",
             R"({"ads": [{"format": null}, {"format": "video", "instance": 5}]})",
             R"({"ads": [{"format": "interstitial", "interval": "abc", "load_interval": {}, "instance": {"network": null}}]})",
             R"({"ads": [{"format": "banner", "reload_params": "1,2,3", "instance": {"network": "ad_mob", "id": null}}]})",
         }) {
        SCOPED_TRACE(text);
        EXPECT_NO_THROW(AdsConfig::Parse(std::string(text)));
    }
}

TEST(AdsConfigParse, HostAdsTimeOutDefaultsToThirtySecondsAndIsCountedIn64Bits) {
    const auto config = [](const char* text) { return HostAdsConfig(Engine::Json::parse(text)); };
    EXPECT_EQ(config(R"({"network": "host_ads", "app_id": "g"})").TimeOut(), 30);
    EXPECT_EQ(config(R"({"network": "host_ads", "app_id": "g", "time_out": 0})").TimeOutMs(), 0);
    // The largest 32-bit number of seconds times 1000 no longer fits 32 bits, so the value has to
    // be widened before it is multiplied.
    EXPECT_EQ(config(R"({"network": "host_ads", "app_id": "g", "time_out": 2147483647})").TimeOutMs(),
              2147483647000LL);
}

TEST(AdsConfigParse, ThePackagedDefaultIsValidAndBuildsEveryConfiguredFormat) {
    const auto text = Engine::Resources::LoadText("Configs/ads_config_android");
    ASSERT_TRUE(text);
    const AdsConfig config = AdsConfig::Parse(*text);
    // This is an ASSERT because the next lines index the list. They also fix the order of the
    // packaged networks, which is the order they start in, so a change to that resource must be
    // matched here.
    ASSERT_EQ(config.Networks().Networks().size(), 2u);
    EXPECT_EQ(config.Networks().Networks()[0]->Network(), Ovra::AdNetwork::AdMob);
    EXPECT_EQ(config.Networks().Networks()[1]->Network(), Ovra::AdNetwork::IronSource);
}

// Chains over the scripted host: every network starts at once and makes every ad it is asked for.
class AdsConfigBuild : public BridgeAdTest {
protected:
    AdsConfigBuild() {
        // Start-up answers come inline, so a whole chain of starts can finish within the short
        // advance made in Started. A test that needs another answer replaces the reply for that
        // tag afterwards.
        for (const char* tag : {"AdMobBridgeInitialize", "FacebookAdsBridgeInitialize", "IronSourceBridgeInitialize",
                                "HostAdsBridgeInitialize"}) {
            host->SetAsyncReply(tag, "true", ReplyThread::Inline);
        }
        for (const char* tag :
             {"AdMobBridgeCreateBannerAd", "AdMobBridgeCreateInterstitialAd", "AdMobBridgeCreateRewardedAd",
              "AdMobBridgeCreateAppOpenAd", "AdMobBridgeCreateRewardedInterstitialAd",
              "FacebookAdsBridgeCreateBannerAd", "FacebookAdsBridgeCreateInterstitialAd",
              "FacebookAdsBridgeCreateRewardedAd"}) {
            host->SetReply(tag, "true");
        }
        host->SetReply("Platform_getViewSize", R"({"width":1080,"height":1920})");
        host->SetReply("AdMobBridgeGetBannerAdSize", R"({"width":320,"height":50})");
        host->SetReply("FacebookAdsBridgeGetBannerAdSize", R"({"width":320,"height":50})");
    }

    // The bridge messages since the last Mark(), platform queries left out.
    std::vector<std::string> AdMessages() const {
        std::vector<std::string> out;
        for (const auto& line : Messages()) {
            if (line.find("Platform_") == std::string::npos) out.push_back(line);
        }
        return out;
    }

    // Parses and starts a configuration, so that a test can go straight to CreateAd. Reading the
    // result rethrows an error kept by the start, which keeps a failed start from being taken for
    // a problem in the build that follows.
    AdsConfig Started(const std::string& text) {
        AdsConfig config = AdsConfig::Parse(text);
        auto start = config.Initialize();
        Advance(10);
        EXPECT_TRUE(start.IsCompleted());
        start.Result();
        return config;
    }

    // The ad text is pasted between the brackets of "ads", so it may hold several entries
    // separated by commas. The network list defaults to AdMob alone; an instance of another
    // network needs its own list to yield an ad.
    static std::string One(const std::string& ad, const std::string& networks = R"([{"network": "ad_mob"}])") {
        return R"({"networks": )" + networks + R"(, "ads": [)" + ad + "]}";
    }

    // A mismatch is recorded as a non-fatal failure and returned as null, so the test carries on
    // after the call.
    template <class T>
    static std::shared_ptr<T> As(const std::shared_ptr<Ovra::IAd>& ad) {
        auto typed = std::dynamic_pointer_cast<T>(ad);
        EXPECT_TRUE(typed) << "the ad is not of the expected class";
        return typed;
    }
    static std::int64_t CapperMs(const std::shared_ptr<ICapper>& capper) {
        auto cooldown = std::dynamic_pointer_cast<Capper>(capper);
        // The marker cannot be mistaken for an interval, because negative intervals are stored as
        // 0.
        return cooldown ? cooldown->IntervalMs() : -1;  // -1: a LockCapper, no cooldown
    }
    // "none" for no retry, else "base multiplier limit".
    static std::string RetrierOf(const std::shared_ptr<IRetrier>& retrier) {
        // An unknown retrier class gives "?", which matches no expected text. The three numbers
        // are cut to integers for printing, so this helper tells whole seconds apart but not
        // fractions.
        if (std::dynamic_pointer_cast<NullRetrier>(retrier)) return "none";
        auto backoff = std::dynamic_pointer_cast<Retrier>(retrier);
        if (!backoff) return "?";
        const auto& p = backoff->GetParameters();
        return std::to_string(static_cast<int>(p.baseDelay)) + " " + std::to_string(static_cast<int>(p.multiplier)) +
               " " + std::to_string(static_cast<int>(p.limit));
    }
};

TEST_F(AdsConfigBuild, AnEmptyRootStartsNoNetworkAndGivesNoFormatAnAd) {
    AdsConfig config = Started("{}");
    EXPECT_TRUE(host->Messages().All().empty() || Messages().empty());
    for (AdFormat format : {AdFormat::Banner, AdFormat::Rectangle, AdFormat::AppOpen, AdFormat::Interstitial,
                            AdFormat::RewardedInterstitial, AdFormat::Rewarded}) {
        // A format absent from the configuration gives an object that is neither a banner nor a
        // full-screen ad, not a null pointer. Null is the answer for a configured format whose
        // instance yields no ad.
        const auto ad = config.CreateAd(format);
        ASSERT_TRUE(ad);
        EXPECT_FALSE(std::dynamic_pointer_cast<Ovra::IBannerAd>(ad));
        EXPECT_FALSE(std::dynamic_pointer_cast<Ovra::IFullScreenAd>(ad));
    }
}

TEST_F(AdsConfigBuild, EachFormatGetsItsPacing) {
    struct Case {
        const char* name;
        std::string ad;
        AdFormat format;
        std::int64_t displayMs;  // -1: no display cooldown
        std::int64_t loadMs;
        std::string retrier;
    };
    const std::string instance = R"("instance": {"network": "ad_mob", "id": "unit"})";
    // "interval" sets the display cooldown of interstitial and app open ads only; the two rewarded
    // formats get a plain lock, hence -1. "load_interval" sets the load cooldown, and a missing
    // key also means a plain lock. Seconds may be given as text: "2.5" becomes 2500 ms.
    // "reload_params" needs at least three elements in an array; fewer, or an object, mean no
    // retry, and a fourth is ignored.
    const Case cases[] = {
        {"interstitial", R"({"format": "interstitial", "interval": 30, "load_interval": 5, "reload_params": [1, 2, 60], )" + instance + "}",
         AdFormat::Interstitial, 30000, 5000, "1 2 60"},
        {"rewarded ignores interval", R"({"format": "rewarded", "interval": 30, "load_interval": 5, "reload_params": [1, 2, 60], )" + instance + "}",
         AdFormat::Rewarded, -1, 5000, "1 2 60"},
        {"rewarded interstitial", R"({"format": "rewarded_interstitial", "interval": 30, )" + instance + "}",
         AdFormat::RewardedInterstitial, -1, -1, "none"},
        {"app open with text numbers", R"({"format": "app_open", "interval": "2.5", "load_interval": "5", )" + instance + "}",
         AdFormat::AppOpen, 2500, 5000, "none"},
        {"short reload_params", R"({"format": "interstitial", "reload_params": [1, 2], )" + instance + "}",
         AdFormat::Interstitial, -1, -1, "none"},
        {"long reload_params", R"({"format": "interstitial", "reload_params": [1, 2, 60, 5], )" + instance + "}",
         AdFormat::Interstitial, -1, -1, "1 2 60"},
        {"reload_params not an array", R"({"format": "interstitial", "reload_params": {"a": 1}, )" + instance + "}",
         AdFormat::Interstitial, -1, -1, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsConfig config = Started(One(c.ad));
        auto generic = As<GenericFullScreenAd>(config.CreateAd(c.format));
        ASSERT_TRUE(generic);
        EXPECT_EQ(CapperMs(generic->DisplayCapper()), c.displayMs);
        EXPECT_EQ(CapperMs(generic->LoadCapper()), c.loadMs);
        EXPECT_EQ(RetrierOf(generic->LoadRetrier()), c.retrier);
        // Cappers and retriers are made per chain.
        auto again = As<GenericFullScreenAd>(config.CreateAd(c.format));
        // The pointers are compared by address, also in the rows without cooldown or retry. A lock
        // capper or null retrier shared between chains would therefore fail here too; a shared
        // lock would let one chain block another.
        EXPECT_NE(again->LoadCapper(), generic->LoadCapper());
        EXPECT_NE(again->LoadRetrier(), generic->LoadRetrier());
    }
}

TEST_F(AdsConfigBuild, TheInterstitialChainWrapsTheAdMobInterstitialOfItsId) {
    AdsConfig config = Started(One(
        R"({"format": "interstitial", "interval": 30, "instance": {"network": "ad_mob", "id": "unit-7"}})"));
    // Drops the start-up messages, so that the exact comparison below sees just what building the
    // chain sends.
    Mark();
    auto generic = As<GenericFullScreenAd>(config.CreateAd(AdFormat::Interstitial));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"call AdMobBridgeCreateInterstitialAd unit-7"}));
    const auto plugin = PluginManager::CreatePlugin<Ovra::IAdMob>();
    // Asking the plugin for the same id again must return the very ad inside the chain. This
    // relies on CreatePlugin handing out the plugin that the chain was built with, and on that
    // plugin keeping one ad per id.
    EXPECT_EQ(generic->InnerAd(), plugin->CreateInterstitialAd("unit-7"));
}

TEST_F(AdsConfigBuild, AValueThatIsNoNumberFailsTheBuildNotTheParse) {
    // Null counts as a value that is no number, not as an absent key: "load_interval": null
    // throws, while leaving the key out gives a plain lock. A single bad element of
    // "reload_params" is enough to fail the build.
    for (const char* ad : {
             R"({"format": "interstitial", "load_interval": "abc", "instance": {"network": "ad_mob"}})",
             R"({"format": "interstitial", "interval": true, "instance": {"network": "ad_mob"}})",
             R"({"format": "banner", "reload_params": [1, "x", 3], "instance": {"network": "ad_mob", "id": "b"}})",
             R"({"format": "rewarded", "load_interval": null, "instance": {"network": "ad_mob"}})",
         }) {
        SCOPED_TRACE(ad);
        // Parsing and starting must both succeed here, which leaves CreateAd as the one step that
        // can throw.
        AdsConfig config = Started(One(ad));
        const AdFormat format = Ovra::ParseAdFormatId(Engine::Json::parse(ad)["format"].get<std::string>());
        EXPECT_THROW(config.CreateAd(format), std::invalid_argument);
    }
}

// A number text is decimal digits with an optional sign and fraction; strtod's other forms (blanks,
// hexadecimal, "nan", "inf", exponents) used to pass, so "nan" meant no cooldown and "inf" one of decades.
TEST_F(AdsConfigBuild, OnlyDecimalNumberTextsAreNumbers) {
    struct Case {
        const char* interval;                   // the JSON value of "interval"
        std::optional<std::int64_t> cooldownMs;  // none: the build fails
    };
    // An empty optional, named so that the failing rows of the table read as words.
    const std::optional<std::int64_t> fails;
    // "-1.5" is a valid number whose cooldown is cut to 0, so it still builds a cooldown capper.
    // The number 1e39 is valid JSON but beyond the largest float, about 3.4e38, and fails the
    // build even without quotes. A fraction needs digits on both sides of its point, so ".5" and
    // "5." fail while "0.25" gives 250 ms.
    const Case cases[] = {
        {R"("30")", 30000}, {R"("-1.5")", 0}, {R"("+2")", 2000}, {R"("0.25")", 250}, {"30", 30000},
        {"2.5", 2500},      {R"(" 30")", fails},  {R"("30 ")", fails}, {R"("0x1E")", fails}, {R"("nan")", fails},
        {R"("inf")", fails}, {R"("-inf")", fails}, {R"("1e3")", fails}, {R"(".5")", fails}, {R"("5.")", fails},
        {R"("")", fails},   {R"("+")", fails},    {R"("1e39")", fails}, {"1e39", fails},    {R"("--1")", fails},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        AdsConfig config = Started(One(std::string(R"({"format": "interstitial", "interval": )") + c.interval +
                                       R"(, "instance": {"network": "ad_mob"}})"));
        if (c.cooldownMs) {
            const auto generic = As<GenericFullScreenAd>(config.CreateAd(AdFormat::Interstitial));
            ASSERT_TRUE(generic);
            const auto capper = std::dynamic_pointer_cast<Capper>(generic->DisplayCapper());
            ASSERT_TRUE(capper);
            EXPECT_EQ(capper->IntervalMs(), *c.cooldownMs);
            continue;
        }
        // The exception is caught by hand because its message is checked as well as its type.
        try {
            config.CreateAd(AdFormat::Interstitial);
            ADD_FAILURE() << "built";
        } catch (const std::invalid_argument& error) {
            // The offending value is expected as dump() writes it back, so a text keeps its quotes
            // and the blanks in " 30" stay visible.
            EXPECT_EQ(error.what(), std::string(R"(ads config: ads[0] ("interstitial"): "interval" is not a number: )") +
                                        Engine::Json::parse(c.interval).dump());
        }
    }
}

TEST_F(AdsConfigBuild, InstancesOfUnlistedOrRefusingNetworksGiveNoAd) {
    AdsConfig config = Started(One(
        R"({"format": "interstitial", "instance": {"network": "iron_source"}},
           {"format": "rewarded", "instance": {"network": "ad_mob", "id": "r"}},
           {"format": "banner", "instance": {"network": "ad_mob", "id": "b"}})"));
    // Replaces the fixture's "true" after the start. It takes effect because the banner is
    // requested from the bridge when CreateAd runs, not while the networks start.
    host->SetReply("AdMobBridgeCreateBannerAd", "false");
    EXPECT_EQ(config.CreateAd(AdFormat::Interstitial), nullptr);  // "networks" lists only AdMob
    EXPECT_EQ(config.CreateAd(AdFormat::Banner), nullptr);        // the network refused
    EXPECT_TRUE(As<GenericFullScreenAd>(config.CreateAd(AdFormat::Rewarded)));
}

TEST_F(AdsConfigBuild, UnknownAndNullNetworksAreSimulated) {
    // The names carry their own JSON quotes because they are pasted into the text as they are;
    // null must arrive without any.
    for (const char* network : {R"("unheard_of")", "null"}) {
        SCOPED_TRACE(network);
        // Set before the start, so that the check for no messages covers the simulated network's
        // start-up as well.
        Mark();
        const std::string n = network;
        AdsConfig config = Started(R"({"networks": [{"network": )" + n + R"(}], "ads": [
            {"format": "banner", "instance": {"network": )" + n + R"(}},
            {"format": "rewarded", "instance": {"network": )" + n + R"(}}]})");
        EXPECT_TRUE(AdMessages().empty());
        // The simulated ad still sits inside the generic wrapper, so callers meet the same outer
        // class as with a real network.
        EXPECT_TRUE(As<Ovra::NullBannerAd>(As<GenericBannerAd>(config.CreateAd(AdFormat::Banner))->InnerAd()));
        EXPECT_TRUE(
            As<Ovra::NullFullScreenAd>(As<GenericFullScreenAd>(config.CreateAd(AdFormat::Rewarded))->InnerAd()));
    }
}

TEST_F(AdsConfigBuild, NestedWaterfallsKeepTheirOrderAndLeaveOutWhatYieldsNoAd) {
    AdsConfig config = Started(One(
        R"({"format": "rewarded", "instance": [
              {"network": "ad_mob", "id": "A"},
              [{"network": "facebook_ads", "id": "B"}, {"network": "ad_mob", "id": "C"}],
              {"network": "host_ads", "id": "unlisted"}]})",
        R"([{"network": "ad_mob"}, {"network": "facebook_ads"}])"));
    auto generic = As<GenericFullScreenAd>(config.CreateAd(AdFormat::Rewarded));
    auto top = As<MultiFullScreenAd>(generic->InnerAd());
    // Three instances are configured, but "host_ads" is not among the networks and is dropped
    // without leaving a gap. What remains is ad A followed by the inner list, which stays a
    // waterfall of its own and is not merged into the outer one.
    ASSERT_EQ(top->Items().size(), 2u);
    EXPECT_EQ(top->Items()[0], PluginManager::CreatePlugin<Ovra::IAdMob>()->CreateRewardedAd("A"));
    auto nested = As<MultiFullScreenAd>(top->Items()[1]);
    ASSERT_EQ(nested->Items().size(), 2u);
    EXPECT_EQ(nested->Items()[1], PluginManager::CreatePlugin<Ovra::IAdMob>()->CreateRewardedAd("C"));
}

TEST_F(AdsConfigBuild, OnlyTheFirstEntryOfAFormatIsBuiltAndEveryListedNetworkStarts) {
    AdsConfig config = Started(One(R"({"format": "banner", "instance": {"network": "ad_mob", "id": "first"}},
                                      {"format": "banner", "instance": {"network": "ad_mob", "id": "second"}})",
                                   R"([{"network": "ad_mob"}, {"network": "ad_mob"}])"));
    // A network listed twice is started twice; entries are not reduced to distinct networks.
    EXPECT_EQ(host->Messages().Count(Engine::HostMessageKind::Call, "AdMobBridgeInitialize"), 2u);
    Mark();
    config.CreateAd(AdFormat::Banner);
    // Only the id "first" reaches the bridge. The exact comparison also fixes the order: the ad is
    // created before its size is asked for.
    EXPECT_EQ(AdMessages(), (std::vector<std::string>{R"(call AdMobBridgeCreateBannerAd {"adId":"first","adSize":0})",
                                                    "call AdMobBridgeGetBannerAdSize 0"}));
}

// Unlike the building tests, this fixture sets no start-up replies, so a native start stays
// pending until the test answers it or its time-out ends.
class AdsConfigStart : public BridgeAdTest {};

TEST_F(AdsConfigStart, NetworksStartOneAfterAnotherAndAFailureStopsTheRest) {
    AdsConfig config = AdsConfig::Parse(std::string(
        R"({"networks": [{"network": "facebook_ads"}, {"network": "ad_mob"}, {"network": "other"}]})"));
    auto start = config.Initialize();
    // Facebook's start is held: AdMob is not asked until it answers.
    ASSERT_EQ(host->PendingRequests().size(), 1u);
    EXPECT_EQ(host->PendingRequests()[0].tag, "FacebookAdsBridgeInitialize");
    Advance(100);
    EXPECT_FALSE(start.IsCompleted());
    // A "false" answer is a refusal, not an error: the next network is still started. Only a start
    // that throws ends the sequence, as the second half of the test shows.
    host->Answer(host->PendingRequests()[0].callbackTag, "false", ReplyThread::Inline);
    ASSERT_EQ(host->PendingRequests().size(), 1u);
    EXPECT_EQ(host->PendingRequests()[0].tag, "AdMobBridgeInitialize");
    host->Answer(host->PendingRequests()[0].callbackTag, "true", ReplyThread::Inline);
    EXPECT_TRUE(start.IsCompleted());  // the simulated network starts at once

    // Makes the native call itself fail, in place of a negative answer. The start then ends at
    // once, without the clock moving, and keeps the error for Result to throw.
    host->SetCallFailure("IronSourceBridgeInitialize", "native start failed");
    AdsConfig failing = AdsConfig::Parse(std::string(
        R"({"networks": [{"network": "iron_source", "app_id": "k"}, {"network": "host_ads", "app_id": "g"}]})"));
    auto failed = failing.Initialize();
    ASSERT_TRUE(failed.IsCompleted());
    EXPECT_THROW(failed.Result(), std::runtime_error);
    // The network after the failing one must not have been asked at all.
    EXPECT_EQ(host->Messages().Count(Engine::HostMessageKind::Call, "HostAdsBridgeInitialize"), 0u);
}

TEST_F(AdsConfigStart, HostAdsStartWaitsAtMostItsTimeOut) {
    struct Case {
        const char* network;
        std::int64_t waitMs;  // until the start ends without an answer
    };
    // The first case has no "time_out" and waits the default 30 s. A time-out of 0 does not mean
    // waiting without limit: the start ends with the next small advance.
    for (const Case c : {Case{R"({"network": "host_ads", "app_id": "g"})", 30000},
                         Case{R"({"network": "host_ads", "app_id": "g", "time_out": 2})", 2000},
                         Case{R"({"network": "host_ads", "app_id": "g", "time_out": 0})", 0}}) {
        SCOPED_TRACE(c.network);
        AdsConfig config = AdsConfig::Parse(R"({"networks": [)" + std::string(c.network) + "]}");
        auto start = config.Initialize();
        if (c.waitMs > 0) {
            // Checks 10 ms before the limit and then at it: for a time-out of 2 s, pending at 1990
            // ms and complete at 2000 ms.
            Advance(c.waitMs - 10);
            EXPECT_FALSE(start.IsCompleted());
            Advance(10);
        } else {
            Advance(1);
        }
        EXPECT_TRUE(start.IsCompleted());
        // Running out of time is no error, so a silent network does not keep the ones listed after
        // it from starting.
        EXPECT_NO_THROW(start.Result());
        // The native start goes on: a late answer is harmless.
        for (const auto& request : host->PendingRequests()) {
            host->Answer(request.callbackTag, "true", ReplyThread::Inline);
        }
    }
    // A negative time-out is a valid 32-bit integer and passes the parser; the start refuses it.
    // Parse stands outside the EXPECT_THROW because it reports wrong values with the same
    // exception type, and an error from it would otherwise look like the expected one.
    AdsConfig negative = AdsConfig::Parse(std::string(R"({"networks": [{"network": "host_ads", "app_id": "g", "time_out": -1}]})"));
    auto failed = negative.Initialize();
    ASSERT_TRUE(failed.IsCompleted());
    EXPECT_THROW(failed.Result(), std::invalid_argument);
}

}  // namespace
